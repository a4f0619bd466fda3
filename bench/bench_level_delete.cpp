// Deletes many selected levels from the real level table and prints how long it takes.
// Run on demand: QT_QPA_PLATFORM=offscreen build/bin/bench_level_delete [levels]
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

#include <cstdlib>

#include "Alerts.h"
#include "Children.h"
#include "LevelDataContainer.h"
#include "LevelTableModel.h"
#include "Paths.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "SetupPage.h"

#include <QTemporaryDir>

// Fills the level list behind a real setup page, selects every other row and times deleteLevel()
// alone. The preferences directory is redirected before the settings are opened, and filling,
// refreshing and selecting are finished before the timer starts.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
    QTemporaryDir dir;
    platform::setPreferencesDirectory(dir.path());
    platform::AlertScript::enable();
    SetupPage page;
    SettingsStore settings(platform::settingsFilePath());
    SetupController controller(settings, page, nullptr);
    controller.setup();
    page.show();

    LevelDataContainer& levels = controller.getMyLevels();
    // Drops whatever rows setup() may have put there, so the count is exact.
    levels.clearData();
    for (int i = 0; i < count; ++i)
        levels.addRowWithSmallBlind(i, 2 * i, 0, 0, 15);
    // The rows went straight into the container, so the times and the table have to be refreshed
    // before rows can be selected.
    controller.updateElapsedTimes();
    controller.reloadLevelTable();

    QTableView* table = child<QTableView>(page, "LevelTable");
    // One range per selected row, none touching another: 10000 ranges for 20000 levels.
    QItemSelection everyOther;
    for (int row = 0; row < count; row += 2)
        everyOther.select(table->model()->index(row, 0), table->model()->index(row, LevelTableModel::ColumnCount - 1));
    table->selectionModel()->select(everyOther, QItemSelectionModel::ClearAndSelect);

    // Queued beforehand, so no question waits for a user inside the timed call.
    platform::AlertScript::answer({1});
    QElapsedTimer timer;
    timer.start();
    controller.deleteLevel();
    QTextStream(stdout) << count / 2 << " of " << count << " levels deleted in " << timer.elapsed() << " ms; "
                        << levels.numberOfLevels() << " left\n";
    return 0;
}

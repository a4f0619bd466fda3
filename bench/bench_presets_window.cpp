// The app's whole assembly on a presets file of many presets: how long until its window is up, how long a
// save holds the window, and how long an import of as many presets of the same names takes.
// Run on demand: QT_QPA_PLATFORM=offscreen build/bin/bench_presets_window [presets=100000] [--window]
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "Alerts.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "Paths.h"
#include "PresetStore.h"
#include "PresetsFile.h"
#include "PropertyList.h"
#include "SetupController.h"
#include "Varnello.h"

namespace {
QList<LevelDataContainer> manyPresets(int count)
{
    QList<LevelDataContainer> presets;
    presets.reserve(count);
    for (int i = 0; i < count; ++i) {
        LevelDataContainer levels(QStringLiteral("Preset %1").arg(i));
        levels.addRowWithSmallBlind(25 + i, 50 + 2 * i, 0, 0, 15);
        presets.append(levels);
    }
    return presets;
}

// From the start of the assembly to its window painted once.
qint64 timeToWindow(std::unique_ptr<Varnello>& app)
{
    QElapsedTimer timer;
    timer.start();
    app = std::make_unique<Varnello>();
    app->mainWindow().show();
    QCoreApplication::processEvents();
    app->mainWindow().grab();
    return timer.elapsed();
}

// The longest time the event loop could not run while something went on: a 1 ms timer counts the gaps.
struct StallWatch {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer timer;
    StallWatch()
    {
        timer.setInterval(1);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
    void stop()
    {
        longest = std::max(longest, clock.elapsed() - last);
        timer.stop();
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int count = argc > 1 && argv[1][0] != '-' ? std::atoi(argv[1]) : 100000;
    // --window: only the time to the window (for profiling it).
    const bool windowOnly = QCoreApplication::arguments().contains(QStringLiteral("--window"));
    QTextStream out(stdout);
    platform::AlertScript::enable();
    bool pass = true;

    // The reference: the same assembly on the two built-in presets.
    QTemporaryDir reference;
    platform::setPreferencesDirectory(reference.path());
    std::unique_ptr<Varnello> app;
    timeToWindow(app); // writes the built-ins
    app.reset();
    const qint64 small = timeToWindow(app);
    app.reset();

    QTemporaryDir dir;
    platform::setPreferencesDirectory(dir.path());
    const QList<LevelDataContainer> presets = manyPresets(count);
    platform::writePropertyList(platform::presetsFilePath(), platform::PlistValue(presets::dictionaryFromPresets(presets)));
    const qint64 bytes = QFileInfo(platform::presetsFilePath()).size();
    const qint64 large = timeToWindow(app);
    const bool windowFast = large < 500;
    pass = pass && windowFast;
    out << "to the window: " << count << " presets (" << bytes / 1024 << " KiB) in " << large << " ms, 2 presets in "
        << small << " ms (target under 500 ms): " << (windowFast ? "PASS" : "FAIL") << "\n";
    if (windowOnly)
        return pass ? 0 : 1;

    // Save: the current preset stored and the whole list written.
    SetupController& setup = app->setupController();
    QSignalSpy written(&setup.presetStore(), &PresetStore::writeFinished);
    StallWatch watch;
    QElapsedTimer timer;
    timer.start();
    setup.savePreset();
    const qint64 call = timer.elapsed();
    if (written.isEmpty())
        written.wait(60000);
    const qint64 whole = timer.elapsed();
    watch.stop();
    const bool saveSmooth = watch.longest <= 50 && !written.isEmpty() && written.first().first().toBool();
    pass = pass && saveSmooth;
    out << "save: the call took " << call << " ms, the write " << whole << " ms in all; the window stood still "
        << watch.longest << " ms at most (target 50 ms): " << (saveSmooth ? "PASS" : "FAIL") << "\n";

    // Import of as many presets, every name taken already.
    QTemporaryDir other;
    const QString importFile = other.filePath(QStringLiteral("import.plist"));
    platform::writePropertyList(importFile, platform::PlistValue(presets::dictionaryFromPresets(presets)));
    timer.restart();
    setup.presetStore().importChosenFiles({importFile}, {});
    const qint64 imported = timer.elapsed();
    const bool importFast = imported < 2000 && setup.presets().size() == 2 * count;
    pass = pass && importFast;
    out << "import: " << count << " presets, all renamed, in " << imported << " ms (target under 2 s): "
        << (importFast ? "PASS" : "FAIL") << "\n";
    setup.presetStore().finishWrites();
    return pass ? 0 : 1;
}

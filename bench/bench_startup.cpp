// Start-up and the first Begin, measured from outside the process, beside a minimal Qt Widgets program.
//   bench_startup startup [runs=10] [--sounds]   time to the first frame and CPU of the app and the reference
//   bench_startup begin [--sounds-off]           Begin Tournament at moments from 0 to 500 ms after the first frame
// Each run is a fresh process, so nothing is loaded from an earlier one. Run under Xvfb (xvfb-run -a) or with
// QT_QPA_PLATFORM=offscreen; see bench/README.md.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Children.h"
#include "ClockPage.h"
#include "FirstFrame.h"
#include "MainWindow.h"
#include "Paths.h"
#include "PropertyList.h"
#include "Resources.h"
#include "PlayersPage.h"
#include "SeatingCommands.h"
#include "Settings.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "SingleInstance.h"
#include "Varnello.h"

namespace {
// The app's own preferences, in a directory of the run's own: a first start, sounds on or off.
void writeSettings(const QString& directory, bool sounds)
{
    platform::setPreferencesDirectory(directory);
    platform::PlistDict dict;
    Settings chosen = Settings::defaults();
    chosen.playSounds = sounds;
    settingsfile::write(dict, chosen, settingsfile::all());
    platform::writePropertyList(platform::settingsFilePath(), platform::PlistValue(dict));
}

// As app/main.cpp starts the app.
int appChild(int argc, char* argv[], bool sounds)
{
    QCoreApplication::setApplicationName(QStringLiteral("Varnello"));
    QApplication app(argc, argv);
    // Written before the app reads them, as a first start's would be; the bundled sounds are found from the app.
    QTemporaryDir directory;
    writeSettings(directory.path(), sounds);
    QApplication::setWindowIcon(resources::imageNamed(QStringLiteral("varnello")));
    SingleInstance instance(platform::preferencesDirectory());
    if (instance.start() != SingleInstance::Role::Primary)
        return 1;
    Varnello varnello;
    reportFirstFrame(varnello.mainWindow());
    varnello.mainWindow().show();
    QTimer::singleShot(0, &varnello, [&varnello] { varnello.offerToResumeTournament(); });
    return app.exec();
}

struct Run {
    double frameMs = -1;
    double cpuMs = -1;
};

Run runChild(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    Run run;
    QByteArray output;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        process.waitForReadyRead(50);
        output += process.readAll();
        if (run.frameMs < 0 && output.contains("frame\n"))
            run.frameMs = elapsed.nsecsElapsed() / 1e6;
        if (elapsed.elapsed() > 30000) {
            process.kill();
            break;
        }
    }
    process.waitForFinished();
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("cpu "))
            run.cpuMs = line.mid(4).toDouble();
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int startup(int runs, bool sounds)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString minimal = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_startup_minimal"));
    std::vector<double> appFrame, appCpu, refFrame, refCpu;
    runChild(minimal, {}); // the libraries into the page cache, for both
    runChild(self, {QStringLiteral("app-child")});
    for (int i = 0; i < runs; ++i) {
        const Run ref = runChild(minimal, {});
        const Run app = runChild(self, sounds ? QStringList{QStringLiteral("app-child"), QStringLiteral("--sounds")}
                                               : QStringList{QStringLiteral("app-child")});
        if (ref.frameMs < 0 || app.frameMs < 0 || ref.cpuMs < 0 || app.cpuMs < 0) {
            std::printf("a run showed no frame\n");
            return 2;
        }
        refFrame.push_back(ref.frameMs);
        refCpu.push_back(ref.cpuMs);
        appFrame.push_back(app.frameMs);
        appCpu.push_back(app.cpuMs);
    }
    const double frameRatio = median(appFrame) / median(refFrame);
    const double cpuRatio = median(appCpu) / median(refCpu);
    std::printf("startup (%d runs each, sounds %s), medians:\n", runs, sounds ? "on" : "off");
    std::printf("  first frame: app %.1f ms, minimal Qt Widgets program %.1f ms: %.2fx\n", median(appFrame),
                median(refFrame), frameRatio);
    std::printf("  CPU to first frame + 1 s idle: app %.1f ms, minimal %.1f ms: %.2fx\n", median(appCpu),
                median(refCpu), cpuRatio);
    const bool pass = frameRatio <= 1.3 && cpuRatio <= 1.3;
    std::printf("%s (target: at most 1.3x for both)\n", pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}

// Begin Tournament pressed a given time after the first frame, in a fresh process; how late the clock page's
// next frame is after the press was due, whatever else the app was doing then.
int beginChild(int argc, char* argv[], int delayMs, bool sounds, bool players)
{
    QApplication app(argc, argv);
    QTemporaryDir directory;
    writeSettings(directory.path(), sounds);
    Varnello varnello;
    child<QLineEdit>(varnello.setupPage(), "numberOfPlayers")->setText(QStringLiteral("40"));
    child<QLineEdit>(varnello.setupPage(), "initialStack")->setText(QStringLiteral("5000"));
    QElapsedTimer due;
    bool pressed = false;
    double pressMs = 0;
    // Calls `then` once, on the turn of the loop after the watched widget's next paint.
    struct AfterPaint final : QObject {
        std::function<void()> then;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && then)
                QTimer::singleShot(0, this, [this] {
                    if (then)
                        std::exchange(then, nullptr)();
                });
            return QObject::eventFilter(watched, event);
        }
    };
    AfterPaint targetPainted;
    // The Players tab paints in its scroll area's page.
    QWidget& target = players ? static_cast<QWidget&>(varnello.seatingCommands().playersPage())
                               : static_cast<QWidget&>(varnello.clockPage());
    target.installEventFilter(&targetPainted);
    AfterPaint shown;
    shown.then = [&] {
        due.start();
        QTimer::singleShot(delayMs, Qt::PreciseTimer, &varnello, [&] {
            const double late = due.nsecsElapsed() / 1e6 - delayMs;
            pressed = true;
            targetPainted.then = [&, late] {
                std::printf("%.2f %.2f %.2f\n", due.nsecsElapsed() / 1e6 - delayMs, late, pressMs);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            };
            // How long the press itself held the GUI thread (the engine's Begin, its save, the tab switch).
            QElapsedTimer press;
            press.start();
            if (players)
                varnello.mainWindow().findChild<QAction*>(QStringLiteral("actionShowPlayers"))->trigger();
            else
                varnello.clockPage().findChild<QToolButton*>(QStringLiteral("beginTournamentButton"))->click();
            pressMs = press.nsecsElapsed() / 1e6;
        });
    };
    varnello.mainWindow().installEventFilter(&shown);
    varnello.mainWindow().resize(1280, 800);
    varnello.mainWindow().show();
    QTimer::singleShot(10000, &app, [&] {
        std::printf("-1 -1 -1\n");
        QCoreApplication::exit(1);
    });
    const int result = app.exec();
    return pressed ? result : 1;
}

int begin(bool sounds, bool players)
{
    const QString self = QCoreApplication::applicationFilePath();
    double worst = 0;
    std::printf("begin (sounds %s): %s pressed N ms after the first frame; the %s shown ... ms after the press "
                "was due (of which the press waited ... ms for the GUI thread and ran ... ms)\n",
                sounds ? "on" : "off", players ? "View > Players" : "Begin", players ? "Players tab" : "clock");
    for (int delay : {0, 1, 2, 5, 10, 20, 50, 100, 150, 200, 300, 500}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QStringLiteral("begin-child"), QString::number(delay)};
        if (!sounds)
            arguments << QStringLiteral("--sounds-off");
        if (players)
            arguments << QStringLiteral("--players");
        process.start(self, arguments);
        process.waitForFinished(30000);
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        const double shownMs = figures.value(0).toDouble();
        const double waitedMs = figures.value(1).toDouble();
        const double pressMs = figures.value(2).toDouble();
        if (figures.size() < 3 || shownMs < 0) {
            std::printf("  at %3d ms: no clock shown\n", delay);
            return 2;
        }
        std::printf("  at %3d ms: shown after %6.2f ms (waited %6.2f ms, the press ran %6.2f ms)\n", delay, shownMs,
                    waitedMs, pressMs);
        worst = std::max(worst, shownMs);
    }
    const bool pass = worst < 16;
    std::printf("%s: worst %.2f ms (target: under 16 ms at any moment)\n", pass ? "PASS" : "FAIL", worst);
    return pass ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto has = [argc, argv](const char* option) {
        for (int i = 2; i < argc; ++i)
            if (QByteArray(argv[i]) == option)
                return true;
        return false;
    };
    if (mode == QLatin1String("app-child"))
        return appChild(argc, argv, has("--sounds"));
    if (mode == QLatin1String("begin-child"))
        return beginChild(argc, argv, argc > 2 ? std::atoi(argv[2]) : 0, !has("--sounds-off"), has("--players"));
    QCoreApplication app(argc, argv);
    if (mode == QLatin1String("startup")) {
        const int runs = argc > 2 && argv[2][0] != '-' ? std::max(1, std::atoi(argv[2])) : 10;
        return startup(runs, has("--sounds"));
    }
    if (mode == QLatin1String("begin"))
        return begin(!has("--sounds-off"), has("--players"));
    std::fprintf(stderr, "usage: bench_startup startup [runs=10] [--sounds]\n"
                         "       bench_startup begin [--sounds-off] [--players]\n");
    return 2;
}

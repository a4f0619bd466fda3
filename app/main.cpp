#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "Alerts.h"
#include "CommandLine.h"
#include "Languages.h"
#include "MainWindow.h"
#include "OpenFiles.h"
#include "Paths.h"
#include "Resources.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "Varnello.h"

namespace {
void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Varnello"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNELLO_VERSION));
    // Matches the installed desktop entry, so the desktop shows the window under its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.varnello.Varnello"));
}

// Prints the help or version text and exits when asked for; rejects unknown options and a bad port.
ServeOption processCommandLine(const QCoreApplication& /*app: it must exist*/)
{
    QStringList arguments = QCoreApplication::arguments();
    const ServeOption serve = takeServeOption(arguments);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(arguments);
    if (!serve.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(serve.error));
        std::exit(1);
    }
    return serve;
}

// The windows are built in the language chosen in the preferences, so it is in force before them.
void useChosenLanguage()
{
    SettingsStore settings(platform::settingsFilePath());
    settings.load();
    platform::useLanguage(settings.settings().language);
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
} // namespace

int main(int argc, char* argv[])
{
    describeApplication();
    // The usual soft limit of 1,024 files is less than a room full of viewers and the app's own files need.
    platform::raiseOpenFileLimit();
    // Help, version and wrong options answer on the terminal, with or without a display.
    if (answersWithoutWindow(argumentsOf(argc, argv))) {
        QCoreApplication app(argc, argv);
        processCommandLine(app);
    }

    QApplication app(argc, argv);
    const ServeOption serve = processCommandLine(app);
    useChosenLanguage();
    QApplication::setWindowIcon(resources::imageNamed(QStringLiteral("varnello")));

    // One account, one writer of its presets: a second start brings the running app to the front.
    SingleInstance instance(platform::preferencesDirectory());
    switch (instance.start()) {
    case SingleInstance::Role::Primary:
        break;
    case SingleInstance::Role::Secondary:
        return 0;
    case SingleInstance::Role::Hung:
        platform::runAlertPanel(
            QCoreApplication::translate("main", "Varnello is already running"),
            QCoreApplication::translate("main", "Another Varnello holds %1 but does not answer.  It may be hung: end it (or wait until "
                           "it responds), then start Varnello again.")
                .arg(instance.lockFilePath()),
            QCoreApplication::translate("main", "OK"));
        return 1;
    }

    Varnello varnello;
    MainWindow& window = varnello.mainWindow();
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    QObject::connect(&window, &MainWindow::quitAccepted, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    QTimer::singleShot(0, &varnello, [&varnello] { varnello.offerToResumeTournament(); });
    if (serve.given)
        varnello.serveFromCommandLine(serve.port);
    return app.exec();
}

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstring>

#include "MainWindow.h"
#include "Resources.h"
#include "Varnello.h"

namespace {
void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Varnello"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNELLO_VERSION));
    // Matches the installed desktop entry, so the desktop shows the window under its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.varnello.Varnello"));
}

// Prints the help or version text and exits when asked for; rejects unknown options.
void processCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Poker tournament clock and blind structure editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

// --help and --version answer on a terminal without opening a display.
bool asksOnlyForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    describeApplication();
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        processCommandLine(app);
    }

    Varnello::tuneToolkit();
    QApplication app(argc, argv);
    processCommandLine(app);
    QApplication::setWindowIcon(resources::imageNamed(QStringLiteral("varnello")));

    Varnello varnello;
    varnello.mainWindow().show();
    QTimer::singleShot(0, &varnello, [&varnello] { varnello.offerToResumeTournament(); });
    return app.exec();
}

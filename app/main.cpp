#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CommandLine.h"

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

// Prints the help or version text and exits when asked for; rejects unknown options and a bad port.
ServeOption processCommandLine(const QCoreApplication& /*app: it must exist*/)
{
    QStringList arguments = QCoreApplication::arguments();
    const ServeOption serve = takeServeOption(arguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Poker tournament clock and blind structure editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Listed for --help; the parser never sees it, as its value is optional.
    parser.addOption(QCommandLineOption(
        QStringLiteral("serve"), QStringLiteral("Show the clock on the other devices of the network (the room view) "
                                                "for this run, on port 8765 or the one given: --serve[=PORT].")));
    parser.process(arguments);
    if (!serve.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(serve.error));
        std::exit(1);
    }
    return serve;
}

// --help and --version answer on a terminal without opening a display, and so does a bad --serve.
bool asksOnlyForText(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return !takeServeOption(arguments).error.isEmpty();
}
} // namespace

int main(int argc, char* argv[])
{
    describeApplication();
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        processCommandLine(app);
    }

    QApplication app(argc, argv);
    const ServeOption serve = processCommandLine(app);
    QApplication::setWindowIcon(resources::imageNamed(QStringLiteral("varnello")));

    Varnello varnello;
    varnello.mainWindow().show();
    if (serve.given)
        varnello.serveFromCommandLine(serve.port);
    return app.exec();
}

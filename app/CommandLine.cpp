/*
 * Sorts the command line before the application object exists. One function pulls the serve option
 * out of the caller's list, and another registers the options the parser knows. The last combines
 * both on a private copy, after dropping the toolkit's options, to decide whether text alone
 * answers the arguments.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

#include <algorithm>

ServeOption takeServeOption(QStringList& arguments)
{
    ServeOption option;
    const QString name = QStringLiteral("--serve");
    // Starts at 1 because entry 0 is the program's name. The index advances only past arguments
    // that stay.
    for (qsizetype i = 1; i < arguments.size();) {
        const QString& argument = arguments.at(i);
        if (argument != name && !argument.startsWith(name + QLatin1Char('='))) {
            ++i;
            continue;
        }
        option.given = true;
        // Each occurrence starts afresh, so the last one wins outright: "--serve=0 --serve" ends
        // with port 8765 and no error.
        option.error.clear();
        option.port = 8765;
        if (argument != name) {
            const QString value = argument.mid(name.size() + 1);
            bool ok = false;
            const uint port = value.toUInt(&ok);
            // "--serve=" also ends in the error, as an empty value is no number; the port then
            // stays 8765.
            if (ok && port >= 1 && port <= 65535)
                option.port = quint16(port);
            else
                option.error = QStringLiteral("--serve takes a port number from 1 to 65535, as in --serve=8765; "
                                              "\"%1\" is not one.")
                                   .arg(value);
        }
        // The next argument slides into position i, so i must not move. The reference taken above
        // is invalid from here on.
        arguments.removeAt(i);
    }
    return option;
}

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Poker tournament clock and blind structure editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Listed for --help; the parser never sees it, as its value is optional.
    parser.addOption(QCommandLineOption(
        QStringLiteral("serve"), QStringLiteral("Show the clock on the other devices of the network (the room view) "
                                                "for this run, on port 8765 or the one given: --serve[=PORT].")));
}

namespace {
// The toolkit's own options (-platform offscreen, -style Fusion, ...) are taken out by the
// application object, which is not made yet when the arguments are first looked at.
QStringList withoutToolkitOptions(QStringList arguments)
{
    static const QStringList withValue{
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),   QStringLiteral("qmljsdebugger"),      QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
        QStringLiteral("style"),    QStringLiteral("stylesheet"),         QStringLiteral("display"),
        QStringLiteral("geometry"), QStringLiteral("name"),               QStringLiteral("title"),
        QStringLiteral("visual")};
    static const QStringList alone{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("sync")};
    for (qsizetype i = 1; i < arguments.size();) {
        QString name = arguments.at(i);
        // Both spellings are matched: "--style" is reduced to "-style" in the local copy only.
        if (name.startsWith(QStringLiteral("--")))
            name.remove(0, 1);
        if (!name.startsWith(u'-')) {
            ++i;
            continue;
        }
        name.remove(0, 1);
        const QString key = name.section(u'=', 0, 0);
        // With "=", the value sits in the same argument, so "-style=Fusion" is one entry to
        // remove.
        if (alone.contains(name) || (withValue.contains(key) && name.contains(u'='))) {
            arguments.removeAt(i);
        } else if (withValue.contains(name)) {
            // "-style Fusion" loses two entries; a trailing "-style" has no value after it, so
            // only one is removed.
            arguments.remove(i, std::min<qsizetype>(2, arguments.size() - i));
        } else {
            ++i;
        }
    }
    return arguments;
}
} // namespace

bool answersWithoutWindow(const QStringList& arguments)
{
    QStringList rest = withoutToolkitOptions(arguments);
    // This must run before the parser, which knows serve as an option without a value and would
    // reject "--serve=9000".
    if (!takeServeOption(rest).error.isEmpty())
        return true;
    QCommandLineParser parser;
    describeOptions(parser);
    // parse() only reports failure, such as an unknown option; unlike process(), it neither prints
    // nor exits.
    if (!parser.parse(rest))
        return true;
    // optionNames() returns names as they were typed, so short and long forms are both listed.
    const QStringList textOnly{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help"),
                               QStringLiteral("help-all"), QStringLiteral("v"), QStringLiteral("version")};
    for (const QString& name : parser.optionNames())
        if (textOnly.contains(name))
            return true;
    return false;
}

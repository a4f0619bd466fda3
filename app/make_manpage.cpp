// Writes the manual page varnello.1 from the options the program itself takes, so the two agree.
//   make_manpage OUTPUT VERSION DATE
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

#include "CommandLine.h"

namespace {
// Plain text for roff: backslashes kept, a line never read as a request, hyphens of options as minus signs.
QString roff(QString text)
{
    // Backslashes go first: the replacements below add their own, and a later pass here would turn
    // \- into \e-.
    text.replace(u'\\', QStringLiteral("\\e"));
    // Only a hyphen at the start or after a space, bracket, comma or parenthesis changes, so the
    // one in "add-ons" stays. "--help" becomes "\--help" here, and the next line turns that into
    // "\-\-help".
    text.replace(QRegularExpression(QStringLiteral("(^|[\\s\\[,(])-")), QStringLiteral("\\1\\-"));
    text.replace(QStringLiteral("\\--"), QStringLiteral("\\-\\-"));
    // A line starting with a dot or an apostrophe would be taken as a request; \& has no width and
    // only hides that first character.
    if (text.startsWith(u'.') || text.startsWith(u'\''))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

// "-h, --help" as bold option names.
QString optionNames(const QString& names)
{
    QStringList bold;
    // Each name is escaped by itself, so the separating comma stays outside the bold: "-h, --help"
    // gives \fB\-h\fR, \fB\-\-help\fR.
    for (const QString& name : names.split(QStringLiteral(", ")))
        bold.append(QStringLiteral("\\fB%1\\fR").arg(roff(name)));
    return bold.join(QStringLiteral(", "));
}

// The option list of --help: "  -v, --version  Displays ..." with the description wrapped below.
QString optionsSection(const QString& help)
{
    QString section;
    bool inOptions = false;
    for (const QString& line : help.split(u'\n')) {
        if (line == QStringLiteral("Options:")) {
            inOptions = true;
            continue;
        }
        // The usage line and description above "Options:" are passed over, and blank lines are
        // dropped anywhere.
        if (!inOptions || line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QStringLiteral("  -"))) {
            // Names and description are set apart by at least two spaces, while ", " inside the
            // names has just one and does not split them.
            const QStringList parts = line.trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
            section += QStringLiteral(".TP\n%1\n%2").arg(optionNames(parts.value(0)), roff(parts.value(1)));
        } else {
            // The leading space marks a wrapped description line; the replacement at the end finds
            // it as "\n " and joins the line to the one before.
            section += u' ' + roff(line.trimmed());
        }
        section += QStringLiteral("\n");
    }
    return section.replace(QStringLiteral("\n "), QStringLiteral(" "));
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: make_manpage OUTPUT VERSION DATE\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString version = QString::fromLocal8Bit(argv[2]);
    const QString date = QString::fromLocal8Bit(argv[3]);
    // The usage line names the program as it is installed.
    char name[] = "varnello";
    // QCoreApplication keeps a reference to the count and uses the array, so both are declared
    // before it and outlive it.
    int appArgc = 1;
    char* appArgv[] = {name, nullptr};
    QCoreApplication app(appArgc, appArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Varnello"));
    QCoreApplication::setApplicationVersion(version);
    QCommandLineParser parser;
    describeOptions(parser);

    QString page;
    // Date and version come from the arguments, not from the clock, so the same call writes the
    // same page.
    page += QStringLiteral(".TH VARNELLO 1 \"%1\" \"Varnello %2\" \"User Commands\"\n").arg(date, version);
    page += QStringLiteral(".SH NAME\nvarnello \\- %1\n").arg(roff(parser.applicationDescription().toLower()));
    page += QStringLiteral(".SH SYNOPSIS\n.B varnello\n[\\fIoptions\\fR]\n");
    page += QStringLiteral(
        ".SH DESCRIPTION\n"
        "Varnello runs the clock of a poker tournament: it counts every level down, inserts the breaks, plays a "
        "sound (and, when asked, speaks) when a level or a break begins, and shows the time left, the blinds, the "
        "ante, the next blinds, the players left and the average stack in type the whole room can read, in its "
        "main window, full screen or in display windows on other screens.\n"
        ".PP\n"
        "It keeps the buy-ins, rebuys and add-ons, the prize pool and the payouts, and can show the clock in a "
        "browser on the phones and televisions of the network (the room view). Blind structures are kept as "
        "named presets and edited beside the clock.\n");
    page += QStringLiteral(".SH OPTIONS\n") + optionsSection(parser.helpText());
    page += QStringLiteral(
        ".SH FILES\n"
        ".TP\n.I ~/.config/Varnello.plist\nThe settings.\n"
        ".TP\n.I ~/.config/Varnello.Levels.plist\nThe blind structures (presets).\n"
        ".TP\n.I ~/.config/Varnello.Tournament.plist\nThe running tournament, offered for resuming at the next "
        "start.\n");

    QFile file(output);
    // QFile buffers what is written, so a full disk may show only at the flush; without that check
    // a cut page could pass as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(page.toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "make_manpage: cannot write %s: %s\n", qPrintable(output), qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}

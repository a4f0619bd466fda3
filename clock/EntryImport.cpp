/*
 * Reads a list of names out of a file, and separately builds CSV text for writing. readFile checks
 * the file and hands its bytes to parse, which decodes them, reads them as a table or as one name
 * per line, and then applies the limits on length and count. A failure at any step returns through
 * refusal with a message to show, and parse sets ok only after its last check. The csv functions
 * share no state with the import: row quotes each value through field.
 */
#include "EntryImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include "Seating.h"

namespace {

// Headers are trimmed and lowercased before the lookup, so entries here must be lower case.
const QStringList NameHeaders = {QStringLiteral("name"), QStringLiteral("names"), QStringLiteral("player"),
                                 QStringLiteral("player name"), QStringLiteral("full name")};

entryimport::Result refusal(const QString& message)
{
    entryimport::Result result;
    result.message = message;
    return result;
}

// Picks the separator that occurs most in the line; a tie goes to the earlier of comma, semicolon,
// tab. “Name;Club, City;Town” has two semicolons and one comma, so it gives the semicolon. With
// none of them the result is a null QChar, which parse tests for.
QChar delimiterOf(QStringView line)
{
    QChar best;
    qsizetype most = 0;
    for (QChar c : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
        const qsizetype n = line.count(c);
        if (n > most) {
            most = n;
            best = c;
        }
    }
    return best;
}

// The records of a CSV text, quotes honoured (a quoted field may hold the delimiter and line breaks).
QList<QStringList> records(const QString& text, QChar delimiter)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and a single one ends the quoting: "Al
            // ""Ace"" Roe" becomes Al "Ace" Roe.
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            // Only blanks may precede an opening quote, and they are dropped; a quote later in a
            // field stays as an ordinary character.
            quoted = true;
            field.clear();
        } else if (c == delimiter) {
            row.append(field);
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // Keeps a last record that has no line break after it; a text ending in a break adds no extra
    // row.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

bool hasControlCharacters(const QString& text)
{
    for (QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t')
            return true;
    return false;
}

} // namespace

namespace entryimport {

Result readFile(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.isFile())
        return refusal(QCoreApplication::translate("EntryImport", "“%1” is not a file that can be read as a list of names.").arg(path));
    if (info.size() > MaxFileSize)
        return refusal(QCoreApplication::translate("EntryImport", "“%1” is far too large for a list of names (%2 MB at most).")
                           .arg(name, QString::number(MaxFileSize / (1024 * 1024))));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusal(QCoreApplication::translate("EntryImport", "“%1” could not be read: %2").arg(path, file.errorString()));
    // The read is capped, so a file that grew after the size check cannot fill memory.
    return parse(file.read(MaxFileSize + 1), name);
}

Result parse(const QByteArray& bytes, const QString& fileName)
{
    const QString notText = QCoreApplication::translate("EntryImport", "“%1” is not a list of names: it is not plain text. Import a text file with "
                                           "one name per line, or a CSV file with a “Name” column, saved as UTF-8.")
                                .arg(fileName);
    if (bytes.contains('\0'))
        return refusal(notText);
    // Stateless makes a character cut off at the end of the bytes an error, instead of waiting for
    // more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || hasControlCharacters(text))
        return refusal(notText);
    // Left in place, a byte-order mark would stick to the first header, which would then match no
    // entry of NameHeaders.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    const qsizetype firstBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString firstLine = firstBreak < 0 ? text : text.left(firstBreak);
    const QChar delimiter = delimiterOf(firstLine);
    const bool csvFile = fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ||
                         fileName.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive);

    // The column stays -1 unless a header matches. A .txt file starting “Roe, Jane” is tried as a
    // table, finds no header and is read line by line, comma kept.
    Result result;
    int column = -1;
    QList<QStringList> rows;
    if (!delimiter.isNull() || csvFile) {
        rows = records(text, delimiter.isNull() ? QChar(u',') : delimiter);
        while (!rows.isEmpty() && rows.first().join(QString()).trimmed().isEmpty())
            rows.removeFirst();
        if (!rows.isEmpty())
            for (int i = 0; i < rows.first().size(); ++i)
                if (NameHeaders.contains(rows.first()[i].trimmed().toLower())) {
                    column = i;
                    break;
                }
        if (column < 0 && csvFile)
            return refusal(QCoreApplication::translate("EntryImport", "“%1” has no column headed “Name”: add a header row with a Name column, "
                                          "or save the names one per line.")
                               .arg(fileName));
    }
    if (column >= 0) {
        // Row 0 is the header, since blank rows before it were removed; rows too short to reach
        // the column are skipped.
        for (qsizetype r = 1; r < rows.size(); ++r)
            if (column < rows[r].size() && !rows[r][column].trimmed().isEmpty())
                result.names.append(rows[r][column].trimmed());
    } else {
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            if (!line.trimmed().isEmpty())
                result.names.append(line.trimmed());
    }
    // The number reported counts names kept, not lines of the file, as blank ones were dropped.
    for (qsizetype i = 0; i < result.names.size(); ++i)
        if (result.names[i].size() > MaxNameLength)
            return refusal(QCoreApplication::translate("EntryImport", "“%1” is not a list of names: name %2 is longer than %3 characters.")
                               .arg(fileName, QString::number(i + 1), QString::number(MaxNameLength)));
    if (result.names.size() > Seating::MaxEntries)
        return refusal(
            QCoreApplication::translate("EntryImport", "“%1” holds more than %2 names.").arg(fileName, QString::number(Seating::MaxEntries)));
    if (result.names.isEmpty())
        return refusal(QCoreApplication::translate("EntryImport", "“%1” holds no names.").arg(fileName));
    result.ok = true;
    return result;
}

} // namespace entryimport

namespace csv {

QString field(const QString& text)
{
    QString value = text;
    // A spreadsheet runs a cell that starts with one of these as a formula; a name never is one.
    if (!value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.front()))
        value.prepend(u'\'');
    // Quoting comes after the apostrophe, so that ends up inside: =1,2 becomes "'=1,2".
    if (value.contains(u',') || value.contains(u'"') || value.contains(u'\n') || value.contains(u'\r') ||
        value.contains(u';'))
        return u'"' + QString(value).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return value;
}

// Each row carries its own line break, so rows can simply be joined end to end.
QString row(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted.append(field(f));
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace csv

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Names for the entries from a file: one name per line, or a CSV file (comma, semicolon or tab) whose
// header row has a column "Name" (or "Player").
namespace entryimport {

struct Result {
    bool ok = false;
    QStringList names;
    QString message; // why the file is not a list of names, for the director
};

constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
constexpr int MaxNameLength = 200;

Result readFile(const QString& path);
// fileName only serves the messages and tells a .csv file that lacks its name column.
Result parse(const QByteArray& bytes, const QString& fileName);

} // namespace entryimport

// Text for spreadsheets.
namespace csv {

// One field as written in a CSV file: quoted when it must be, and never read as a formula.
QString field(const QString& text);
QString row(const QStringList& fields);

} // namespace csv

/*
 * Builds HTML strings from a seating or from finishing rows and loads each into a QTextDocument
 * that the caller then owns and can hand to print or savePdf. CSV takes another path: exportCsv
 * receives text that is already complete and writes it as UTF-8. Both ways of saving go through
 * one helper, which asks for a path, runs the writer it was given and raises the alert on failure.
 * Nothing is kept between calls.
 */
#include "SeatingDocuments.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextDocument>

#include "Alerts.h"
#include "FileDialogs.h"
#include "MoneyFormat.h"
#include "Printing.h"
#include "Seating.h"

namespace {

// Leaves body and html open, so each caller has to append the closing tags itself. The title is
// escaped here and must arrive as plain text.
QString header(const QString& title)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body style=\"font-family: sans-serif\">"
                          "<h1>%1</h1>")
        .arg(title.toHtmlEscaped());
}

// Returns false both when no file was chosen and when writing failed; only the second case has
// been shown to the user. The writer runs at most once and before this returns, so callers may
// pass lambdas that capture their arguments by reference.
bool toFile(QWidget* parent, const QString& title, const QString& fileName, const QString& what,
            const std::function<platform::WriteResult(const QString&)>& write)
{
    const QString path = platform::chooseSaveFile(
        parent, {title, QCoreApplication::translate("SeatingDocuments", "Save As:"), QDir(QDir::homePath()).filePath(fileName)});
    // No path means there is nothing to write and nothing to report, so no alert appears.
    if (path.isEmpty())
        return false;
    const platform::WriteResult result = write(path);
    if (!result.ok) {
        // The three texts go into one arg call, which replaces all markers in a single pass. With
        // chained calls, a path containing "%3" would be taken for a marker.
        platform::runAlertPanel(QCoreApplication::translate("SeatingDocuments", "%1 Not Saved").arg(what),
                                QCoreApplication::translate(
                                    "SeatingDocuments", "The %1 could not be saved to “%2”: %3. Choose another place.")
                                    .arg(what.toLower(), path, result.error.text()),
                                QCoreApplication::translate("SeatingDocuments", "OK"));
        return false;
    }
    return true;
}

} // namespace

namespace seatingdocuments {

std::unique_ptr<QTextDocument> chart(const Seating& seating, const QString& title)
{
    QString html = header(title);
    // This list already leaves out broken tables, so its size, used in the line under the title,
    // counts only the tables that are printed.
    const QList<seatingreports::ChartTable> tables = seatingreports::chart(seating);
    // Under the title, so that a page is never spent on it alone.
    html += QStringLiteral("<p>%1</p>")
                .arg(QCoreApplication::translate("SeatingDocuments", "%1 players at %2 tables · draw %3")
                         .arg(QString::number(seating.activeCount()), QString::number(tables.size()),
                              QString::number(seating.drawSeed())));
    for (const seatingreports::ChartTable& table : tables) {
        // The percent signs in the widths survive arg because a marker needs a digit right after
        // the sign.
        html +=
            QStringLiteral("<h2 style=\"margin-top: 10px; margin-bottom: 4px\">%1</h2>"
                           "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                           "<tr><th align=\"left\" width=\"15%\">%2</th><th align=\"left\" width=\"15%\">%3</th>"
                           "<th align=\"left\">%4</th></tr>")
                .arg(QCoreApplication::translate("SeatingDocuments", "Table %1").arg(table.table),
                     QCoreApplication::translate("SeatingDocuments", "Seat"),
                     QCoreApplication::translate("SeatingDocuments", "Entry"),
                     QCoreApplication::translate("SeatingDocuments", "Name"));
        for (const seatingreports::ChartSeat& seat : table.seats) {
            // Entry number 0 stands for an empty seat and is not looked up. The typed name is
            // taken from the entry instead of seat.name, whose fallback such as "Entry 12" would
            // only repeat the number in the column beside it.
            const SeatEntry* entry = seat.entry ? seating.entry(seat.entry) : nullptr;
            // The order of the tests matters: closed wins over everything, then a found entry
            // gives its own name, which may be empty. A number without a matching entry leaves the
            // cell blank, so the dash appears only for an open seat with nobody in it. The name is
            // escaped here, before it goes into the markup.
            const QString name = seat.closed  ? QCoreApplication::translate("SeatingDocuments", "(closed)")
                                 : entry      ? entry->name.toHtmlEscaped()
                                 : seat.entry ? QString()
                                              : QStringLiteral("—");
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                        .arg(QString::number(seat.seat), seat.entry ? QString::number(seat.entry) : QString(), name);
        }
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

// Rows are printed in the order given, without sorting. The amounts go through the MoneyFormat,
// whereas the CSV export writes them as plain numbers.
std::unique_ptr<QTextDocument> finishingList(const QList<seatingreports::FinishingRow>& rows, const MoneyFormat& money,
                                             const QString& title)
{
    QString html = header(title);
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><tr>"
                           "<th align=\"left\">%1</th><th align=\"left\">%2</th><th align=\"left\">%3</th>"
                           "<th align=\"right\">%4</th></tr>")
                .arg(QCoreApplication::translate("SeatingDocuments", "Place"), QCoreApplication::translate("SeatingDocuments", "Entry"), QCoreApplication::translate("SeatingDocuments", "Name"), QCoreApplication::translate("SeatingDocuments", "Prize"));
    // A row without a prize gets an empty cell, while a prize of 0 is still formatted, because the
    // test is whether the optional holds a value.
    for (const seatingreports::FinishingRow& row : rows)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td></tr>")
                    .arg(QString::number(row.place), QString::number(row.entry), row.name.toHtmlEscaped(),
                         row.prize ? money.format(*row.prize).toHtmlEscaped() : QString());
    html += QStringLiteral("</table></body></html>");
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

bool print(QWidget* parent, QTextDocument& document, const QString& title)
{
    return platform::printDocument(parent, document, title);
}

bool savePdf(QWidget* parent, QTextDocument& document, const QString& title, const QString& fileName)
{
    // The title serves twice, as the title of the save dialog and as the one passed to the PDF
    // writer.
    return toFile(parent, title, fileName, QCoreApplication::translate("SeatingDocuments", "PDF"),
                  [&](const QString& path) { return platform::writePdf(path, document, title); });
}

bool exportCsv(QWidget* parent, const QString& text, const QString& title, const QString& fileName)
{
    return toFile(parent, title, fileName, QCoreApplication::translate("SeatingDocuments", "CSV File"),
                  [&](const QString& path) { return platform::writeFileAtomically(path, text.toUtf8()); });
}

} // namespace seatingdocuments

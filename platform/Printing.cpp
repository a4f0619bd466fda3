/*
 * Prints a text document through the system's print dialog or writes it as an A4 PDF. Both ways
 * end in printOnPages, which lays out a copy of the document for the target device. A shared
 * script can take the place of the dialog and the printer: while it is enabled, printDocument only
 * records what it was given and returns a queued answer. The script must be enabled before the
 * print it is to catch, and its records read before it is disabled.
 */
#include "Printing.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

namespace platform {

namespace {
struct Script {
    bool enabled = false;
    QList<bool> answers;
    QStringList titles;
    QStringList texts;
};
Script& script()
{
    static Script s;
    return s;
}
// The document laid out on the device's own page, inside the margins the page already has: left to itself,
// QTextDocument::print adds two centimetres more on every side and a chart spills onto another sheet.
void printOnPages(QTextDocument& document, QPagedPaintDevice& device)
{
    // The page size, paint device and root margin are changed below, so the work is done on a
    // clone and the caller's document keeps its own layout.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    // Layout has to measure in the device's own pixels, the unit paintRectPixels uses on the next
    // line; otherwise text and page size would be on different scales.
    copy->documentLayout()->setPaintDevice(&device);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    copy->setPageSize(page.size());
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(0);
    copy->rootFrame()->setFrameFormat(frame);
    copy->print(&device);
}
} // namespace

bool printDocument(QWidget* parent, QTextDocument& document, const QString& title)
{
    if (script().enabled) {
        script().titles.append(title);
        script().texts.append(document.toPlainText());
        // Answers are used up in order, and an empty queue means printed: with false queued, the
        // first print returns false and the second true. Title and text are recorded before this,
        // so a refused print is recorded too.
        return script().answers.isEmpty() ? true : script().answers.takeFirst();
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printOnPages(document, printer);
    return true;
}

WriteResult writePdf(const QString& path, QTextDocument& document, const QString& title)
{
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return {false, because("Files", "it is a folder, a device or a named pipe, not a regular file")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    {
        // The writer lives only in this block, so it is gone before the file's error is checked
        // and commit() runs.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Varnello"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printOnPages(document, writer);
    }
    if (file.error() != QFileDevice::NoError) {
        // The text is copied first because cancelWriting() sets an error of its own.
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {};
}

void PrintScript::enable()
{
    // Starting from a fresh Script also drops answers and records left by an earlier run.
    script() = Script();
    script().enabled = true;
}

void PrintScript::disable()
{
    script() = Script();
}

void PrintScript::answer(const QList<bool>& answers)
{
    script().answers += answers;
}

QStringList PrintScript::titles()
{
    return script().titles;
}

QStringList PrintScript::texts()
{
    return script().texts;
}

} // namespace platform

#pragma once

#include <QString>
#include <QStringList>

#include "PropertyList.h"

class QTextDocument;
class QWidget;

namespace platform {

// Prints the document on the printer the user picks in the system's print dialog.
// False when the dialog was cancelled.
bool printDocument(QWidget* parent, QTextDocument& document, const QString& title);

// Writes the document as a PDF file, atomically: the file at path is replaced only once the whole PDF is written.
WriteResult writePdf(const QString& path, QTextDocument& document, const QString& title);

// The test form of printing: no dialog, no printer; each print takes the next scripted answer
// (true: printed, the default) and records the title and the document's text.
class PrintScript final {
public:
    static void enable();
    static void disable();
    static void answer(const QList<bool>& answers);
    static QStringList titles();
    static QStringList texts();
};

} // namespace platform

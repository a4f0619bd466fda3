#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform {

struct SaveDialogOptions {
    QString title;
    QString nameFieldLabel;
    QString directory;
};

// A modal save chooser; the name is used exactly as typed (no extension is added).
// Returns the chosen path, or an empty string when cancelled.
QString chooseSaveFile(QWidget* parent, const SaveDialogOptions& options);

// A modal open chooser for one file. Returns the path, or empty when cancelled.
QString chooseOpenFile(QWidget* parent, const QString& title, const QString& directory, const QStringList& nameFilters);

// A non-modal open chooser: returns at once; onDone later gets the chosen paths (empty when cancelled).
void chooseOpenFilesLater(QWidget* parent, const QString& title, std::function<void(const QStringList&)> onDone);

// The test form: every chooser takes the next scripted answer (an empty string cancels) at once,
// and records the directory it would have started in.
class FileDialogScript final {
public:
    static void enable();
    static void disable();
    static void answer(const QStringList& paths);
    static QStringList startDirectories();
    static QStringList titles();
};

} // namespace platform

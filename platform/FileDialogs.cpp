/*
 * Asks for files through Qt's dialogs, or answers from a queue when the script is enabled. The two
 * choose functions that return a path block until the dialog closes; chooseOpenFilesLater()
 * returns at once and reports through its callback. An empty result means the user cancelled. The
 * script's state is shared by the whole process.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <QPointer>

namespace platform {

namespace {
struct ScriptState {
    bool enabled = false;
    QStringList answers;
    QStringList directories;
    QStringList titles;
};

ScriptState& script()
{
    static ScriptState state;
    return state;
}

// Title and directory are recorded even when the queue is empty; the empty answer then acts as a
// cancelled dialog.
QString scriptedAnswer(const QString& title, const QString& directory)
{
    ScriptState& state = script();
    state.titles.append(title);
    state.directories.append(directory);
    return state.answers.isEmpty() ? QString() : state.answers.takeFirst();
}
} // namespace

QString chooseSaveFile(QWidget* parent, const SaveDialogOptions& options)
{
    if (script().enabled)
        return scriptedAnswer(options.title, options.directory);

    QFileDialog dialog(parent, options.title, options.directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::FileName, options.nameFieldLabel);
    // No suffix is added to the typed name, and the name field starts empty.
    dialog.setDefaultSuffix(QString());
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString chooseOpenFile(QWidget* parent, const QString& title, const QString& directory, const QStringList& nameFilters)
{
    if (script().enabled)
        return scriptedAnswer(title, directory);

    QFileDialog dialog(parent, title, directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void chooseOpenFilesLater(QWidget* parent, const QString& title, std::function<void(const QStringList&)> onDone)
{
    if (script().enabled) {
        // Here the callback runs before the function returns, unlike with a real dialog. No start
        // directory is given, so an empty one is recorded.
        const QString answer = scriptedAnswer(title, QString());
        onDone(answer.isEmpty() ? QStringList() : QStringList{answer});
        return;
    }

    // On the heap because it must outlive this function; WA_DeleteOnClose frees it when it closes.
    auto* dialog = new QFileDialog(parent, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::NonModal);
    // finished comes for accepting and cancelling alike, so the callback also hears of a cancel,
    // with an empty list. With the dialog as context, the connection and the stored callback end
    // with it.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, onDone = std::move(onDone)](int result) {
        onDone(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->show();
}

void FileDialogScript::enable()
{
    script().enabled = true;
}

void FileDialogScript::disable()
{
    // Drops queued answers and records along with the enabled flag.
    script() = ScriptState{};
}

void FileDialogScript::answer(const QStringList& paths)
{
    // One path answers one dialog, in order; an empty path stands for a cancel.
    script().answers.append(paths);
}

QStringList FileDialogScript::startDirectories()
{
    return script().directories;
}

QStringList FileDialogScript::titles()
{
    return script().titles;
}

} // namespace platform

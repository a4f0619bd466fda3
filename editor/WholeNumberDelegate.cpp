#include "WholeNumberDelegate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "WholeNumberField.h"

namespace {
const char* const TypedProperty = "typedText";
}

QWidget* WholeNumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFrame(false);
    numberField::install(editor, 0, tr("Type a whole number, 0 or more, such as 1500."));
    // Return does not close an editor whose text cannot be used.
    editor->setValidator(numberField::validator(editor));
    // The red frame alone does not say what is wrong.
    connect(editor, &QLineEdit::textEdited, this, [this, editor] {
        // Kept as typed: leaving the field writes a number beyond the range as the end of the range.
        editor->setProperty(TypedProperty, editor->text());
        emit typingProblem(numberField::value(editor)
                               ? QString()
                               : tr("\"%1\" is not a whole number of 0 or more: type digits only, such as 1500. "
                                    "Escape keeps the cell as it was.")
                                     .arg(editor->text()));
    });
    return editor;
}

void WholeNumberDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(QString::number(index.data(Qt::EditRole).toInt()));
    line->selectAll();
}

void WholeNumberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Return does not close an editor whose text cannot be used; leaving it another way keeps the
    // cell's value instead of taking a wrong one. The text itself goes to the model, which says what
    // became of it.
    const auto* line = static_cast<QLineEdit*>(editor);
    const QVariant typed = line->property(TypedProperty);
    model->setData(index, typed.isValid() ? typed.toString() : line->text(), Qt::EditRole);
}

QString WholeNumberDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Item views leave the group separators out; the levels read as the clock shows them.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return QLocale().toString(value.toLongLong());
    return QStyledItemDelegate::displayText(value, locale);
}

bool WholeNumberDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Tab leaves the table from a cell being edited as it does from the table itself, keeping what was typed:
    // going on from cell to cell would hold the keyboard inside a table of many levels.
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The editor sits on the view's viewport.
            QWidget* view = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            if (view) {
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
                QCoreApplication::sendEvent(view, &again);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

#include "WholeNumberDelegate.h"

#include <QLineEdit>

#include "WholeNumberField.h"

QWidget* WholeNumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFrame(false);
    numberField::install(editor, 0, tr("Type a whole number, 0 or more, such as 1500."));
    // Return does not close an editor whose text cannot be used.
    editor->setValidator(numberField::validator(editor));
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
    // cell's value instead of taking a wrong one.
    if (const std::optional<int> value = numberField::value(static_cast<QLineEdit*>(editor)))
        model->setData(index, *value, Qt::EditRole);
}

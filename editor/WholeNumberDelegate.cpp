#include "WholeNumberDelegate.h"

#include <QIntValidator>
#include <QLineEdit>

#include <limits>

QWidget* WholeNumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setValidator(new QIntValidator(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), editor));
    editor->setFrame(false);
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
    auto* line = static_cast<QLineEdit*>(editor);
    bool ok = false;
    const int value = line->text().toInt(&ok);
    // An emptied or half-typed cell ("-") keeps its value instead of becoming 0.
    if (ok)
        model->setData(index, value, Qt::EditRole);
}

#pragma once

#include <QStyledItemDelegate>

// Edits a table cell as a whole number of at least 0, right-aligned, marked while it cannot be used.
class WholeNumberDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    // Why the text being typed cannot be used; empty once it can.
    void typingProblem(const QString& text) const;
};

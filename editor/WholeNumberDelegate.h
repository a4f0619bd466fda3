#pragma once

#include <QStyledItemDelegate>

// Shows a table cell's number as the room writes it (1,500, 1.500, 1 500) and edits it as a whole number of at
// least 0, right-aligned, marked while it cannot be used.
class WholeNumberDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    // Why the text being typed cannot be used; empty once it can.
    void typingProblem(const QString& text) const;
};

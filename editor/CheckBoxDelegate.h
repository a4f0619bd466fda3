#pragma once

#include <QStyledItemDelegate>

// Draws a cell's check state as a check box centred in the cell; a click on the box or Space toggles it.
class CheckBoxDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    static QRect checkRect(const QStyleOptionViewItem& option);
};

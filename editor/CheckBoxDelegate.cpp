/*
 * Paints a checkable cell in two passes, first the item without its indicator and then the box
 * alone in the middle of the cell, and handles the mouse and key events that toggle it. Painting
 * and hit testing share one rectangle, so the box reacts exactly where it is drawn. The new state
 * goes straight to the model, without opening an editor.
 */
#include "CheckBoxDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}
} // namespace

QRect CheckBoxDelegate::checkRect(const QStyleOptionViewItem& option)
{
    // Only the size is taken from the style; its own position for the indicator is dropped in
    // favour of the cell's centre.
    const QSize size =
        styleOf(option)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget).size();
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle* style = styleOf(opt);

    QStyleOptionViewItem background = opt;
    // Without the indicator feature the style draws background and selection only; otherwise a
    // second box would appear at its usual place.
    background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    background.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, opt.widget);

    if (!(opt.features & QStyleOptionViewItem::HasCheckIndicator))
        return;
    QStyleOptionViewItem check = opt;
    check.rect = checkRect(opt);
    check.state &= ~QStyle::State_HasFocus;
    // A partially checked cell is drawn as off, in line with the toggle, which turns it to
    // checked.
    check.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
        return false;
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid())
        return false;

    // Filled in as for painting, so the style measures the same box in both.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Swallowed on the box, so a double click there does not also count as a second toggle.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return mouse->button() == Qt::LeftButton && checkRect(opt).contains(mouse->position().toPoint());
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !checkRect(opt).contains(mouse->position().toPoint()))
            return false;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    const auto checked = Qt::CheckState(state.toInt()) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    // The model has the last word: if it refuses the value, the event counts as not handled.
    return model->setData(index, checked, Qt::CheckStateRole);
}

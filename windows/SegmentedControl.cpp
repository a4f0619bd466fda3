/*
 * Builds a row of text buttons from a list of labels, each button's id in the group being its
 * index in that list. Clicks arrive through the group and calls from code through clickSegment,
 * and both end in the same signal. Tool tips and accessible names are kept on the buttons alone,
 * so they must be set after the labels.
 */
#include "SegmentedControl.h"

#include <QHBoxLayout>
#include <QToolButton>

SegmentedControl::SegmentedControl(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int id) { clickSegment(id); });
}

void SegmentedControl::setSegments(const QStringList& segments)
{
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop.
    for (QAbstractButton* button : m_group.buttons()) {
        m_group.removeButton(button);
        delete button;
    }
    m_segments = segments;
    for (int i = 0; i < segments.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setText(segments[i]);
        button->setAccessibleName(segments[i]);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumHeight(28);
        m_group.addButton(button, i);
        layout()->addWidget(button);
    }
}

QStringList SegmentedControl::segmentToolTips() const
{
    QStringList tips;
    for (QAbstractButton* button : m_group.buttons())
        tips << button->toolTip();
    return tips;
}

void SegmentedControl::setSegmentToolTips(const QStringList& tips)
{
    // With three segments and two tips, the third button keeps the tip it had; tips beyond the
    // last segment find no button and are dropped.
    for (int i = 0; i < tips.size(); ++i)
        if (QAbstractButton* button = m_group.button(i))
            button->setToolTip(tips[i]);
}

QStringList SegmentedControl::segmentAccessibleNames() const
{
    QStringList names;
    for (QAbstractButton* button : m_group.buttons())
        names << button->accessibleName();
    return names;
}

void SegmentedControl::setSegmentAccessibleNames(const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        if (QAbstractButton* button = m_group.button(i))
            button->setAccessibleName(names[i]);
}

QAbstractButton* SegmentedControl::segmentButton(int segment) const
{
    return m_group.button(segment);
}

void SegmentedControl::clickSegment(int segment)
{
    emit segmentClicked(segment);
}

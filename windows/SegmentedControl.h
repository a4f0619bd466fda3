#pragma once

#include <QButtonGroup>
#include <QStringList>
#include <QWidget>

// A row of joined buttons, each a segment; clicking one selects it and emits segmentClicked.
class SegmentedControl final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList segments READ segments WRITE setSegments)
    Q_PROPERTY(QStringList segmentToolTips READ segmentToolTips WRITE setSegmentToolTips)
    Q_PROPERTY(QStringList segmentAccessibleNames READ segmentAccessibleNames WRITE setSegmentAccessibleNames)
public:
    explicit SegmentedControl(QWidget* parent = nullptr);

    QStringList segments() const { return m_segments; }
    void setSegments(const QStringList& segments);
    QStringList segmentToolTips() const;
    void setSegmentToolTips(const QStringList& tips);
    // What a screen reader says for each segment, where its short label ("+", "Save") says too little.
    QStringList segmentAccessibleNames() const;
    void setSegmentAccessibleNames(const QStringList& names);

    int segmentCount() const { return int(m_segments.size()); }
    QAbstractButton* segmentButton(int segment) const;
    // Acts as a click on the segment.
    void clickSegment(int segment);

signals:
    void segmentClicked(int segment);

private:
    QStringList m_segments;
    QButtonGroup m_group;
};

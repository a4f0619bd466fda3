#pragma once

#include <QLabel>

// A clock value: shown in the font it is given, and drawn smaller only while its text would not fit the
// label (a wide blind level in a narrow column, a short row), so nothing is ever cut off. The ink of the
// text, not its line box, is centred in the label, which lets large figures use nearly all of their row.
class FitLabel final : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);

    // The point size the text is drawn at now: the font's own, or less where the text is too large.
    qreal drawnPointSize() const;
    // Never drawn larger than this (0: no limit), so labels side by side can share one size.
    void setLargestPointSize(qreal size);
    // The size the text would fit at without that limit.
    qreal fittingPointSize() const;
    // The least room kept above and below the text, in pixels (a caption's from the figures around it).
    void setLeastVerticalAir(qreal pixels);
    // Where the text's ink lands inside the label, in the label's coordinates.
    QRectF inkRect() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF room() const;
    // The text's ink box at the drawn size, relative to its baseline origin.
    QRectF drawnInkBox() const;

    // The last fit, as painting asks for it once a second with the same text most of the time.
    mutable QString m_fitText;
    mutable QFont m_fitFont;
    mutable QSize m_fitSize;
    mutable qreal m_fitPointSize = 0;
    qreal m_largest = 0;
    qreal m_leastAir = 1;
    // The last ink box: its text, font and drawn size, as painting asks for it twice and again each second.
    mutable QString m_inkText;
    mutable QFont m_inkFont;
    mutable qreal m_inkPointSize = 0;
    mutable QRectF m_inkBox;
};

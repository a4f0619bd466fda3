#include "FitLabel.h"

#include <QPainter>
#include <QStyle>

FitLabel::FitLabel(QWidget* parent)
    : QLabel(parent)
{
}

qreal FitLabel::drawnPointSize() const
{
    const qreal size = font().pointSizeF();
    const qreal needed = QFontMetricsF(font()).horizontalAdvance(text());
    const qreal available = contentsRect().width();
    if (needed <= available || needed <= 0 || available <= 0)
        return size;
    // Glyph widths do not scale exactly with the point size, so step down until the text fits.
    QFont smaller = font();
    qreal fitted = size * available / needed;
    for (int attempt = 0; attempt < 20 && fitted > 1; ++attempt) {
        smaller.setPointSizeF(fitted);
        if (QFontMetricsF(smaller).horizontalAdvance(text()) <= available)
            break;
        fitted *= 0.97;
    }
    return fitted;
}

// Any width will do: the text shrinks to fit rather than widening the window.
QSize FitLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void FitLabel::paintEvent(QPaintEvent* event)
{
    const qreal size = drawnPointSize();
    if (size >= font().pointSizeF()) {
        QLabel::paintEvent(event);
        return;
    }
    QFont smaller = font();
    smaller.setPointSizeF(size);
    QPainter painter(this);
    painter.setFont(smaller);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), text(),
                          foregroundRole());
}

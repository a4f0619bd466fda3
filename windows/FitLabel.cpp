#include "FitLabel.h"

#include <QPainter>

#include <algorithm>

namespace {
// The text's ink relative to its baseline origin, never less than the font's capital height above the
// baseline, so figures of one row share their baseline.
QRectF inkBox(const QFontMetricsF& metrics, const QString& text)
{
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal top = std::min(ink.top(), -metrics.capHeight());
    const qreal bottom = std::max(ink.bottom(), 0.0);
    const qreal width = std::max(metrics.horizontalAdvance(text), ink.right()) - std::min(0.0, ink.left());
    return {std::min(0.0, ink.left()), top, width, bottom - top};
}
} // namespace

FitLabel::FitLabel(QWidget* parent)
    : QLabel(parent)
{
    // Drawn as it is: a name or a text from a file is never read as markup.
    setTextFormat(Qt::PlainText);
}

QRectF FitLabel::room() const
{
    // A little air on every side: a figure never touches its neighbour or the edge of the screen.
    const QRectF inside = contentsRect();
    const qreal dx = std::max(2.0, inside.width() * 0.01);
    const qreal dy = std::min(std::max(m_leastAir, inside.height() * 0.04), inside.height() / 4);
    return inside.adjusted(dx, dy, -dx, -dy);
}

void FitLabel::setLeastVerticalAir(qreal pixels)
{
    if (pixels == m_leastAir)
        return;
    m_leastAir = pixels;
    m_fitText.clear();
    update();
}

void FitLabel::setLargestPointSize(qreal size)
{
    if (size == m_largest)
        return;
    m_largest = size;
    update();
}

qreal FitLabel::drawnPointSize() const
{
    const qreal fitting = fittingPointSize();
    return m_largest > 0 ? std::min(fitting, m_largest) : fitting;
}

qreal FitLabel::fittingPointSize() const
{
    const qreal size = font().pointSizeF();
    const QString shown = text();
    const QRectF available = room();
    if (shown.isEmpty() || size <= 0 || available.width() <= 0 || available.height() <= 0)
        return size;
    if (shown == m_fitText && font() == m_fitFont && size == m_fitFont.pointSizeF() && this->size() == m_fitSize)
        return m_fitPointSize;

    QFont trial = font();
    const auto overflow = [&](qreal pointSize) {
        trial.setPointSizeF(pointSize);
        const QRectF box = inkBox(QFontMetricsF(trial), shown);
        return std::max(box.width() / available.width(), box.height() / available.height());
    };
    qreal fitted = size;
    const qreal ratio = overflow(size);
    if (ratio > 1) {
        // Glyphs do not scale exactly with the point size, so step down until the text fits.
        fitted = size / ratio;
        for (int attempt = 0; attempt < 20 && fitted > 1 && overflow(fitted) > 1; ++attempt)
            fitted *= 0.97;
    }
    m_fitText = shown;
    m_fitFont = font();
    m_fitSize = this->size();
    m_fitPointSize = fitted;
    return fitted;
}

QRectF FitLabel::drawnInkBox() const
{
    const qreal size = drawnPointSize();
    if (size == m_inkPointSize && text() == m_inkText && font() == m_inkFont)
        return m_inkBox;
    QFont drawn = font();
    drawn.setPointSizeF(size);
    m_inkBox = inkBox(QFontMetricsF(drawn), text());
    m_inkText = text();
    m_inkFont = font();
    m_inkPointSize = size;
    return m_inkBox;
}

QRectF FitLabel::inkRect() const
{
    const QRectF box = drawnInkBox();
    const QRectF available = room();
    qreal x = available.center().x() - box.width() / 2;
    if (alignment() & Qt::AlignLeft)
        x = available.left();
    else if (alignment() & Qt::AlignRight)
        x = available.right() - box.width();
    const qreal y = available.center().y() - box.height() / 2;
    return {x, y, box.width(), box.height()};
}

// Any size will do: the text shrinks to fit rather than widening the window.
QSize FitLabel::minimumSizeHint() const
{
    return {0, 0};
}

void FitLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (text().isEmpty())
        return;
    QFont drawn = font();
    drawn.setPointSizeF(drawnPointSize());
    const QRectF box = drawnInkBox();
    const QRectF target = inkRect();
    QPainter painter(this);
    painter.setFont(drawn);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(QPointF(target.left() - box.left(), target.top() - box.top()), text());
}

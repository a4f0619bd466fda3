/*
 * Turns a level structure into a line of big blind over starting stack and paints it on a
 * logarithmic scale. showPlan walks the levels once and keeps the corners, the colour-up times and
 * the expected end in minutes. paintEvent works out the scale and draws from those numbers alone,
 * so a resize needs no new plan and the level container need not outlive the call.
 */
#include "PlanChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ChipSchedule.h"
#include "LevelDataContainer.h"

PlanChart::PlanChart(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Big blind in starting stacks against time"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlanChart::showPlan(const LevelDataContainer& levels, qint64 startingStack, std::chrono::minutes breakLength,
                         std::chrono::minutes expected)
{
    m_steps.clear();
    m_colourUps.clear();
    m_expected = double(expected.count());
    const ChipSchedule schedule(levels);
    double at = 0;
    for (int i = 0; i < levels.numberOfLevels(); ++i) {
        // Without a stack the share is 0, which paintEvent leaves out when it looks for the range
        // of the scale.
        const double share = startingStack > 0 ? double(levels.getBigBlindAt(i)) / double(startingStack) : 0;
        m_steps.append({at, share});
        // Two points at one height make a level's tread. A 20-minute level at 100 with a stack of
        // 10000 gives (0, 0.01) and (20, 0.01); the next level at 200 starts at (20, 0.02). A
        // negative time counts as 0, so the line never runs backwards.
        at += std::max(0, levels.getTimeAt(i));
        m_steps.append({at, share});
        if (levels.getBreakAt(i) != 0 && i + 1 < levels.numberOfLevels()) {
            // Marked before the break is added, so the mark stands where the break begins.
            if (!schedule.colourUpsAfter(i).isEmpty())
                m_colourUps.append(at);
            at += double(breakLength.count());
        }
    }
    update();
}

void PlanChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const QRectF area = QRectF(rect()).adjusted(metrics.horizontalAdvance(QStringLiteral("0.001")) + 10,
                                                metrics.height(), -10, -metrics.height() - 8);
    if (m_steps.isEmpty() || area.width() < 10 || area.height() < 10)
        return;
    const double end = std::max(m_steps.last().x(), m_expected) * 1.02;
    double low = 1e9;
    double high = 0;
    // Shares of 0 have no logarithm and must not set the lower bound.
    for (const QPointF& p : m_steps)
        if (p.y() > 0) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    if (high <= 0)
        return;
    // The scale runs between whole powers of ten: shares from 0.005 to 0.4 give -3 and 0, so 0.001
    // to 1. It spans at least one power, or equal shares of exactly 0.01 would make y() divide by
    // zero.
    const double floorExp = std::floor(std::log10(low));
    const double ceilExp = std::max(floorExp + 1, std::ceil(std::log10(high)));
    const auto x = [&](double minutes) { return area.left() + area.width() * minutes / end; };
    const auto y = [&](double share) {
        // A share of 0 is lifted to the bottom line, as its logarithm would be minus infinity.
        const double e = std::log10(std::max(share, std::pow(10.0, floorExp)));
        return area.bottom() - area.height() * (e - floorExp) / (ceilExp - floorExp);
    };

    // Tenfold steps of the stack, and each hour.
    painter.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
    for (double e = floorExp; e <= ceilExp; ++e) {
        const double share = std::pow(10.0, e);
        painter.drawLine(QPointF(area.left(), y(share)), QPointF(area.right(), y(share)));
        // The label needs the text colour; restoring brings the dotted pen back for the next line.
        painter.save();
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, y(share) - metrics.height() / 2.0, area.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(share, 'g', 3));
        painter.restore();
    }
    for (int hour = 0; hour * 60 <= end; ++hour) {
        painter.drawLine(QPointF(x(hour * 60.0), area.top()), QPointF(x(hour * 60.0), area.bottom()));
        painter.save();
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(x(hour * 60.0) - 30, area.bottom() + 4, 60, metrics.height()), Qt::AlignCenter,
                         tr("%1 h").arg(hour));
        painter.restore();
    }
    // Colour-ups.
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2));
    for (double at : std::as_const(m_colourUps))
        painter.drawLine(QPointF(x(at), area.top()), QPointF(x(at), area.bottom()));
    // The big blind, a step a level.
    QPainterPath path;
    path.moveTo(x(m_steps.first().x()), y(m_steps.first().y()));
    for (const QPointF& p : std::as_const(m_steps))
        path.lineTo(x(p.x()), y(p.y()));
    painter.setPen(QPen(palette().highlight().color(), 2.5));
    painter.drawPath(path);
    // The expected end.
    if (m_expected > 0) {
        painter.setPen(QPen(QColor(0xc6, 0x28, 0x28), 2, Qt::DashLine));
        painter.drawLine(QPointF(x(m_expected), area.top()), QPointF(x(m_expected), area.bottom()));
        painter.drawText(QRectF(x(m_expected) + 4, area.top() - metrics.height(), 200, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, tr("expected end"));
    }
    painter.setPen(palette().text().color());
    painter.drawText(QRectF(area.left() + 4, area.top(), area.width(), metrics.height()), Qt::AlignLeft,
                     tr("big blind in starting stacks"));
}

#pragma once

#include <QDateTime>

#include <chrono>

#include "TimeSource.h"

// A clock the test moves by hand: an hour passes in a call. The wall time moves along with it.
class FakeTimeSource final : public platform::TimeSource {
public:
    std::chrono::nanoseconds monotonicNow() const override { return m_now; }
    QDateTime wallNowUtc() const override
    {
        return m_wallStart.addMSecs(
            std::chrono::duration_cast<std::chrono::milliseconds>(m_now - m_wallAnchor).count());
    }

    void advance(std::chrono::nanoseconds by) { m_now += by; }
    // Sets the wall time of this instant; later advances move it on.
    void setWallNowUtc(const QDateTime& wall)
    {
        m_wallStart = wall.toUTC();
        m_wallAnchor = m_now;
    }

private:
    // Far from zero, so nothing depends on the monotonic clock starting at 0.
    std::chrono::nanoseconds m_now = std::chrono::hours(1000);
    std::chrono::nanoseconds m_wallAnchor = std::chrono::hours(1000);
    QDateTime m_wallStart = QDateTime(QDate(2026, 3, 14), QTime(18, 0), Qt::UTC);
};

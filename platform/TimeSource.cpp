/*
 * Gives the whole program one stateless clock, built on first use, that forwards to the
 * sleep-counting reading and to Qt's UTC time.
 */
#include "TimeSource.h"

namespace platform {

namespace {
class SystemTimeSource final : public TimeSource {
public:
    std::chrono::nanoseconds monotonicNow() const override { return monotonicNowCountingSleep(); }
    QDateTime wallNowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};
} // namespace

TimeSource& systemTimeSource()
{
    static SystemTimeSource source;
    return source;
}

} // namespace platform

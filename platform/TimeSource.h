#pragma once

#include <QDateTime>

#include <chrono>

namespace platform {

// Where the clock reads the time. Durations come from the monotonic reading, which keeps counting
// while the machine sleeps; the wall time serves only to carry a saved tournament across a restart.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::chrono::nanoseconds monotonicNow() const = 0;
    virtual QDateTime wallNowUtc() const = 0;
};

// The machine's clocks.
TimeSource& systemTimeSource();

// The per-system monotonic reading that counts sleep (TimeSource_linux.cpp, TimeSource_mac.cpp, ...).
std::chrono::nanoseconds monotonicNowCountingSleep();

} // namespace platform

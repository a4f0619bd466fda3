#include "TimeSource.h"

#include <time.h>

namespace platform {

// CLOCK_BOOTTIME goes on through suspend, where CLOCK_MONOTONIC stops.
std::chrono::nanoseconds monotonicNowCountingSleep()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace platform

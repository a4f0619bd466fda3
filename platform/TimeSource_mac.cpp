#include "TimeSource.h"

#include <mach/mach_time.h>

namespace platform {

// mach_continuous_time goes on through sleep, where mach_absolute_time stops.
std::chrono::nanoseconds monotonicNowCountingSleep()
{
    static const mach_timebase_info_data_t timebase = [] {
        mach_timebase_info_data_t info{};
        mach_timebase_info(&info);
        return info;
    }();
    const unsigned __int128 ticks = mach_continuous_time();
    return std::chrono::nanoseconds(static_cast<long long>(ticks * timebase.numer / timebase.denom));
}

} // namespace platform

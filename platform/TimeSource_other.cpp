#include "TimeSource.h"

#include <chrono>

namespace platform {

// Systems without a sleep-counting clock fall back to the steady clock.
std::chrono::nanoseconds monotonicNowCountingSleep()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace platform

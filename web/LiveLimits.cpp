/*
 * Shrinks the connection and viewer caps to the descriptors a process has left.
 */
#include "LiveLimits.h"

#include <algorithm>

LiveLimits LiveLimits::fittedTo(qint64 openFiles, qint64 alreadyOpen) const
{
    LiveLimits fitted = *this;
    if (openFiles <= 0)
        return fitted;
    const qint64 room = openFiles - std::max<qint64>(0, alreadyOpen) - ReservedFiles - refusalSlots;
    fitted.maxConnections = int(std::clamp<qint64>(room, 2, maxConnections));
    // With the default caps, 1024 descriptors and 40 open: 840 connections, 52 for page loads, 788
    // viewers.
    const int pageLoads = std::clamp(fitted.maxConnections / 16, 1, std::max(1, maxConnections - maxViewers));
    fitted.maxViewers = std::clamp(fitted.maxConnections - pageLoads, 1, maxViewers);
    return fitted;
}

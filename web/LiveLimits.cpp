#include "LiveLimits.h"

#include <algorithm>

LiveLimits LiveLimits::forOpenFiles(qint64 openFiles)
{
    LiveLimits limits;
    if (openFiles <= 0)
        return limits;
    const qint64 room = openFiles - ReservedFiles - limits.refusalSlots;
    const int connections = int(std::clamp<qint64>(room, 2, limits.maxConnections));
    limits.maxConnections = connections;
    limits.maxViewers = std::clamp(connections - std::max(1, connections / 16), 1, limits.maxViewers);
    return limits;
}

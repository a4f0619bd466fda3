#pragma once

#include <QtGlobal>

#include <chrono>

// What one room-view server allows. Every number bounds memory or time that strangers on the
// network can make the app spend.
struct LiveLimits {
    int maxViewers = 1000;
    // Live connections of any kind: the viewers plus room for page loads.
    int maxConnections = 1064;
    // One request, head and body: a browser's GET is well under a kilobyte.
    qint64 maxRequestBytes = 8 * 1024;
    qint64 readBufferBytes = 16 * 1024;
    int maxHeaders = 64;
    // A connection must send a whole request this soon after connecting or after its last answer.
    std::chrono::milliseconds requestTimeout{10000};
    // A viewer further behind than this is not reading (a phone asleep) and is dropped.
    qint64 maxQueuedBytes = 64 * 1024;
    qint64 maxIncomingMessageBytes = 1024;
    std::chrono::milliseconds pingInterval{20000};
    // No answer to the pings for this long: the viewer is gone.
    std::chrono::milliseconds pongTimeout{60000};
};

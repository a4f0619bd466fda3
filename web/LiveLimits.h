#pragma once

#include <QtGlobal>

#include <chrono>

// What one room-view server allows. Every number bounds memory or time that strangers on the
// network can make the app spend.
struct LiveLimits {
    int maxViewers = 1000;
    // Live connections of any kind: the viewers plus room for page loads.
    int maxConnections = 1064;
    // Connections beyond the cap that are told so before they close; past these, new ones wait in the kernel.
    int refusalSlots = 16;
    std::chrono::milliseconds refusalTimeout{1000};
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
    // The state goes out at least this often, paused or not, so a page can tell a silent link from a quiet clock.
    std::chrono::milliseconds heartbeatInterval{2000};

    // Descriptors kept for the app itself whatever the network does: saving the tournament and the
    // presets, sounds, fonts, the display connection.
    static constexpr qint64 ReservedFiles = 128;
    // These caps, lowered where a process allowed `openFiles` descriptors (0: no limit) with
    // `alreadyOpen` of them in use could not hold them: the connections and their refusals leave
    // the reserve free, and a sixteenth of the connections is kept for page loads.
    LiveLimits fittedTo(qint64 openFiles, qint64 alreadyOpen) const;
};

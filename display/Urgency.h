#pragma once

#include <QString>

#include "RoundData.h"

// How the time left looks across the room. One rule for every view of the clock: the clock page,
// the display windows and the live view all ask here.
enum class Urgency {
    Calm,        // a level with more than a minute left, or before the first tournament
    LastMinute,  // a running level's last minute
    LastSeconds, // a running level's last ten seconds
    Break,       // a running break
    Paused,      // the clock is paused, in a level or a break
    Over,        // the tournament has ended: its last figures stay, dimmed as when paused
};

Urgency urgency(const RoundData& data);
// The colour of the time left, "#rrggbb", chosen to stand out on the views' dark background.
QString urgencyColor(Urgency urgency);
// What a view shows plainly beside the time, in the time's colour: "BREAK", "PAUSED", or nothing.
QString urgencyBadge(Urgency urgency);

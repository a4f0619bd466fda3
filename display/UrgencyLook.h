#pragma once

#include "Urgency.h"

class QLabel;

// How every board of the clock shows its urgency: the time left in the urgency's colour, and beside
// it "BREAK" or "PAUSED" as dark letters on that colour, the one solid block seen from the back of the room.
void showUrgencyLook(QLabel& timeLeft, QLabel& badge, Urgency urgency);

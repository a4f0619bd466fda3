#pragma once

class DisplayController;

// Whoever opens display windows and feeds them the round data.
class DisplayCreator {
public:
    virtual ~DisplayCreator() = default;
    // The user asked to close this display: stop feeding it. Sent once per close request.
    virtual void removeDisplay(DisplayController* display) = 0;
    virtual void pauseResumeTournament() = 0;
};

#pragma once

#include <QObject>

class TournamentClock;

// The room must see the clock: no screen saver or display sleep while it runs.
class ScreenSaverGuard final : public QObject {
    Q_OBJECT
public:
    explicit ScreenSaverGuard(TournamentClock& engine, QObject* parent = nullptr);
    ~ScreenSaverGuard() override;

private:
    void hold(bool on);

    bool m_held = false;
};

#pragma once

#include <QList>
#include <QString>

namespace platform {

// Keeps the screen saver and display sleep off while a tournament clock runs. Both calls are
// idempotent: a second inhibit while held, or a release while nothing is held, does nothing.
// Where the system offers no way to inhibit (no session bus, no screen saver service), one line
// goes to the log and everything else carries on.
class ScreenInhibitor final {
public:
    static void inhibit(const QString& reason);
    static void release();
    static bool isInhibited();
};

// The test form: nothing reaches the system; every change of the hold is recorded.
struct InhibitorCall {
    enum Kind { Inhibit, Release };
    Kind kind = Inhibit;
    QString reason; // empty for Release
    bool operator==(const InhibitorCall&) const = default;
};

class InhibitorScript final {
public:
    static void enable();  // from now on calls are recorded, not sent
    static void disable(); // back to the real system; forgets the record and the hold
    static QList<InhibitorCall> calls();
    static void clear();
};

} // namespace platform

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

// A repeating timer on the main loop, started at once. The caller owns it (parented to context).
QTimer* startRepeatingTimer(QObject* context, int intervalMs, std::function<void()> onTick);

// Stops the timer and forgets it. It is deleted later, as it may be stopped from inside its own tick.
void stopRepeatingTimer(QTimer*& timer);

} // namespace platform

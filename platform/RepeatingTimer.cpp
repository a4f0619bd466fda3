/*
 * Starts and stops repeating timers whose callback is tied to a context object.
 */
#include "RepeatingTimer.h"

namespace platform {

QTimer* startRepeatingTimer(QObject* context, int intervalMs, std::function<void()> onTick)
{
    auto* timer = new QTimer(context);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    // With context as receiver, the callback is disconnected when context is destroyed.
    QObject::connect(timer, &QTimer::timeout, context, std::move(onTick));
    timer->start();
    return timer;
}

void stopRepeatingTimer(QTimer*& timer)
{
    if (!timer)
        return;
    // Stopped first, so no tick comes before the deferred deletion.
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}

} // namespace platform

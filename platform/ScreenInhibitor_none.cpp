// Systems with neither a freedesktop session bus nor macOS power assertions.
#include "ScreenInhibitorBackend.h"

#include "Log.h"

namespace platform::inhibitor {

void nativeInhibit(const QString& applicationName, const QString& reason)
{
    Q_UNUSED(applicationName);
    Q_UNUSED(reason);
    static bool logged = false;
    if (!logged)
        logLine(QStringLiteral("Could not keep the screen saver off: not supported on this system"));
    logged = true;
}

void nativeRelease() {}

} // namespace platform::inhibitor

// macOS: a power assertion that keeps the display from sleeping while it is held.
#include "ScreenInhibitorBackend.h"

#include <CoreFoundation/CoreFoundation.h>
#include <IOKit/pwr_mgt/IOPMLib.h>

#include <optional>

#include "Log.h"

namespace platform::inhibitor {

namespace {
std::optional<IOPMAssertionID>& assertion()
{
    static std::optional<IOPMAssertionID> id;
    return id;
}
} // namespace

void nativeInhibit(const QString& applicationName, const QString& reason)
{
    if (assertion())
        return;
    // The name shows in the system's list of what keeps the display awake.
    const CFStringRef name = QStringLiteral("%1: %2").arg(applicationName, reason).toCFString();
    IOPMAssertionID id = kIOPMNullAssertionID;
    const IOReturn result =
        IOPMAssertionCreateWithName(kIOPMAssertionTypePreventUserIdleDisplaySleep, kIOPMAssertionLevelOn, name, &id);
    CFRelease(name);
    if (result != kIOReturnSuccess) {
        logLine(QStringLiteral("Could not keep the display awake: power assertion failed with code %1")
                    .arg(QString::number(result, 16)));
        return;
    }
    assertion() = id;
}

void nativeRelease()
{
    if (!assertion())
        return;
    IOPMAssertionRelease(*assertion());
    assertion().reset();
}

} // namespace platform::inhibitor

#pragma once

#include <QString>

// The per-platform half of ScreenInhibitor; CMake adds exactly one implementation file.
namespace platform::inhibitor {

// Asks the system to keep the display awake. Failures are logged by the implementation.
void nativeInhibit(const QString& applicationName, const QString& reason);
void nativeRelease();

} // namespace platform::inhibitor

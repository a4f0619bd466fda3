#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcVarnello)

namespace platform {

// One diagnostic line in the system log. The text is written as it stands, never used as a format.
void logLine(const QString& line);

} // namespace platform

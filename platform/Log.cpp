/*
 * Writes diagnostic lines at info level, unquoted, under one logging category.
 */
#include "Log.h"

Q_LOGGING_CATEGORY(lcVarnello, "varnello")

namespace platform {

void logLine(const QString& line)
{
    qCInfo(lcVarnello).noquote() << line;
}

} // namespace platform

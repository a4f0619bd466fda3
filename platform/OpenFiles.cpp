/*
 * Raises and reports the process's limit on open descriptors, and counts those in use by listing
 * the system's descriptor folder.
 */
#include "OpenFiles.h"

#include <QDir>

#include <sys/resource.h>

#include <algorithm>

namespace platform {

void raiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max)
        return;
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // macOS refuses an unlimited soft limit, but takes its own per-process maximum.
    if (setrlimit(RLIMIT_NOFILE, &raised) != 0 && limit.rlim_max == RLIM_INFINITY) {
        // The larger value wins, so a soft limit already at 20000 is not lowered to 10240.
        raised.rlim_cur = std::max<rlim_t>(limit.rlim_cur, 10240);
        setrlimit(RLIMIT_NOFILE, &raised);
    }
}

qint64 openFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    // Capped before the cast, as a huge unsigned limit would otherwise turn negative.
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
}

qint64 openFileCount()
{
    // The second folder serves systems without /proc.
    for (const char* folder : {"/proc/self/fd", "/dev/fd"}) {
        const QDir fds(QString::fromLatin1(folder));
        if (fds.exists())
            // Less the one the listing itself holds open.
            return std::max<qint64>(0, fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size() - 1);
    }
    return -1;
}

} // namespace platform

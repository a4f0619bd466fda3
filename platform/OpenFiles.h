#pragma once

#include <QtGlobal>

namespace platform {

// How many files (sockets included) this process may have open. A network server must leave
// room under it for the app's own saves.
// Raises the soft limit to the hard one, as far as the system lets it; done once at start.
void raiseOpenFileLimit();
// The soft limit in force; 0 when there is none or it cannot be read.
qint64 openFileLimit();
// How many are open now; -1 when it cannot be told.
qint64 openFileCount();

} // namespace platform

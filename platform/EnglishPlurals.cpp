// Compiled into every program that links the platform: its texts count in English from the start, tests
// included, before any language is chosen.
#include <QCoreApplication>

#include "Languages.h"

namespace {
void installEnglishPlurals()
{
    platform::useEnglishPlurals();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)

#pragma once

#include <QString>

namespace platform {

// How an announcement is worded for the voice that says it: in the voice's language, and with numbers in
// digits only where the engine reads them well in that language.
struct SpeechWording {
    QString language = QStringLiteral("en"); // a code of platform/Languages
    bool digits = false;
    bool operator==(const SpeechWording&) const = default;
};

} // namespace platform

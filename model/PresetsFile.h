#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "LevelDataContainer.h"
#include "PropertyList.h"

// The presets file: a property-list dictionary from preset name to PresetDictionary.
// The same format with one entry is an exported preset file.
namespace presets {

// Checks a dictionary of presets; writes the reason for a failure to the log (nothing for an
// empty or absent dictionary). rejection, when given, receives the first preset that failed and the logged line
// (its English as logged, its text for the user).
struct Rejection {
    QString preset;
    platform::Reason reason;
};
bool isValidPresets(const platform::PlistDict* dictionary, Rejection* rejection = nullptr);

// The presets of a valid dictionary, in the order of its keys.
QList<LevelDataContainer> presetsFromDictionary(const platform::PlistDict& dictionary);

// The whole list keyed by name; a later preset of the same name replaces an earlier one.
platform::PlistDict dictionaryFromPresets(const QList<LevelDataContainer>& presets);

} // namespace presets

/*
 * Checks a property-list dictionary of blind presets and converts between such a dictionary and a
 * list of LevelDataContainer. The check walks the presets in order and stops at the first bad one,
 * whose reason goes to the log and, if asked for, to the caller. The conversion to a list tests
 * nothing itself, so isValidPresets has to accept a dictionary before presetsFromDictionary gets
 * it.
 */
#include "PresetsFile.h"

#include "Log.h"

using platform::because;
using platform::logLine;
using platform::PlistDict;
using platform::PlistValue;

namespace presets {

namespace {
// The number of keys here has to match the 5 in isValidPreset: that count and hasEveryKey together
// rule out both missing and unknown keys.
const QStringList& requiredKeys()
{
    static const QStringList keys = {LevelDataContainer::SmallBlindsKey, LevelDataContainer::BigBlindsKey,
                                     LevelDataContainer::AntesKey, LevelDataContainer::BreaksKey,
                                     LevelDataContainer::TimesKey};
    return keys;
}

bool hasEveryKey(const PlistDict& preset)
{
    for (const QString& key : requiredKeys())
        if (!preset.contains(key))
            return false;
    return true;
}

// The reason is logged and handed back, so an alert can show the same facts.
bool isValidPreset(const QString& name, const PlistValue& value, platform::Reason& reason)
{
    auto fail = [&reason](const platform::Reason& line) {
        reason = line;
        logLine(line.english());
        return false;
    };
    if (!value.isDict())
        return fail(
            because("PresetsFile", "Invalid presets file, the object in %1 was not a valid dictionary").with({name}));
    const PlistDict& preset = value.toDict();
    // The keys beyond the five are the readers' to judge: an unusable chip set is read as none.
    qsizetype optional = 0;
    for (const auto& [key, entry] : preset.entries())
        optional += LevelDataContainer::isOptionalKey(key) ? 1 : 0;
    // Five required keys plus one unknown key give 6 and fail here. Five keys with one misspelt
    // pass here and fail at hasEveryKey below.
    if (preset.size() - optional != 5)
        return fail(because("PresetsFile", "Invalid presets file, insufficient information for %1").with({name}));
    // -1 stands for no array seen yet. The first array sets the length and the others must equal
    // it, so five empty arrays are accepted.
    qsizetype firstLength = -1;
    // The keys decide at the first entry; they are looked at once.
    bool keysChecked = false;
    for (const auto& [key, entry] : preset.entries()) {
        if (LevelDataContainer::isOptionalKey(key))
            continue;
        if (!entry.isArray())
            return fail(
                because("PresetsFile", "Invalid presets file, the object in %1 was not a valid array").with({key}));
        const auto& array = entry.toArray();
        if (firstLength < 0)
            firstLength = array.size();
        if (array.size() != firstLength)
            return fail(
                because("PresetsFile", "Invalid presets file, length of level data in %1 does not match").with({name}));
        if (!keysChecked && !hasEveryKey(preset))
            return fail(because("PresetsFile", "Blind presets \"%1\" is at least one data array").with({name}));
        keysChecked = true;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array[i].isNumber())
                return fail(
                    because("PresetsFile", "Element %1 in the %2 array \"%3\" is of type %4 rather than NSNumber")
                        .with({QString::number(i), name, key, array[i].typeName()}));
        }
    }
    return true;
}
} // namespace

bool isValidPresets(const PlistDict* dictionary, Rejection* rejection)
{
    if (!dictionary || dictionary->isEmpty())
        return false;
    platform::Reason failure;
    for (const auto& [name, value] : dictionary->entries()) {
        // rejection is written just for a preset that failed. For a null or empty dictionary it
        // stays as the caller left it, although the result is false too.
        if (!isValidPreset(name, value, failure)) {
            if (rejection)
                *rejection = {name, failure};
            return false;
        }
    }
    return true;
}

QList<LevelDataContainer> presetsFromDictionary(const PlistDict& dictionary)
{
    QList<LevelDataContainer> result;
    result.reserve(dictionary.size());
    // toDict is called without a type check, which relies on the earlier validation.
    for (const auto& [name, value] : dictionary.entries())
        result.append(LevelDataContainer(value.toDict(), name));
    return result;
}

PlistDict dictionaryFromPresets(const QList<LevelDataContainer>& presets)
{
    PlistDict dictionary;
    dictionary.reserve(presets.size());
    for (const LevelDataContainer& preset : presets)
        dictionary.insert(preset.getName(), PlistValue(preset.dictionary()));
    return dictionary;
}

} // namespace presets

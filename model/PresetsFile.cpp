#include "PresetsFile.h"

#include "Log.h"

using platform::logLine;
using platform::PlistDict;
using platform::PlistValue;

namespace presets {

namespace {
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

bool isValidPreset(const QString& name, const PlistValue& value)
{
    if (!value.isDict()) {
        logLine(QStringLiteral("Invalid presets file, the object in %1 was not a valid dictionary").arg(name));
        return false;
    }
    const PlistDict& preset = value.toDict();
    if (preset.size() != 5) {
        logLine(QStringLiteral("Invalid presets file, insufficient information for %1").arg(name));
        return false;
    }
    qsizetype firstLength = -1;
    // The keys decide at the first entry; they are looked at once.
    bool keysChecked = false;
    for (const auto& [key, entry] : preset.entries()) {
        if (!entry.isArray()) {
            logLine(QStringLiteral("Invalid presets file, the object in %1 was not a valid array").arg(key));
            return false;
        }
        const auto& array = entry.toArray();
        if (firstLength < 0)
            firstLength = array.size();
        if (array.size() != firstLength) {
            logLine(QStringLiteral("Invalid presets file, length of level data in %1 does not match").arg(name));
            return false;
        }
        if (!keysChecked && !hasEveryKey(preset)) {
            logLine(QStringLiteral("Blind presets \"%1\" is at least one data array").arg(name));
            return false;
        }
        keysChecked = true;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array[i].isNumber()) {
                logLine(QStringLiteral("Element %1 in the %2 array \"%3\" is of type %4 rather than NSNumber")
                            .arg(QString::number(i), name, key, array[i].typeName()));
                return false;
            }
        }
    }
    return true;
}
} // namespace

bool isValidPresets(const PlistDict* dictionary)
{
    if (!dictionary || dictionary->isEmpty())
        return false;
    for (const auto& [name, value] : dictionary->entries())
        if (!isValidPreset(name, value))
            return false;
    return true;
}

QList<LevelDataContainer> presetsFromDictionary(const PlistDict& dictionary)
{
    QList<LevelDataContainer> result;
    for (const auto& [name, value] : dictionary.entries())
        result.append(LevelDataContainer(value.toDict(), name));
    return result;
}

PlistDict dictionaryFromPresets(QList<LevelDataContainer>& presets)
{
    PlistDict dictionary;
    for (LevelDataContainer& preset : presets)
        dictionary.insert(preset.getName(), PlistValue(preset.packagedDict()));
    return dictionary;
}

} // namespace presets

#include "PresetStore.h"

#include <QFileInfo>

#include "Alerts.h"
#include "Paths.h"
#include "PresetsFile.h"
#include "PropertyList.h"

PresetStore::PresetStore(QObject* parent)
    : QObject(parent)
{
}

int PresetStore::addLevelsFromPresetsFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return 1;
    const std::optional<platform::PlistDict> dict = platform::readDictionary(path);
    if (dict && presets::isValidPresets(&*dict)) {
        m_levelPresetsArray.append(presets::presetsFromDictionary(*dict));
        return 0;
    }
    const QString message = QStringLiteral("The presets data file %1 does not contain a valid set of presets.  "
                                           "Overwrite file with default settings?")
                                .arg(path);
    return platform::runAlertPanel(QStringLiteral("Invalid filename or access error"), message,
                                   QStringLiteral("Yes"), QStringLiteral("No")) == 1
               ? 1
               : 2;
}

bool PresetStore::writeLevelsToPresetsFile(const QString& path)
{
    return platform::writePropertyList(path, presets::dictionaryFromPresets(m_levelPresetsArray)).ok;
}

#pragma once

#include <QList>
#include <QString>

#include "LevelDataContainer.h"

// TEMPORARY until the presets file branch lands: the list of presets and the presets file.
class PresetStore final {
public:
    PresetStore();

    int addLevelsFromPresetsFile(const QString& path);
    bool writeLevelsToPresetsFile(const QString& path);

    QList<LevelDataContainer> LevelPresetsArray;
    QString levelPresetsFile;
};

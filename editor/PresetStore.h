#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "LevelDataContainer.h"

// TEMPORARY until the presets file branch lands: the list of presets and the presets file.
class PresetStore final : public QObject {
    Q_OBJECT
public:
    explicit PresetStore(QObject* parent = nullptr);

    QList<LevelDataContainer>& LevelPresetsArray() { return m_levelPresetsArray; }
    const QList<LevelDataContainer>& LevelPresetsArray() const { return m_levelPresetsArray; }
    QString levelPresetsFile;

    int addLevelsFromPresetsFile(const QString& path);
    bool writeLevelsToPresetsFile(const QString& path);

private:
    QList<LevelDataContainer> m_levelPresetsArray;
};

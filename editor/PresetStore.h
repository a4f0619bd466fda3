#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "LevelDataContainer.h"

class QWidget;

// The list of presets and the files it lives in: the presets file, exported and imported preset files.
class PresetStore final : public QObject {
    Q_OBJECT
public:
    explicit PresetStore(QObject* parent = nullptr);
    ~PresetStore() override;

    QList<LevelDataContainer>& LevelPresetsArray() { return m_levelPresetsArray; }
    const QList<LevelDataContainer>& LevelPresetsArray() const { return m_levelPresetsArray; }

    // Full path of the presets file; a file at this path that cannot be read gets its own question.
    QString levelPresetsFile;

    // 0: valid, its presets appended in file order. 1: nothing at the path, or unusable and the user
    // answered "Yes". 2: unusable and the user answered "No". Never writes a file.
    int addLevelsFromPresetsFile(const QString& path);
    // Writes the whole list atomically. A failure is reported to the user and leaves the old file whole.
    bool writeLevelsToPresetsFile(const QString& path);

    // Lets the user choose a file and writes myLevels, as it stands, to it as a one-entry presets file.
    void exportPreset(LevelDataContainer& myLevels, QWidget* parent);
    // Opens a non-modal chooser and returns at once; openPanelDidEnd runs when the chooser closes.
    void importPreset(QWidget* parent, std::function<void()> onImported);
    // Appends the presets of every chosen file (returnCode 1: OK), renaming any whose name is taken,
    // then calls onImported so the caller can refill its selector.
    void openPanelDidEnd(const QStringList& filenames, int returnCode, const std::function<void()>& onImported);

    // base itself when no preset is called so, else "base (2)", "base (3)", ... the first that is free.
    static QString uniqueName(const QString& base, const QStringList& taken);

private:
    QStringList names() const;

    QList<LevelDataContainer> m_levelPresetsArray;
};

#pragma once

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "LevelDataContainer.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "SetupPage.h"

class LevelTableModel;

// One editor (the real SetupPage from its .ui and its SetupController), started as the app starts it.
// Create it while a ScriptedSeams lives: it reads and writes the preferences directory and its
// alerts need answers from the script.
class Editor final {
public:
    Editor();
    ~Editor();

    const SetupPage& page() const;
    SetupController& controller() { return *m_controller; }
    SettingsStore& settings() { return m_settings; }
    LevelTableModel& model() const;

    // Shows the structure in the editor as if it had been loaded.
    void load(const LevelDataContainer& levels);
    // Chooses a preset in the selector as the user does.
    void choosePreset(int index);
    // Types into a cell and commits it as the user does.
    void setCell(int row, int column, int value);
    int cell(int row, int column) const;
    QString elapsed(int row) const;
    QStringList selectorItems() const;
    void clickLevelSegment(int segment);
    void clickPresetSegment(int segment);
    void selectRows(const QList<int>& rows);
    void typePresetName(const QString& name);
    void clickPanelOk();
    void clickPanelCancel();
    bool panelVisible() const;

private:
    SettingsStore m_settings;
    SetupPage m_page;
    std::unique_ptr<SetupController> m_controller;
};

// A structure from small blinds (big blinds twice those) and durations.
LevelDataContainer structure(const QString& name, const QList<int>& smallBlinds, const QList<int>& times = {});

// The levels as text ("small/big/ante/break/minutes" per level, joined by spaces), for comparisons.
QString describe(const LevelDataContainer& levels);

// The presets stored in a presets file, by name.
QStringList presetNamesInFile(const QString& path);
LevelDataContainer presetInFile(const QString& path, const QString& name);
void writePresetsFile(const QString& path, QList<LevelDataContainer> presets);

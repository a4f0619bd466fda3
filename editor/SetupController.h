#pragma once

#include <QList>
#include <QObject>

#include <memory>

#include "LevelDataContainer.h"
#include "PropertyList.h"

class PreferencesController;
class PresetStore;
class SetupPage;

// The setup editor: owns the list of presets, the current structure and the settings.
class SetupController final : public QObject {
    Q_OBJECT
public:
    SetupController(SetupPage& page, QWidget* window, QObject* parent = nullptr);
    ~SetupController() override;

    void awakeFromNib();

    // The current structure: one object for the whole run, read live by the clock.
    LevelDataContainer& getMyLevels() { return myLevels; }
    // The current settings; handed out as they are, read at once by the caller.
    const platform::PlistDict& getSettings() const;

    SetupPage& page() const { return m_page; }
    int presetsAltered() const { return m_presetsAltered; }
    int previousSelectedItemIndex() const { return m_previousSelectedItemIndex; }
    const QList<LevelDataContainer>& presets() const { return LevelPresetsArray; }

    void levelPresetSelect();

    // Preset commands, reachable from the presets menu.
    void addNewPreset() {}
    void savePreset() {}
    void savePresetAs() {}
    void renamePreset() {}
    void deletePreset() {}
    void importPreset();
    void exportPreset();

    PresetStore& presetStore() const { return *m_presetStore; }
    PreferencesController& preferences() const { return *m_preferences; }

private:
    void refillPresetSelector();

    SetupPage& m_page;
    QWidget* m_window;
    std::unique_ptr<PresetStore> m_presetStore;
    QList<LevelDataContainer>& LevelPresetsArray; // the store's list
    LevelDataContainer myLevels;
    std::unique_ptr<PreferencesController> m_preferences; // holds the settings
    int m_presetsAltered = 0;
    int m_previousSelectedItemIndex = 0;
};

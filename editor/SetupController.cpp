#include "SetupController.h"

#include <QComboBox>

#include "Paths.h"
#include "PreferencesController.h"
#include "PresetStore.h"
#include "Settings.h"
#include "SetupPage.h"
#include "ui_SetupPage.h"

SetupController::SetupController(SetupPage& page, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_page(page)
    , m_window(window)
    , m_presetStore(std::make_unique<PresetStore>())
    , LevelPresetsArray(m_presetStore->LevelPresetsArray())
    , m_preferences(std::make_unique<PreferencesController>(window))
{
    m_presetStore->levelPresetsFile = platform::presetsFilePath();
    connect(m_page.ui()->PresetLevelSelector, &QComboBox::activated, this, [this] { levelPresetSelect(); });
}

SetupController::~SetupController() = default;

const platform::PlistDict& SetupController::getSettings() const
{
    return m_preferences->settingsDict();
}

void SetupController::awakeFromNib()
{
    LevelPresetsArray = {LevelDataContainer::builtin2550(), LevelDataContainer::builtinT1000()};
    myLevels = LevelPresetsArray.first();
    refillPresetSelector();
    m_preferences->loadPrefs();
}

void SetupController::refillPresetSelector()
{
    QComboBox* selector = m_page.ui()->PresetLevelSelector;
    selector->clear();
    for (const LevelDataContainer& preset : LevelPresetsArray)
        selector->addItem(preset.getName());
    selector->setCurrentIndex(m_previousSelectedItemIndex < selector->count() ? m_previousSelectedItemIndex : -1);
}

void SetupController::levelPresetSelect()
{
    const int s = m_page.ui()->PresetLevelSelector->currentIndex();
    if (s < 0 || s >= LevelPresetsArray.size())
        return;
    m_presetsAltered = 0;
    m_previousSelectedItemIndex = s;
    myLevels.setEqualTo(LevelPresetsArray[s]);
}

void SetupController::importPreset()
{
    // Imported presets go to the end of the list, so the current preset keeps its position.
    m_presetStore->importPreset(m_window, [this] { refillPresetSelector(); });
}

void SetupController::exportPreset()
{
    m_presetStore->exportPreset(myLevels, m_window);
}

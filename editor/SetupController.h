#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "BuiltOnFirstUse.h"
#include "LevelDataContainer.h"
#include "PlanPanel.h"
#include "PresetNamePanel.h"
#include "PresetStore.h"
#include "PropertyList.h"
#include "TournamentMoney.h"

class LevelAssistant;
class LevelTableModel;
class ChipsSetup;
class MoneySetup;

class PreferencesController;
class SettingsStore;
class SetupPage;
class QMenu;
struct Settings;
class QWidget;

// The players and starting stack as entered for a new tournament.
struct EnteredPlayers {
    int players = 0;
    qint64 startingStack = 0;
};

// The setup editor: owns the list of presets, the current structure and the settings.
class SetupController final : public QObject {
    Q_OBJECT
public:
    SetupController(SettingsStore& settings, SetupPage& page, QWidget* window, QObject* parent = nullptr);
    ~SetupController() override;

    // Once the window is built: the presets, the settings and the level table are loaded.
    void setup();

    // The current structure: one object for the whole run, read live by the clock.
    LevelDataContainer& getMyLevels() { return m_levels; }
    // The settings in force, and the store that keeps them.
    const Settings& settings() const;
    SettingsStore& settingsStore() const { return m_settings; }
    // The money settings of the tournament about to begin, with the preferred payout rounding.
    TournamentMoney getTournamentMoney() const;

    // Whether the players and starting stack fields hold numbers a tournament can begin with; when
    // not, says what is wrong and returns false. When they do, their texts are left in plain digits.
    bool tournamentFieldsUsable();

    SetupPage& page() const { return m_page; }
    bool presetsAltered() const { return m_presetsAltered; }
    void setPresetsAltered(bool altered);
    int previousSelectedItemIndex() const { return m_previousSelectedItemIndex; }
    // False after New until the name panel's OK, and while the list is empty: then no preset holds the
    // current structure, and storing it asks for a name.
    bool currentHasPreset() const { return m_currentHasPreset; }
    const QList<LevelDataContainer>& presets() const { return m_presets; }
    PresetStore& presetStore() const { return *m_presetStore; }
    PreferencesController& preferences() const { return *m_preferences; }
    LevelTableModel& levelTableModel() const { return *m_levelTableModel; }
    // The dialogs are built when first asked for.
    PresetNamePanel& presetPanel() { return *m_presetPanel; }
    LevelAssistant& levelAssistant() const { return *m_levelAssistant; }
    MoneySetup& moneySetup() const { return *m_moneySetup; }

    // The level table.
    void updateElapsedTimes();
    void reloadLevelTable();
    void addLevel();
    void deleteLevel();
    void addDeleteLevelsClick(int segment);
    void deleteSelectedLevelTableRows(const QList<int>& rows);

    // Asked before the current levels are replaced as a whole (another preset chosen, a suggestion
    // accepted); false keeps them. Editing single levels is not asked about.
    // While it answers true the levels belong to a running tournament: never emptied.
    void setTournamentRunningCheck(std::function<bool()> running);
    void setReplaceLevelsGuard(std::function<bool()> mayReplace);
    // The assistant's second way in: a structure planned from the chips and the time the room has.
    void openPlan();
    PlanPanel* planPanel() { return m_planPanel.get(); }

    // The preset selector and the preset commands, also reachable from the presets menu.
    void levelPresetSelect();
    void addDeletePresets(int segment);
    void addNewPreset();
    void savePreset();
    void savePresetAs();
    void renamePreset();
    void deletePreset();
    void deleteCurrentPreset();
    void presetNameOkClick();
    void presetNameCancelClick();
    void importPreset();
    void exportPreset();

    // The players field and the starting stack as typed so far.
    EnteredPlayers enteredPlayers() const;
    void showPlayers(int players);
    // The players and stack of a tournament taken up again.
    void showPlayersAndStack(int players, qint64 startingStack);
    // The levels of a tournament taken up again: under their preset while it holds them as they are, else as
    // levels of no preset, which Save stores under a new name.
    void showResumedLevels(const LevelDataContainer& levels);
    // During a tournament the players field shows who is in it; a value being typed stays.
    void showPlayersInTournament(int playersTotal);
    // While a tournament runs the structure it plays and its starting stack stay as they are.
    void setTournamentRunning(bool running);
    // The presets menu: the preset commands with their shortcuts, usable while no tournament runs.
    void fillPresetsMenu(QMenu& menu);
    void setPresetsMenuEnabled(bool enabled);

    // Asked before the app quits: unsaved changes get Save / Discard / Cancel. True: the app may quit.
    bool canQuit();

signals:
    void presetsAlteredChanged(bool altered);
    // The current structure changed: a level edited, added or removed, or other levels loaded.
    void levelsChanged();
    // The players field or the starting stack changed.
    void enteredPlayersChanged();
    // The director has finished typing in the players field: a half-typed "1" of "12" is not sent.
    void playersEditingFinished(int typed);

private:
    void setupChips();
    void acceptPlan();
    void restoreLevelsBeforeNew();
    bool tournamentRunning() const;
    enum class Stored { Yes, AskedForName, No };
    // Stores the current structure into its own preset and writes the file, or asks for a name when it has none.
    Stored storeCurrentPreset();
    void askForName();
    void setUpLevelTable();
    void setUpMoney();
    void loadPresets();
    PresetStore::LoadOutcome readPresetsFile();
    void reloadPresets();
    void refillPresetSelector();
    PresetStore::WriteOutcome writePresets();
    void storeCurrentInto(int index);
    // The position of the preset selected in the selector; -1 when nothing in the list is selected.
    int selectedPreset() const;
    QList<int> selectedLevelRows() const;

    SettingsStore& m_settings;
    SetupPage& m_page;
    QWidget* m_window;
    std::unique_ptr<PresetStore> m_presetStore;
    QList<LevelDataContainer>& m_presets; // the store's list
    LevelDataContainer m_levels;
    std::unique_ptr<PreferencesController> m_preferences;
    LevelTableModel* m_levelTableModel = nullptr;         // child of this
    BuiltOnFirstUse<PresetNamePanel> m_presetPanel;
    bool m_presetsAltered = false;
    QPointer<QMenu> m_presetsMenu;
    int m_previousSelectedItemIndex = 0;
    bool m_currentHasPreset = false;
    QString m_readChangesShown; // the status line's sentence about the current preset's read changes
    // What the table showed before New, until the new preset has its name.
    struct BeforeNew {
        LevelDataContainer levels;
        bool hadPreset = false;
        int presetIndex = 0;
    };
    std::optional<BeforeNew> m_beforeNew;
    std::function<bool()> m_tournamentRunning;
    std::function<bool()> m_mayReplaceLevels;
    std::unique_ptr<LevelAssistant> m_levelAssistant;
    std::unique_ptr<MoneySetup> m_moneySetup;
    std::unique_ptr<ChipsSetup> m_chipsSetup;
    BuiltOnFirstUse<PlanPanel> m_planPanel; // a child window of the editor's window
};

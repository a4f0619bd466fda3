/*
 * Joins the setup page, the level table and the list of presets around one working structure,
 * m_levels, whose edits reach the list only when it is stored. Three values say where it stands:
 * m_currentHasPreset, m_previousSelectedItemIndex (the preset it belongs to) and m_presetsAltered
 * (changes not yet stored). The selector is refilled from the first two, so they must be set
 * before it. A write may end in a reload that replaces the list, and callers then stop. setup()
 * must follow construction to bring in the presets and the money settings.
 */
#include "SetupController.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QLineEdit>
#include <QMenu>
#include <QLocale>
#include <QShortcut>
#include <QTableView>

#include <algorithm>

#include "Alerts.h"
#include "CheckBoxDelegate.h"
#include "LevelAssistant.h"
#include "LevelTableModel.h"
#include "Log.h"
#include "MoneyFormat.h"
#include "ChipsGroup.h"
#include "ChipsSetup.h"
#include "MoneySetup.h"
#include "PlanPanel.h"
#include "Paths.h"
#include "PreferencesController.h"
#include "PresetNamePanel.h"
#include "PresetStore.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SetupPage.h"
#include "TournamentLimits.h"
#include "WholeNumberDelegate.h"
#include "WholeNumberField.h"

namespace {
QString SaveAlteredTitle()
{
    return QCoreApplication::translate("SetupController", "Save Altered Levels?");
}
QString SaveAlteredMessage()
{
    return QCoreApplication::translate("SetupController", "You have altered the current level.  Save before changing?");
}
QString Yes()
{
    return QCoreApplication::translate("SetupController", "Yes");
}
QString No()
{
    return QCoreApplication::translate("SetupController", "No");
}

// A large presets file is read while the windows are built, before anything else here.
std::unique_ptr<PresetStore> presetStoreReadingAhead()
{
    auto store = std::make_unique<PresetStore>();
    store->setLevelPresetsFile(platform::presetsFilePath());
    store->prefetchPresetsFile();
    return store;
}
} // namespace

// Builds and connects only: no preset is shown until setup() runs. m_presets is bound to the
// store's own list, so what is appended or removed here is what the store writes next.
SetupController::SetupController(SettingsStore& store, SetupPage& page, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_settings(store)
    , m_page(page)
    , m_window(window)
    , m_presetStore(presetStoreReadingAhead())
    , m_presets(m_presetStore->presets())
    , m_preferences(std::make_unique<PreferencesController>(store, window))
    , m_levelTableModel(new LevelTableModel(m_levels, this))
    , m_presetPanel([this, window] {
        // The panel reports only OK or Cancel. What OK does depends on the mode, so each opening
        // must call setHiddenRenameOrAdd first.
        auto* panel = new PresetNamePanel(window);
        connect(panel, &PresetNamePanel::okClicked, this, [this] { presetNameOkClick(); });
        connect(panel, &PresetNamePanel::cancelClicked, this, [this] { presetNameCancelClick(); });
        return panel;
    })
    , m_planPanel([this, window] {
        auto* panel = new PlanPanel(window);
        panel->setObjectName(QStringLiteral("PlanPanel"));
        connect(panel, &QDialog::accepted, this, [this] { acceptPlan(); });
        return panel;
    })
{
    // A save that follows a background write has no caller left to return ReloadWanted to, so the
    // store signals it; an outcome returned directly is handled in writePresets.
    connect(m_presetStore.get(), &PresetStore::reloadWanted, this, [this] { reloadPresets(); });
    // Measuring every name for the selector's size, and for its list's rows, took seconds with many presets.
    QComboBox* selector = m_page.presetSelector();
    selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    selector->setMinimumContentsLength(24);
    if (auto* list = qobject_cast<QListView*>(selector->view()))
        list->setUniformItemSizes(true);
    connect(&m_page, &SetupPage::presetChosen, this, [this] { levelPresetSelect(); });
    connect(&m_page, &SetupPage::presetCommand, this, [this](int segment) { addDeletePresets(segment); });
    connect(&m_page, &SetupPage::levelCommand, this, [this](int segment) { addDeleteLevelsClick(segment); });
    connect(m_levelTableModel, &LevelTableModel::levelsAltered, this, [this] { setPresetsAltered(true); });
    m_levelTableModel->setCascadingSource([this] { return m_page.cascading(); });
    setUpLevelTable();
    // The lambda hides the signal of the same name, so this-> is needed to reach the signal. Cell
    // edits, resets and rows coming or going all end in levelsChanged, which setupChips connects
    // to the chips part.
    const auto levelsChanged = [this] { emit this->levelsChanged(); };
    connect(m_levelTableModel, &QAbstractItemModel::dataChanged, this, levelsChanged);
    connect(m_levelTableModel, &QAbstractItemModel::modelReset, this, levelsChanged);
    connect(m_levelTableModel, &QAbstractItemModel::rowsInserted, this, levelsChanged);
    connect(m_levelTableModel, &QAbstractItemModel::rowsRemoved, this, levelsChanged);
    QLineEdit* players = m_page.playersField();
    QLineEdit* stack = m_page.stackField();
    for (QLineEdit* field : {players, stack})
        connect(field, &QLineEdit::textChanged, this, [this] { emit enteredPlayersChanged(); });
    connect(players, &QLineEdit::editingFinished, this,
            [this] { emit playersEditingFinished(platform::leadingInt(m_page.playersField()->text())); });
    numberField::install(players, 1,
                         tr("Type the number of players as a whole number from 1 to %1.")
                             .arg(QLocale().toString(TournamentLimits::MaxPlayers)),
                         TournamentLimits::MaxPlayers);
    numberField::install(stack, 1, tr("Type the chips each player starts with as a whole number, 1 or more."));

    // The assistant replaces the levels in place; the table then needs its derived columns anew.
    m_levelAssistant =
        std::make_unique<LevelAssistant>(m_levels, m_page.presetSelector(), players, stack, window, [this] {
            // An accepted suggestion is a change like any edit.
            setPresetsAltered(true);
            updateElapsedTimes();
            reloadLevelTable();
        });
    connect(&m_page, &SetupPage::suggestLevelsClicked, this, [this] { m_levelAssistant->suggestBlindLevels(); });

    m_moneySetup = std::make_unique<MoneySetup>(m_page.moneyControls(), window);
    // The money of the tournament set up is the default of the next one; the rest of the settings file
    // stays as it is.
    connect(m_moneySetup.get(), &MoneySetup::moneyChanged, this, [this] {
        // roundingUnit is stored as 1 whatever the money controls hold, because rounding is kept
        // in a setting of its own, payoutRounding, which setPreferences supplies.
        Settings changed = m_settings.settings();
        changed.tournamentMoney = m_moneySetup->money();
        changed.tournamentMoney.roundingUnit = 1;
        m_settings.change(changed);
    });
    connect(&m_settings, &SettingsStore::changed, this, [this](SettingSet which) {
        if (which & (Setting::Currency | Setting::PayoutRounding))
            m_moneySetup->setPreferences(MoneyFormat(settings().currency), settings().payoutRounding);
    });
    // Comes last because setupChips connects to m_moneySetup, which must exist by then.
    setupChips();
}

// The chips part gets the money and the break length as functions, so it can ask for the current
// values. Chips are part of the structure, so editing them counts as an unsaved change. The
// connections that call m_chipsSetup name it as context and end when it is destroyed.
void SetupController::setupChips()
{
    auto* group = new ChipsGroup(&m_page);
    group->setObjectName(QStringLiteral("ChipsGroup"));
    m_page.addChipsGroup(group);
    m_chipsSetup = std::make_unique<ChipsSetup>(
        *group, m_levels, m_page.playersField(), m_page.stackField(), [this] { return m_moneySetup->money(); },
        [this] { return settings().breakLength; });
    connect(m_chipsSetup.get(), &ChipsSetup::chipsEdited, this, [this] {
        setPresetsAltered(true);
        reloadLevelTable();
    });
    connect(this, &SetupController::levelsChanged, m_chipsSetup.get(), [this] { m_chipsSetup->showLevels(); });
    connect(m_moneySetup.get(), &MoneySetup::moneyChanged, m_chipsSetup.get(), [this] { m_chipsSetup->updateStatus(); });
    connect(group, &ChipsGroup::planRequested, this, [this] { openPlan(); });
}

void SetupController::openPlan()
{
    m_planPanel->openWith(m_levels.chipSet(), platform::leadingInt(m_page.playersField()->text()),
                      platform::leadingInt(m_page.stackField()->text()), settings().breakLength);
}

// With no guard set the plan is taken at once. setEqualTo brings the plan's name along, which is
// why the old name is read before it and put back after.
void SetupController::acceptPlan()
{
    if (m_mayReplaceLevels && !m_mayReplaceLevels())
        return;
    // The plan keeps the preset's name, so it stays the current preset, as the assistant's suggestion does.
    const QString name = m_levels.getName();
    m_levels.setEqualTo(m_planPanel->plan().levels);
    m_levels.setName(name);
    setPresetsAltered(true);
    updateElapsedTimes();
    reloadLevelTable();
}

// Defaulted here, where the includes make the types held by the unique_ptr members complete, as
// destroying them requires.
SetupController::~SetupController() = default;

void SetupController::setUpLevelTable()
{
    QTableView* table = m_page.levelTable();
    table->setModel(m_levelTableModel);
    // A view does not own its delegates, so the table is made their parent. This one serves all
    // columns but the break column, whose own delegate takes precedence.
    auto* numbers = new WholeNumberDelegate(table);
    table->setItemDelegate(numbers);
    connect(numbers, &WholeNumberDelegate::typingProblem, this,
            [this](const QString& text) { m_page.showLevelTableStatus(text); });
    connect(m_levelTableModel, &LevelTableModel::statusMessage, this,
            [this](const QString& text) { m_page.showLevelTableStatus(text); });
    table->setItemDelegateForColumn(LevelTableModel::BreakTableColumn, new CheckBoxDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // A change of the table's width is shared among all columns.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
    // With WidgetShortcut, Delete removes levels only while the table itself has the focus; in an
    // open cell editor, a child widget, the key keeps its usual meaning for text.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, table);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] { deleteLevel(); });
}

EnteredPlayers SetupController::enteredPlayers() const
{
    return {platform::leadingInt(m_page.playersField()->text()), platform::leadingInt(m_page.stackField()->text())};
}

void SetupController::showPlayers(int players)
{
    m_page.playersField()->setText(QString::number(players));
}

void SetupController::showPlayersAndStack(int players, qint64 startingStack)
{
    m_page.playersField()->setText(QString::number(players));
    m_page.stackField()->setText(QString::number(startingStack));
}

// Looks for a preset with the same name and the same content, comparing copies. If one level of
// Friday has changed since, the preset Friday does not match: own stays -1, the levels count as
// unsaved and the selector shows no preset.
void SetupController::showResumedLevels(const LevelDataContainer& levels)
{
    m_levels.setEqualTo(levels);
    LevelDataContainer resumed(levels);
    int own = -1;
    for (int k = 0; k < m_presets.size() && own < 0; ++k)
        if (m_presets[k].getName() == resumed.getName() &&
            LevelDataContainer(m_presets[k]).packagedDict() == resumed.packagedDict())
            own = k;
    m_currentHasPreset = own >= 0;
    if (m_currentHasPreset)
        m_previousSelectedItemIndex = own;
    // Levels that are in no preset are unsaved, whatever the preset they came from.
    setPresetsAltered(!m_currentHasPreset);
    refillPresetSelector();
    updateElapsedTimes();
    m_page.levelTable()->clearSelection();
    reloadLevelTable();
}

// A field with the focus is left alone, so that a number being typed is not overwritten by an
// update from the tournament.
void SetupController::showPlayersInTournament(int playersTotal)
{
    QLineEdit* players = m_page.playersField();
    if (!players->hasFocus() && platform::leadingInt(players->text()) != playersTotal)
        players->setText(QString::number(playersTotal));
}

void SetupController::setTournamentRunning(bool running)
{
    m_page.setTournamentRunning(running);
    setPresetsMenuEnabled(!running);
}

void SetupController::fillPresetsMenu(QMenu& menu)
{
    m_presetsMenu = &menu;
    menu.clear();
    // A null command marks a separator; holding member function pointers lets one loop make and
    // connect all the actions.
    struct Entry {
        QString title;
        void (SetupController::*command)();
        QKeySequence shortcut;
    };
    const QList<Entry> entries = {
        {tr("New Preset"), &SetupController::addNewPreset, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {tr("Save Preset"), &SetupController::savePreset, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {tr("Save Preset As"), &SetupController::savePresetAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {tr("Rename Preset"), &SetupController::renamePreset, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {tr("Delete Preset"), &SetupController::deletePreset, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {QString(), nullptr, {}},
        {tr("Import Preset"), &SetupController::importPreset, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {tr("Export Preset"), &SetupController::exportPreset, QKeySequence(Qt::CTRL | Qt::Key_E)},
    };
    for (const Entry& entry : entries) {
        if (!entry.command) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(entry.title);
        action->setShortcut(entry.shortcut);
        // The editor itself is captured, not this: gcc 12's sanitizers misread this beside the member pointer.
        connect(action, &QAction::triggered, this, [setup = this, command = entry.command] { (setup->*command)(); });
    }
}

// During a tournament the preset commands must not change the structure being played.
void SetupController::setPresetsMenuEnabled(bool enabled)
{
    if (!m_presetsMenu)
        return;
    for (QAction* action : m_presetsMenu->actions())
        action->setEnabled(enabled);
}

// Returns true only when both fields hold usable numbers. Otherwise one alert names all problems
// and the first bad field gets the focus: the stack field if only the stack is unusable, the
// players field if both are.
bool SetupController::tournamentFieldsUsable()
{
    QLineEdit* playersField = m_page.playersField();
    QLineEdit* stackField = m_page.stackField();
    const std::optional<int> players = numberField::value(playersField);
    const std::optional<int> stack = numberField::value(stackField);
    if (players && stack) {
        // The clock reads the fields' texts: in plain digits they read as the numbers shown.
        playersField->setText(QString::number(*players));
        stackField->setText(QString::number(*stack));
        return true;
    }
    QStringList problems;
    if (!players)
        problems << tr("The number of players \"%1\" is not a whole number from 1 to %2.")
                        .arg(playersField->text(), QLocale().toString(TournamentLimits::MaxPlayers));
    if (!stack)
        problems << tr("The starting stack \"%1\" is not a whole number of chips, 1 or more.").arg(stackField->text());
    platform::runAlertPanel(
        tr("Cannot Begin Tournament"),
        tr("%1  Correct the marked field in the editor, then begin again.").arg(problems.join(QStringLiteral("  "))),
        tr("OK"));
    QLineEdit* field = players ? stackField : playersField;
    field->setFocus();
    field->selectAll();
    return false;
}

const Settings& SetupController::settings() const
{
    return m_settings.settings();
}

// The order matters: setUpMoney looks for the first break in m_levels, which loadPresets fills,
// and reads the settings after loadPrefs has run. The table is drawn last, from the finished
// levels.
void SetupController::setup()
{
    loadPresets();
    m_preferences->loadPrefs();
    setUpMoney();
    updateElapsedTimes();
    reloadLevelTable();
}

void SetupController::setUpMoney()
{
    m_moneySetup->setPreferences(MoneyFormat(settings().currency), settings().payoutRounding);
    // addOnBreakLevel counts levels from 1, and 0 means none chosen. With the first break at index
    // 3, the value becomes 4, and being nonzero it ends the search. Without a break it stays 0.
    TournamentMoney money = settings().tournamentMoney;
    // Until one is chosen, the add-on belongs to the structure's first break.
    for (int i = 0; money.addOnBreakLevel == 0 && i < m_levels.numberOfLevels(); ++i)
        if (m_levels.getBreakAt(i) != 0)
            money.addOnBreakLevel = i + 1;
    m_moneySetup->setMoney(money);
}

TournamentMoney SetupController::getTournamentMoney() const
{
    return m_moneySetup->money();
}

// The first preset becomes the current one. After KeepUnusable the table starts empty and belongs
// to no preset, so storing it later asks for a name instead of writing over an entry of the list.
void SetupController::loadPresets()
{
    const PresetStore::LoadOutcome result = readPresetsFile();
    QList<LevelDataContainer>& list = m_presets;
    m_currentHasPreset = result != PresetStore::LoadOutcome::KeepUnusable && !list.isEmpty();
    if (m_currentHasPreset)
        m_levels.setEqualTo(list.first());
    else
        m_levels.clearData();
    m_previousSelectedItemIndex = 0;
    refillPresetSelector();
    // Remembered so that writePresets clears the status line after a save only if it still shows
    // this message and not a later one.
    m_readChangesShown = m_levelTableModel->readChangesSummary();
    m_page.showLevelTableStatus(m_readChangesShown);
}

// StartAfresh covers a missing file as well as an unusable one the user gave up: two built-in
// presets then fill the list and are written at once. The other outcomes write nothing here.
PresetStore::LoadOutcome SetupController::readPresetsFile()
{
    const PresetStore::LoadOutcome result = m_presetStore->addLevelsFromPresetsFile(m_presetStore->levelPresetsFile());
    if (result == PresetStore::LoadOutcome::StartAfresh) {
        m_presets.append(LevelDataContainer::builtin2550());
        m_presets.append(LevelDataContainer::builtinT1000());
        m_presetStore->writeLevelsToPresetsFile(m_presetStore->levelPresetsFile());
    }
    return result;
}

// Takes the file's version of the list but leaves the levels in the table as they are. If the file
// still has a preset of their name, they stay tied to it and count as altered when the contents
// differ, even if only the other program made the change. Otherwise they are unsaved levels of no
// preset.
void SetupController::reloadPresets()
{
    // Reading appends to the list, so without this the old presets would stay in front of the new
    // ones.
    m_presetStore->forgetPresets();
    readPresetsFile();
    // The structure in the table stays; it belongs to the preset of its name, if the file still has one.
    const QList<LevelDataContainer>& list = m_presets;
    int own = -1;
    for (int k = 0; k < list.size() && m_currentHasPreset; ++k)
        if (list[k].getName() == m_levels.getName())
            own = k;
    m_currentHasPreset = own >= 0;
    if (m_currentHasPreset) {
        LevelDataContainer current = m_levels;
        LevelDataContainer stored = list[own];
        m_previousSelectedItemIndex = own;
        setPresetsAltered(current.packagedDict() != stored.packagedDict());
    } else {
        m_previousSelectedItemIndex = 0;
        setPresetsAltered(m_levels.numberOfLevels() > 0);
    }
    refillPresetSelector();
    updateElapsedTimes();
    reloadLevelTable();
}

// Handles ReloadWanted itself by calling reloadPresets. A caller that gets it must stop, since the
// list, the index and the altered flag have been set anew.
PresetStore::WriteOutcome SetupController::writePresets()
{
    const PresetStore::WriteOutcome outcome =
        m_presetStore->writeLevelsToPresetsFile(m_presetStore->levelPresetsFile());
    if (outcome == PresetStore::WriteOutcome::ReloadWanted)
        reloadPresets();
    if (outcome == PresetStore::WriteOutcome::Written && !m_levels.readChanges().isEmpty()) {
        // The file holds the values the table shows now: the marks have said what they had to.
        m_levels.forgetReadChanges();
        if (m_page.levelTableStatus() == m_readChangesShown)
            m_page.showLevelTableStatus(QString());
        // No model signal is sent here, so the visible cells are repainted directly to drop their
        // marks.
        m_page.levelTable()->viewport()->update();
    }
    return outcome;
}

// Emits only on a real change: two edits in a row give one signal. The member is set first, so a
// slot that asks back reads the new value.
void SetupController::setPresetsAltered(bool altered)
{
    const bool changed = m_presetsAltered != altered;
    m_presetsAltered = altered;
    if (changed)
        emit presetsAlteredChanged(altered);
}

// Changes the list in memory only; the caller writes the file and must have checked index.
// m_levels takes the preset's name too, because reloadPresets finds the current preset by it.
void SetupController::storeCurrentInto(int index)
{
    // The preset keeps its name, so it still matches its item in the selector.
    LevelDataContainer& preset = m_presets[index];
    const QString name = preset.getName();
    preset.setEqualTo(m_levels);
    preset.setName(name);
    m_levels.setName(name);
}

// Yes means that writePresets returned Written, and only then is the altered flag cleared. After
// NotWritten the list already holds the changes, but the flag stays set, so the prompts still
// come. After AskedForName nothing is stored until the panel's OK.
SetupController::Stored SetupController::storeCurrentPreset()
{
    // Only the preset the shown levels came from is ever written; without one, the levels need a name first.
    if (!m_currentHasPreset || m_previousSelectedItemIndex >= m_presets.size()) {
        askForName();
        return Stored::AskedForName;
    }
    storeCurrentInto(m_previousSelectedItemIndex);
    if (writePresets() != PresetStore::WriteOutcome::Written)
        return Stored::No;
    setPresetsAltered(false);
    return Stored::Yes;
}

// Opens the panel and returns without waiting; presetNameOkClick finishes the work as a Save As.
// If the levels are called Friday and a preset Friday exists, the field starts empty, since OK
// would refuse that name.
void SetupController::askForName()
{
    m_presetPanel->setHiddenRenameOrAdd(PresetNamePanel::SaveAs);
    // The structure's own name, unless a preset has it already (the assistant names it after the selector).
    QString suggested = m_levels.getName();
    for (const LevelDataContainer& preset : m_presets)
        if (preset.getName() == suggested)
            suggested.clear();
    m_presetPanel->PresetNameTitle()->setText(suggested);
    m_presetPanel->bringToFront();
    m_presetPanel->PresetNameTitle()->selectAll();
}

// Returns whether the application may close. runAlertPanel gives 1, 0 or -1 for the first, second
// or third button. The first question comes only if finishWrites fails, and Quit Anyway still
// leads on to the one about unsaved levels. There, Save quits only if storing ends in Yes.
bool SetupController::canQuit()
{
    // A save still being written ends first; one that failed leaves the file without what the list holds.
    if (!m_presetStore->finishWrites() &&
        platform::runAlertPanel(
            tr("Presets not saved"),
            tr("The presets file %1 could not be written at the last save, so it lacks your latest "
                           "presets.  Stay to mend the problem and save again, or quit and lose them.")
                .arg(m_presetStore->levelPresetsFile()),
            tr("Stay"), tr("Quit Anyway")) != 0)
        return false;
    if (!m_presetsAltered)
        return true;
    const QString name = m_levels.getName();
    const int answer = platform::runAlertPanel(
        tr("Save changes before quitting?"),
        name.isEmpty() || !m_currentHasPreset
            ? tr("The levels in the table are not saved in any preset.  Save them as a new preset "
                             "before Varnello quits?")
            : tr("The levels of %1 have changes that are not saved.  Save them before Varnello quits?")
                  .arg(name),
        tr("Save"), tr("Discard"), tr("Cancel"));
    if (answer == 0)
        return true;
    if (answer == -1)
        return false;
    // Asking for a name keeps the app open until the new preset is named.
    return storeCurrentPreset() == Stored::Yes;
}

// Gives -1 both when nothing is selected and when the selector's index lies beyond the list, so
// any other result can index m_presets.
int SetupController::selectedPreset() const
{
    const int selected = m_page.presetSelector()->currentIndex();
    return selected >= 0 && selected < m_presets.size() ? selected : -1;
}

// The blocker keeps clearing and refilling from being taken for a choice by the user. An index
// past the end selects nothing.
void SetupController::refillPresetSelector()
{
    QComboBox* selector = m_page.presetSelector();
    const QSignalBlocker blocker(selector);
    selector->clear();
    QStringList names;
    names.reserve(m_presets.size());
    for (const LevelDataContainer& preset : m_presets)
        names.append(preset.getName());
    selector->addItems(names);
    // Levels of no preset show under none: the selector never names a preset that does not hold them.
    selector->setCurrentIndex(
        m_currentHasPreset && m_previousSelectedItemIndex < selector->count() ? m_previousSelectedItemIndex : -1);
}

// The level table

void SetupController::updateElapsedTimes()
{
    m_levelTableModel->updateElapsedTimes();
}

// Code that replaces the levels calls updateElapsedTimes before this, so that the reload shows
// times that belong to them.
void SetupController::reloadLevelTable()
{
    m_levelTableModel->reload();
}

void SetupController::addLevel()
{
    m_levelTableModel->addLevel();
}

void SetupController::deleteLevel()
{
    deleteSelectedLevelTableRows(selectedLevelRows());
}

void SetupController::addDeleteLevelsClick(int segment)
{
    if (segment == 0)
        addLevel();
    else if (segment == 1)
        deleteLevel();
}

// The selection is read once, by its ranges: asking for every selected cell and removing repeats
// grows with the square of the selection.
QList<int> SetupController::selectedLevelRows() const
{
    const QTableView* table = m_page.levelTable();
    QList<bool> selected(m_levelTableModel->rowCount(), false);
    for (const QItemSelectionRange& range : table->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row >= 0 && row < selected.size())
                selected[row] = true;
    // Going through the flags in order gives each row once and ascending, however the ranges lie:
    // 4 to 5 and 1 to 2 give 1, 2, 4, 5.
    QList<int> rows;
    for (int row = 0; row < selected.size(); ++row)
        if (selected[row])
            rows.append(row);
    return rows;
}

// A running tournament must keep a level: of 3 levels, deleting all 3 is refused, while deleting 2
// goes on to the confirmation. A single row goes without a question.
void SetupController::deleteSelectedLevelTableRows(const QList<int>& rows)
{
    if (!rows.isEmpty() && rows.size() >= m_levels.numberOfLevels() && tournamentRunning()) {
        platform::runAlertPanel(tr("Levels Not Deleted"),
                                tr("The running tournament needs at least one level. Keep one level, "
                                               "or end the tournament first."),
                                tr("OK"));
        return;
    }
    if (rows.size() > 1 &&
        platform::runAlertPanel(tr("Delete Multiple Levels"),
                                tr("Are you sure you want to delete multiple levels?"), Yes(), No()) == 0)
        return;
    m_levelTableModel->deleteRows(rows);
    m_page.levelTable()->clearSelection();
    reloadLevelTable();
}

// The preset selector and the preset commands

void SetupController::setReplaceLevelsGuard(std::function<bool()> mayReplace)
{
    // The assistant shares the guard, so this copy must be taken before mayReplace is moved from.
    m_mayReplaceLevels = mayReplace;
    m_levelAssistant->setReplaceLevelsGuard(std::move(mayReplace));
}

void SetupController::setTournamentRunningCheck(std::function<bool()> running)
{
    m_tournamentRunning = std::move(running);
}

bool SetupController::tournamentRunning() const
{
    // With no check set, no tournament counts as running.
    return m_tournamentRunning && m_tournamentRunning();
}

// Loads the preset at the selector's index after three gates: index and name must match the list,
// the guard must agree, and altered levels must be stored or given up. A gate that stops leaves
// the levels in the table; the last two also move the selector back.
void SetupController::levelPresetSelect()
{
    QComboBox* selector = m_page.presetSelector();
    QList<LevelDataContainer>& list = m_presets;
    const int s = selector->currentIndex();
    if (s < 0 || s >= list.size()) {
        platform::logLine(QStringLiteral("Preset Level Selector Problem!!"));
        return;
    }
    // Selector and list are tied by position alone, so a differing name means they are out of
    // step, and position s may not be the preset the user sees. Nothing is loaded then.
    if (list[s].getName() != selector->itemText(s)) {
        platform::logLine(QStringLiteral("The preset selector string %1 & the data file string %2 don't match!!")
                              .arg(selector->itemText(s), list[s].getName()));
        for (int k = 0; k < selector->count(); ++k) {
            const QString line = QStringLiteral("%1 (%2) - %3");
            platform::logLine(line.arg(QString::number(k), QString::number(s), selector->itemText(k)));
            if (k < list.size())
                platform::logLine(line.arg(QString::number(k), QString::number(s), list[k].getName()));
        }
        return;
    }
    // The levels are the tournament's while one runs: they are replaced only when the director agrees.
    if (m_mayReplaceLevels && !m_mayReplaceLevels()) {
        const QSignalBlocker blocker(selector);
        selector->setCurrentIndex(m_previousSelectedItemIndex < selector->count() ? m_previousSelectedItemIndex : -1);
        return;
    }
    // Choosing the current preset again would drop the changes just as choosing another does.
    if (m_presetsAltered && (!m_currentHasPreset || m_previousSelectedItemIndex < list.size()) &&
        platform::runAlertPanel(SaveAlteredTitle(), SaveAlteredMessage(), Yes(), No()) == 1 &&
        storeCurrentPreset() != Stored::Yes) {
        // The changes stay in the table: not stored yet, or waiting for a name.
        const QSignalBlocker blocker(selector);
        selector->setCurrentIndex(m_previousSelectedItemIndex < selector->count() ? m_previousSelectedItemIndex : -1);
        return;
    }
    // Reached when nothing was altered, when the changes were stored, or when the user answered
    // No. Storing works in place, so s still names the chosen preset.
    setPresetsAltered(false);
    m_previousSelectedItemIndex = s;
    m_currentHasPreset = true;
    m_levels.setEqualTo(list[s]);
    updateElapsedTimes();
    m_page.levelTable()->clearSelection();
    reloadLevelTable();
    m_readChangesShown = m_levelTableModel->readChangesSummary();
    m_page.showLevelTableStatus(m_readChangesShown);
}

void SetupController::addDeletePresets(int segment)
{
    switch (segment) {
    case 0:
        addNewPreset();
        break;
    case 1:
        savePreset();
        break;
    case 2:
        savePresetAs();
        break;
    case 3:
        renamePreset();
        break;
    case 4:
        deletePreset();
        break;
    default:
        break;
    }
}

// Empties the table at once but adds nothing to the list until the panel's OK. If the altered
// levels need a name first, storeCurrentPreset has opened the panel for that, and New ends here.
void SetupController::addNewPreset()
{
    if (tournamentRunning()) {
        platform::runAlertPanel(tr("No New Levels During a Tournament"),
                                tr("New would empty the levels of the running tournament. End the "
                                               "tournament first, or use Save As to keep these levels under a new "
                                               "name."),
                                tr("OK"));
        return;
    }
    bool changesDropped = false;
    if (m_presetsAltered) {
        const int answer =
            platform::runAlertPanel(SaveAlteredTitle(), SaveAlteredMessage(), Yes(), No(), tr("Cancel"));
        if (answer == -1)
            return;
        if (answer == 1 && storeCurrentPreset() != Stored::Yes)
            return;
        changesDropped = answer == 0;
    }
    // Cancel on the name panel brings back what the table showed, less the changes the director chose
    // not to save: New makes nothing until it has a name.
    m_beforeNew.reset();
    // Without dropped changes the table's own levels are kept. After No, the stored preset is kept
    // instead: with preset 2 altered, Cancel brings back m_presets[2] as last stored. After No on
    // levels of no preset, nothing is kept and Cancel leaves the table empty.
    if (!changesDropped)
        m_beforeNew = BeforeNew{m_levels, m_currentHasPreset, m_previousSelectedItemIndex};
    else if (m_currentHasPreset && m_previousSelectedItemIndex < m_presets.size())
        m_beforeNew = BeforeNew{m_presets[m_previousSelectedItemIndex], true, m_previousSelectedItemIndex};
    m_levels.clearData();
    // An empty structure without a name holds nothing to lose; it has no preset until the panel's OK.
    m_currentHasPreset = false;
    setPresetsAltered(false);
    updateElapsedTimes();
    m_presetPanel->setHiddenRenameOrAdd(PresetNamePanel::New);
    m_presetPanel->bringToFront();
    reloadLevelTable();
}

void SetupController::savePreset()
{
    if (!m_currentHasPreset) {
        // After New, Save asks for the name the panel's OK would have given.
        if (m_page.presetSelector()->count() > 0 || m_levels.numberOfLevels() > 0)
            askForName();
        return;
    }
    // The selection only decides whether to go on; what is overwritten is the preset at
    // m_previousSelectedItemIndex, the one the levels came from.
    if (selectedPreset() < 0)
        return;
    storeCurrentPreset();
    reloadLevelTable();
}

void SetupController::savePresetAs()
{
    if (m_page.presetSelector()->count() == 0 && m_levels.numberOfLevels() == 0)
        return;
    m_presetPanel->setHiddenRenameOrAdd(PresetNamePanel::SaveAs);
    m_presetPanel->bringToFront();
}

void SetupController::renamePreset()
{
    if (m_page.presetSelector()->count() == 0)
        return;
    m_presetPanel->setHiddenRenameOrAdd(PresetNamePanel::Rename);
    m_presetPanel->bringToFront();
}

void SetupController::deletePreset()
{
    if (m_page.presetSelector()->count() == 0)
        return;
    deleteCurrentPreset();
}

// The selected preset need not be the one the levels came from, so the two indexes are handled
// apart. List, file and selector change in that order, then levelPresetSelect loads what is
// selected.
void SetupController::deleteCurrentPreset()
{
    if (platform::runAlertPanel(tr("Delete Preset"),
                                tr("Are you sure you want to delete the selected preset?"), Yes(), No()) == 0)
        return;
    QComboBox* selector = m_page.presetSelector();
    QList<LevelDataContainer>& list = m_presets;
    if (const int d = selectedPreset(); d >= 0) {
        list.removeAt(d);
        if (d == m_previousSelectedItemIndex && m_currentHasPreset) {
            // The changes went with their preset: nothing is left to store them into.
            m_currentHasPreset = false;
            setPresetsAltered(false);
        } else if (d < m_previousSelectedItemIndex) {
            // The current preset moves up one place: with it at 3, deleting 1 makes it 2.
            --m_previousSelectedItemIndex;
        }
        // After a reload the selector already matches the new list, so removing item d would take
        // out a preset that exists. After a failed write the item still goes, because the list has
        // lost it.
        if (writePresets() == PresetStore::WriteOutcome::ReloadWanted)
            return;
        const QSignalBlocker blocker(selector);
        selector->removeItem(d);
    }
    // Altered levels stay in the table even when the last preset goes; only unaltered ones are
    // cleared.
    if (list.isEmpty() && !m_presetsAltered) {
        m_currentHasPreset = false;
        m_levels.clearData();
        updateElapsedTimes();
        reloadLevelTable();
    }
    {
        const QSignalBlocker blocker(selector);
        // An index past the end falls back to the last preset: deleting 3 from presets 0 to 3
        // leaves n = 3, so 2 is selected. With none left, n - 1 is -1 and levelPresetSelect
        // returns at its range check.
        const int n = selector->count();
        selector->setCurrentIndex(m_previousSelectedItemIndex < n ? m_previousSelectedItemIndex : n - 1);
    }
    levelPresetSelect();
}

// Carries out what the panel was opened for. A taken name is refused and the panel stays open. The
// comparison is exact: Friday and friday are two names, and renaming a preset to its present name
// is refused too.
void SetupController::presetNameOkClick()
{
    const QString name = m_presetPanel->PresetNameTitle()->text();
    QList<LevelDataContainer>& list = m_presets;
    for (const LevelDataContainer& preset : list) {
        if (preset.getName() == name) {
            platform::runAlertPanel(
                tr("Name already exists"),
                tr("The name %1 already exists, please provide a unique identifier").arg(name),
                tr("Ok"));
            return;
        }
    }
    const int selected = selectedPreset();
    const int mode = m_presetPanel->HiddenRenameOrAdd();
    switch (mode) {
    case PresetNamePanel::Rename:
        // Every preset may have been deleted while the panel was open: then there is nothing to rename.
        if (selected < 0) {
            presetNameCancelClick();
            return;
        }
        list[selected].setName(name);
        // Levels that belong to no preset do not take the name of the one renamed, nor become its levels.
        if (!m_currentHasPreset || selected == m_previousSelectedItemIndex) {
            if (m_currentHasPreset)
                m_levels.setName(name);
            m_previousSelectedItemIndex = selected;
        }
        break;
    case PresetNamePanel::SaveAs:
        // A copy of the shown levels becomes the new current preset; the one they came from keeps
        // what was last stored in it.
        list.append(LevelDataContainer(m_levels));
        list.last().setName(name);
        m_levels.setEqualTo(list.last());
        m_previousSelectedItemIndex = int(list.size()) - 1;
        m_currentHasPreset = true;
        break;
    case PresetNamePanel::New:
        // The new structure has its name now, so a later Cancel must find nothing to restore.
        m_beforeNew.reset();
        m_levels.setName(name);
        // Taken before the append: in a list of 4 this is 4, the place where the new preset lands.
        m_previousSelectedItemIndex = int(list.size());
        list.append(LevelDataContainer(m_levels));
        m_currentHasPreset = true;
        break;
    default:
        break;
    }
    m_presetPanel->PresetNameTitle()->clear();
    m_presetPanel->hide();
    // reloadPresets has then refilled the selector and set the altered flag by comparison;
    // clearing the flag below would pass unsaved levels off as saved.
    if (writePresets() == PresetStore::WriteOutcome::ReloadWanted)
        return;
    refillPresetSelector();
    // Rename stores no levels: changes made before it stay unsaved and stay guarded by the prompts.
    if (mode != PresetNamePanel::Rename)
        setPresetsAltered(false);
}

// Rename and Save As change nothing before OK, so closing the panel is enough. New has already
// emptied the table and needs the levels put back.
void SetupController::presetNameCancelClick()
{
    m_presetPanel->PresetNameTitle()->clear();
    m_presetPanel->hide();
    if (m_presetPanel->HiddenRenameOrAdd() == PresetNamePanel::New)
        restoreLevelsBeforeNew();
}

void SetupController::restoreLevelsBeforeNew()
{
    const std::optional<BeforeNew> before = std::exchange(m_beforeNew, std::nullopt);
    // Only while the table still holds New's empty levels and the preset they came from is where it was.
    if (!before || m_currentHasPreset || m_levels.numberOfLevels() > 0)
        return;
    const QList<LevelDataContainer>& list = m_presets;
    // Position and name must both still fit. If Friday was at 2 and a reload has since put another
    // preset there, or left fewer than 3, the table stays empty.
    if (before->hadPreset && (before->presetIndex >= list.size() ||
                              list[before->presetIndex].getName() != before->levels.getName()))
        return;
    m_levels.setEqualTo(before->levels);
    m_currentHasPreset = before->hadPreset;
    m_previousSelectedItemIndex = before->presetIndex;
    // What addNewPreset kept was either unaltered or as stored, so nothing in it is unsaved.
    setPresetsAltered(false);
    updateElapsedTimes();
    reloadLevelTable();
}

// The chooser does not block, so before holds the list's length when the command was given. With 4
// presets and 2 imported, index 4 is the first new one; after a cancel the length is still 4 and
// nothing is selected. The minimum keeps the index in range if presets were deleted meanwhile.
void SetupController::importPreset()
{
    // Imported presets go to the end of the list, so the current preset keeps its position.
    m_presetStore->importPreset(m_window, [this, before = m_presets.size()] {
        refillPresetSelector();
        // Levels of no preset with no changes in them give way to the first imported preset, so the
        // selector and the table agree.
        const qsizetype first = std::min(before, m_presets.size());
        if (!m_currentHasPreset && !m_presetsAltered && first < m_presets.size()) {
            QComboBox* selector = m_page.presetSelector();
            {
                const QSignalBlocker blocker(selector);
                selector->setCurrentIndex(int(first));
            }
            // Called by hand because the selector's signals were blocked.
            levelPresetSelect();
        }
    });
}

// Exports the levels in the table, unsaved changes included, not the stored preset.
void SetupController::exportPreset()
{
    m_presetStore->exportPreset(m_levels, m_window);
}

#include "TourneyController.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

#include "Alerts.h"
#include "ChromeHider.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "FullScreenWindow.h"
#include "LevelDataContainer.h"
#include "Log.h"
#include "LevelTableModel.h"
#include "MainWindow.h"
#include "MenuShortcuts.h"
#include "MoneyPanel.h"
#include "MoneySetup.h"
#include "MyPanel.h"
#include "PreferencesController.h"
#include "Resources.h"
#include "ScreenInhibitor.h"
#include "SegmentedControl.h"
#include "Settings.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Sound.h"
#include "StartAtLevelPanel.h"
#include "TimeSource.h"
#include "TournamentClock.h"
#include "TournamentState.h"
#include "WindowPlacement.h"
#include "ui_ClockPage.h"
#include "ui_DisplayWindow.h"
#include "ui_MainWindow.h"
#include "ui_SetupPage.h"

using platform::PlistDict;
using platform::PlistValue;

namespace {
constexpr int FullVolume = 100;

const QString PlayersKey = QStringLiteral("Players");
const QString BreakKey = QStringLiteral("Break");
const QString LevelTimeKey = QStringLiteral("LevelTime");
const QString StackKey = QStringLiteral("Stack");
const QString LevelKey = QStringLiteral("Level");
const QString AnteKey = QStringLiteral("Ante");
const QString BlindsKey = QStringLiteral("Blinds");
const QString NextLevelsKey = QStringLiteral("NextLevels");

int settingInt(const PlistDict& settingsDict, const QString& key, int missing)
{
    const PlistValue* value = settingsDict.find(key);
    return value ? value->toInt() : missing;
}

// Marks a clock field for the style sheet (paused, on a break), so the state shows across the room.
void setLook(QWidget* field, const char* state, bool on)
{
    if (field->property(state).toBool() == on)
        return;
    field->setProperty(state, on);
    field->style()->unpolish(field);
    field->style()->polish(field);
}

// The field's name stays fixed for a screen reader ("Time left"); the changing text is said as its description.
void showValue(QLabel* field, const QString& text)
{
    field->setText(text);
    field->setAccessibleDescription(text);
}

// The figures of the offer are those of the last save, which can be up to half a minute before the stop.
QString savedAt(const SavedTournament& saved)
{
    return QLocale().toString(saved.savedAtUtc.toLocalTime().time(), QLocale::ShortFormat);
}
} // namespace

TourneyController::TourneyController(MainWindow& mainWindow, ClockPage& clockPage, SetupController& setupControl,
                                     TournamentClock& engine, QObject* parent)
    : QObject(parent)
    , mainWindow(mainWindow)
    , clockPage(clockPage)
    , setupControl(setupControl)
    , m_engine(engine)
    , m_fullScreen(mainWindow)
    , m_chromeHider(new ChromeHider(mainWindow, this))
{
    connectControls();
    connectEngine();
}

TourneyController::~TourneyController()
{
    // Quitting closes the display windows at once.
    for (DisplayController* display : findChildren<DisplayController*>(Qt::FindDirectChildrenOnly))
        display->closeDisplay();
    disconnect(&m_engine, nullptr, this, nullptr);
    if (m_engine.isRunning())
        platform::ScreenInhibitor::release();
    m_chromeHider->stop();
}

const QStringList& TourneyController::fontKeys()
{
    static const QStringList keys = {
        QStringLiteral("Ante"),    QStringLiteral("Round"), QStringLiteral("CurBlinds"),  QStringLiteral("Time"),
        QStringLiteral("Players"), QStringLiteral("Stack"), QStringLiteral("NextBlinds"), QStringLiteral("NextBreak")};
    return keys;
}

void TourneyController::connectControls()
{
    Ui::ClockPage* clock = clockPage.ui();
    Ui::MainWindow* main = mainWindow.ui();
    connect(clock->beginTournamentButton, &QPushButton::clicked, this, [this] { beginTournament(EndMode::Confirm); });
    connect(main->beginTournamentMenuItem, &QAction::triggered, this, [this] { beginTournament(EndMode::Confirm); });
    connect(clock->pauseTourneyButton, &QPushButton::clicked, this, [this] { playPauseClick(); });
    connect(main->actionPauseResume, &QAction::triggered, this, [this] { playPauseClick(); });
    connect(clock->skipRound, &QPushButton::clicked, this, [this] { skipRoundClick(); });
    connect(clock->prevRound, &QPushButton::clicked, this, [this] { previousRoundClick(); });
    connect(clock->knockoutButton, &QPushButton::clicked, this, [this] { knockoutPlayer(); });
    connect(main->actionNextLevel, &QAction::triggered, this, [this] { skipRoundClick(); });
    connect(main->actionPreviousLevel, &QAction::triggered, this, [this] { previousRoundClick(); });
    connect(main->actionKnockOut, &QAction::triggered, this, [this] { knockoutPlayer(); });
    connect(clock->undoKnockoutButton, &QPushButton::clicked, this, [this] { undoKnockout(); });
    connect(main->actionUndoKnockout, &QAction::triggered, this, [this] { undoKnockout(); });
    connect(clock->addEntryButton, &QPushButton::clicked, this, [this] { addEntry(); });
    connect(main->actionAddEntry, &QAction::triggered, this, [this] { addEntry(); });
    const std::chrono::seconds minute = std::chrono::minutes(1);
    connect(clock->plusMinuteButton, &QPushButton::clicked, this, [this, minute] { addTime(minute); });
    connect(main->actionAddMinute, &QAction::triggered, this, [this, minute] { addTime(minute); });
    connect(clock->minusMinuteButton, &QPushButton::clicked, this, [this, minute] { addTime(-minute); });
    connect(main->actionTakeMinute, &QAction::triggered, this, [this, minute] { addTime(-minute); });
    // Ctrl+= and Ctrl++ both, wherever the plus sits on the keyboard.
    main->actionAddMinute->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    connectMoney();
    // The menu items are usable exactly when their buttons are.
    for (QPushButton* button : {clock->skipRound, clock->prevRound, clock->knockoutButton, clock->undoKnockoutButton,
                                clock->addEntryButton, clock->plusMinuteButton, clock->minusMinuteButton})
        button->installEventFilter(this);
    // The players field during a tournament counts once the director has finished typing: a half-typed
    // "1" of "12" must not reach the room.
    connect(setupControl.page().ui()->numberOfPlayers, &QLineEdit::editingFinished, this, [this] { playersEdited(); });
    connect(clock->showDisplayButton, &QPushButton::clicked, this, [this] { showDisplay(); });
    connect(clock->spawnButton, &QPushButton::clicked, this, [this] { spawnDisplay(); });
    connect(main->actionNewDisplayWindow, &QAction::triggered, this, [this] { spawnDisplay(); });
    connect(main->actionStartAtLevel, &QAction::triggered, this, [this] { startAtLevel(); });
    connect(main->actionSetTimeLeft, &QAction::triggered, this, [this] { setTimeLeft(); });
    connect(clock->fullScreenButton, &QPushButton::clicked, this, [this] { gofull(true); });
    connect(main->actionFullScreen, &QAction::triggered, this, [this] { gofull(true); });
    connect(main->actionShowEditor, &QAction::triggered, this, [this] { showEditor(); });
    connect(main->actionShowClock, &QAction::triggered, this, [this] { showDisplay(); });
}

void TourneyController::awakeFromNib()
{
    m_isFullScreen = 0;
    currentData.clear();
    fontSizes.clear();
    fontPointers.clear();
    updateDisplays();

    baseHeight = mainWindow.height();
    Ui::ClockPage* clock = clockPage.ui();
    // In the order of fontKeys().
    const QList<QLabel*> fields = {clock->tabAnteLevel,     clock->tabRoundInfo,        clock->tabCurBlindsLevel,
                                   clock->tabTimeTextField, clock->tabPlayersRemaining, clock->tabAverageStack,
                                   clock->tabNextBlinds,    clock->tabNextBreak};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fontSizes.insert(fontKeys()[i], fields[i]->font().pointSizeF());
        fontPointers.insert(fontKeys()[i], fields[i]);
        fields[i]->setAccessibleDescription(fields[i]->text());
    }
    // The captions grow with the values they name.
    m_captionSizes.clear();
    for (QLabel* caption : clockPage.findChildren<QLabel*>())
        if (caption->property("role").toString() == QLatin1String("caption"))
            m_captionSizes.insert(caption, caption->font().pointSizeF());
    syncClockMenuItems();
    showMoneyControls(m_engine.snapshot());

    // In full screen the menu bar hides with the rest of the chrome; its shortcuts must keep working.
    Ui::MainWindow* main = mainWindow.ui();
    new MenuShortcuts(mainWindow, *main->menuBar, this);
    m_chromeHider->setChrome({main->menuBar, main->tabView->tabBar(), clock->controlBar});
    m_chromeHider->setHideWhen([this] { return mainWindow.ui()->tabView->currentIndex() == 1; });
    // The room's TV can be set up before the tournament: display windows show the first level meanwhile.
    // During one, edited levels show at once.
    const auto levelsChanged = [this] {
        structureEdited();
        refreshDisplayPreview();
    };
    const QAbstractItemModel* table = &setupControl.levelTableModel();
    connect(table, &QAbstractItemModel::dataChanged, this, levelsChanged);
    connect(table, &QAbstractItemModel::modelReset, this, levelsChanged);
    connect(table, &QAbstractItemModel::rowsInserted, this, levelsChanged);
    connect(table, &QAbstractItemModel::rowsRemoved, this, levelsChanged);
    for (QLineEdit* field : {setupControl.page().ui()->numberOfPlayers, setupControl.page().ui()->initialStack})
        connect(field, &QLineEdit::textChanged, this, [this] { refreshDisplayPreview(); });
    setupControl.setReplaceLevelsGuard([this] { return mayReplaceLevels(); });
    mainWindow.addQuitCheck(this, [this] { return mayQuit(); });

    clock->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("play")));
    // Before the first tournament the controls stand as after one has ended.
    setTournamentControls(false);
    updateControls(m_shown);
    clock->pauseTourneyButton->setToolTip(tr("Begin the tournament"));
    // The menu gets its working entries from the start, not only after the first tournament.
    populatePresetsMenu();
    updateFullScreenControls();
}

// ---- The tournament ----

ClockSettings TourneyController::clockSettings() const
{
    const PlistDict& settingsDict = setupControl.getSettings();
    const auto text = [&settingsDict](const QString& key) {
        const PlistValue* value = settingsDict.find(key);
        return value ? value->toString() : QString();
    };
    ClockSettings result;
    result.breakLength = std::chrono::minutes(std::max(0, settingInt(settingsDict, settings::BreakLength, 0)));
    result.playSounds = settingInt(settingsDict, settings::PlaySounds, 0) != 0;
    result.roundSound = text(settings::RoundSound);
    result.breakSound = text(settings::BreakSound);
    result.roundVolume = settingInt(settingsDict, settings::RoundVolume, FullVolume);
    result.breakVolume = settingInt(settingsDict, settings::BreakVolume, FullVolume);
    return result;
}

void TourneyController::prepareSounds() const
{
    const ClockSettings settings = clockSettings();
    if (settings.playSounds)
        platform::prepareSounds({settings.roundSound, settings.breakSound});
}

EnteredPlayers TourneyController::enteredPlayers() const
{
    Ui::SetupPage* setup = setupControl.page().ui();
    return {platform::leadingInt(setup->numberOfPlayers->text()), platform::leadingInt(setup->initialStack->text())};
}

void TourneyController::connectEngine()
{
    m_engine.setSettingsProvider([this] { return clockSettings(); });
    connect(&m_engine, &TournamentClock::roundDataChanged, this,
            [this](const RoundData& data) { showRoundData(data); });
    connect(&m_engine, &TournamentClock::soundRequested, this,
            [](const QString& path, int volume) { platform::playSound(path, volume); });
    connect(&m_engine, &TournamentClock::tournamentEnded, this, [this] { tournamentFinished(); });
}

void TourneyController::setBeginTitles(const QString& title)
{
    clockPage.ui()->beginTournamentButton->setText(title);
    mainWindow.ui()->beginTournamentMenuItem->setText(title);
}

void TourneyController::setTournamentControls(bool running)
{
    Ui::ClockPage* clock = clockPage.ui();
    Ui::SetupPage* setup = setupControl.page().ui();
    clock->showDisplayButton->setEnabled(running);
    setup->initialStack->setEnabled(!running);
    setup->PresetLevelSelector->setEnabled(!running);
    setup->levelsSave->setEnabled(!running);
}

bool TourneyController::tourneyInSession() const
{
    return m_engine.tourneyInSession();
}

void TourneyController::beginTournament(EndMode mode, const std::optional<StartPlace>& place)
{
    if (!m_engine.tourneyInSession() && !setupControl.tournamentFieldsUsable())
        return;
    levels = &setupControl.getMyLevels();

    if (!m_engine.tourneyInSession()) {
        if (levels->numberOfLevels() == 0) {
            platform::runAlertPanel(QStringLiteral("Not Enough Levels"),
                                    QStringLiteral("You must have at least one level to begin the tournament"),
                                    QStringLiteral("OK"));
            return;
        }
        const EnteredPlayers entered = enteredPlayers();
        TournamentStart start;
        start.players = entered.players;
        start.startingStack = entered.startingStack;
        start.money = MoneyLedger(setupControl.getTournamentMoney());
        start.currency = setupControl.preferences().currency();
        if (place) {
            start.level = place->level;
            start.timeLeft = place->timeLeft;
        }
        openTournament(start);
        return;
    }

    if (mode == EndMode::Confirm && !confirmEnd())
        return;
    endAlertResult = 1;
    m_engine.endTournament();
}

void TourneyController::openTournament(const TournamentStart& start)
{
    levels = &setupControl.getMyLevels();
    setBeginTitles(QStringLiteral("End Tournament"));
    ++tournamentSerial;
    // The title names the structure being played, which is fetched only here.
    const QString title = displayTitle();
    for (DisplayController* display : std::as_const(m_displays))
        display->setDisplayTitle(title);
    setTournamentControls(true);
    m_engine.beginTournament(*levels, start);
    if (!m_engine.tourneyInSession())
        return; // a resumed tournament whose time ran out while the app was away
    takePresetsMenuActions();
    mainWindow.ui()->tabView->setCurrentIndex(1);
}

void TourneyController::offerToResume(const QString& stateFilePath)
{
    const QDateTime now = m_engine.timeSource().wallNowUtc();
    const tournamentstate::ReadResult found = tournamentstate::read(stateFilePath);
    if (found.status == tournamentstate::ReadResult::Status::None)
        return;
    if (found.status == tournamentstate::ReadResult::Status::Unreadable) {
        const QString aside = tournamentstate::setAside(stateFilePath, now);
        qCWarning(lcVarnello).noquote() << QStringLiteral("unreadable tournament state %1 (%2), set aside as %3")
                                               .arg(stateFilePath, found.reason, aside);
        platform::runAlertPanel(
            QStringLiteral("Saved Tournament Unreadable"),
            aside.isEmpty()
                ? QStringLiteral("The tournament saved in “%1” cannot be resumed: %2. The file could not be moved "
                                 "aside and stays as it is; Varnello starts without it.")
                      .arg(stateFilePath, found.reason)
                : QStringLiteral("The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; "
                                 "Varnello starts without it.")
                      .arg(stateFilePath, found.reason, aside),
            QStringLiteral("OK"));
        return;
    }

    const SavedTournament& saved = found.tournament;
    const qint64 secondsAway = std::chrono::duration_cast<std::chrono::seconds>(saved.timeAway(now)).count();
    const QString away = secondsAway < 60 ? QStringLiteral("%1 s").arg(QString::number(secondsAway))
                                          : QStringLiteral("%1 min").arg(QString::number(secondsAway / 60));
    const QString place = saved.onBreak ? QStringLiteral("the break after round %1").arg(saved.level + 1)
                                        : QStringLiteral("round %1").arg(saved.level + 1);
    const QString where =
        QStringLiteral("%1 with %2 left, %3 of %4 players")
            .arg(place, RoundData::minutesAndSeconds(std::chrono::ceil<std::chrono::seconds>(saved.timeLeft)),
                 QString::number(saved.playersRemaining), QString::number(saved.playersTotal));
    int answer = 0;
    if (saved.running) {
        answer = platform::runAlertPanel(
            QStringLiteral("Resume Tournament"),
            QStringLiteral("A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. "
                           "Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood "
                           "when saved, or discard it?")
                .arg(savedAt(saved), away, where),
            QStringLiteral("Resume"), QStringLiteral("Discard"), QStringLiteral("Resume Paused"));
    } else {
        answer = platform::runAlertPanel(
            QStringLiteral("Resume Tournament"),
            QStringLiteral("A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or "
                           "discard it?")
                .arg(where),
            QStringLiteral("Resume"), QStringLiteral("Discard"));
    }
    if (answer == 0) {
        tournamentstate::remove(stateFilePath);
        return;
    }
    resumeSaved(saved, answer == 1);
}

void TourneyController::resumeSaved(const SavedTournament& saved, bool countTimeAway)
{
    LevelDataContainer& myLevels = setupControl.getMyLevels();
    myLevels.setEqualTo(saved.structure);
    setupControl.reloadLevelTable();
    setupControl.updateElapsedTimes();
    Ui::SetupPage* setup = setupControl.page().ui();
    setup->numberOfPlayers->setText(QString::number(saved.playersTotal));
    setup->initialStack->setText(QString::number(saved.startingStack));
    // The setup tab shows the money being played, so an edit there starts from it.
    setupControl.moneySetup().setMoney(saved.money.money());
    openTournament(saved.resumeStart(m_engine.timeSource().wallNowUtc(), countTimeAway));
    if (!m_engine.tourneyInSession())
        platform::runAlertPanel(QStringLiteral("Tournament Over"),
                                QStringLiteral("While Varnello was stopped, the clock of the saved tournament ran "
                                               "past its last level, so the tournament is over. Its last figures "
                                               "stay on the clock page."),
                                QStringLiteral("OK"));
}

StartAtLevelPanel* TourneyController::startAtLevelPanel() const
{
    return m_startAtPanel;
}

StartAtLevelPanel& TourneyController::startAtPanel()
{
    if (!m_startAtPanel) {
        m_startAtPanel = new StartAtLevelPanel(&mainWindow);
        connect(m_startAtPanel, &StartAtLevelPanel::accepted, this, [this] { startAtAccepted(); });
    }
    return *m_startAtPanel;
}

void TourneyController::startAtLevel()
{
    const LevelDataContainer& structure = setupControl.getMyLevels();
    if (structure.numberOfLevels() == 0) {
        platform::runAlertPanel(QStringLiteral("Not Enough Levels"),
                                QStringLiteral("You must have at least one level to begin the tournament"),
                                QStringLiteral("OK"));
        return;
    }
    const RoundData now = m_engine.snapshot();
    if (now.inSession() && now.phase == RoundData::Phase::Level)
        startAtPanel().openStartAtLevel(structure, now.currentRound, now.timeLeft, true);
    else if (now.inSession())
        startAtPanel().openStartAtLevel(
            structure, now.currentRound + 1,
            std::chrono::minutes(
                std::max(0, structure.getTimeAt(std::min(now.currentRound + 1, structure.numberOfLevels() - 1)))),
            true);
    else
        startAtPanel().openStartAtLevel(structure, 0, std::chrono::minutes(std::max(0, structure.getTimeAt(0))), false);
}

void TourneyController::setTimeLeft()
{
    const RoundData now = m_engine.snapshot();
    if (!now.inSession())
        return;
    const QString element = now.onBreak() ? tr("the break") : tr("round %1").arg(now.currentRound + 1);
    startAtPanel().openSetTimeLeft(element, now.timeLeft);
}

void TourneyController::startAtAccepted()
{
    StartAtLevelPanel& panel = startAtPanel();
    if (panel.mode() == StartAtLevelPanel::Mode::SetTimeLeft) {
        m_engine.setTimeLeft(panel.timeLeft());
        return;
    }
    if (m_engine.tourneyInSession())
        m_engine.startAt(panel.level(), panel.timeLeft());
    else
        beginTournament(EndMode::Confirm, StartPlace{panel.level(), panel.timeLeft()});
}

// True when the running tournament is to end. The clock keeps time while the question is open; the
// tournament may have ended meanwhile, and then there is nothing left to end.
bool TourneyController::confirmEnd()
{
    const int serial = tournamentSerial;
    // Space keeps pausing the clock, so the keyboard's answer here is Cancel.
    const int answer = platform::runConfirmPanel(QStringLiteral("End Tournament"),
                                                 QStringLiteral("Are you sure you want to end the current tournament?"),
                                                 QStringLiteral("Yes"), QStringLiteral("Cancel"));
    if (!m_engine.tourneyInSession() || serial != tournamentSerial)
        return false;
    endAlertResult = answer;
    return answer == 1;
}

bool TourneyController::mayReplaceLevels() const
{
    if (!m_engine.tourneyInSession())
        return true;
    return platform::runConfirmPanel(
               QStringLiteral("Replace the levels of the running tournament?"),
               QStringLiteral("The clock goes on at the same level and time, with the blinds of the new levels."),
               QStringLiteral("Replace"), QStringLiteral("Cancel")) == 1;
}

bool TourneyController::mayQuit() const
{
    if (!m_engine.tourneyInSession())
        return true;
    return platform::runConfirmPanel(QStringLiteral("A Tournament Is Running"),
                                     QStringLiteral("Quitting now stops the clock. The tournament is kept, and Varnello offers "
                                                    "to resume it at the next start. Quit anyway?"),
                                     QStringLiteral("Quit"), QStringLiteral("Cancel")) == 1;
}

// The end of a tournament, confirmed or run out: the controls come back, the fields keep the last values.
void TourneyController::tournamentFinished()
{
    endAlertResult = 1;
    setBeginTitles(QStringLiteral("Begin Tournament"));
    setTournamentControls(false);
    populatePresetsMenu();
}

void TourneyController::pauseResumeTournament()
{
    m_engine.pauseResumeTournament();
}

void TourneyController::playPauseClick()
{
    if (m_engine.tourneyInSession())
        pauseResumeTournament();
    else
        beginTournament(EndMode::Confirm);
}

void TourneyController::updateCountDown()
{
    m_engine.updateCountDown();
}

void TourneyController::skipRoundClick()
{
    const RoundData now = m_engine.snapshot();
    const LevelDataContainer* played = m_engine.levels();
    const bool lastLevel =
        now.phase == RoundData::Phase::Level && played && now.currentRound + 1 >= played->numberOfLevels();
    // Past the last level there is only the end: one stray key must not get there.
    if (lastLevel && !confirmEnd())
        return;
    m_engine.skipRoundClick();
}

void TourneyController::previousRoundClick()
{
    m_engine.previousRoundClick();
}

void TourneyController::knockoutPlayer()
{
    m_engine.knockoutPlayer();
}

void TourneyController::undoKnockout()
{
    m_engine.undoKnockout();
}

void TourneyController::addEntry()
{
    m_engine.addEntry();
}

void TourneyController::addTime(std::chrono::seconds delta)
{
    m_engine.addTime(delta);
}

void TourneyController::playersEdited()
{
    if (!m_engine.tourneyInSession())
        return;
    const RoundData now = m_engine.snapshot();
    QLineEdit* field = setupControl.page().ui()->numberOfPlayers;
    const int typed = platform::leadingInt(field->text());
    const int knockedOut = std::max(0, now.playersTotal - now.playersRemaining);
    if (typed > 0 && typed != now.playersTotal) {
        // Fewer players than were knocked out cannot have started: one is left at least.
        const int total = std::max(typed, knockedOut + 1);
        m_engine.setPlayers(total - knockedOut, total);
    }
    field->setText(QString::number(m_engine.snapshot().playersTotal));
}

// ---- Money ----

void TourneyController::connectMoney()
{
    Ui::ClockPage* clock = clockPage.ui();
    Ui::MainWindow* main = mainWindow.ui();
    // One click counts; the button's arrow offers the undo, the same command as in the menu.
    connect(clock->rebuyButton, &QToolButton::clicked, this, [this] { addRebuy(); });
    connect(clock->addOnButton, &QToolButton::clicked, this, [this] { addAddOn(); });
    for (QToolButton* button : {clock->rebuyButton, clock->addOnButton}) {
        auto* menu = new QMenu(button);
        menu->addAction(button == clock->rebuyButton ? main->actionUndoRebuy : main->actionUndoAddOn);
        button->setMenu(menu);
    }
    connect(main->actionAddRebuy, &QAction::triggered, this, [this] { addRebuy(); });
    connect(main->actionUndoRebuy, &QAction::triggered, this, [this] { undoRebuy(); });
    connect(main->actionAddAddOn, &QAction::triggered, this, [this] { addAddOn(); });
    connect(main->actionUndoAddOn, &QAction::triggered, this, [this] { undoAddOn(); });
    // Money settings changed on the setup tab or in the preferences reach the running tournament.
    connect(&setupControl.moneySetup(), &MoneySetup::moneyChanged, this, [this] {
        m_engine.setTournamentMoney(setupControl.getTournamentMoney());
        showMoneyControls(m_engine.snapshot());
    });
    connect(&setupControl.preferences(), &PreferencesController::settingsChanged, this, [this] {
        m_engine.setCurrency(setupControl.preferences().currency());
        m_engine.setTournamentMoney(setupControl.getTournamentMoney());
    });
}

void TourneyController::addRebuy()
{
    m_engine.addRebuy();
}

void TourneyController::undoRebuy()
{
    m_engine.undoRebuy();
}

void TourneyController::addAddOn()
{
    m_engine.addAddOn();
}

void TourneyController::undoAddOn()
{
    m_engine.undoAddOn();
}

// A command is offered only when it can act: rebuys in their period, the add-on at its break.
void TourneyController::showMoneyControls(const RoundData& data)
{
    Ui::ClockPage* clock = clockPage.ui();
    Ui::MainWindow* main = mainWindow.ui();
    const bool inSession = data.inSession();
    main->actionAddRebuy->setEnabled(inSession && data.rebuyOpen);
    main->actionUndoRebuy->setEnabled(inSession && data.rebuys > 0);
    main->actionAddAddOn->setEnabled(inSession && data.addOnOpen);
    main->actionUndoAddOn->setEnabled(inSession && data.addOns > 0);
    // The button stays usable while its undo is, so the arrow can reach it. A tournament without
    // rebuys or add-ons keeps the room's controls to those it needs.
    const TournamentMoney money = setupControl.getTournamentMoney();
    clock->rebuyButton->setEnabled(inSession && (data.rebuyOpen || data.rebuys > 0));
    clock->rebuyButton->setVisible(money.rebuysAllowed || data.rebuys > 0);
    clock->addOnButton->setEnabled(inSession && (data.addOnOpen || data.addOns > 0));
    clock->addOnButton->setVisible(money.addOnAllowed || data.addOns > 0);
    // The setup tab's summary shows what the clock shows while the tournament runs.
    setupControl.moneySetup().setRunningCounts(
        inSession ? std::optional<MoneyCounts>(MoneyCounts{data.playersTotal, data.rebuys, data.addOns})
                  : std::nullopt);
}

// The pause button, the skip and previous buttons and the screen saver follow the clock.
void TourneyController::showRunning(bool running)
{
    Ui::ClockPage* clock = clockPage.ui();
    if (running) {
        clock->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("pause")));
        clock->pauseTourneyButton->setToolTip(tr("Pause the clock (Space)"));
        // The room must see the clock: no screen saver or display sleep while it runs.
        platform::ScreenInhibitor::inhibit(tr("A tournament clock is running"));
    } else {
        clock->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("play")));
        clock->pauseTourneyButton->setToolTip(tr("Resume the clock (Space)"));
        platform::ScreenInhibitor::release();
    }
}

// Every control that cannot act now is disabled, so the page says what can be done.
void TourneyController::updateControls(const RoundData& data)
{
    Ui::ClockPage* clock = clockPage.ui();
    const bool session = data.inSession();
    clock->skipRound->setEnabled(session && data.running);
    clock->prevRound->setEnabled(session && data.running);
    clock->knockoutButton->setEnabled(session && data.playersRemaining > 1);
    clock->undoKnockoutButton->setEnabled(session && data.playersRemaining < data.playersTotal);
    clock->addEntryButton->setEnabled(session);
    clock->plusMinuteButton->setEnabled(session);
    clock->minusMinuteButton->setEnabled(session);
    if (!session)
        clock->pauseTourneyButton->setToolTip(tr("Begin the tournament"));
    // The players field shows who is in the tournament: late entries count, a value being typed stays.
    QLineEdit* players = setupControl.page().ui()->numberOfPlayers;
    if (session && !players->hasFocus() && platform::leadingInt(players->text()) != data.playersTotal)
        players->setText(QString::number(data.playersTotal));
}

// A level edited during the tournament shows at once, paused or not, on every display.
void TourneyController::structureEdited()
{
    if (!m_engine.tourneyInSession())
        return;
    const RoundData data = m_engine.snapshot();
    showRoundData(data);
    for (DisplayController* display : std::as_const(m_displays)) {
        display->updateDisplayWithDictionary(currentData);
        display->showUrgency(urgency(m_shown));
    }
}

void TourneyController::showRoundData(const RoundData& data)
{
    const bool wasRunning = m_shown.running;
    const bool wasBegun = m_shown.phase != RoundData::Phase::NotBegun;
    const bool wasOver = m_shown.phase == RoundData::Phase::Over;
    m_shown = data;
    if (data.running != wasRunning || !wasBegun || wasOver != (data.phase == RoundData::Phase::Over))
        showRunning(data.running);
    mainWindow.ui()->actionSetTimeLeft->setEnabled(data.inSession());
    updateControls(data);
    showMoneyControls(data);
    populateCurrentRoundData();
    updateDisplays();
}

// ---- Round data ----

void TourneyController::populateCurrentRoundData()
{
    currentData = m_shown.toDictionary();
}

void TourneyController::updateDisplays()
{
    if (currentData.isEmpty())
        return;
    const auto text = [this](const QString& key) {
        const PlistValue* value = currentData.find(key);
        return value ? value->toString() : QString();
    };
    Ui::ClockPage* clock = clockPage.ui();
    showValue(clock->tabAverageStack, text(StackKey));
    showValue(clock->tabCurBlindsLevel, text(BlindsKey));
    showValue(clock->tabPlayersRemaining, text(PlayersKey));
    showValue(clock->tabTimeTextField, text(LevelTimeKey));
    showValue(clock->tabRoundInfo, text(LevelKey));
    showValue(clock->tabNextBlinds, text(NextLevelsKey));
    const PlistValue* ante = currentData.find(AnteKey);
    showValue(clock->tabAnteLevel, QString::number(ante ? ante->toInt64() : 0));
    showValue(clock->tabNextBreak, text(BreakKey));
    clock->moneyPanel->showRoundData(currentData);
    setLook(clock->tabRoundInfo, "onBreak", m_shown.onBreak());
    clockPage.showUrgency(urgency(m_shown));
    emit roundDataUpdated(currentData);
}

// ---- Display windows ----

DisplayController* TourneyController::spawnDisplay()
{
    auto* display = new DisplayController(this, this);
    connect(display, &DisplayController::displayClosed, this, [this](DisplayController* closed) {
        removeDisplay(closed);
        closed->deleteLater();
    });
    // Every display window is one more subscriber to the engine's round data.
    connect(&m_engine, &TournamentClock::roundDataChanged, display,
            [display](const RoundData& data) {
                display->updateDisplayWithDictionary(data.toDictionary());
                display->showUrgency(urgency(data));
            });
    // The director's commands work from the room's screen too, windowed or full screen (the contents move).
    new MenuShortcuts(*display->ui()->displayContent, *mainWindow.ui()->menuBar, display);
    display->setDisplayTitle(displayTitle());
    display->updateDisplayWithDictionary(currentData.isEmpty() ? previewRoundData() : currentData);
    display->showUrgency(urgency(m_shown));
    placeDisplay(*display);
    display->bringToFront();
    m_displays.append(display);
    return display;
}

void TourneyController::placeDisplay(DisplayController& display) const
{
    MyPanel* window = display.displayWindow();
    Ui::MainWindow* main = mainWindow.ui();
    // The places are for the whole window, its frame included; before it is first shown the window system
    // may not know the frame yet, so room for a title bar is kept.
    window->winId();
    const QMargins margins = window->windowHandle()->frameMargins();
    const QSize frameExtra =
        margins.isNull() ? QSize(8, 32) : QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect frame = placeNewWindow(window->size() + frameExtra, window->minimumSize() + frameExtra, mainWindow,
                                       {main->menuBar, main->tabView->tabBar(), clockPage.ui()->controlBar,
                                        setupControl.page().ui()->beginFromSetupButton});
    window->resize(frame.size() - frameExtra);
    window->move(frame.topLeft());
    // Over the full-screen clock it must be stacked above it, as the main window's own panels are.
    if (m_isFullScreen && fullscreen::screenOf(mainWindow) == screenForNewWindow(mainWindow)) {
        window->winId();
        window->windowHandle()->setTransientParent(mainWindow.windowHandle());
    }
}

// Before a tournament: the structure's first level with the players and stack entered so far.
PlistDict TourneyController::previewRoundData() const
{
    using namespace std::chrono;
    const LevelDataContainer& structure = setupControl.getMyLevels();
    const EnteredPlayers entered = enteredPlayers();
    const int count = structure.numberOfLevels();
    const auto length = [&structure](int index) { return minutes(std::max(0, structure.getTimeAt(index))); };
    RoundData preview;
    preview.phase = RoundData::Phase::Level;
    preview.hasLevel = count > 0;
    if (count > 0) {
        preview.elementLength = length(0);
        preview.timeLeft = preview.elementLength;
        preview.smallBlind = structure.getSmallBlindAt(0);
        preview.bigBlind = structure.getBigBlindAt(0);
        preview.ante = structure.getAnteAt(0);
        milliseconds toBreak{0};
        for (int i = 0; i < count; ++i) {
            toBreak += length(i);
            // A break after the last level is never played.
            if (structure.getBreakAt(i) != 0 && i + 1 < count) {
                preview.nextBreak = toBreak;
                break;
            }
        }
    }
    preview.hasNextLevel = count > 1;
    if (count > 1) {
        preview.nextSmallBlind = structure.getSmallBlindAt(1);
        preview.nextBigBlind = structure.getBigBlindAt(1);
        preview.nextAnte = structure.getAnteAt(1);
    }
    preview.playersRemaining = entered.players;
    preview.playersTotal = entered.players;
    preview.startingStack = entered.startingStack;
    preview.averageStack = entered.players > 0 ? entered.startingStack : 0;
    return preview.toDictionary();
}

void TourneyController::refreshDisplayPreview()
{
    if (!currentData.isEmpty() || m_displays.isEmpty())
        return;
    const PlistDict preview = previewRoundData();
    for (DisplayController* display : std::as_const(m_displays)) {
        display->setDisplayTitle(displayTitle());
        display->updateDisplayWithDictionary(preview);
    }
}

void TourneyController::removeDisplay(DisplayController* display)
{
    m_displays.removeOne(display);
    disconnect(&m_engine, nullptr, display, nullptr);
}

QString TourneyController::displayTitle() const
{
    const QString name = levels ? levels->getName() : setupControl.getMyLevels().getName();
    return name.isEmpty() ? QStringLiteral("Varnello") : QStringLiteral("Varnello \u2014 %1").arg(name);
}

// ---- The main window ----

void TourneyController::populatePresetsMenu()
{
    QMenu* presetsMenu = mainWindow.ui()->presetsMenu;
    while (!presetsMenu->actions().isEmpty()) {
        QAction* action = presetsMenu->actions().first();
        presetsMenu->removeAction(action);
        if (action->parent() == presetsMenu)
            delete action;
    }

    struct Entry {
        QString title;
        void (SetupController::*command)();
        QKeySequence shortcut;
    };
    const auto ctrl = [](QKeyCombination key) { return QKeySequence(key); };
    const QList<Entry> entries = {
        {tr("New Preset"), &SetupController::addNewPreset, ctrl(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {tr("Save Preset"), &SetupController::savePreset, ctrl(Qt::CTRL | Qt::Key_S)},
        {tr("Save Preset As"), &SetupController::savePresetAs, ctrl(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {tr("Rename Preset"), &SetupController::renamePreset, ctrl(Qt::CTRL | Qt::Key_R)},
        {tr("Delete Preset"), &SetupController::deletePreset, ctrl(Qt::CTRL | Qt::Key_D)},
        {QString(), nullptr, {}},
        {tr("Import Preset"), &SetupController::importPreset, ctrl(Qt::CTRL | Qt::Key_I)},
        {tr("Export Preset"), &SetupController::exportPreset, ctrl(Qt::CTRL | Qt::Key_E)},
    };
    for (const Entry& entry : entries) {
        if (!entry.command) {
            presetsMenu->addSeparator();
            continue;
        }
        QAction* action = presetsMenu->addAction(entry.title);
        action->setShortcut(entry.shortcut);
        // The editor itself is captured, not this: gcc 12's sanitizers misread this beside the member pointer.
        connect(action, &QAction::triggered, &setupControl,
                [setup = &setupControl, command = entry.command] { (setup->*command)(); });
    }
}

// During a tournament the preset commands must not change the structure being played.
void TourneyController::takePresetsMenuActions()
{
    for (QAction* action : mainWindow.ui()->presetsMenu->actions()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        action->setEnabled(false);
    }
}

void TourneyController::showDisplay()
{
    mainWindow.ui()->tabView->setCurrentIndex(1);
}

void TourneyController::showEditor()
{
    mainWindow.ui()->tabView->setCurrentIndex(0);
}

void TourneyController::loadPane(int tag)
{
    if (tag == 0 || tourneyInSession())
        mainWindow.ui()->tabView->setCurrentIndex(tag);
}

// ---- Scaling and full screen ----

// Always from the start-up sizes, so any sequence of resizes back to the start-up height restores them exactly.
QSize TourneyController::windowWillResize(QWidget* /*window*/, const QSize& proposedSize)
{
    if (baseHeight <= 0)
        return proposedSize;
    const double factor = double(proposedSize.height()) / baseHeight;
    for (auto it = fontSizes.cbegin(); it != fontSizes.cend(); ++it) {
        QLabel* field = fontPointers.value(it.key());
        if (field && it.value() * factor > 0)
            field->setFont(multiplyFont(field->font(), factor, it.value()));
    }
    for (auto it = m_captionSizes.cbegin(); it != m_captionSizes.cend(); ++it)
        if (it.value() * factor > 0)
            it.key()->setFont(multiplyFont(it.key()->font(), factor, it.value()));
    return proposedSize;
}

QFont TourneyController::multiplyFont(const QFont& font, double factor, double baseSize)
{
    QFont scaled = font;
    scaled.setPointSizeF(factor * baseSize);
    return scaled;
}

void TourneyController::windowResized(QWidget* window, const QSize& size)
{
    // Full screen included: the clock's fonts follow the screen's height.
    if (window == &mainWindow)
        windowWillResize(window, size);
}

MyWindow* TourneyController::fullScreenWindow() const
{
    return m_isFullScreen ? &mainWindow : nullptr;
}

void TourneyController::gofull(bool fromControl)
{
    if (m_isFullScreen)
        leaveFullScreen();
    else if (fromControl)
        enterFullScreen();
}

void TourneyController::enterFullScreen()
{
    oldRect = mainWindow.geometry();
    m_isFullScreen = 1;
    // Full screen is for the room: it shows the clock, and leaving goes back to the page the user was on.
    m_tabBeforeFullScreen = mainWindow.ui()->tabView->currentIndex();
    showDisplay();
    m_fullScreen.enter();
    m_chromeHider->start();
    updateFullScreenControls();
}

void TourneyController::leaveFullScreen()
{
    m_isFullScreen = 0;
    m_chromeHider->stop();
    m_fullScreen.leave();
    windowWillResize(&mainWindow, oldRect.size());
    if (mainWindow.ui()->tabView->currentIndex() == 1)
        mainWindow.ui()->tabView->setCurrentIndex(m_tabBeforeFullScreen);
    // Display windows opened over the full-screen clock no longer need to stay above the main window.
    for (DisplayController* display : std::as_const(m_displays))
        if (QWindow* handle = display->displayWindow()->windowHandle();
            handle && handle->transientParent() == mainWindow.windowHandle())
            handle->setTransientParent(nullptr);
    updateFullScreenControls();
}

void TourneyController::updateFullScreenControls()
{
    const QString title = m_isFullScreen ? tr("Leave Full Screen") : tr("Full Screen");
    clockPage.ui()->fullScreenButton->setText(title);
    mainWindow.ui()->actionFullScreen->setText(title);
}

void TourneyController::syncClockMenuItems()
{
    Ui::ClockPage* clock = clockPage.ui();
    Ui::MainWindow* main = mainWindow.ui();
    main->actionNextLevel->setEnabled(clock->skipRound->isEnabled());
    main->actionPreviousLevel->setEnabled(clock->prevRound->isEnabled());
    main->actionKnockOut->setEnabled(clock->knockoutButton->isEnabled());
    main->actionUndoKnockout->setEnabled(clock->undoKnockoutButton->isEnabled());
    main->actionAddEntry->setEnabled(clock->addEntryButton->isEnabled());
    main->actionAddMinute->setEnabled(clock->plusMinuteButton->isEnabled());
    main->actionTakeMinute->setEnabled(clock->minusMinuteButton->isEnabled());
}

bool TourneyController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        syncClockMenuItems();
    return QObject::eventFilter(watched, event);
}

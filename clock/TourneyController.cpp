#include "TourneyController.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

#include "Alerts.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "FullScreenWindow.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "Resources.h"
#include "ScreenInhibitor.h"
#include "SegmentedControl.h"
#include "Settings.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Sound.h"
#include "TournamentClock.h"
#include "ui_ClockPage.h"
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

} // namespace

TourneyController::TourneyController(MainWindow& mainWindow, ClockPage& clockPage, SetupController& setupControl,
                                     TournamentClock& engine, QObject* parent)
    : QObject(parent)
    , mainWindow(mainWindow)
    , clockPage(clockPage)
    , setupControl(setupControl)
    , m_engine(engine)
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
    if (m_fullScreenWindow) {
        m_fullScreenWindow->setDelegate(nullptr);
        m_fullScreenWindow->removeEventFilter(this);
        if (m_isFullScreen)
            mainWindow.setCentralWidget(m_fullScreenWindow->takeCentralWidget());
        delete m_fullScreenWindow.data();
    }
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
    connect(clock->pauseTourneyButton, &QPushButton::clicked, this, [this] { pauseResumeTournament(); });
    connect(main->actionPauseResume, &QAction::triggered, this, [this] { pauseResumeTournament(); });
    connect(clock->skipRound, &QPushButton::clicked, this, [this] { skipRoundClick(); });
    connect(clock->prevRound, &QPushButton::clicked, this, [this] { previousRoundClick(); });
    connect(clock->knockoutButton, &QPushButton::clicked, this, [this] { knockoutPlayer(); });
    connect(main->actionNextLevel, &QAction::triggered, this, [this] { skipRoundClick(); });
    connect(main->actionPreviousLevel, &QAction::triggered, this, [this] { previousRoundClick(); });
    connect(main->actionKnockOut, &QAction::triggered, this, [this] { knockoutPlayer(); });
    // The menu items are usable exactly when their buttons are.
    for (QPushButton* button : {clock->skipRound, clock->prevRound, clock->knockoutButton, clock->spawnButton})
        button->installEventFilter(this);
    connect(clock->showDisplayButton, &QPushButton::clicked, this, [this] { showDisplay(); });
    connect(clock->spawnButton, &QPushButton::clicked, this, [this] { spawnDisplay(); });
    connect(main->actionNewDisplayWindow, &QAction::triggered, this, [this] { spawnDisplay(); });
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
    syncClockMenuItems();

    clock->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("play")));
    // Before the first tournament the controls stand as after one has ended.
    setTournamentControls(false);
    clock->skipRound->setEnabled(false);
    clock->prevRound->setEnabled(false);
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
    clock->spawnButton->setEnabled(running);
    clock->knockoutButton->setEnabled(running);
    setup->initialStack->setEnabled(!running);
    setup->PresetLevelSelector->setEnabled(!running);
    setup->levelsSave->setEnabled(!running);
}

bool TourneyController::tourneyInSession() const
{
    return m_engine.tourneyInSession();
}

void TourneyController::beginTournament(EndMode mode)
{
    levels = &setupControl.getMyLevels();

    if (!m_engine.tourneyInSession()) {
        if (levels->numberOfLevels() == 0) {
            platform::runAlertPanel(QStringLiteral("Not Enough Levels"),
                                    QStringLiteral("You must have at least one level to begin the tournament"),
                                    QStringLiteral("OK"));
            return;
        }
        const EnteredPlayers entered = enteredPlayers();
        setBeginTitles(QStringLiteral("End Tournament"));
        ++tournamentSerial;
        // The title names the structure being played, which is fetched only here.
        const QString title = displayTitle();
        for (DisplayController* display : std::as_const(m_displays))
            display->setDisplayTitle(title);
        setTournamentControls(true);
        m_engine.beginTournament(*levels, entered.players, entered.startingStack);
        takePresetsMenuActions();
        mainWindow.ui()->tabView->setCurrentIndex(1);
        return;
    }

    if (mode == EndMode::Confirm) {
        const int serial = tournamentSerial;
        const int answer = platform::runAlertPanel(
            QStringLiteral("End Tournament"), QStringLiteral("Are you sure you want to end the current tournament?"),
            QStringLiteral("Yes"), QStringLiteral("Cancel"));
        // The clock keeps time while the question is open; the tournament may have ended meanwhile.
        if (!m_engine.tourneyInSession() || serial != tournamentSerial)
            return;
        endAlertResult = answer;
    } else {
        endAlertResult = 1;
    }
    if (endAlertResult != 1)
        return;
    m_engine.endTournament();
}

// The end of a tournament, confirmed or run out: the controls come back, the fields keep the last values.
void TourneyController::tournamentFinished()
{
    endAlertResult = 1;
    setLook(clockPage.ui()->tabTimeTextField, "paused", false);
    setBeginTitles(QStringLiteral("Begin Tournament"));
    setTournamentControls(false);
    populatePresetsMenu();
}

void TourneyController::pauseResumeTournament()
{
    m_engine.pauseResumeTournament();
}

void TourneyController::updateCountDown()
{
    m_engine.updateCountDown();
}

void TourneyController::skipRoundClick()
{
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
    clock->skipRound->setEnabled(running);
    clock->prevRound->setEnabled(running);
    setLook(clock->tabTimeTextField, "paused", !running && m_engine.tourneyInSession());
}

void TourneyController::showRoundData(const RoundData& data)
{
    const bool wasRunning = m_shown.running;
    const bool wasBegun = m_shown.phase != RoundData::Phase::NotBegun;
    m_shown = data;
    if (data.running != wasRunning || !wasBegun)
        showRunning(data.running);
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
    setLook(clock->tabRoundInfo, "onBreak", m_shown.onBreak());
    setLook(clock->tabTimeTextField, "onBreak", m_shown.onBreak());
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
            [display](const RoundData& data) { display->updateDisplayWithDictionary(data.toDictionary()); });
    display->setDisplayTitle(displayTitle());
    display->updateDisplayWithDictionary(currentData);
    display->bringToFront();
    m_displays.append(display);
    return display;
}

void TourneyController::removeDisplay(DisplayController* display)
{
    m_displays.removeOne(display);
    disconnect(&m_engine, nullptr, display, nullptr);
}

QString TourneyController::displayTitle() const
{
    const QString name = levels ? levels->getName() : QString();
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
        connect(action, &QAction::triggered, &setupControl,
                [this, command = entry.command] { (setupControl.*command)(); });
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
    // Only the window that holds the clock right now sizes its fonts.
    const QWidget* holder = m_isFullScreen ? static_cast<QWidget*>(m_fullScreenWindow.data()) : &mainWindow;
    if (window == holder)
        windowWillResize(window, size);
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
    const QRect screenRect = fullscreen::takeScreen(oldRect);
    MyWindow* window = fullscreen::openWindow(mainWindow.windowTitle(), this, screenRect, mainWindow.takeCentralWidget());
    window->installEventFilter(this);
    // The menu bar stays behind with the main window; its commands keep their shortcuts here.
    Ui::MainWindow* main = mainWindow.ui();
    window->addActions(main->tournamentMenu->actions());
    window->addActions(main->viewMenu->actions());
    window->addActions(main->fileMenu->actions());
    m_fullScreenWindow = window;
    mainWindow.hide();
    // The clock fills the screen: its fonts follow the screen's height.
    windowWillResize(window, screenRect.size());
    updateFullScreenControls();
}

void TourneyController::leaveFullScreen()
{
    MyWindow* window = m_fullScreenWindow;
    m_isFullScreen = 0;
    m_fullScreenWindow = nullptr;
    if (window) {
        window->removeEventFilter(this);
        mainWindow.setCentralWidget(window->takeCentralWidget());
    }
    mainWindow.setGeometry(oldRect);
    mainWindow.show();
    mainWindow.raise();
    mainWindow.activateWindow();
    windowWillResize(&mainWindow, oldRect.size());
    fullscreen::closeWindow(window);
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
    main->actionNewDisplayWindow->setEnabled(clock->spawnButton->isEnabled());
}

bool TourneyController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        syncClockMenuItems();
    // Closing the full-screen window by other means gives the content back instead of destroying it.
    if (event->type() == QEvent::Close && m_isFullScreen && watched == m_fullScreenWindow) {
        event->ignore();
        leaveFullScreen();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

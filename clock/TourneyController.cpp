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
#include <QTimer>

#include <algorithm>

#include "Alerts.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "FullScreenWindow.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "RepeatingTimer.h"
#include "Resources.h"
#include "ScreenInhibitor.h"
#include "SegmentedControl.h"
#include "Settings.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Sound.h"
#include "ui_ClockPage.h"
#include "ui_MainWindow.h"
#include "ui_SetupPage.h"

using platform::PlistDict;
using platform::PlistValue;

namespace {
constexpr int TickIntervalMs = 100;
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

// Minutes are never padded, seconds always two digits: 5:07, 14:35, 0:00.
QString minutesAndSeconds(int minutes, int seconds)
{
    return seconds <= 9 ? QStringLiteral("%1:0%2").arg(QString::number(minutes), QString::number(seconds))
                        : QStringLiteral("%1:%2").arg(QString::number(minutes), QString::number(seconds));
}

QString blindsText(const LevelDataContainer& levels, int index)
{
    return QStringLiteral("%1/%2").arg(QString::number(levels.getSmallBlindAt(index)),
                                       QString::number(levels.getBigBlindAt(index)));
}

// A negative duration or break length would never run out; it counts as none.
int wholeMinutes(int value)
{
    return std::max(0, value);
}
} // namespace

TourneyController::TourneyController(MainWindow& mainWindow, ClockPage& clockPage, SetupController& setupControl,
                                     QObject* parent)
    : QObject(parent)
    , mainWindow(mainWindow)
    , clockPage(clockPage)
    , setupControl(setupControl)
{
    connectControls();
}

TourneyController::~TourneyController()
{
    // Quitting closes the display windows at once.
    for (DisplayController* display : findChildren<DisplayController*>(Qt::FindDirectChildrenOnly))
        display->closeDisplay();
    stopTicking();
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
    connect(this, &TourneyController::roundDataUpdated, this, [this](const PlistDict& roundData) {
        for (DisplayController* display : std::as_const(m_displays))
            display->updateDisplayWithDictionary(roundData);
    });
    connect(clock->fullScreenButton, &QPushButton::clicked, this, [this] { gofull(true); });
    connect(main->actionFullScreen, &QAction::triggered, this, [this] { gofull(true); });
    connect(main->actionShowEditor, &QAction::triggered, this, [this] { showEditor(); });
    connect(main->actionShowClock, &QAction::triggered, this, [this] { showDisplay(); });
}

void TourneyController::awakeFromNib()
{
    onBreak = 0;
    timerActive = 0;
    tourneyBegun = 0;
    m_isFullScreen = 0;
    currentRound = 1;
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

// ---- The engine ----

bool TourneyController::validLevel(int index) const
{
    return levels && index >= 0 && index < levels->numberOfLevels();
}

void TourneyController::startTicking()
{
    stopTicking();
    timer = platform::startRepeatingTimer(this, TickIntervalMs, [this] { updateCountDown(); });
}

void TourneyController::stopTicking()
{
    platform::stopRepeatingTimer(timer);
}

void TourneyController::timerStop()
{
    stopTicking();
    timerActive = 0;
    platform::ScreenInhibitor::release();
}

void TourneyController::playSound(const QString& soundKey, const QString& volumeKey) const
{
    const PlistDict& settingsDict = setupControl.getSettings();
    if (settingInt(settingsDict, settings::PlaySounds, 0) == 0)
        return;
    const PlistValue* path = settingsDict.find(soundKey);
    if (!path)
        return;
    platform::playSound(path->toString(), settingInt(settingsDict, volumeKey, FullVolume));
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

void TourneyController::beginTournament(EndMode mode)
{
    if (tourneyBegun == 0 && !setupControl.tournamentFieldsUsable())
        return;
    centiSeconds = 0;
    levels = &setupControl.getMyLevels();

    if (tourneyBegun == 0) {
        if (levels->numberOfLevels() == 0) {
            platform::runAlertPanel(QStringLiteral("Not Enough Levels"),
                                    QStringLiteral("You must have at least one level to begin the tournament"),
                                    QStringLiteral("OK"));
            return;
        }
        setBeginTitles(QStringLiteral("End Tournament"));
        playersRemaining = platform::leadingInt(setupControl.page().ui()->numberOfPlayers->text());
        currentRound = 0;
        // A tournament ended during a break must not begin the next one as a break.
        onBreak = 0;
        playSound(settings::RoundSound, settings::RoundVolume);
        clockPage.ui()->showDisplayButton->setEnabled(true);
        setTimeDataForCurrentRound();
        tourneyBegun = 1;
        ++tournamentSerial;
        // The title names the structure being played, which is fetched only here.
        const QString title = displayTitle();
        for (DisplayController* display : std::as_const(m_displays))
            display->setDisplayTitle(title);
        pauseResumeTournament();
        populateCurrentRoundData();
        updateDisplays();
        clockPage.ui()->skipRound->setEnabled(true);
        setTournamentControls(true);
        takePresetsMenuActions();
        mainWindow.ui()->tabView->setCurrentIndex(1);
        return;
    }

    if (mode == EndMode::Confirm) {
        const int serial = tournamentSerial;
        const int answer = platform::runAlertPanel(
            QStringLiteral("End Tournament"), QStringLiteral("Are you sure you want to end the current tournament?"),
            QStringLiteral("Yes"), QStringLiteral("Cancel"));
        // The clock keeps ticking while the question is open; the tournament may have ended meanwhile.
        if (tourneyBegun == 0 || serial != tournamentSerial)
            return;
        endAlertResult = answer;
    } else {
        endAlertResult = 1;
    }
    if (endAlertResult != 1)
        return;
    endTournament();
}

void TourneyController::endTournament()
{
    timerStop();
    tourneyBegun = 0;
    setLook(clockPage.ui()->tabTimeTextField, "paused", false);
    setBeginTitles(QStringLiteral("Begin Tournament"));
    setTournamentControls(false);
    populatePresetsMenu();
}

void TourneyController::pauseResumeTournament()
{
    if (tourneyBegun == 0)
        return;
    Ui::ClockPage* clock = clockPage.ui();
    if (timerActive == 1) {
        clock->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("play")));
        clock->pauseTourneyButton->setToolTip(tr("Resume the clock (Space)"));
        clock->skipRound->setEnabled(false);
        clock->prevRound->setEnabled(false);
        stopTicking();
        timerActive = 0;
        platform::ScreenInhibitor::release();
        setLook(clock->tabTimeTextField, "paused", true);
    } else {
        clock->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("pause")));
        clock->pauseTourneyButton->setToolTip(tr("Pause the clock (Space)"));
        clock->skipRound->setEnabled(true);
        clock->prevRound->setEnabled(true);
        startTicking();
        timerActive = 1;
        // The room must see the clock: no screen saver or display sleep while it runs.
        platform::ScreenInhibitor::inhibit(tr("A tournament clock is running"));
        setLook(clock->tabTimeTextField, "paused", false);
    }
}

void TourneyController::setTimeDataForCurrentRound()
{
    minutes = validLevel(currentRound) ? wholeMinutes(levels->getTimeAt(currentRound)) : 0;
    seconds = 0;
    nextBreakMin = 0;
    nextBreakSec = 1;
    for (int i = currentRound; validLevel(i); ++i) {
        nextBreakMin += wholeMinutes(levels->getTimeAt(i));
        if (levels->getBreakAt(i) != 0)
            break;
    }
}

void TourneyController::updateCountDown()
{
    if (++centiSeconds <= 9)
        return;
    centiSeconds = 0;
    if (tourneyBegun == 0 || !levels)
        return;

    if (seconds == 0) {
        if (minutes > 0) {
            --minutes;
            seconds = 60;
        } else {
            const int n = levels->numberOfLevels();
            // The structure may have lost levels during the tournament: the last existing one is the last.
            if (n == 0 || currentRound + 1 >= n) {
                beginTournament(EndMode::Immediately);
                return;
            }
            if (currentRound < 0) {
                // After a previous command: the first level again, one second short, as a level.
                currentRound = 0;
                setTimeDataForCurrentRound();
                if (minutes > 0) {
                    seconds = 60;
                    --minutes;
                } else {
                    seconds = 1;
                }
                onBreak = 0;
            } else if (levels->getBreakAt(currentRound) != 0 && onBreak == 0) {
                onBreak = 1;
                playSound(settings::BreakSound, settings::BreakVolume);
                minutes = wholeMinutes(settingInt(setupControl.getSettings(), settings::BreakLength, 0));
                seconds = 1;
                nextBreakMin = 0;
                nextBreakSec = 0;
            } else {
                onBreak = 0;
                playSound(settings::RoundSound, settings::RoundVolume);
                ++currentRound;
                setTimeDataForCurrentRound();
                seconds = 1;
            }
        }
    }
    if (nextBreakSec == 0 && onBreak == 0) {
        --nextBreakMin;
        nextBreakSec = 60;
    }
    --seconds;
    if (onBreak == 0)
        --nextBreakSec;

    populateCurrentRoundData();
    updateDisplays();
}

void TourneyController::skipRoundClick()
{
    if (tourneyBegun == 0)
        return;
    minutes = 0;
    seconds = 0;
    // While paused the skip waits for the resume instead of starting the clock behind the user's back.
    if (timerActive)
        startTicking();
}

void TourneyController::previousRoundClick()
{
    if (tourneyBegun == 0 || currentRound == 0)
        return;
    currentRound -= 2;
    minutes = 0;
    seconds = 0;
    if (timerActive)
        startTicking();
}

// Nobody is knocked out below one player, nor a count that is already below one.
void TourneyController::knockoutPlayer()
{
    if (playersRemaining > 1)
        --playersRemaining;
}

// ---- Round data ----

void TourneyController::populateCurrentRoundData()
{
    if (!levels)
        return;
    const int n = levels->numberOfLevels();
    Ui::SetupPage* setup = setupControl.page().ui();
    const int players = platform::leadingInt(setup->numberOfPlayers->text());
    const int stack = platform::leadingInt(setup->initialStack->text());
    // No one left to share the chips: the average is shown as 0 instead of dividing by zero.
    const qint64 average = playersRemaining == 0 ? 0 : qint64(players) * stack / playersRemaining;
    // A level removed during the tournament is never read: the last existing level stands in for it.
    const int shown = n == 0 ? -1 : std::clamp(currentRound, 0, n - 1);

    currentData.clear();
    currentData.insert(PlayersKey,
                       QStringLiteral("%1/%2").arg(QString::number(playersRemaining), QString::number(players)));
    currentData.insert(BreakKey, minutesAndSeconds(nextBreakMin, nextBreakSec));
    currentData.insert(LevelTimeKey, minutesAndSeconds(minutes, seconds));
    currentData.insert(StackKey, QString::number(average));
    currentData.insert(LevelKey, onBreak == 1 ? QStringLiteral("Break Time Remaining")
                                              : QStringLiteral("Round %1 Time Remaining").arg(currentRound + 1));
    currentData.insert(AnteKey, shown >= 0 ? levels->getAnteAt(shown) : 0);
    currentData.insert(BlindsKey, shown >= 0 ? blindsText(*levels, shown) : QString());
    currentData.insert(NextLevelsKey,
                       currentRound >= 0 && currentRound + 1 < n ? blindsText(*levels, currentRound + 1) : QString());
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
    setLook(clock->tabRoundInfo, "onBreak", onBreak != 0);
    setLook(clock->tabTimeTextField, "onBreak", onBreak != 0);
    emit roundDataUpdated(currentData);
}

// ---- Display windows ----

DisplayController* TourneyController::spawnDisplay()
{
    auto* display = new DisplayController(this, this);
    connect(display, &DisplayController::displayClosed, this, [this](DisplayController* closed) {
        m_displays.removeOne(closed);
        closed->deleteLater();
    });
    display->setDisplayTitle(displayTitle());
    display->updateDisplayWithDictionary(currentData);
    display->bringToFront();
    m_displays.append(display);
    return display;
}

void TourneyController::removeDisplay(DisplayController* display)
{
    m_displays.removeOne(display);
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
    if (tag == 0 || tourneyBegun != 0)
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

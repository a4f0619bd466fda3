#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "ChromeHider.h"
#include "ClockFixture.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "FileDialogs.h"
#include "FitLabel.h"
#include "MainWindow.h"
#include "MyPanel.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"
#include "WindowOpeners.h"
#include "ui_ClockPage.h"
#include "ui_MainWindow.h"
#include "ui_SetupPage.h"

using platform::FileDialogScript;

namespace {
// Sends a key through the application, as the window system would: event filters see it first.
bool sendKey(QWidget* receiver, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(receiver, &release);
    return press.isAccepted();
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUpRecordsTheEightClockFonts();
    void resizeScalesFontsByHeight_data();
    void resizeScalesFontsByHeight();
    void pauseAndBreakShowWithoutLosingTheScale();
    void fullScreenTwiceWithTheControl();
    void escapeWhileWindowedDoesNothing();
    void escapeInFullScreenRestoresWindowAndFonts();
    void clockRunsInFullScreen();
    void leavingFullScreenReturnsToTheWindowsOwnFrame();
    void fullScreenShowsOnlyTheClockWhileIdle();
    void menuShortcutsWorkInFullScreen_data();
    void menuShortcutsWorkInFullScreen();
    void panelOpenedInFullScreenIsAboveIt_data();
    void panelOpenedInFullScreenIsAboveIt();
    void spaceWithAModifierPauses_data();
    void spaceWithAModifierPauses();
    void spaceBeforeATournamentIsHandedOn();
    void spacePausesAndResumesOverAFocusedButton();
    void spaceInATextFieldTypesASpace();
    void otherKeysAreConsumedAndModifiersKept();
    void presetsMenuEntries();
    void loadPane_data();
    void loadPane();
    void viewMenu();
    void runningClockFitsItsFields();

private:
    void showMainWindow();
    void compareFontsToFactor(double factor) const;

    std::unique_ptr<ClockFixture> f;
};

void TestMainWindow::init()
{
    f = std::make_unique<ClockFixture>();
    f->setPlayers(10, 1000);
    f->setLevels({{100, 200, 25, 0, 15}, {200, 400, 25, 1, 15}, {300, 600, 50, 0, 15}});
}

void TestMainWindow::cleanup()
{
    f.reset();
}

void TestMainWindow::showMainWindow()
{
    MainWindow& window = f->app().mainWindow();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestMainWindow::compareFontsToFactor(double factor) const
{
    const TourneyController& clock = f->clock();
    for (const QString& key : TourneyController::fontKeys()) {
        const double expected = clock.getFontSizes().value(key) * factor;
        QLabel* field = clock.getFontPointers().value(key);
        QTRY_VERIFY2(qAbs(field->font().pointSizeF() - expected) < 1e-6,
                     qPrintable(QStringLiteral("%1: %2 instead of %3")
                                    .arg(key, QString::number(field->font().pointSizeF()), QString::number(expected))));
    }
}

void TestMainWindow::startUpRecordsTheEightClockFonts()
{
    const TourneyController& clock = f->clock();
    Ui::ClockPage* ui = f->clockPage().ui();
    QCOMPARE(clock.getBaseHeight(), f->app().mainWindow().height());
    const QHash<QString, QLabel*> expected = {{"Ante", ui->tabAnteLevel},           {"Round", ui->tabRoundInfo},
                                              {"CurBlinds", ui->tabCurBlindsLevel}, {"Time", ui->tabTimeTextField},
                                              {"Players", ui->tabPlayersRemaining}, {"Stack", ui->tabAverageStack},
                                              {"NextBlinds", ui->tabNextBlinds},    {"NextBreak", ui->tabNextBreak}};
    QCOMPARE(clock.getFontPointers(), expected);
    QCOMPARE(clock.getFontSizes().size(), 8);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(clock.getFontSizes().value(it.key()), it.value()->font().pointSizeF());
    // The time left is the largest text on the clock.
    for (const QString& key : TourneyController::fontKeys())
        if (key != "Time")
            QVERIFY2(clock.getFontSizes().value(key) < clock.getFontSizes().value("Time"), qPrintable(key));
}

void TestMainWindow::resizeScalesFontsByHeight_data()
{
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("heightFactor");

    QTest::newRow("twice the height") << 1.0 << 2.0;
    QTest::newRow("one and a half") << 1.0 << 1.5;
    QTest::newRow("width only") << 1.4 << 1.0;
    QTest::newRow("both") << 1.3 << 1.25;
}

void TestMainWindow::resizeScalesFontsByHeight()
{
    QFETCH(double, widthFactor);
    QFETCH(double, heightFactor);
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    const QSize base = window.size();
    QCOMPARE(base.height(), f->clock().getBaseHeight());

    window.resize(qRound(base.width() * widthFactor), qRound(base.height() * heightFactor));
    QTRY_COMPARE(window.size(), QSize(qRound(base.width() * widthFactor), qRound(base.height() * heightFactor)));
    compareFontsToFactor(heightFactor);

    window.resize(base);
    QTRY_COMPARE(window.size(), base);
    compareFontsToFactor(1.0);
}

void TestMainWindow::pauseAndBreakShowWithoutLosingTheScale()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    window.resize(window.width(), 2 * window.height());
    compareFontsToFactor(2.0);
    QLabel* time = f->clockPage().ui()->tabTimeTextField;
    const auto colour = [time] { return time->palette().color(QPalette::WindowText); };

    f->setLevels({{100, 200, 25, 1, 15}, {200, 400, 25, 0, 15}});
    f->begin();
    const QColor running = colour();
    f->clock().pauseResumeTournament();
    QVERIFY(colour() != running);
    compareFontsToFactor(2.0);
    f->clock().pauseResumeTournament();
    QCOMPARE(colour(), running);

    f->clock().skipRoundClick();
    f->steps(1);
    QVERIFY(f->clock().isOnBreak());
    QVERIFY(colour() != running);
    compareFontsToFactor(2.0);
    f->clock().skipRoundClick();
    f->steps(1);
    QCOMPARE(colour(), running);
}

void TestMainWindow::fullScreenTwiceWithTheControl()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    QWidget* content = window.centralWidget();
    const QRect frame = window.geometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    for (int round = 0; round < 2; ++round) {
        f->clockPage().ui()->fullScreenButton->click();
        QVERIFY(f->clock().isFullScreen());
        // The main window itself takes the screen: its panels, menus and shortcuts stay its own.
        QCOMPARE(f->clock().fullScreenWindow(), &window);
        QVERIFY(window.isVisible());
        QVERIFY(window.isFullScreen());
        QCOMPARE(window.centralWidget(), content);
        QTRY_COMPARE(window.geometry(), screen);
        QCOMPARE(f->clockPage().ui()->fullScreenButton->text(), "Leave Full Screen");
        // On a screen the clock's fonts follow the screen's height.
        compareFontsToFactor(double(screen.height()) / f->clock().getBaseHeight());

        f->clockPage().ui()->fullScreenButton->click();
        QVERIFY(!f->clock().isFullScreen());
        QCOMPARE(window.centralWidget(), content);
        QVERIFY(window.isVisible());
        QTRY_COMPARE(window.geometry(), frame);
        QCOMPARE(f->clockPage().ui()->fullScreenButton->text(), "Full Screen");
        compareFontsToFactor(1.0);
        QVERIFY(!window.isFullScreen());
        QVERIFY(!f->clock().fullScreenWindow());
    }
}

void TestMainWindow::escapeWhileWindowedDoesNothing()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    const QRect frame = window.geometry();
    QVERIFY(sendKey(&window, Qt::Key_Escape));
    QVERIFY(!f->clock().isFullScreen());
    QVERIFY(!f->clock().fullScreenWindow());
    QCOMPARE(window.geometry(), frame);
}

void TestMainWindow::escapeInFullScreenRestoresWindowAndFonts()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    const QSize resized(1000, 900);
    window.resize(resized);
    QTRY_COMPARE(window.size(), resized);
    const QRect frame = window.geometry();
    const double oldFactor = 900.0 / f->clock().getBaseHeight();
    compareFontsToFactor(oldFactor);

    f->app().mainWindow().ui()->actionFullScreen->trigger();
    QVERIFY(f->clock().isFullScreen());
    MyWindow* full = f->clock().fullScreenWindow();
    QVERIFY(QTest::qWaitForWindowActive(full));
    QVERIFY(sendKey(full, Qt::Key_Escape));

    QVERIFY(!f->clock().isFullScreen());
    QTRY_COMPARE(window.geometry(), frame);
    QVERIFY(window.centralWidget());
    QVERIFY(window.centralWidget()->isAncestorOf(f->clockPage().ui()->tabTimeTextField));
    QVERIFY(window.centralWidget()->isAncestorOf(f->setup().page().ui()->numberOfPlayers));
    compareFontsToFactor(oldFactor);
}

void TestMainWindow::clockRunsInFullScreen()
{
    showMainWindow();
    f->begin();
    f->clockPage().ui()->fullScreenButton->click();
    MyWindow* full = f->clock().fullScreenWindow();
    QVERIFY(QTest::qWaitForWindowActive(full));
    f->steps(5);
    QCOMPARE(f->field("tabTimeTextField"), "14:55");
    QVERIFY(f->clock().isTimerActive());
    // Space and the menu's shortcuts work in the full-screen window as well.
    QVERIFY(sendKey(full, Qt::Key_Space));
    QVERIFY(!f->clock().isTimerActive());
    QVERIFY(sendKey(full, Qt::Key_Space));
    QVERIFY(f->clock().isTimerActive());
    QVERIFY(full->actions().contains(f->app().mainWindow().ui()->actionFullScreen));
    f->clock().gofull(false);
    QVERIFY(!f->clock().isFullScreen());
    f->steps(1);
    QCOMPARE(f->field("tabTimeTextField"), "14:54");
}

// The window comes back where the user had put it, not where it was created.
void TestMainWindow::leavingFullScreenReturnsToTheWindowsOwnFrame()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    window.setGeometry(QRect(37, 41, 930, 610));
    QTRY_COMPARE(window.geometry(), QRect(37, 41, 930, 610));
    window.ui()->tabView->setCurrentIndex(0);
    f->clock().gofull(true);
    QCOMPARE(window.ui()->tabView->currentIndex(), 1);
    QTRY_COMPARE(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    f->clock().gofull(false);
    QTRY_COMPARE(window.geometry(), QRect(37, 41, 930, 610));
    // Back on the page the user left for the full-screen clock.
    QCOMPARE(window.ui()->tabView->currentIndex(), 0);
}

void TestMainWindow::fullScreenShowsOnlyTheClockWhileIdle()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    Ui::MainWindow* main = window.ui();
    QWidget* controls = f->clockPage().ui()->controlBar;
    const QList<QWidget*> chrome = {main->menuBar, main->tabView->tabBar(), controls};
    const auto chromeShown = [&chrome] {
        for (QWidget* widget : chrome)
            if (!widget->isVisible())
                return false;
        return true;
    };
    const auto chromeHidden = [&chrome] {
        for (QWidget* widget : chrome)
            if (widget->isVisible())
                return false;
        return true;
    };
    f->begin();
    ChromeHider& hider = f->clock().chromeHider();
    QVERIFY(!hider.isOn());

    f->clock().gofull(true);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Right after entering the controls stay for a moment; then only the clock shows, without a cursor.
    QVERIFY(chromeShown());
    QVERIFY(hider.idleTimer().isActive());
    QCOMPARE(hider.idleTimer().interval(), 3000);
    hider.idleElapsed();
    QVERIFY(chromeHidden());
    QCOMPARE(window.cursor().shape(), Qt::BlankCursor);

    // The mouse moving brings everything back, and the next idle spell hides it again.
    QTest::mouseMove(window.windowHandle(), QPoint(300, 300));
    QVERIFY(chromeShown());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(hider.idleTimer().isActive());
    hider.idleElapsed();
    QVERIFY(chromeHidden());
    // So does a key, the clock still keeping its Space.
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(chromeShown());
    QVERIFY(!f->clock().isTimerActive());
    hider.idleElapsed();
    QVERIFY(chromeHidden());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(500, 200));
    QVERIFY(chromeShown());

    // On the setup page the controls are what the user is working with: they stay.
    main->tabView->setCurrentIndex(0);
    hider.idleElapsed();
    QVERIFY(!hider.chromeHidden());
    QVERIFY(main->menuBar->isVisible());
    QVERIFY(main->tabView->tabBar()->isVisible());
    main->tabView->setCurrentIndex(1);
    hider.idleElapsed();
    QVERIFY(chromeHidden());

    // Leaving full screen gives everything back for good.
    f->clock().gofull(false);
    QVERIFY(chromeShown());
    QVERIFY(!hider.isOn());
    QVERIFY(!hider.idleTimer().isActive());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestMainWindow::menuShortcutsWorkInFullScreen_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("running");
    // Every command with a shortcut in every menu; the preset and level commands before a tournament,
    // the clock's during one.
    ClockFixture fixture;
    Ui::MainWindow* main = fixture.app().mainWindow().ui();
    for (QMenu* menu : {main->fileMenu, main->presetsMenu, main->levelsMenu, main->tournamentMenu, main->viewMenu}) {
        const QList<QAction*> actions = menu->actions();
        for (int position = 0; position < actions.size(); ++position) {
            QAction* action = actions[position];
            if (action->shortcut().isEmpty() || action == main->actionQuit)
                continue;
            const bool running = menu == main->tournamentMenu && action != main->beginTournamentMenuItem;
            QTest::addRow("%s", qPrintable(action->text())) << menu->objectName() << position << running;
        }
    }
}

void TestMainWindow::menuShortcutsWorkInFullScreen()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(bool, running);
    FileDialogScript::enable();
    FileDialogScript::answer({QString(), QString()});
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    if (running) {
        f->begin();
        // Something to undo.
        f->clock().knockoutPlayer();
    }
    f->clock().gofull(true);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // With the menu bar hidden, as it is after a few seconds.
    f->clock().chromeHider().idleElapsed();
    QVERIFY(!window.ui()->menuBar->isVisible());

    QAction* action = window.findChild<QMenu*>(menu)->actions().value(position);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    QSignalSpy triggered(action, &QAction::triggered);
    f->clockPage().ui()->pauseTourneyButton->setFocus();
    QTest::keySequence(&window, action->shortcut());
    QCOMPARE(triggered.count(), 1);
}

void TestMainWindow::panelOpenedInFullScreenIsAboveIt_data()
{
    QTest::addColumn<WindowOpener>("open");
    QTest::addColumn<bool>("escapeCloses");
    QTest::newRow("preferences") << WindowOpener(openPreferences) << true;
    QTest::newRow("preset name") << WindowOpener(openPresetName) << true;
    QTest::newRow("level assistant") << WindowOpener(openLevelAssistant) << true;
    QTest::newRow("about box") << WindowOpener(openAboutBox) << true;
    QTest::newRow("display window") << WindowOpener([](ClockFixture& fixture) -> QWidget* {
        return fixture.clock().spawnDisplay()->displayWindow();
    }) << false;
}

// Over the full-screen clock a panel must be seen and take the keys: typing into a hidden panel
// changed settings nobody saw.
void TestMainWindow::panelOpenedInFullScreenIsAboveIt()
{
    QFETCH(WindowOpener, open);
    QFETCH(bool, escapeCloses);
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    f->begin();
    f->clock().gofull(true);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget* panel = open(*f);
    QVERIFY(panel);
    panel = panel->window();
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), panel);
    // Stacked above the full-screen window by the window system, as one of its own panels.
    QVERIFY(panel->windowHandle());
    QCOMPARE(panel->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY(window.isFullScreen());

    if (escapeCloses) {
        // Escape closes the panel first; the clock stays full screen until the next one.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : panel, Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(f->clock().isFullScreen());
    }
    f->clock().gofull(false);
    QVERIFY(!f->clock().isFullScreen());
}

void TestMainWindow::spaceWithAModifierPauses_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("control") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier);
}

void TestMainWindow::spaceWithAModifierPauses()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    showMainWindow();
    Ui::ClockPage* clock = f->clockPage().ui();
    f->begin();
    // Shift+Space on a focused Next Level skipped the level.
    clock->skipRound->setFocus();
    QVERIFY(sendKey(clock->skipRound, Qt::Key_Space, modifiers));
    QVERIFY(!f->clock().isTimerActive());
    QVERIFY(sendKey(clock->skipRound, Qt::Key_Space, modifiers));
    QVERIFY(f->clock().isTimerActive());
    f->steps(1);
    QCOMPARE(f->clock().getCurrentRound(), 0);
    QCOMPARE(f->field("tabTimeTextField"), "14:59");
}

void TestMainWindow::spaceBeforeATournamentIsHandedOn()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    QVERIFY(!sendKey(&window, Qt::Key_Space));
    QVERIFY(!f->clock().inSitu());
    QVERIFY(!f->clock().engine().wakeTimer().isActive());
    // A focused button takes Space as a click, as everywhere else.
    window.ui()->tabView->setCurrentIndex(1);
    f->clockPage().ui()->beginTournamentButton->setFocus();
    sendKey(f->clockPage().ui()->beginTournamentButton, Qt::Key_Space);
    QVERIFY(f->clock().tourneyInSession());
}

void TestMainWindow::spacePausesAndResumesOverAFocusedButton()
{
    showMainWindow();
    Ui::ClockPage* clock = f->clockPage().ui();
    f->begin();
    clock->knockoutButton->setFocus();
    QCOMPARE(QApplication::focusWidget(), clock->knockoutButton);

    QVERIFY(sendKey(clock->knockoutButton, Qt::Key_Space));
    QVERIFY(!f->clock().isTimerActive());
    // A held Space bar repeats the key; the clock stays paused.
    sendKey(QApplication::focusWidget(), Qt::Key_Space, {}, true);
    QVERIFY(!f->clock().isTimerActive());
    sendKey(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f->clock().isTimerActive());
    // The focused button was not pressed.
    QCOMPARE(f->clock().getPlayersRemaining(), 10);

    // With nothing focused the window itself takes it.
    QApplication::focusWidget()->clearFocus();
    QVERIFY(sendKey(&f->app().mainWindow(), Qt::Key_Space));
    QVERIFY(!f->clock().isTimerActive());
}

void TestMainWindow::spaceInATextFieldTypesASpace()
{
    showMainWindow();
    f->begin();
    f->app().mainWindow().ui()->tabView->setCurrentIndex(0);
    QLineEdit* players = f->setup().page().ui()->numberOfPlayers;
    players->setFocus();
    players->end(false);
    QTest::keyClick(players, Qt::Key_Space);
    QCOMPARE(players->text(), "10 ");
    QVERIFY(f->clock().isTimerActive());
}

void TestMainWindow::otherKeysAreConsumedAndModifiersKept()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    QVERIFY(sendKey(&window, Qt::Key_A));
    QVERIFY(sendKey(&window, Qt::Key_Return));
    // As the window system reports them: a modifier key's own event carries the state before it.
    QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(&window, &control);
    QCOMPARE(window.currentFlags(), int(Qt::ControlModifier));
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(&window, &released);
    QCOMPARE(window.currentFlags(), 0);
}

void TestMainWindow::presetsMenuEntries()
{
    QMenu* menu = f->app().mainWindow().ui()->presetsMenu;
    const auto checkEntries = [menu](bool enabled) {
        const QList<QAction*> actions = menu->actions();
        const QStringList titles = {"New Preset", "Save Preset",   "Save Preset As", "Rename Preset", "Delete Preset",
                                    "",           "Import Preset", "Export Preset"};
        const QList<QKeySequence> shortcuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                                               QKeySequence(Qt::CTRL | Qt::Key_S),
                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                               QKeySequence(Qt::CTRL | Qt::Key_R),
                                               QKeySequence(Qt::CTRL | Qt::Key_D),
                                               QKeySequence(),
                                               QKeySequence(Qt::CTRL | Qt::Key_I),
                                               QKeySequence(Qt::CTRL | Qt::Key_E)};
        QCOMPARE(actions.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(actions[i]->isSeparator(), i == 5);
            if (i == 5)
                continue;
            QCOMPARE(actions[i]->text(), titles[i]);
            QCOMPARE(actions[i]->shortcut(), shortcuts[i]);
            QCOMPARE(actions[i]->isEnabled(), enabled);
        }
    };
    checkEntries(true);
    f->begin();
    checkEntries(false);
    f->clock().beginTournament(EndMode::Immediately);
    checkEntries(true);
    // A second tournament and its end rebuild the menu, never add to it.
    f->begin();
    f->clock().beginTournament(EndMode::Immediately);
    checkEntries(true);

    // The entries reach the editor's commands, and do not while a tournament runs.
    FileDialogScript::enable();
    FileDialogScript::answer({QString(), QString()});
    QAction* exportEntry = menu->actions().last();
    exportEntry->trigger();
    QCOMPARE(FileDialogScript::titles(), QStringList{"Export Levels to File"});
    f->begin();
    menu->actions().last()->trigger();
    QCOMPARE(FileDialogScript::titles().size(), 1);
}

void TestMainWindow::loadPane_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("expectedTab");

    QTest::newRow("clock before a tournament stays") << false << 0 << 1 << 0;
    QTest::newRow("clock during a tournament") << true << 0 << 1 << 1;
    QTest::newRow("editor before a tournament") << false << 1 << 0 << 0;
    QTest::newRow("editor during a tournament") << true << 1 << 0 << 0;
}

void TestMainWindow::loadPane()
{
    QFETCH(bool, running);
    QFETCH(int, startTab);
    QFETCH(int, tag);
    if (running)
        f->begin();
    QTabWidget* tabs = f->app().mainWindow().ui()->tabView;
    tabs->setCurrentIndex(startTab);
    f->clock().loadPane(tag);
    QTEST(tabs->currentIndex(), "expectedTab");
}

void TestMainWindow::viewMenu()
{
    Ui::MainWindow* ui = f->app().mainWindow().ui();
    ui->actionShowClock->trigger();
    QCOMPARE(ui->tabView->currentIndex(), 1);
    ui->actionShowEditor->trigger();
    QCOMPARE(ui->tabView->currentIndex(), 0);
    f->begin();
    ui->tabView->setCurrentIndex(0);
    f->clockPage().ui()->showDisplayButton->click();
    QCOMPARE(ui->tabView->currentIndex(), 1);
    ui->actionPauseResume->trigger();
    QVERIFY(!f->clock().isTimerActive());
    ui->actionPauseResume->trigger();
    QVERIFY(f->clock().isTimerActive());
}

// The widest texts a real tournament shows must fit their fields at the start-up size, uncut.
void TestMainWindow::runningClockFitsItsFields()
{
    f->setPlayers(250, 20000);
    f->setLevels({{15000, 30000, 5000, 1, 60}, {20000, 40000, 5000, 0, 60}});
    showMainWindow();
    f->app().mainWindow().ui()->tabView->setCurrentIndex(1);
    f->begin();
    for (int i = 0; i < 11; ++i)
        f->clockPage().ui()->knockoutButton->click();
    f->steps(7 * 60 + 13);
    QCOMPARE(f->field("tabTimeTextField"), "52:47");
    QTest::qWait(0);
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(f->app().mainWindow().grab().save(QDir(shots).filePath("clock.png")));

    for (const QString& key : TourneyController::fontKeys()) {
        auto* field = qobject_cast<FitLabel*>(f->clock().getFontPointers().value(key));
        QVERIFY2(field, qPrintable(key));
        QVERIFY2(QRectF(field->contentsRect()).contains(field->inkRect()),
                 qPrintable(QStringLiteral("%1 \"%2\" is cut").arg(key, field->text())));
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

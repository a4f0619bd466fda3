/*
 * Drives the application's main window through a ClockFixture and checks what a user sees and can
 * do: fonts that scale with the board, full screen and the controls that hide there, shortcuts,
 * panels, the Space key, menus and tabs. A test gets a fresh fixture from init(), adjusts players
 * or levels if it needs to, shows the window, and starts a tournament with begin(). The clock is
 * moved by steps(), one second a step, so the time shown is exact without waiting for it. Window
 * and layout changes arrive through the event loop, so they are polled with the QTRY macros.
 */
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include "Children.h"
#include "ChromeHider.h"
#include "ClockBoard.h"
#include "ClockFixture.h"
#include "ClockFullScreen.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayWindows.h"
#include "FileDialogs.h"
#include "FitLabel.h"
#include "MainWindow.h"
#include "MoneySetup.h"
#include "MyPanel.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"
#include "WindowOpeners.h"

using platform::FileDialogScript;

namespace {
// Sends a key through the application, as the window system would: event filters see it first.
bool sendKey(QWidget* receiver, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
{
    // Space carries its text, as a real press would; the other keys are sent without any.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    // sendEvent() delivers at once and does not take ownership, so both events can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(receiver, &release);
    // Tells whether something took the press: one that is ignored travels up the parents and ends
    // unaccepted. The release is sent in either case, because a button clicked by Space acts only
    // on the release.
    return press.isAccepted();
}
} // namespace

// QtTest calls init() and cleanup() around every data row, not only around every function, so rows
// cannot influence each other through the fixture. The _data functions run before init(), when f
// is still empty, and must not use it.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theBoardsFontTable();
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
    void spaceNeverBeginsATournament_data();
    void spaceNeverBeginsATournament();
    void spacePausesAndResumesOverAFocusedButton();
    void spaceInATextFieldTypesASpace();
    void otherKeysAreConsumedAndModifiersKept();
    void presetsMenuEntries();
    void loadPane_data();
    void loadPane();
    void viewMenu();
    void runningClockFitsItsFields();
    void clockPageReadiedWhileTheSetupShows_data();
    void clockPageReadiedWhileTheSetupShows();
    void statusLinesStandOnTheDarkPage();

private:
    void showMainWindow();
    // Every font of the clock's board is its base size times the board's height over the base height.
    void compareFontsToTheBoard() const;
    // The board's height once the window's layout has followed its last resize.
    int boardHeight() const
    {
        // Running the event loop for 20 ms lets a pending layout happen. Inside QTRY_COMPARE the
        // whole call is repeated, wait included, until the height fits.
        QTest::qWait(20);
        return f->clockPage().board().height();
    }

    // Owns the application under test; empty between cleanup() and the next init().
    std::unique_ptr<ClockFixture> f;
};

void TestMainWindow::init()
{
    f = std::make_unique<ClockFixture>();
    f->setPlayers(10, 1000);
    // The last figure of a level is its length in minutes, so the first level starts at 15:00. A 1
    // in the fourth place brings a break after that level; here only the second level has one.
    f->setLevels({{100, 200, 25, 0, 15}, {200, 400, 25, 1, 15}, {300, 600, 50, 0, 15}});
}

void TestMainWindow::cleanup()
{
    // Destroys the old application before the next one is built. Left to the assignment in init(),
    // the new fixture would be constructed while the old one still lived.
    f.reset();
}

void TestMainWindow::showMainWindow()
{
    MainWindow& window = f->app().mainWindow();
    window.show();
    window.activateWindow();
    // Keyboard focus and shortcuts depend on the window being active, so tests that send keys must
    // not go on before this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestMainWindow::compareFontsToTheBoard() const
{
    const ClockBoard& board = f->clockPage().board();
    for (const QString& key : ClockBoard::fontKeys()) {
        // A label with a base size of 20 on a board of twice BaseHeight should have 20 * 2 = 40
        // points. The sizes are fractional, hence the tolerance, and polling gives the fonts time
        // to follow a resize.
        const double expected = ClockBoard::baseFontSize(key) * board.height() / ClockBoard::BaseHeight;
        for (QLabel* field : board.fontFields(key))
            QTRY_VERIFY2(qAbs(field->font().pointSizeF() - expected) < 1e-6,
                         qPrintable(QStringLiteral("%1 (%2): %3 instead of %4")
                                        .arg(key, field->objectName(), QString::number(field->font().pointSizeF()),
                                             QString::number(expected))));
    }
}

void TestMainWindow::theBoardsFontTable()
{
    const ClockBoard& board = f->clockPage().board();
    // Pairs each font key with the object name of a label that must use it. A renamed label is no
    // longer found and fails below, just as one listed under the wrong key does.
    const QHash<QString, QString> clockFields = {
        {"Ante", "tabAnteLevel"},           {"Round", "tabRoundInfo"},         {"CurBlinds", "tabCurBlindsLevel"},
        {"Time", "tabTimeTextField"},       {"Players", "tabPlayersRemaining"}, {"Stack", "tabAverageStack"},
        {"NextBlinds", "tabNextBlinds"},    {"NextBreak", "tabNextBreak"}};
    for (auto it = clockFields.cbegin(); it != clockFields.cend(); ++it) {
        QVERIFY2(ClockBoard::fontKeys().contains(it.key()), qPrintable(it.key()));
        QVERIFY2(board.fontFields(it.key()).contains(board.findChild<FitLabel*>(it.value())), qPrintable(it.key()));
    }
    // Every figure and caption of the board has its size in the table.
    for (FitLabel* label : board.findChildren<FitLabel*>()) {
        if (label->parentWidget() != &board)
            continue; // the money panel sizes its own
        // One key that lists the label is enough, so the answers are or-ed over the whole table.
        bool sized = false;
        for (const QString& key : ClockBoard::fontKeys())
            sized = sized || board.fontFields(key).contains(label);
        QVERIFY2(sized, qPrintable(label->objectName()));
    }
    // The time left is the largest text on the clock.
    for (const QString& key : ClockBoard::fontKeys())
        if (key != "Time")
            QVERIFY2(ClockBoard::baseFontSize(key) < ClockBoard::baseFontSize("Time"), qPrintable(key));
    compareFontsToTheBoard();
}

void TestMainWindow::resizeScalesFontsByHeight_data()
{
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("heightFactor");

    // The factors apply to the window's size at the start. With 1.3 and 1.25 a window of 1000 x
    // 800 would become 1300 x 1000, and the fonts should follow the height alone.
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
    // The board lays itself out where it is shown.
    window.showClock();
    const QSize base = window.size();
    const int baseBoard = boardHeight();
    const QList<QLabel*> time = f->clockPage().board().fontFields("Time");
    const double baseTime = time.first()->font().pointSizeF();

    window.resize(qRound(base.width() * widthFactor), qRound(base.height() * heightFactor));
    QTRY_COMPARE(window.size(), QSize(qRound(base.width() * widthFactor), qRound(base.height() * heightFactor)));
    compareFontsToTheBoard();
    // The board takes what the window gains in height; its width plays no part.
    QCOMPARE(boardHeight() - baseBoard, window.height() - base.height());
    // The factor is the literal 1.0 from the data rows, so an exact comparison works. A wider
    // window alone must leave the font as it was.
    if (heightFactor == 1.0)
        QCOMPARE(time.first()->font().pointSizeF(), baseTime);

    // Back at the first size the first font size has to return exactly; rounding that added up
    // from one resize to the next would show here.
    window.resize(base);
    QTRY_COMPARE(window.size(), base);
    compareFontsToTheBoard();
    QCOMPARE(time.first()->font().pointSizeF(), baseTime);
}

void TestMainWindow::pauseAndBreakShowWithoutLosingTheScale()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    window.showClock();
    // Doubling the height moves the fonts away from their starting sizes. Otherwise a pause or a
    // break that reset them would go unnoticed.
    window.resize(window.width(), 2 * window.height());
    compareFontsToTheBoard();
    const int board = boardHeight();
    QLabel* time = f->clockPage().findChild<FitLabel*>("tabTimeTextField");
    // Reads the palette anew at each call, so it gives the colour of that moment.
    const auto colour = [time] { return time->palette().color(QPalette::WindowText); };

    // The 1 gives the first level a break, so that skipping the level lands in the break and not
    // in the second level.
    f->setLevels({{100, 200, 25, 1, 15}, {200, 400, 25, 0, 15}});
    f->begin();
    // Only a reference: the pause and the break must each differ from it, and the clock must come
    // back to it after both. The height checks in between show that the change of colour moves
    // nothing in the layout.
    const QColor running = colour();
    f->engine().pauseResumeTournament();
    QVERIFY(colour() != running);
    QCOMPARE(boardHeight(), board);
    compareFontsToTheBoard();
    f->engine().pauseResumeTournament();
    QCOMPARE(colour(), running);

    f->clock().skipLevel();
    f->steps(1);
    QVERIFY(f->engine().snapshot().onBreak());
    QVERIFY(colour() != running);
    QCOMPARE(boardHeight(), board);
    compareFontsToTheBoard();
    // Skipping during the break ends it, and the second level runs in the normal colour again.
    f->clock().skipLevel();
    f->steps(1);
    QCOMPARE(colour(), running);
}

void TestMainWindow::fullScreenTwiceWithTheControl()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    // Kept to prove that full screen leaves this same widget in place instead of swapping it or
    // handing it to another window.
    QWidget* content = window.centralWidget();
    const QRect frame = window.geometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.showClock();
    const int windowedBoard = boardHeight();

    // The second round starts from what the first one left behind, so state that is not restored
    // on leaving shows up here.
    for (int round = 0; round < 2; ++round) {
        f->clockPage().findChild<QToolButton*>("fullScreenButton")->click();
        QVERIFY(f->fullScreen().isOn());
        // The main window itself takes the screen: its panels, menus and shortcuts stay its own.
        QCOMPARE(f->fullScreen().window(), &window);
        QVERIFY(window.isVisible());
        QVERIFY(window.isFullScreen());
        QCOMPARE(window.centralWidget(), content);
        // The window system may apply a new geometry later, so it is polled, while isOn() has to
        // be right as soon as click() returns.
        QTRY_COMPARE(window.geometry(), screen);
        QCOMPARE(f->clockPage().findChild<QToolButton*>("fullScreenButton")->text(), "Leave Full Screen");
        // On a screen the clock's board takes the screen, its fonts with it.
        QTRY_VERIFY(boardHeight() > frame.height() - 200);
        compareFontsToTheBoard();

        f->clockPage().findChild<QToolButton*>("fullScreenButton")->click();
        QVERIFY(!f->fullScreen().isOn());
        QCOMPARE(window.centralWidget(), content);
        QVERIFY(window.isVisible());
        QTRY_COMPARE(window.geometry(), frame);
        QCOMPARE(f->clockPage().findChild<QToolButton*>("fullScreenButton")->text(), "Full Screen");
        QTRY_COMPARE(boardHeight(), windowedBoard);
        compareFontsToTheBoard();
        QVERIFY(!window.isFullScreen());
        // window() is null while full screen is off, so it must not be dereferenced without asking
        // isOn() first.
        QVERIFY(!f->fullScreen().window());
    }
}

void TestMainWindow::escapeWhileWindowedDoesNothing()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    const QRect frame = window.geometry();
    // Escape counts as taken even though there is nothing to leave; neither the mode nor the
    // geometry may change.
    QVERIFY(sendKey(&window, Qt::Key_Escape));
    QVERIFY(!f->fullScreen().isOn());
    QVERIFY(!f->fullScreen().window());
    QCOMPARE(window.geometry(), frame);
}

void TestMainWindow::escapeInFullScreenRestoresWindowAndFonts()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    // Set by the test, so that full screen has to restore a size the window was given after its
    // creation.
    const QSize resized(1000, 900);
    window.resize(resized);
    QTRY_COMPARE(window.size(), resized);
    const QRect frame = window.geometry();
    window.showClock();
    const int windowedBoard = boardHeight();
    compareFontsToTheBoard();

    // Entered through the menu action here, while fullScreenTwiceWithTheControl() goes through the
    // button. Both have to lead to the same state.
    f->app().mainWindow().findChild<QAction*>("actionFullScreen")->trigger();
    QVERIFY(f->fullScreen().isOn());
    MyWindow* full = f->fullScreen().window();
    QVERIFY(QTest::qWaitForWindowActive(full));
    QVERIFY(sendKey(full, Qt::Key_Escape));

    QVERIFY(!f->fullScreen().isOn());
    QTRY_COMPARE(window.geometry(), frame);
    QVERIFY(window.centralWidget());
    // A widget of the clock and one of the setup page stand for their pages: both must still be
    // inside the central widget after full screen.
    QVERIFY(window.centralWidget()->isAncestorOf(f->clockPage().findChild<FitLabel*>("tabTimeTextField")));
    QVERIFY(window.centralWidget()->isAncestorOf(child<QLineEdit>(f->setup().page(), "numberOfPlayers")));
    QTRY_COMPARE(boardHeight(), windowedBoard);
    compareFontsToTheBoard();
}

void TestMainWindow::clockRunsInFullScreen()
{
    showMainWindow();
    f->begin();
    f->clockPage().findChild<QToolButton*>("fullScreenButton")->click();
    MyWindow* full = f->fullScreen().window();
    QVERIFY(QTest::qWaitForWindowActive(full));
    // Five steps from 15:00 give 14:55.
    f->steps(5);
    QCOMPARE(f->field("tabTimeTextField"), "14:55");
    QVERIFY(f->engine().isRunning());
    // Space and the menu's shortcuts work in the full-screen window as well.
    QVERIFY(sendKey(full, Qt::Key_Space));
    QVERIFY(!f->engine().isRunning());
    QVERIFY(sendKey(full, Qt::Key_Space));
    QVERIFY(f->engine().isRunning());
    // A QAction's shortcut works in windows that hold the action, so it has to be among the
    // window's own actions and not only in a menu.
    QVERIFY(full->actions().contains(f->app().mainWindow().findChild<QAction*>("actionFullScreen")));
    f->fullScreen().switchFullScreen(false);
    QVERIFY(!f->fullScreen().isOn());
    // Six steps since the start make 14:54: leaving full screen neither stopped the clock nor cost
    // it a second, and the pause in between took no step.
    f->steps(1);
    QCOMPARE(f->field("tabTimeTextField"), "14:54");
}

// The window comes back where the user had put it, not where it was created.
void TestMainWindow::leavingFullScreenReturnsToTheWindowsOwnFrame()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    // Odd values, so that a default or centred position could hardly pass for the restored frame.
    window.setGeometry(QRect(37, 41, 930, 610));
    QTRY_COMPARE(window.geometry(), QRect(37, 41, 930, 610));
    // Index 0 is the setup page. Entering full screen switches to the clock's tab, so the page to
    // return to has to be remembered from before the switch.
    window.tabView()->setCurrentIndex(0);
    f->fullScreen().switchFullScreen(true);
    QCOMPARE(window.tabView()->currentWidget()->objectName(), "clockTab");
    QTRY_COMPARE(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    f->fullScreen().switchFullScreen(false);
    QTRY_COMPARE(window.geometry(), QRect(37, 41, 930, 610));
    // Back on the page the user left for the full-screen clock.
    QCOMPARE(window.tabView()->currentWidget()->objectName(), "editorTab");
}

void TestMainWindow::fullScreenShowsOnlyTheClockWhileIdle()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    QWidget* controls = f->clockPage().findChild<QWidget*>("controlBar");
    QWidget* top = f->clockPage().findChild<QWidget*>("fullScreenTopBar");
    QVERIFY(top);
    const QList<QWidget*> chrome = {top, controls};
    // chromeShown and chromeHidden are not opposites: with one bar visible and the other not, both
    // return false, so a change that reaches only one bar fails either check.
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
    ChromeHider& hider = f->fullScreen().chromeHider();
    QVERIFY(!hider.isOn());

    f->fullScreen().switchFullScreen(true);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    // The board has the whole screen; the window's own bars give way to their copies over it.
    QWidget& board = f->clockPage().board();
    QTRY_COMPARE(board.size(), window.size());
    QVERIFY(!window.menuBar()->isVisible());
    QVERIFY(!window.tabView()->tabBar()->isVisible());
    // The floating menu bar holds the very same QAction objects as the window's own, so enabling
    // or disabling an entry shows in both without any copying.
    QCOMPARE(top->findChild<QMenuBar*>()->actions(), window.menuBar()->actions());
    QCOMPARE(top->findChild<QTabBar*>()->count(), window.tabView()->count());

    // Right after entering the controls stay for a moment, over the board's edges; then only the clock
    // shows, without a cursor.
    QVERIFY(chromeShown());
    QVERIFY(board.geometry().contains(controls->geometry()));
    QCOMPARE(top->geometry().top(), 0);
    QVERIFY(hider.idleTimer().isActive());
    // The chrome hides after 3000 ms without input. The test calls idleElapsed() itself instead of
    // waiting for the timer, so each idle spell ends exactly where the test wants it.
    QCOMPARE(hider.idleTimer().interval(), 3000);
    // The captures store the board's geometry and picture now, while the chrome is shown, and each
    // call compares the present state with them. grab() paints the board and its children, not
    // widgets that merely lie over it. The last call has to come before Space pauses the clock, as
    // a pause recolours the time and would change the picture.
    const auto boardStays = [&board, geometry = board.geometry(), shot = board.grab().toImage()] {
        return board.geometry() == geometry && board.grab().toImage() == shot;
    };
    hider.idleElapsed();
    QVERIFY(chromeHidden());
    QCOMPARE(window.cursor().shape(), Qt::BlankCursor);
    // Showing or hiding the chrome moves nothing: the board keeps its place and its figures their size.
    QVERIFY(boardStays());

    // The mouse moving brings everything back, and the next idle spell hides it again.
    QCursor::setPos(window.mapToGlobal(QPoint(300, 300)));
    // setPos() above moves the pointer that QCursor::pos() reports, and this sends the matching
    // event to the window. Both are done so that code asking for either finds the same place.
    QTest::mouseMove(window.windowHandle(), QPoint(300, 300));
    QVERIFY(chromeShown());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(boardStays());
    QVERIFY(hider.idleTimer().isActive());
    hider.idleElapsed();
    QVERIFY(chromeHidden());
    // So does a key, the clock still keeping its Space.
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(chromeShown());
    QVERIFY(!f->engine().isRunning());
    hider.idleElapsed();
    QVERIFY(chromeHidden());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(500, 200));
    QVERIFY(chromeShown());

    // The pointer resting on the controls keeps them, as a menu held open does.
    const QPoint onControls = controls->geometry().center();
    // The centre of the controls can serve as a window position because the board fills the whole
    // window here, so the coordinates of the two coincide.
    QCursor::setPos(window.mapToGlobal(onControls));
    QTest::mouseMove(window.windowHandle(), onControls);
    // underMouse() changes with enter and leave events, so each move is waited for before the idle
    // spell is ended by hand.
    QTRY_VERIFY(controls->underMouse());
    hider.idleElapsed();
    QVERIFY(chromeShown());
    QCursor::setPos(window.mapToGlobal(QPoint(300, 300)));
    QTest::mouseMove(window.windowHandle(), QPoint(300, 300));
    QTRY_VERIFY(!controls->underMouse());
    QMenu* viewMenu = window.findChild<QMenu*>("viewMenu");
    // popup() returns at once, whereas exec() would block the test until the menu was closed.
    viewMenu->popup(QPoint(10, 10));
    QTRY_VERIFY(QApplication::activePopupWidget());
    hider.idleElapsed();
    QVERIFY(chromeShown());
    // The timer must be running after a refused hide, or nothing would hide the chrome once the
    // menu is closed.
    QVERIFY(hider.idleTimer().isActive());
    viewMenu->close();

    // On the setup page, chosen from the floating tabs, the window's own bars are back: the page is
    // laid out with them, and they stay.
    top->findChild<QTabBar*>()->setCurrentIndex(0);
    // The tab was changed on the floating copy, and the window's real tab view has to follow.
    QCOMPARE(window.tabView()->currentIndex(), 0);
    // Ending an idle spell must have no effect while a page other than the clock is shown.
    hider.idleElapsed();
    QVERIFY(!hider.chromeHidden());
    QVERIFY(window.menuBar()->isVisible());
    QTabBar* tabs = window.tabView()->tabBar();
    QVERIFY(tabs->isVisible());
    // With both mapped to window coordinates, the page's top edge has to lie at or below the tab
    // bar's lower edge. A page still laid out as if there were no bars would start underneath
    // them.
    QTRY_VERIFY(tabs->height() > 0 && window.tabView()->currentWidget()->mapTo(&window, QPoint()).y() >=
                                           tabs->mapTo(&window, QPoint(0, tabs->height())).y());
    window.showClock();
    QVERIFY(!window.menuBar()->isVisible());
    QVERIFY(chromeShown());
    hider.idleElapsed();
    QVERIFY(chromeHidden());

    // Leaving full screen gives everything back for good, the controls below the board again.
    f->fullScreen().switchFullScreen(false);
    QVERIFY(window.menuBar()->isVisible());
    QVERIFY(window.tabView()->tabBar()->isVisible());
    QVERIFY(controls->isVisible());
    QVERIFY(!top->isVisible());
    QTRY_VERIFY(controls->geometry().top() > board.geometry().bottom());
    QVERIFY(!hider.isOn());
    // A timer left running would go on to hide the controls of the windowed clock.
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
    // The fixture above is local because f is empty in a _data function. It is gone by the time
    // the test runs, so a row stores the menu's object name and the entry's position, never a
    // pointer to an action.
    for (QMenu* menu : {fixture.app().mainWindow().findChild<QMenu*>("fileMenu"), fixture.app().mainWindow().findChild<QMenu*>("presetsMenu"), fixture.app().mainWindow().findChild<QMenu*>("levelsMenu"), fixture.app().mainWindow().findChild<QMenu*>("tournamentMenu"), fixture.app().mainWindow().findChild<QMenu*>("viewMenu")}) {
        const QList<QAction*> actions = menu->actions();
        for (int position = 0; position < actions.size(); ++position) {
            QAction* action = actions[position];
            // Quit is left out, as triggering it would end the application under test.
            if (action->shortcut().isEmpty() || action == fixture.app().mainWindow().findChild<QAction*>("actionQuit"))
                continue;
            // The test insists on an enabled action, so the row also says whether a tournament has
            // to be running for it.
            const bool running = menu == fixture.app().mainWindow().findChild<QMenu*>("tournamentMenu") && action != fixture.app().mainWindow().findChild<QAction*>("beginTournamentMenuItem");
            // The "%s" keeps a percent sign in an action's text from being read as a format.
            QTest::addRow("%s", qPrintable(action->text())) << menu->objectName() << position << running;
        }
    }
}

void TestMainWindow::menuShortcutsWorkInFullScreen()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(bool, running);
    // A shortcut that opens a file dialog gets its answer from this script, so no real dialog
    // holds up the test.
    FileDialogScript::enable();
    FileDialogScript::answer({QString(), QString()});
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    if (running) {
        // Rebuys and an add-on open at the second level, where the clock is brought.
        TournamentMoney money;
        money.buyIn = 10;
        money.rebuysAllowed = true;
        money.rebuyLastLevel = 3;
        money.addOnAllowed = true;
        money.addOnBreakLevel = 1;
        f->setup().moneySetup().setMoney(money);
        f->begin();
        // The first level from init() has no break after it, so a single skip reaches the second
        // level.
        f->clock().skipLevel();
        // Something to undo.
        f->engine().knockoutPlayer();
        f->engine().addRebuy();
        f->engine().addAddOn();
    }
    f->fullScreen().switchFullScreen(true);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // With the menu bar hidden, as it is after a few seconds.
    f->fullScreen().chromeHider().idleElapsed();
    QVERIFY(!window.menuBar()->isVisible());

    // Found again by name and position in this test's own window. value() gives null for a
    // position out of range, which the next check reports.
    QAction* action = window.findChild<QMenu*>(menu)->actions().value(position);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    // The spy has to exist before the key is sent, as it records only signals emitted after its
    // construction.
    QSignalSpy triggered(action, &QAction::triggered);
    // With the focus on a button of the clock page, the shortcut has to work past the focused
    // control.
    f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->setFocus();
    // keySequence() goes through Qt's shortcut handling, which the events of sendKey() do not.
    // Exactly one trigger is wanted: none would mean that the shortcut is lost, or that two
    // actions share it and it has become ambiguous.
    QTest::keySequence(&window, action->shortcut());
    QCOMPARE(triggered.count(), 1);
}

void TestMainWindow::panelOpenedInFullScreenIsAboveIt_data()
{
    // A row holds the way to open a panel and not the panel itself, as the fixture it opens in
    // does not exist yet.
    QTest::addColumn<WindowOpener>("open");
    QTest::addColumn<bool>("escapeCloses");
    QTest::newRow("preferences") << WindowOpener(openPreferences) << true;
    QTest::newRow("preset name") << WindowOpener(openPresetName) << true;
    QTest::newRow("level assistant") << WindowOpener(openLevelAssistant) << true;
    QTest::newRow("about box") << WindowOpener(openAboutBox) << true;
    // Only the Escape part is skipped for this row; the window has to be visible, active and above
    // the clock like the panels.
    QTest::newRow("display window") << WindowOpener([](ClockFixture& fixture) -> QWidget* {
        return fixture.displays().spawn()->displayWindow();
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
    f->fullScreen().switchFullScreen(true);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget* panel = open(*f);
    QVERIFY(panel);
    // An opener may return a widget inside the panel, while activation and stacking belong to the
    // top-level window. For a top-level widget window() returns the widget itself.
    panel = panel->window();
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), panel);
    // Stacked above the full-screen window by the window system, as one of its own panels.
    QVERIFY(panel->windowHandle());
    QCOMPARE(panel->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY(window.isFullScreen());

    // A real key goes to the focused widget, so Escape is sent there and has to find its way to
    // the panel; the panel gets it directly if nothing has the focus.
    if (escapeCloses) {
        // Escape closes the panel first; the clock stays full screen until the next one.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : panel, Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
        // Had the same Escape also reached the main window, full screen would have ended with the
        // panel.
        QVERIFY(f->fullScreen().isOn());
    }
    f->fullScreen().switchFullScreen(false);
    QVERIFY(!f->fullScreen().isOn());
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
    f->begin();
    // Shift+Space on a focused Next Level skipped the level.
    f->clockPage().findChild<QToolButton*>("skipRound")->setFocus();
    // Sent to the button itself, where Space would count as a click. The key has to be caught
    // before the button acts on it: the first press pauses, the second resumes.
    QVERIFY(sendKey(f->clockPage().findChild<QToolButton*>("skipRound"), Qt::Key_Space, modifiers));
    QVERIFY(!f->engine().isRunning());
    QVERIFY(sendKey(f->clockPage().findChild<QToolButton*>("skipRound"), Qt::Key_Space, modifiers));
    QVERIFY(f->engine().isRunning());
    f->steps(1);
    // Round 0 and 14:59 after one step prove that no level was skipped. A skip would have moved
    // currentRound to 1 and started the second level's time.
    QCOMPARE(f->engine().snapshot().currentRound, 0);
    QCOMPARE(f->field("tabTimeTextField"), "14:59");
}

void TestMainWindow::spaceBeforeATournamentIsHandedOn()
{
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    // Without a tournament there is nothing to pause, so the press must stay unaccepted and remain
    // free for other use.
    QVERIFY(!sendKey(&window, Qt::Key_Space));
    QVERIFY(!f->fullScreen().inSitu());
    // An inactive wake timer shows that the press has not set the clock going.
    QVERIFY(!f->engine().wakeTimer().isActive());
    // A focused button takes Space as a click, as everywhere else...
    window.tabView()->setCurrentIndex(0);
    auto* rebuys = window.findChild<QCheckBox*>("rebuysAllowed");
    rebuys->setFocus();
    sendKey(rebuys, Qt::Key_Space);
    QVERIFY(rebuys->isChecked());
    QVERIFY(!f->engine().tourneyInSession());
}

// ...but not the button that begins a tournament: Space is the clock's key, and right after an end it would
// start a new tournament over the final figures. Return, a click and the menu still begin one.
void TestMainWindow::spaceNeverBeginsATournament_data()
{
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QString>("button");
    QTest::newRow("before the first, clock page") << false << "beginTournamentButton";
    QTest::newRow("before the first, setup page") << false << "beginFromSetupButton";
    QTest::newRow("just ended, clock page") << true << "beginTournamentButton";
    QTest::newRow("just ended, setup page") << true << "beginFromSetupButton";
}

void TestMainWindow::spaceNeverBeginsATournament()
{
    QFETCH(bool, ended);
    QFETCH(QString, button);
    showMainWindow();
    MainWindow& window = f->app().mainWindow();
    // A widget on a hidden tab does not receive the focus, so the page that holds the button is
    // brought up first.
    if (button == QLatin1String("beginTournamentButton"))
        window.showClock();
    else
        window.showSetup();
    if (ended) {
        f->begin();
        f->steps(30);
        // Called during a tournament, beginTournament() ends it, here at once and without a
        // question, as the next check shows.
        f->clock().beginTournament(EndMode::Immediately);
        QVERIFY(!f->engine().tourneyInSession());
    }
    // After an end this is the final time, which a new tournament would overwrite.
    const QString shown = f->field("tabTimeTextField");
    auto* begin = window.findChild<QToolButton*>(button);
    QVERIFY(begin);
    begin->setFocus();
    QCOMPARE(QApplication::focusWidget(), begin);

    // Taken, but without beginning anything: the press counts as handled, the figures stay, and a
    // tooltip names Return as the key to use.
    QVERIFY(sendKey(begin, Qt::Key_Space));
    QVERIFY(!f->engine().tourneyInSession());
    QCOMPARE(f->field("tabTimeTextField"), shown);
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains("Return"));

    // Return on the same focused button shows that the button itself works and that only Space is
    // kept from it.
    sendKey(begin, Qt::Key_Return);
    QVERIFY(f->engine().tourneyInSession());
}

void TestMainWindow::spacePausesAndResumesOverAFocusedButton()
{
    showMainWindow();
    f->begin();
    // A click on this button would take one of the ten players out, so the count further down
    // tells whether Space reached it.
    f->clockPage().findChild<QToolButton*>("knockoutButton")->setFocus();
    QCOMPARE(QApplication::focusWidget(), f->clockPage().findChild<QToolButton*>("knockoutButton"));

    QVERIFY(sendKey(f->clockPage().findChild<QToolButton*>("knockoutButton"), Qt::Key_Space));
    QVERIFY(!f->engine().isRunning());
    // A held Space bar repeats the key; the clock stays paused.
    sendKey(QApplication::focusWidget(), Qt::Key_Space, {}, true);
    // Were repeats treated as presses, a held bar would switch between paused and running for as
    // long as it was down.
    QVERIFY(!f->engine().isRunning());
    sendKey(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f->engine().isRunning());
    // The focused button was not pressed.
    QCOMPARE(f->engine().snapshot().playersRemaining, 10);

    // With nothing focused the window itself takes it.
    QApplication::focusWidget()->clearFocus();
    QVERIFY(sendKey(&f->app().mainWindow(), Qt::Key_Space));
    QVERIFY(!f->engine().isRunning());
}

void TestMainWindow::spaceInATextFieldTypesASpace()
{
    showMainWindow();
    f->begin();
    f->app().mainWindow().findChild<QTabWidget*>("tabView")->setCurrentIndex(0);
    QLineEdit* players = child<QLineEdit>(f->setup().page(), "numberOfPlayers");
    players->setFocus();
    // Puts the cursor at the end with nothing selected, so the space is appended: "10" becomes "10
    // " and is neither replaced nor preceded by it.
    players->end(false);
    QTest::keyClick(players, Qt::Key_Space);
    QCOMPARE(players->text(), "10 ");
    // The key that pauses elsewhere belongs to the text field while it has the focus, so the clock
    // runs on.
    QVERIFY(f->engine().isRunning());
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
    // The press of Control reports no modifiers yet, so the window has to add the key itself to
    // the event's state. The release still reports Control, and there the flag has to be taken
    // away, leaving 0.
    QCOMPARE(window.currentFlags(), int(Qt::ControlModifier));
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(&window, &released);
    QCOMPARE(window.currentFlags(), 0);
}

void TestMainWindow::presetsMenuEntries()
{
    QMenu* menu = f->app().mainWindow().findChild<QMenu*>("presetsMenu");
    // Reads the entries afresh at each call, since the menu is rebuilt and pointers from an
    // earlier call may no longer be valid. Position 5 is the separator; both lists hold an empty
    // entry there so that the indexes match.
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
    // The script keeps the titles of the dialogs asked for, so this one shows that the menu entry
    // reached the export command.
    QCOMPARE(FileDialogScript::titles(), QStringList{"Export Levels to File"});
    f->begin();
    // Fetched again and not taken from exportEntry, which may be gone after a rebuild. A disabled
    // action ignores trigger(), so the number of titles stays at one.
    menu->actions().last()->trigger();
    QCOMPARE(FileDialogScript::titles().size(), 1);
}

void TestMainWindow::loadPane_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("startTab");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("expectedTab");

    const QString setup = QStringLiteral("editorTab");
    const QString clock = QStringLiteral("clockTab");
    // Tag 1 asks for the clock and tag 0 for the setup. The request for the clock is honoured only
    // during a tournament, unlike the View menu's entry, which shows the clock at any time; the
    // setup is shown in both cases.
    QTest::newRow("clock before a tournament stays") << false << setup << 1 << setup;
    QTest::newRow("clock during a tournament") << true << setup << 1 << clock;
    QTest::newRow("editor before a tournament") << false << clock << 0 << setup;
    QTest::newRow("editor during a tournament") << true << clock << 0 << setup;
}

void TestMainWindow::loadPane()
{
    QFETCH(bool, running);
    QFETCH(QString, startTab);
    QFETCH(int, tag);
    if (running)
        f->begin();
    QTabWidget* tabs = f->app().mainWindow().findChild<QTabWidget*>("tabView");
    // Set after begin(), so the row's starting tab holds whatever page begin() leaves showing.
    tabs->setCurrentWidget(tabs->findChild<QWidget*>(startTab));
    f->clock().loadPane(tag);
    QTEST(tabs->currentWidget()->objectName(), "expectedTab");
}

void TestMainWindow::viewMenu()
{
    // The players are entered and seated between setting up the tournament and running its clock.
    QTabWidget* tabs = f->app().mainWindow().findChild<QTabWidget*>("tabView");
    QStringList order;
    for (int i = 0; i < tabs->count(); ++i)
        order << tabs->widget(i)->objectName();
    // Tests that call setCurrentIndex(0) to reach the setup page rely on this order.
    QCOMPARE(order, (QStringList{"editorTab", "playersTab", "clockTab"}));
    f->app().mainWindow().findChild<QAction*>("actionShowPlayers")->trigger();
    QCOMPARE(tabs->currentWidget()->objectName(), "playersTab");
    f->app().mainWindow().findChild<QAction*>("actionShowClock")->trigger();
    QCOMPARE(f->app().mainWindow().findChild<QTabWidget*>("tabView")->currentWidget()->objectName(), "clockTab");
    f->app().mainWindow().findChild<QAction*>("actionShowEditor")->trigger();
    QCOMPARE(f->app().mainWindow().findChild<QTabWidget*>("tabView")->currentWidget()->objectName(), "editorTab");
    // The View menu has to work in the same way while a tournament runs, when the pause entry can
    // be tried as well.
    f->begin();
    f->app().mainWindow().findChild<QTabWidget*>("tabView")->setCurrentIndex(0);
    f->app().mainWindow().findChild<QAction*>("actionShowClock")->trigger();
    QCOMPARE(f->app().mainWindow().findChild<QTabWidget*>("tabView")->currentWidget()->objectName(), "clockTab");
    f->app().mainWindow().findChild<QAction*>("actionPauseResume")->trigger();
    QVERIFY(!f->engine().isRunning());
    f->app().mainWindow().findChild<QAction*>("actionPauseResume")->trigger();
    QVERIFY(f->engine().isRunning());
}

// The widest texts a real tournament shows must fit their fields at the start-up size, uncut.
void TestMainWindow::runningClockFitsItsFields()
{
    // Five-figure blinds and antes, 250 players and stacks of 20000 make for wide texts.
    f->setPlayers(250, 20000);
    f->setLevels({{15000, 30000, 5000, 1, 60}, {20000, 40000, 5000, 0, 60}});
    showMainWindow();
    f->app().mainWindow().showClock();
    f->begin();
    // Eleven knock-outs leave 239 of 250 players, so both figures of that field have three digits.
    for (int i = 0; i < 11; ++i)
        f->clockPage().findChild<QToolButton*>("knockoutButton")->click();
    // 433 steps off 60:00 leave 3600 - 433 = 3167 s, which is 52:47.
    f->steps(7 * 60 + 13);
    QCOMPARE(f->field("tabTimeTextField"), "52:47");
    QTest::qWait(0);
    // With the variable set, a picture of the window is saved in that folder as clock.png, and a
    // failed save fails the test. Without it nothing is written.
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(f->app().mainWindow().grab().save(QDir(shots).filePath("clock.png")));

    for (FitLabel* field : f->clockPage().board().findChildren<FitLabel*>()) {
        // Hidden or empty labels draw no text that could be cut.
        if (!field->isVisible() || field->text().isEmpty())
            continue;
        QVERIFY2(QRectF(field->contentsRect()).contains(field->inkRect()),
                 qPrintable(QStringLiteral("%1 \"%2\" is cut").arg(field->objectName(), field->text())));
    }
}

// The clock page is laid out and painted once, unseen, after the window's first paint, so that Begin shows it at
// once; shown before that, it is left alone. Either way it shows at the tab's size with the board's fonts.
void TestMainWindow::clockPageReadiedWhileTheSetupShows_data()
{
    QTest::addColumn<bool>("beganAtOnce");
    QTest::newRow("begun once the window is painted") << false;
    QTest::newRow("begun before the window's first paint") << true;
}

void TestMainWindow::clockPageReadiedWhileTheSetupShows()
{
    QFETCH(bool, beganAtOnce);
    auto* tabs = f->app().mainWindow().findChild<QTabWidget*>("tabView");
    QWidget* setupTab = tabs->currentWidget();
    // The tab view holds the clock page's parent and not the page itself, so the sizes and
    // visibility compared below are the parent's.
    QWidget* clockTab = f->clockPage().parentWidget();
    QVERIFY(tabs->indexOf(clockTab) >= 0);
    f->app().mainWindow().resize(1000, 700);
    f->app().mainWindow().show();
    if (!beganAtOnce) {
        QVERIFY(QTest::qWaitForWindowExposed(&f->app().mainWindow()));
        // Qt sets this attribute when a widget is polished, which normally happens just before it
        // is first shown. Together with a size equal to the setup's it tells that the page has
        // been readied, although it must still be invisible.
        QTRY_VERIFY(clockTab->testAttribute(Qt::WA_WState_Polished) && clockTab->size() == setupTab->size());
        QVERIFY(!clockTab->isVisible());
    }
    // In the second row the event loop has not been run by the test since show(), so begin() comes
    // ahead of the first paint.
    f->begin();
    QTRY_VERIFY(clockTab->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&f->app().mainWindow()));
    // Lets pending events run, so that the layout is finished before the sizes are read.
    QTest::qWait(0);
    QCOMPARE(clockTab->size(), setupTab->size());
    compareFontsToTheBoard();
    for (FitLabel* field : f->clockPage().board().findChildren<FitLabel*>())
        if (field->isVisible() && !field->text().isEmpty())
            QVERIFY2(QRectF(field->contentsRect()).contains(field->inkRect()), qPrintable(field->objectName()));
}

// A status line under the board (here the sound's, two lines long) stands on the board's dark colour, not on
// the window's light grey.
void TestMainWindow::statusLinesStandOnTheDarkPage()
{
    MainWindow& window = f->app().mainWindow();
    window.resize(1280, 720);
    showMainWindow();
    f->begin();
    auto* status = f->clockPage().findChild<QLabel*>("soundStatus");
    QVERIFY(status);
    // Each run of five x turns into four and a space, so 200 characters become 40 short words and
    // the label has places to wrap.
    status->setText(QString(200, u'x').replace(QStringLiteral("xxxxx"), QStringLiteral("xxxx ")));
    status->show();
    QTRY_VERIFY(status->isVisible() && status->height() > 0);
    QImage page(f->clockPage().size(), QImage::Format_ARGB32);
    // Red marks what nothing paints, so a page that draws no background of its own cannot pass by
    // chance.
    page.fill(Qt::red);
    // Without DrawChildren only the page's own background is drawn. The label is left out, and the
    // pixel read next shows what lies behind it.
    f->clockPage().render(&page, {}, {}, QWidget::DrawWindowBackground);
    // The point lies two pixels inside the label's top left corner, clear of its edge.
    QCOMPARE(QColor(page.pixel(status->geometry().topLeft() + QPoint(2, 2))), QColor(ClockBoard::backgroundColor()));
}

// Widgets need a QApplication, which QTEST_MAIN creates before it runs the tests. The moc file
// follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

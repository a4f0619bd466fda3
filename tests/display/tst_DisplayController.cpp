/*
 * Checks display windows in two settings. The earlier tests drive one DisplayController against a
 * RecordingCreator, which only notes what it is asked; the later ones run a whole ClockFixture and
 * open displays with the clock page's button. A close request starts a fade, and most tests
 * advance it by calling fade() themselves, so that seven calls stand for the whole fade without
 * waiting. Windows that are let go are deleted later by the event loop, so tests send the
 * DeferredDelete events before they check that a QPointer has become null.
 */
#include <QApplication>
#include <QAction>
#include <QToolButton>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ChromeHider.h"
#include "ClockFixture.h"
#include "ClockFullScreen.h"
#include "DisplayWindows.h"
#include "TournamentClock.h"
#include "ClockBoard.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayCreator.h"
#include "FitLabel.h"
#include "LevelDataContainer.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "MyPanel.h"
#include "MyWindow.h"
#include "SetupController.h"
#include "TourneyController.h"
#include "Varnello.h"

namespace {

// Records what a display asks of its creator, and how the window looked at that moment.
class RecordingCreator final : public DisplayCreator {
public:
    // Only notes the request and leaves the display alive, since the test owns it. The visibility
    // is kept to show that the creator is told before the window disappears.
    void removeDisplay(DisplayController* display) override
    {
        removed.append(display);
        visibleWhenRemoved = display->displayWindow()->isVisible();
    }
    void pauseResumeTournament() override { ++pauses; }

    QList<DisplayController*> removed;
    bool visibleWhenRemoved = false;
    int pauses = 0;
};

// The user's close request, as the window system delivers it. True when the window accepted it.
bool requestClose(QWidget* window)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(window->windowHandle(), &request);
    return request.isAccepted();
}

// Every font of a board, in the order of its font table.
QList<double> pointSizes(const ClockBoard& board)
{
    QList<double> sizes;
    for (const QString& key : ClockBoard::fontKeys())
        for (const QLabel* field : board.fontFields(key))
            sizes.append(field->font().pointSizeF());
    return sizes;
}

// The fonts of the table for a board of this height.
QList<double> scaledSizes(const ClockBoard& board, int height)
{
    // One entry per field, in the same order as pointSizes(), so the two lists compare entry by
    // entry. Each size is the base size times height over BaseHeight: at 1150 px with a base
    // height of 575, every font doubles.
    QList<double> sizes;
    for (const QString& key : ClockBoard::fontKeys())
        for (qsizetype i = 0; i < board.fontFields(key).size(); ++i)
            sizes.append(ClockBoard::baseFontSize(key) * height / ClockBoard::BaseHeight);
    return sizes;
}

} // namespace

class TestDisplayController : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheRoundData();
    void fontsFollowTheHeightOnly_data();
    void fontsFollowTheHeightOnly();
    void wideValuesShrinkToFit();
    void closeRequestTellsCreatorThenFadesOut();
    void secondCloseRequestDuringFadeChangesNothing();
    void fadeRunsOnItsOwnTimer();
    void closeDisplayClosesAtOnce();
    void windowIsClosedFollowsTheWindow();
    void fullScreenAndBackRestoresFrameAndFonts();
    void fullScreenWindowKeys();
    void fullScreenHidesTheCursorWhileIdle();
    void closingTheFullScreenWindowLeavesFullScreen();
    void closingWhileFullScreenGivesTheScreenBack();
    void quittingClosesWithoutAsking();
    void failedReleaseIsLogged();
    void titleIsShownUnchanged();
    void panelKeys_data();
    void panelKeys();

    void displaysFollowTheClock();
    void spaceInADisplayPausesTheClock();
    void menuShortcutsWorkFromADisplay();
    void fullScreenCommandActsOnItsWindow_data();
    void fullScreenCommandActsOnItsWindow();
    void displayOffersItsFullScreen();
    void windowedDisplayLeavesTheKeysAlone();
    void displaysOutliveTheTournamentNotTheApp();

private:
    // Declared before m_display, which holds a plain pointer to it; members are destroyed in
    // reverse order, so the creator outlives the display even without cleanup().
    std::unique_ptr<RecordingCreator> m_creator;
    std::unique_ptr<DisplayController> m_display;
    std::unique_ptr<LogCapture> m_log;
};

void TestDisplayController::initTestCase()
{
    // The C locale writes numbers without group separators, which the expected texts such as
    // "1500" rely on.
    QLocale::setDefault(QLocale::c());
}

// Runs before every test and every data row. The log capture comes first so it also hears what
// building the display logs, and the window starts 575 px high, the base height, already shown.
void TestDisplayController::init()
{
    m_log = std::make_unique<LogCapture>();
    m_creator = std::make_unique<RecordingCreator>();
    m_display = std::make_unique<DisplayController>(m_creator.get());
    m_display->displayWindow()->setGeometry(40, 50, 1000, 575);
    m_display->bringToFront();
}

void TestDisplayController::cleanup()
{
    m_display.reset();
    m_creator.reset();
    // Windows released with deleteLater() must be gone before the next test starts, and while this
    // test's log still listens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_log.reset();
}

void TestDisplayController::showsTheRoundData()
{
    // A round's data is a dictionary with texts already formatted, except the ante, which is a
    // number: 0 is shown as "0", not as an empty field.
    platform::PlistDict roundData;
    roundData.insert("Players", "3/10");
    roundData.insert("Break", "60:01");
    roundData.insert("LevelTime", "14:05");
    roundData.insert("Stack", "3333");
    roundData.insert("Level", "Round 1 Time Remaining");
    roundData.insert("Ante", 0);
    roundData.insert("Blinds", "25/50");
    roundData.insert("NextLevels", "");
    m_display->updateDisplayWithDictionary(roundData);

    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabPlayersRemaining")->text(), "3/10");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabNextBreak")->text(), "60:01");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabTimeTextField")->text(), "14:05");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabAverageStack")->text(), "3333");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabRoundInfo")->text(), "Round 1 Time Remaining");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabAnteLevel")->text(), "0");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabCurBlindsLevel")->text(), "25/50");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabNextBlinds")->text(), "");

    roundData.insert("Ante", 1500);
    // Text that looks like markup must appear letter for letter, so the label has to stay in plain
    // text format.
    roundData.insert("Level", "<b>Break</b> Time Remaining");
    m_display->updateDisplayWithDictionary(roundData);
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabAnteLevel")->text(), "1500");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabRoundInfo")->text(), "<b>Break</b> Time Remaining");
    QCOMPARE(m_display->content()->findChild<FitLabel*>("tabRoundInfo")->textFormat(), Qt::PlainText);
}

void TestDisplayController::fontsFollowTheHeightOnly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("base height") << 1000 << 575;
    QTest::newRow("base height, narrow") << 420 << 575;
    QTest::newRow("twice the height") << 1000 << 1150;
    QTest::newRow("twice the height, wide") << 2400 << 1150;
    // 1.5 times 575 is 862.5, and a window has whole pixels. The expected sizes are worked out
    // from 862, not from the factor 1.5.
    QTest::newRow("1.5 times") << 700 << 862;
}

void TestDisplayController::fontsFollowTheHeightOnly()
{
    QFETCH(int, width);
    QFETCH(int, height);
    MyPanel* window = m_display->displayWindow();
    const ClockBoard& board = m_display->board();

    // Go elsewhere first: sizes come from the base sizes, not from the current ones.
    window->resize(900, 300);
    window->resize(width, height);

    QCOMPARE(window->height(), height);
    // The board fills the window: at the base height every font has its base size.
    QTRY_COMPARE(board.height(), height);
    QCOMPARE(pointSizes(board), scaledSizes(board, height));
    // The display accepts the proposed size as it is and forces no proportions on the window.
    QCOMPARE(m_display->windowWillResize(window, QSize(width, height)), QSize(width, height));
}

void TestDisplayController::wideValuesShrinkToFit()
{
    MyPanel* window = m_display->displayWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(1200, 575);
    FitLabel* blinds = m_display->content()->findChild<FitLabel*>("tabCurBlindsLevel");
    platform::PlistDict roundData;
    roundData.insert("Blinds", "25/50");
    m_display->updateDisplayWithDictionary(roundData);
    // A short value fits its column, so it is drawn at the full size of its font.
    QCOMPARE(blinds->drawnPointSize(), blinds->font().pointSizeF());

    // A late level's blinds in a narrow window are wider than their column.
    roundData.insert("Blinds", "150000/300000");
    m_display->updateDisplayWithDictionary(roundData);
    window->resize(800, 575);
    QTRY_COMPARE(window->width(), 800);
    // The window is 575 px high, the base height, so the scaled size equals the base size.
    const double scaled = ClockBoard::baseFontSize("CurBlinds");
    QCOMPARE(blinds->font().pointSizeF(), scaled); // the scaled size stays as it is
    QVERIFY(blinds->drawnPointSize() < scaled);
    // Measures the text again at the size really drawn: it has to fit the label's width, with half
    // a pixel allowed for rounding.
    QFont drawn = blinds->font();
    drawn.setPointSizeF(blinds->drawnPointSize());
    QVERIFY(QFontMetricsF(drawn).horizontalAdvance(blinds->text()) <= blinds->contentsRect().width() + 0.5);
}

void TestDisplayController::closeRequestTellsCreatorThenFadesOut()
{
    MyPanel* window = m_display->displayWindow();
    QSignalSpy closed(m_display.get(), &DisplayController::displayClosed);

    // The request is refused although the user's wish is followed: the window has to stay open for
    // the fade and is hidden by the display itself at the end.
    QVERIFY(!requestClose(window));
    QCOMPARE(m_creator->removed, QList<DisplayController*>{m_display.get()});
    QVERIFY(m_creator->visibleWhenRemoved);
    QVERIFY(m_display->isFading());

    const QList<double> expected{0.8, 0.6, 0.4, 0.2};
    // Each tick takes 0.2 off the opacity. No event loop runs between the calls, so the display's
    // own timer adds no ticks of its own.
    for (double alpha : expected) {
        m_display->fade();
        QVERIFY(window->isVisible());
        QVERIFY(qAbs(m_display->alphaValue() - alpha) < 1e-6);
        // The window's own opacity is compared more loosely than alphaValue(), as it may be stored
        // in coarser steps.
        QVERIFY(qAbs(window->windowOpacity() - alpha) < 0.01);
    }
    // Five times 0.2 does not bring the float to exactly zero: the fifth tick leaves a tiny
    // positive rest, the sixth takes it below zero, and the seventh closes the window. Other tests
    // count on these seven ticks.
    m_display->fade();
    QVERIFY(window->isVisible());
    QVERIFY(m_display->alphaValue() > 0.0f);
    QVERIFY(m_display->alphaValue() < 1e-6f);
    m_display->fade();
    QVERIFY(window->isVisible());
    QVERIFY(m_display->alphaValue() <= 0.0f);
    QCOMPARE(closed.count(), 0);

    // The closing tick hides the window, puts the opacity back to 1 and reports displayClosed
    // once. Without the reset, showing the window again would bring up an invisible one.
    m_display->fade();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowOpacity(), 1.0);
    QCOMPARE(m_display->alphaValue(), 1.0f);
    QVERIFY(!m_display->isFading());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_creator->removed.size(), 1);

    // Ticks after the close do nothing; the window can be shown again whole.
    m_display->fade();
    m_display->bringToFront();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowOpacity(), 1.0);
}

void TestDisplayController::secondCloseRequestDuringFadeChangesNothing()
{
    MyPanel* window = m_display->displayWindow();
    QVERIFY(!requestClose(window));
    m_display->fade();
    m_display->fade();
    const float alpha = m_display->alphaValue();

    QVERIFY(!requestClose(window));
    QCOMPARE(m_creator->removed.size(), 1);
    QCOMPARE(m_display->alphaValue(), alpha);
    // A second timer would make the fade run at double speed, so the repeated request must not
    // start one.
    QCOMPARE(m_display->findChildren<QTimer*>().size(), 1);

    // Ticks three to six, after the two before the second request. The window is still there after
    // six and goes with the seventh, so the request neither restarted nor shortened the fade.
    for (int tick = 3; tick <= 6; ++tick)
        m_display->fade();
    QVERIFY(window->isVisible());
    m_display->fade();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowOpacity(), 1.0);
}

void TestDisplayController::fadeRunsOnItsOwnTimer()
{
    MyPanel* window = m_display->displayWindow();
    QVERIFY(!requestClose(window));
    // Here the event loop runs and the display's timer does the ticking; three seconds is only the
    // limit for waiting.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 3000);
    QCOMPARE(window->windowOpacity(), 1.0);
    QVERIFY(!m_display->isFading());
    QCOMPARE(m_creator->removed.size(), 1);
}

void TestDisplayController::closeDisplayClosesAtOnce()
{
    MyPanel* window = m_display->displayWindow();
    QSignalSpy closed(m_display.get(), &DisplayController::displayClosed);
    // Closing from the program's side skips both the fade and the creator, which is told only when
    // the user asks. The displayClosed signal still comes.
    m_display->closeDisplay();
    QVERIFY(!window->isVisible());
    QVERIFY(m_creator->removed.isEmpty());
    QCOMPARE(window->windowOpacity(), 1.0);
    QCOMPARE(closed.count(), 1);

    // Cutting a running fade short stops it and leaves the window whole.
    m_display->bringToFront();
    QVERIFY(!requestClose(window));
    m_display->fade();
    m_display->closeDisplay();
    QVERIFY(!window->isVisible());
    QVERIFY(!m_display->isFading());
    QCOMPARE(window->windowOpacity(), 1.0);
    // The one entry comes from the user's request; closeDisplay() adds none.
    QCOMPARE(m_creator->removed.size(), 1);
}

void TestDisplayController::windowIsClosedFollowsTheWindow()
{
    RecordingCreator creator;
    DisplayController display(&creator);
    // A display starts without a visible window and counts as closed until it is brought to the
    // front.
    QVERIFY(display.windowIsClosed());
    display.bringToFront();
    QVERIFY(!display.windowIsClosed());
    QVERIFY(!requestClose(display.displayWindow()));
    QVERIFY(!display.windowIsClosed()); // still fading
    for (int tick = 0; tick < 7; ++tick)
        display.fade();
    QVERIFY(display.windowIsClosed());
}

void TestDisplayController::fullScreenAndBackRestoresFrameAndFonts()
{
    MyPanel* window = m_display->displayWindow();
    window->setGeometry(60, 70, 900, 700);
    const QRect frame = window->geometry();
    const ClockBoard& board = m_display->board();
    QTRY_COMPARE(board.height(), 700);
    // Taken at 700 px, to be compared with the fonts after coming back from full screen.
    const QList<double> windowedFonts = pointSizes(board);
    QCOMPARE(windowedFonts, scaledSizes(board, 700));
    QWidget* content = m_display->content();

    m_display->toggleFullScreen();
    QVERIFY(m_display->isFullScreen());
    // A QPointer, so the test can see when the window is really deleted.
    QPointer<MyWindow> fullScreen = m_display->fullScreenWindow();
    QVERIFY(fullScreen);
    QVERIFY(fullScreen->isVisible());
    QVERIFY(fullScreen->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(fullScreen->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(fullScreen->geometry(), screen);
    // The same content widget moves into the full-screen window and back; no second board is made.
    // The windowed panel takes the screen's size too, which is why its old frame has to be
    // restored afterwards.
    QCOMPARE(content->window(), fullScreen.data());
    QCOMPARE(window->geometry(), screen);
    QTRY_COMPARE(board.height(), screen.height());
    QCOMPARE(pointSizes(board), scaledSizes(board, screen.height()));

    m_display->toggleFullScreen();
    QVERIFY(!m_display->isFullScreen());
    QCOMPARE(window->geometry(), frame);
    QTRY_COMPARE(board.height(), 700);
    QCOMPARE(pointSizes(board), windowedFonts);
    QCOMPARE(content->window(), window);
    QVERIFY(content->isVisible());
    // The display forgets the full-screen window at once, but the object lives until its deferred
    // deletion is delivered below.
    QVERIFY(!m_display->fullScreenWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fullScreen);
    // A release that works logs nothing; failedReleaseIsLogged() covers the other case.
    QVERIFY(m_log->lines().isEmpty());

    // And again: every entry makes its own full-screen window.
    m_display->toggleFullScreen();
    QVERIFY(m_display->fullScreenWindow());
    QCOMPARE(content->window(), m_display->fullScreenWindow());
}

void TestDisplayController::fullScreenHidesTheCursorWhileIdle()
{
    m_display->toggleFullScreen();
    MyWindow* fullScreen = m_display->fullScreenWindow();
    auto* hider = fullScreen->findChild<ChromeHider*>();
    QVERIFY(hider);
    QVERIFY(hider->idleTimer().isActive());
    // Stands for the idle time running out, so the test need not wait for the timer.
    hider->idleElapsed();
    QCOMPARE(fullScreen->cursor().shape(), Qt::BlankCursor);
    // Sent to the native window, like a real mouse. Any movement must bring the arrow back and
    // start the idle time again, or the cursor would stay visible from then on.
    QTest::mouseMove(fullScreen->windowHandle(), QPoint(200, 100));
    QCOMPARE(fullScreen->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(hider->idleTimer().isActive());
}

void TestDisplayController::fullScreenWindowKeys()
{
    // Escape works both ways: it enters full screen from the window and leaves it from the
    // full-screen window. Space goes to the creator and changes nothing about the display.
    QTest::keyClick(m_display->displayWindow(), Qt::Key_Escape);
    QVERIFY(m_display->isFullScreen());
    MyWindow* fullScreen = m_display->fullScreenWindow();

    QTest::keyClick(fullScreen, Qt::Key_Space);
    QCOMPARE(m_creator->pauses, 1);
    QVERIFY(m_display->isFullScreen());

    QTest::keyClick(fullScreen, Qt::Key_Escape);
    QVERIFY(!m_display->isFullScreen());
    QCOMPARE(m_display->content()->window(), m_display->displayWindow());
    QCOMPARE(m_creator->pauses, 1);
}

void TestDisplayController::closingTheFullScreenWindowLeavesFullScreen()
{
    m_display->toggleFullScreen();
    // Closing the full-screen window means going back to the window, not closing the display: the
    // request is refused and the creator hears nothing. Leaving may happen a moment later, so the
    // next line waits.
    QVERIFY(!requestClose(m_display->fullScreenWindow()));
    QTRY_VERIFY(!m_display->isFullScreen());
    QCOMPARE(m_display->content()->window(), m_display->displayWindow());
    QVERIFY(m_display->displayWindow()->isVisible());
    QVERIFY(m_creator->removed.isEmpty());
}

void TestDisplayController::closingWhileFullScreenGivesTheScreenBack()
{
    const QRect frame = m_display->displayWindow()->geometry();
    m_display->toggleFullScreen();
    QPointer<MyWindow> fullScreen = m_display->fullScreenWindow();
    // The request goes to the panel behind the full-screen window. By the end of the fade the
    // display must have left full screen and restored the panel's frame, or it would open next
    // time at the size of the screen.
    QVERIFY(!requestClose(m_display->displayWindow()));
    for (int tick = 0; tick < 7; ++tick)
        m_display->fade();
    QVERIFY(!m_display->isFullScreen());
    QVERIFY(!m_display->displayWindow()->isVisible());
    QCOMPARE(m_display->displayWindow()->geometry(), frame);
    QCOMPARE(m_display->content()->window(), m_display->displayWindow());
    // The full-screen window may be deleted already or only hidden, as its deferred deletion has
    // not been forced here.
    QVERIFY(!fullScreen || !fullScreen->isVisible());

    m_display->bringToFront();
    m_display->toggleFullScreen();
    // The immediate close has to leave full screen too. The creator's list still holds just the
    // request made earlier.
    m_display->closeDisplay();
    QVERIFY(!m_display->isFullScreen());
    QVERIFY(!m_display->displayWindow()->isVisible());
    QCOMPARE(m_creator->removed.size(), 1);
}

void TestDisplayController::quittingClosesWithoutAsking()
{
    // Quitting closes every window; a display must neither hold that up nor count as closed by the user.
    m_display->toggleFullScreen();
    QPointer<MyWindow> fullScreen = m_display->fullScreenWindow();
    // Unlike a user's request, this must be accepted at once: no fade begins, and the creator is
    // not asked to remove the display.
    QApplication::closeAllWindows();
    QVERIFY(!m_display->displayWindow()->isVisible());
    QVERIFY(!fullScreen->isVisible());
    QVERIFY(m_creator->removed.isEmpty());
    QVERIFY(!m_display->isFading());
}

namespace {

// A window that refuses to close.
class RefuseClose final : public QObject {
protected:
    // Ignoring the event makes the close count as refused, and returning true keeps it from the
    // window's own handler, which might accept it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void TestDisplayController::failedReleaseIsLogged()
{
    m_display->toggleFullScreen();
    RefuseClose refuse;
    QPointer<MyWindow> fullScreen = m_display->fullScreenWindow();
    fullScreen->installEventFilter(&refuse);
    // The refusal is logged but doesn't stop the way back: the content returns to the panel, and
    // the stubborn window is deleted all the same.
    m_display->toggleFullScreen();
    QCOMPARE(m_log->lines(), QStringList{"Couldn't release the display(s)!"});
    QVERIFY(!m_display->isFullScreen());
    QCOMPARE(m_display->content()->window(), m_display->displayWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fullScreen);
}

void TestDisplayController::titleIsShownUnchanged()
{
    // The title contains the placeholders of several formatting functions. Passing it through any
    // of them as a pattern would change it, so both windows must show it untouched.
    const QString title = QStringLiteral("Varnello \u2014 50% %1 %@ %d");
    m_display->setDisplayTitle(title);
    QCOMPARE(m_display->displayWindow()->windowTitle(), title);
    m_display->toggleFullScreen();
    QCOMPARE(m_display->fullScreenWindow()->windowTitle(), title);
}

// Each row gives a key with its modifiers and the results expected after one press: pauses asked
// for, full screen on or off, and lines logged. Ctrl with a key logs its number, yet Space and
// Escape still act.
void TestDisplayController::panelKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("autoRepeat");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("space") << int(Qt::Key_Space) << none << 1 << false << QStringList{} << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << 0 << true << QStringList{} << false;
    QTest::newRow("other key") << int(Qt::Key_A) << none << 0 << false << QStringList{} << false;
    QTest::newRow("shift space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << false
                                 << QStringList{} << false;
    QTest::newRow("ctrl space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << false
                                << QStringList{"Key pressed was 32"} << false;
    QTest::newRow("ctrl escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << true
                                 << QStringList{QStringLiteral("Key pressed was %1").arg(int(Qt::Key_Escape))} << false;
    QTest::newRow("ctrl other key") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << false
                                    << QStringList{QStringLiteral("Key pressed was %1").arg(int(Qt::Key_A))} << false;
    // A key held down sends repeated presses. They must do nothing, or holding Space would pause
    // and resume the clock over and over.
    QTest::newRow("space held down") << int(Qt::Key_Space) << none << 0 << false << QStringList{} << true;
    QTest::newRow("escape held down") << int(Qt::Key_Escape) << none << 0 << false << QStringList{} << true;
    // Pressing Ctrl by itself carries the Ctrl modifier but logs nothing.
    QTest::newRow("ctrl alone") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << false
                                << QStringList{} << false;
}

void TestDisplayController::panelKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, pauses);
    QFETCH(bool, fullScreen);
    QFETCH(QStringList, log);
    QFETCH(bool, autoRepeat);

    MyPanel* window = m_display->displayWindow();
    // The event is built by hand because the autorepeat flag can't be set with keyClick(). It
    // starts out ignored, so finding it accepted afterwards proves that the panel took it.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    press.ignore();
    QCoreApplication::sendEvent(window, &press);

    QVERIFY(press.isAccepted()); // no key is handed on
    QCOMPARE(m_creator->pauses, pauses);
    QCOMPARE(m_display->isFullScreen(), fullScreen);
    QCOMPARE(m_log->lines(), log);
    // The panel keeps the modifiers of the last press.
    QCOMPARE(window->currentFlags(), int(press.modifiers()));
}

namespace {

// Each display field beside the clock field that shows the same value.
const QList<QPair<const char*, const char*>> FieldPairs = {
    {"tabTimeTextField", "tabTimeTextField"},         {"tabRoundInfo", "tabRoundInfo"},
    {"tabCurBlindsLevel", "tabCurBlindsLevel"},      {"tabAnteLevel", "tabAnteLevel"},
    {"tabNextBlinds", "tabNextBlinds"},       {"tabNextBreak", "tabNextBreak"},
    {"tabPlayersRemaining", "tabPlayersRemaining"}, {"tabAverageStack", "tabAverageStack"}};

// Empty when the display shows what the clock shows, otherwise the first difference.
QString differenceFromClock(const DisplayController& display, const ClockFixture& clock)
{
    // Compares what is on screen, label by label, not the data behind it. The callers use it on
    // windowed displays, whose board sits in displayWindow().
    for (const auto& [displayField, clockField] : FieldPairs) {
        const QString shown = display.displayWindow()->findChild<QLabel*>(displayField)->text();
        if (shown != clock.field(clockField))
            return QStringLiteral("%1 shows \"%2\", the clock \"%3\"")
                .arg(displayField, shown, clock.field(clockField));
    }
    return {};
}

// Opens a display as the director does, with the button on the clock page. The new one is found as
// the child of DisplayWindows that wasn't there before the click; null means that none was opened.
DisplayController* spawn(ClockFixture& clock)
{
    const QList<DisplayController*> before = clock.displays().findChildren<DisplayController*>();
    clock.clockPage().findChild<QToolButton*>("spawnButton")->click();
    const QList<DisplayController*> after = clock.displays().findChildren<DisplayController*>();
    for (DisplayController* display : after)
        if (!before.contains(display))
            return display;
    return nullptr;
}

} // namespace

void TestDisplayController::displaysFollowTheClock()
{
    ClockFixture clock;
    clock.setPlayers(10, 1000);
    clock.setLevels({{25, 50, 0, 0, 15}, {50, 100, 10, 1, 15}, {100, 200, 25, 0, 15}});
    // Displays are opened after the start, so they have to be given the current round as they
    // open.
    clock.begin();

    DisplayController* first = spawn(clock);
    DisplayController* second = spawn(clock);
    QVERIFY(first && second);
    for (DisplayController* display : {first, second}) {
        QVERIFY(display->displayWindow()->isVisible());
        QCOMPARE(display->displayWindow()->windowTitle(), QStringLiteral("Varnello \u2014 Test"));
        QCOMPARE(differenceFromClock(*display, clock), QString()); // shown at once, before the next second
    }
    // Displays are fed in the order they were opened.
    QCOMPARE(clock.displays().fed(), (QList<DisplayController*>{first, second}));

    for (int elapsed = 0; elapsed < 3; ++elapsed) {
        clock.steps(1);
        QCOMPARE(differenceFromClock(*first, clock), QString());
        QCOMPARE(differenceFromClock(*second, clock), QString());
    }
    // Three seconds off a level of 15 minutes.
    QCOMPARE(first->content()->findChild<FitLabel*>("tabTimeTextField")->text(), "14:57");

    // The user closes the first: it stops being fed at once and is gone once faded out.
    QPointer<DisplayController> closing = first;
    QVERIFY(!requestClose(first->displayWindow()));
    // The display leaves the list with the request, not at the end of the fade, so it keeps
    // showing 14:57 while the other one moves on.
    QCOMPARE(clock.displays().fed(), QList<DisplayController*>{second});
    clock.steps(1);
    QCOMPARE(first->content()->findChild<FitLabel*>("tabTimeTextField")->text(), "14:57");
    QCOMPARE(differenceFromClock(*second, clock), QString());
    // Seven ticks finish the fade. The display is then deleted through the event loop, so the
    // pointer first must not be used after this.
    for (int tick = 0; tick < 7; ++tick)
        first->fade();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);

    clock.steps(1);
    // Five seconds have passed by now: three with both displays, one during the fade and one here.
    QCOMPARE(second->content()->findChild<FitLabel*>("tabTimeTextField")->text(), "14:55");
    QCOMPARE(differenceFromClock(*second, clock), QString());

    // A third one, opened later, joins in.
    DisplayController* third = spawn(clock);
    clock.steps(1);
    QCOMPARE(differenceFromClock(*third, clock), QString());
    QCOMPARE(differenceFromClock(*second, clock), QString());
}

void TestDisplayController::spaceInADisplayPausesTheClock()
{
    ClockFixture clock;
    clock.setPlayers(10, 1000);
    clock.setLevels({{25, 50, 0, 0, 15}});
    clock.begin();
    DisplayController* display = spawn(clock);
    QVERIFY(clock.engine().isRunning());

    // The first press pauses and the second, given in full screen, resumes: both windows act on
    // the same engine.
    QTest::keyClick(display->displayWindow(), Qt::Key_Space);
    QVERIFY(!clock.engine().isRunning());
    display->toggleFullScreen();
    QTest::keyClick(display->fullScreenWindow(), Qt::Key_Space);
    QVERIFY(clock.engine().isRunning());
    QTest::keyClick(display->fullScreenWindow(), Qt::Key_Escape);
    QVERIFY(!display->isFullScreen());
}

// The display takes the focus when it opens; the director's commands must not wait for a click on the main window.
void TestDisplayController::menuShortcutsWorkFromADisplay()
{
    ClockFixture clock;
    clock.setPlayers(10, 1000);
    clock.setLevels({{25, 50, 0, 0, 15}});
    clock.begin();
    DisplayController* display = spawn(clock);
    QWidget* windowed = display->displayWindow();
    windowed->activateWindow();
    // Shortcuts go to the active window, so the test waits until the display really is the active
    // one.
    QVERIFY(QTest::qWaitForWindowActive(windowed));
    // The shortcut is read from the main window's action, so the test follows it if the key is
    // changed. Ten players become nine here and eight from the full-screen window.
    QTest::keySequence(windowed, clock.app().mainWindow().findChild<QAction*>("actionKnockOut")->shortcut());
    QCOMPARE(clock.engine().snapshot().playersRemaining, 9);

    display->toggleFullScreen();
    QWidget* fullScreen = display->fullScreenWindow();
    fullScreen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fullScreen));
    QTest::keySequence(fullScreen, clock.app().mainWindow().findChild<QAction*>("actionKnockOut")->shortcut());
    QCOMPARE(clock.engine().snapshot().playersRemaining, 8);
    // Space stays the display's own: one press, one pause.
    QTest::keyClick(fullScreen, Qt::Key_Space);
    // Had both the menu and the display acted on Space, the clock would have been paused and
    // resumed, and would still be running.
    QVERIFY(!clock.engine().isRunning());
}

void TestDisplayController::fullScreenCommandActsOnItsWindow_data()
{
    QTest::addColumn<QString>("givenIn");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("mainFullScreen");
    QTest::addColumn<bool>("displayFullScreen");
    QTest::newRow("Ctrl+F in the main window") << "main" << true << true << false;
    QTest::newRow("Ctrl+F in a display window") << "display" << true << false << true;
    // The display is put into full screen before the command, which therefore leaves it: neither
    // window is in full screen afterwards.
    QTest::newRow("Ctrl+F in a full-screen display") << "full-screen display" << true << false << false;
    // A menu bar shared by all windows (as on a Mac) gives the command to the window in front.
    QTest::newRow("View > Full Screen in a display window") << "display" << false << false << true;
}

void TestDisplayController::fullScreenCommandActsOnItsWindow()
{
    QFETCH(QString, givenIn);
    QFETCH(bool, byKey);
    ClockFixture clock;
    clock.setLevels({{25, 50, 0, 0, 15}});
    MainWindow& main = clock.app().mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    clock.begin();
    DisplayController* display = spawn(clock);
    QVERIFY(QTest::qWaitForWindowExposed(display->displayWindow()));
    if (givenIn == "full-screen display")
        display->toggleFullScreen();
    // Picks the window that gives the command. A display in full screen has its own window, and
    // that one has to be the active window, not the panel behind it.
    QWidget* window = givenIn == "main"      ? static_cast<QWidget*>(&main)
                      : display->isFullScreen() ? static_cast<QWidget*>(display->fullScreenWindow())
                                                : display->displayWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QAction* command = main.findChild<QAction*>("actionFullScreen");
    // Triggering the action directly tells it nothing about where it was given, so the active
    // window alone has to decide which window it is for.
    if (byKey)
        QTest::keySequence(window, QKeySequence(Qt::CTRL | Qt::Key_F));
    else
        command->trigger();
    // QTEST compares with the column of that name in the current row.
    QTEST(clock.fullScreen().isOn(), "mainFullScreen");
    QTEST(display->isFullScreen(), "displayFullScreen");
}

// Windowed, a hint in the corner and the context menu offer full screen; in full screen, the way back.
void TestDisplayController::displayOffersItsFullScreen()
{
    ClockFixture clock;
    clock.setLevels({{25, 50, 0, 0, 15}});
    clock.begin();
    DisplayController* display = spawn(clock);
    QVERIFY(QTest::qWaitForWindowExposed(display->displayWindow()));
    const auto hintOf = [](QWidget* window) { return window->findChild<QLabel*>("overlayHint"); };
    QLabel* hint = hintOf(display->displayWindow());
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QVERIFY(hint->text().contains("Ctrl+F"));
    // The hint must lie completely inside the window, or part of it would be cut off.
    QVERIFY(display->displayWindow()->rect().contains(hint->geometry()));
    // Drawn over the board, not beside it: showing and hiding it moves none of the figures.
    const QRect board = display->content()->geometry();
    auto* hider = display->findChild<ChromeHider*>();
    QVERIFY(hider);
    // The idle step hides the hint as it does the cursor, and the board's geometry must stay as it
    // was; moving the mouse shows the hint again.
    hider->idleElapsed();
    QVERIFY(!hint->isVisible());
    QCOMPARE(display->content()->geometry(), board);
    QTest::mouseMove(display->displayWindow()->windowHandle(), QPoint(300, 200));
    QVERIFY(hint->isVisible());

    // Emits the signal by name, which is what a right click on the board would cause.
    QMetaObject::invokeMethod(display->content(), "customContextMenuRequested", Q_ARG(QPoint, QPoint(40, 40)));
    QMenu* menu = display->contextMenu();
    QVERIFY(menu->isVisible());
    QAction* item = menu->findChild<QAction*>("displayFullScreenItem");
    QVERIFY(item);
    QCOMPARE(item->text(), "Full Screen");
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    item->trigger();
    // trigger() runs the command without closing the menu, so it is hidden here before it is
    // opened again.
    menu->hide();
    QVERIFY(display->isFullScreen());
    QLabel* back = hintOf(display->fullScreenWindow());
    QVERIFY(back);
    QVERIFY(back->isVisible());
    QVERIFY(back->text().contains("Esc"));

    // The board moved into the full-screen window, and its menu with it.
    QMetaObject::invokeMethod(display->content(), "customContextMenuRequested", Q_ARG(QPoint, QPoint(40, 40)));
    QVERIFY(menu->isVisible());
    // The same menu and item serve both states; the text is brought up to date when the menu
    // opens.
    QCOMPARE(item->text(), "Leave Full Screen");
    item->trigger();
    menu->hide();
    QVERIFY(!display->isFullScreen());
}

// A window closing leaves the keys to the window system: a display beside it does not take them.
void TestDisplayController::windowedDisplayLeavesTheKeysAlone()
{
    ClockFixture clock;
    clock.setLevels({{25, 50, 0, 0, 15}});
    MainWindow& main = clock.app().mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    DisplayController* display = spawn(clock);
    QVERIFY(QTest::qWaitForWindowExposed(display->displayWindow()));
    // An ordinary window that becomes active and is then hidden, which leaves the choice of the
    // next active window open.
    QWidget panel;
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    panel.hide();
    // Gives a late activation time to arrive, so that a display taking the keys after a short
    // delay would still be noticed.
    QTest::qWait(20);
    QVERIFY(!qobject_cast<MyPanel*>(QApplication::activeWindow()));
}

void TestDisplayController::displaysOutliveTheTournamentNotTheApp()
{
    // Held by pointer so the test can end the whole application in the middle and look at what
    // remains.
    auto clock = std::make_unique<ClockFixture>();
    clock->setPlayers(10, 1000);
    clock->setLevels({{25, 50, 5, 0, 1}});
    clock->begin();
    DisplayController* windowed = spawn(*clock);
    DisplayController* fullScreen = spawn(*clock);
    fullScreen->toggleFullScreen();
    // The single level lasts 60 seconds, so one more second runs after the tournament has ended.
    clock->steps(61);
    QVERIFY(!clock->engine().tourneyInSession());
    for (DisplayController* display : {windowed, fullScreen}) {
        QVERIFY(display->displayWindow()->isVisible());
        // The end came one second before the present time, hence the -1; without it the minute
        // shown could differ when the two fall on either side of a full minute. The last level's
        // ante stays on the board.
        QCOMPARE(display->content()->findChild<FitLabel*>("tabTimeTextField")->text(),
                 "Ended " + clock->time().wallNowUtc().addSecs(-1).toLocalTime().toString("HH:mm"));
        QCOMPARE(display->content()->findChild<FitLabel*>("tabAnteLevel")->text(), "5");
    }

    // The next tournament, on another structure, renames the windows still open.
    clock->setup().getMyLevels().setName(QStringLiteral("Second"));
    // The displays were opened during the first tournament and are kept, so the new start has to
    // reach their titles, including the window in full screen.
    clock->begin();
    for (DisplayController* display : {windowed, fullScreen})
        QCOMPARE(display->displayWindow()->windowTitle(), QStringLiteral("Varnello \u2014 Second"));
    QCOMPARE(fullScreen->fullScreenWindow()->windowTitle(), QStringLiteral("Varnello \u2014 Second"));

    // Quitting closes both, the full-screen one giving its screen back first.
    QPointer<MyPanel> panel = windowed->displayWindow();
    QPointer<MyWindow> screenWindow = fullScreen->fullScreenWindow();
    // The spies must exist before the reset, as the signals come while the application is being
    // taken down. They keep their counts after the displays are gone.
    QSignalSpy windowedClosed(windowed, &DisplayController::displayClosed);
    QSignalSpy fullScreenClosed(fullScreen, &DisplayController::displayClosed);
    clock.reset();
    // Delivers the deletions still waiting, so that the pointers below show whether both windows
    // are really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(windowedClosed.count(), 1);
    QCOMPARE(fullScreenClosed.count(), 1);
    QVERIFY(!panel);
    QVERIFY(!screenWindow);
}

QTEST_MAIN(TestDisplayController)
#include "tst_DisplayController.moc"

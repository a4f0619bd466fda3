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
#include <QTabWidget>
#include <QTest>

#include "ClockFixture.h"
#include "ClockPage.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"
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
    void closingTheFullScreenWindowKeepsTheContent();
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
        QPointer<MyWindow> full = f->clock().fullScreenWindow();
        QVERIFY(full);
        QVERIFY(full->isVisible());
        QVERIFY(full->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(full->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(full->delegate(), &f->clock());
        QCOMPARE(full->centralWidget(), content);
        QTRY_COMPARE(full->geometry(), screen);
        QCOMPARE(f->clockPage().ui()->fullScreenButton->text(), "Leave Full Screen");
        QVERIFY(!window.isVisible());
        // On a screen the clock's fonts follow the screen's height.
        compareFontsToFactor(double(screen.height()) / f->clock().getBaseHeight());

        f->clockPage().ui()->fullScreenButton->click();
        QVERIFY(!f->clock().isFullScreen());
        QCOMPARE(window.centralWidget(), content);
        QVERIFY(window.isVisible());
        QTRY_COMPARE(window.geometry(), frame);
        QCOMPARE(f->clockPage().ui()->fullScreenButton->text(), "Full Screen");
        compareFontsToFactor(1.0);
        QTRY_VERIFY(!full);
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

void TestMainWindow::closingTheFullScreenWindowKeepsTheContent()
{
    showMainWindow();
    QWidget* content = f->app().mainWindow().centralWidget();
    f->clock().gofull(true);
    QPointer<MyWindow> full = f->clock().fullScreenWindow();
    full->close();
    QVERIFY(!f->clock().isFullScreen());
    QCOMPARE(f->app().mainWindow().centralWidget(), content);
    QTRY_VERIFY(!full);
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
        QLabel* field = f->clock().getFontPointers().value(key);
        const QFontMetrics metrics(field->font());
        const QRect room = field->contentsRect();
        QVERIFY2(metrics.horizontalAdvance(field->text()) <= room.width(),
                 qPrintable(QStringLiteral("%1 \"%2\" is cut").arg(key, field->text())));
        QVERIFY2(metrics.ascent() <= room.height(), qPrintable(QStringLiteral("%1 is too low").arg(key)));
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

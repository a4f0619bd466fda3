#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ChromeHider.h"
#include "ClockBoard.h"
#include "ClockFixture.h"
#include "ClockFullScreen.h"
#include "DisplayWindows.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "FitLabel.h"
#include "Ink.h"
#include "MainWindow.h"
#include "MyPanel.h"
#include "MyWindow.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"

// Run on 1920x1080 screens (one, or two side by side): the clock read from across a room, measured on
// what is drawn.
namespace {

QString text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(QString::number(rect.x()), QString::number(rect.y()), QString::number(rect.width()),
             QString::number(rect.height()));
}

// The box of the pixels in the area that differ from the area's background (its corner).
QRect inkIn(const QImage& image, const QRect& area)
{
    return inkIn(image, area, image.pixel(area.topLeft()));
}

// The least height of a figure's ink, as a part of the screen's height.
double leastHeight(const QLabel* field, const QStringList& time, const QStringList& blinds)
{
    if (time.contains(field->objectName()))
        return 0.30;
    if (blinds.contains(field->objectName()))
        return 0.10;
    if (field->property("role").toString() == QLatin1String("caption"))
        return 0.025;
    // The money is secondary to the clock and must not crowd it: its figures a little smaller than the
    // players', the line of payouts (several places and amounts) read from closer, like a caption.
    if (field->property("role").toString() == QLatin1String("money"))
        return 0.05;
    if (field->property("role").toString() == QLatin1String("payouts"))
        return 0.025;
    return 0.06;
}

// Every figure of the window as drawn: tall enough (when sizes count), whole, clear of every edge.
QStringList measure(QWidget* window, const QString& shot, bool sizesCount, const QStringList& time,
                    const QStringList& blinds)
{
    QTest::qWait(0);
    const QImage image = window->grab().toImage();
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(shot));
    const double screenHeight = window->height();
    QStringList faults;
    int measured = 0;
    for (FitLabel* field : window->findChildren<FitLabel*>()) {
        if (!field->isVisibleTo(window) || field->text().isEmpty())
            continue;
        const QRect area(field->mapTo(window, QPoint(0, 0)), field->size());
        const QRect ink = inkIn(image, area);
        const QString name = QStringLiteral("%1 \"%2\"").arg(field->objectName(), field->text());
        if (ink.isEmpty()) {
            faults << name + QStringLiteral(" draws nothing");
            continue;
        }
        ++measured;
        if (ink.left() <= area.left() || ink.top() <= area.top() || ink.right() >= area.right() ||
            ink.bottom() >= area.bottom())
            faults << QStringLiteral("%1 touches its edge: ink %2 in %3").arg(name, text(ink), text(area));
        if (!window->rect().adjusted(1, 1, -1, -1).contains(ink))
            faults << name + QStringLiteral(" runs off the screen");
        if (!shots.isEmpty())
            qInfo().noquote() << QStringLiteral("%1: %2 % of the screen's height")
                                     .arg(name, QString::number(100.0 * ink.height() / screenHeight, 'f', 1));
        const double least = leastHeight(field, time, blinds);
        // A dash (no break left) is a line, not a figure: it has no height to speak of.
        const bool dash = field->text() == QStringLiteral("\u2014");
        if (sizesCount && !dash && ink.height() < least * screenHeight)
            faults << QStringLiteral("%1 is %2 % of the screen's height, needs %3 %")
                          .arg(name, QString::number(100.0 * ink.height() / screenHeight, 'f', 1),
                               QString::number(100.0 * least, 'f', 1));
    }
    if (measured < 14)
        faults << QStringLiteral("only %1 figures and captions shown").arg(measured);
    return faults;
}
} // namespace

class TestLegibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clockInFullScreen();
    void displayInFullScreen();
    void moneyInFullScreen();
    void newDisplayOpensClearOfTheMainWindow();

private:
    std::unique_ptr<ClockFixture> f;
};

void TestLegibility::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY(!screens.isEmpty());
    for (QScreen* screen : screens)
        QCOMPARE(screen->geometry().size(), QSize(1920, 1080));
}

void TestLegibility::init()
{
    f = std::make_unique<ClockFixture>();
    // A late level of a big tournament: the widest figures the room sees.
    f->setPlayers(250, 20000);
    f->setLevels({{100000, 200000, 25000, 0, 60}, {150000, 300000, 50000, 1, 60}, {200000, 400000, 50000, 0, 60}});
    MainWindow& window = f->app().mainWindow();
    window.move(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f->begin();
    f->clock().skipLevel();
    for (int i = 0; i < 12; ++i)
        f->engine().knockoutPlayer();
    f->steps(13);
}

void TestLegibility::cleanup()
{
    f.reset();
}

void TestLegibility::clockInFullScreen()
{
    MainWindow& window = f->app().mainWindow();
    QCOMPARE(f->field("tabCurBlindsLevel"), "150000/300000");
    QCOMPARE(f->field("tabNextBlinds"), "200000/400000");
    QCOMPARE(f->field("tabPlayersRemaining"), "238/250");
    f->fullScreen().switchFullScreen(true);
    QTRY_COMPARE(window.geometry(), QRect(0, 0, 1920, 1080));
    const QStringList time = {QStringLiteral("tabTimeTextField")};
    const QStringList blinds = {QStringLiteral("tabCurBlindsLevel")};

    // The controls shown for a moment after an input float over the board: beneath them it is whole and
    // every figure at its size...
    QVERIFY(f->clockPage().controlBar()->isVisible());
    QStringList faults = measure(&f->clockPage().board(), QStringLiteral("clock-full-screen-controls.png"), true,
                                 time, blinds);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // ...and with only the clock showing every figure reaches its size.
    f->fullScreen().chromeHider().idleElapsed();
    faults = measure(&window, QStringLiteral("clock-full-screen.png"), true, time, blinds);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // A break says so as large.
    f->clock().skipLevel();
    faults = measure(&window, QStringLiteral("clock-full-screen-break.png"), true, time, blinds);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestLegibility::displayInFullScreen()
{
    DisplayController* display = f->displays().spawn();
    QVERIFY(QTest::qWaitForWindowExposed(display->displayWindow()));
    const QStringList time = {QStringLiteral("tabTimeTextField")};
    const QStringList blinds = {QStringLiteral("tabCurBlindsLevel")};
    QStringList faults = measure(display->displayWindow(), QStringLiteral("display-window.png"), false, time, blinds);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    display->toggleFullScreen();
    MyWindow* full = display->fullScreenWindow();
    QVERIFY(full);
    // On the screen the window was on: the next one, where the room's TV is, when there are two.
    QScreen* screen = QGuiApplication::screens().last();
    QTRY_COMPARE(full->geometry(), screen->geometry());
    faults = measure(full, QStringLiteral("display-full-screen.png"), true, time, blinds);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The money row of a big rebuy tournament, on the clock and a display, at the sizes of the other figures.
void TestLegibility::moneyInFullScreen()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TournamentMoney money;
    money.buyIn = 10000;
    money.rebuysAllowed = true;
    money.rebuyPrice = 10000;
    money.rebuyChips = 20000;
    money.rebuyLastLevel = 3;
    money.addOnAllowed = true;
    money.addOnPrice = 10000;
    money.addOnChips = 30000;
    money.addOnBreakLevel = 1;
    TournamentClock& engine = f->engine();
    engine.setTournamentMoney(money);
    for (int i = 0; i < 120; ++i) {
        engine.addRebuy();
        engine.addAddOn();
    }
    QCOMPARE(f->roundData(QStringLiteral("PrizePool")), QStringLiteral("$4,900,000"));
    MainWindow& window = f->app().mainWindow();
    f->fullScreen().switchFullScreen(true);
    QTRY_COMPARE(window.geometry(), QRect(0, 0, 1920, 1080));
    f->fullScreen().chromeHider().idleElapsed();
    QStringList faults = measure(&window, QStringLiteral("clock-full-screen-money.png"), true,
                                 {QStringLiteral("tabTimeTextField")}, {QStringLiteral("tabCurBlindsLevel")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    DisplayController* display = f->displays().spawn();
    QVERIFY(QTest::qWaitForWindowExposed(display->displayWindow()));
    display->toggleFullScreen();
    QVERIFY(display->fullScreenWindow());
    QTRY_COMPARE(display->fullScreenWindow()->geometry(), QGuiApplication::screens().last()->geometry());
    faults = measure(display->fullScreenWindow(), QStringLiteral("display-full-screen-money.png"), true,
                     {QStringLiteral("tabTimeTextField")}, {QStringLiteral("tabCurBlindsLevel")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QLocale::setDefault(QLocale::c());
}

void TestLegibility::newDisplayOpensClearOfTheMainWindow()
{
    MainWindow& window = f->app().mainWindow();
    DisplayController* display = f->displays().spawn();
    MyPanel* panel = display->displayWindow();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect frame = panel->frameGeometry();
    if (screens.size() > 1) {
        // The room's TV is the other screen: the display opens there, whole.
        QVERIFY2(screens[1]->availableGeometry().contains(frame), qPrintable(text(frame)));
        return;
    }
    QVERIFY(screens[0]->availableGeometry().contains(frame));
    // Never over the buttons or the tabs of the main window.
    for (QWidget* keepClear :
         QList<QWidget*>{f->clockPage().findChild<QWidget*>("controlBar"), window.findChild<QTabWidget*>("tabView")->tabBar(), window.findChild<QMenuBar*>("menuBar")}) {
        const QRect clear(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size());
        QVERIFY2(!frame.intersects(clear),
                 qPrintable(QStringLiteral("%1: %2 over %3").arg(keepClear->objectName(), text(frame), text(clear))));
    }
    QVERIFY(frame.width() >= panel->minimumWidth() && frame.height() >= panel->minimumHeight());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TestLegibility test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Legibility.moc"

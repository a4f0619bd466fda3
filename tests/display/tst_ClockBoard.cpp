/*
 * Draws the clock board with full, wide content and measures where the letters land, on the clock
 * page and on a display window. Each row builds a fresh tournament, optionally adds money and
 * table moves, shows the board at one size and grabs it as an image. drawnTexts() turns that image
 * into one ink rectangle per shown label, and the checks on clipping, spacing and letter size work
 * on those rectangles. Problems are gathered in a list and reported together at the end.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include "ChromeHider.h"
#include "ClockBoard.h"
#include "ClockFixture.h"
#include "ClockFullScreen.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayWindows.h"
#include "FitLabel.h"
#include "MainWindow.h"
#include "MoneySetup.h"
#include "Ink.h"
#include "MyPanel.h"
#include "MyWindow.h"
#include "SetupController.h"
#include "TableMovesPanel.h"
#include "TournamentClock.h"
#include "TournamentMoney.h"
#include "Varnello.h"

// The one board of the clock, on the clock page and on a display window, drawn at the sizes a room
// uses and measured on what is drawn.
namespace {

// The label belongs to the board and is valid while the board lives. An empty ink rectangle means
// that the label drew nothing.
struct Drawn {
    FitLabel* label;
    QRect ink;
};

// Every shown text of the board with where its ink landed, in the board's coordinates.
QList<Drawn> drawnTexts(ClockBoard& board, const QString& shot)
{
    // Handles pending events and then the layout requests still posted, so the picture shows the
    // labels at their final places rather than in an earlier layout.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage image = board.grab().toImage();
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(shot));
    const QRgb background = QColor(ClockBoard::backgroundColor()).rgb();
    QList<Drawn> drawn;
    for (FitLabel* label : board.findChildren<FitLabel*>()) {
        // isVisibleTo() asks about visibility within the board, so labels hidden on purpose are
        // left out whatever the state of the window.
        if (!label->isVisibleTo(&board) || label->text().isEmpty())
            continue;
        // Labels may sit inside panels of the board, so their position is mapped instead of read
        // from pos().
        const QRect area(label->mapTo(&board, QPoint(0, 0)), label->size());
        // The badge is a block of colour of its own; its letters are what must fit.
        const QRgb own = label->objectName() == QLatin1String("tabStateBadge")
                             ? image.pixel(area.center().x(), area.top() + area.height() / 4)
                             : background;
        // For the badge, the background is sampled in the middle of its width, a quarter of the
        // way down: 10 px below the top of a badge 40 px high.
        drawn.append({label, inkIn(image, area, own)});
    }
    return drawn;
}

} // namespace

class TestClockBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readableAtTheRoomsSizes_data();
    void readableAtTheRoomsSizes();

private:
    ClockBoard& show(const QString& where, const QSize& size);
    // Rebuilt by init() and destroyed by cleanup() around every data row, so knockouts and rebuys
    // of one row don't reach the next.
    std::unique_ptr<ClockFixture> f;
};

void TestClockBoard::initTestCase()
{
}

void TestClockBoard::init()
{
    f = std::make_unique<ClockFixture>();
    // A room's locale, with the separators it groups figures with.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    f->setPlayers(120, 20000);
    f->setLevels({{1000, 2000, 200, 0, 20}, {1500, 3000, 300, 1, 20}, {2000, 4000, 400, 0, 20}});
}

void TestClockBoard::cleanup()
{
    // The fixture goes first, while the room's locale still holds; then the default locale is put
    // back.
    f.reset();
    QLocale::setDefault(QLocale::c());
}

// Shows the board in the place asked for and returns it. An empty size stands for full screen. The
// board belongs to the fixture's page or display, so the reference ends with the fixture.
ClockBoard& TestClockBoard::show(const QString& where, const QSize& size)
{
    MainWindow& window = f->app().mainWindow();
    window.move(0, 0);
    window.show();
    if (where == QLatin1String("clock")) {
        if (size.isEmpty()) {
            f->fullScreen().switchFullScreen(true);
            // Calls the idle step directly instead of waiting for the mouse to rest, so the board
            // is measured as it stands in an idle room.
            f->fullScreen().chromeHider().idleElapsed();
        } else {
            window.resize(size);
        }
        return f->clockPage().board();
    }
    DisplayController* display = f->displays().spawn();
    if (size.isEmpty())
        display->toggleFullScreen();
    else
        display->displayWindow()->resize(size);
    return display->board();
}

void TestClockBoard::readableAtTheRoomsSizes_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QSize>("size"); // empty: full screen
    QTest::addColumn<bool>("money");
    QTest::addColumn<int>("breakingSeats"); // the players of a table that breaks; 0: none breaks
    QTest::addColumn<int>("moves");         // the moves that even the tables

    const QList<QPair<QString, QSize>> sizes = {{QStringLiteral("900x500"), QSize(900, 500)},
                                                {QStringLiteral("1280x800"), QSize(1280, 800)},
                                                {QStringLiteral("full-screen"), QSize()}};
    // Makes 30 rows: six without money (two places by three sizes), and with money four for each
    // of the six combinations. A name such as "clock-money-900x500-a-move" also names the
    // screenshot.
    for (const char* where : {"clock", "display"})
        for (const bool money : {false, true})
            for (const auto& [sizeName, size] : sizes) {
                const QString name = QStringLiteral("%1%2-%3")
                                         .arg(QLatin1String(where), money ? QStringLiteral("-money") : QString(), sizeName);
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(where) << size << money << 0 << 0;
                // The moves take their room from the time: the fullest board, with the money, must still read.
                if (money) {
                    QTest::newRow(qPrintable(name + QStringLiteral("-a-move")))
                        << QString::fromLatin1(where) << size << money << 0 << 1;
                    QTest::newRow(qPrintable(name + QStringLiteral("-a-table-breaks")))
                        << QString::fromLatin1(where) << size << money << 9 << 1;
                    // Ten seats and four moves ask for 14 places, to make the panel count the rest
                    // in its last one.
                    QTest::newRow(qPrintable(name + QStringLiteral("-more-than-fit")))
                        << QString::fromLatin1(where) << size << money << 10 << 4;
                }
            }
}

void TestClockBoard::readableAtTheRoomsSizes()
{
    QFETCH(QString, where);
    QFETCH(QSize, size);
    QFETCH(bool, money);
    QFETCH(int, breakingSeats);
    QFETCH(int, moves);
    if (money) {
        TournamentMoney setup;
        setup.buyIn = 100;
        setup.rebuysAllowed = true;
        setup.rebuyPrice = 100;
        setup.rebuyChips = 20000;
        // The rebuys below are added during level one, inside this limit.
        setup.rebuyLastLevel = 3;
        // Beginning takes the money from the Setup tab, as the director enters it there.
        f->setup().moneySetup().setMoney(setup);
    }
    f->begin();
    for (int i = 0; i < 9; ++i)
        f->engine().knockoutPlayer();
    if (money)
        for (int i = 0; i < 30; ++i)
            f->engine().addRebuy();
    // 73 seconds into a level of 20 minutes leave 18:47, a time with four digits to fit.
    f->steps(73);
    // Table 14 breaks into tables 12 and 15, and players of table 15 move to table 12.
    QList<RoundTableMove> changes;
    // Odd seats go to table 12 and even ones to table 15, keeping their number: seat 3 becomes
    // "Seat 3 → Table 12, seat 3".
    for (int seat = 1; seat <= breakingSeats; ++seat)
        changes.append({14, seat, seat % 2 ? 12 : 15, seat});
    // Seat 0 means that the move names no seat to leave; the board then shows the table instead.
    // The new seats count down from 10.
    for (int move = 0; move < moves; ++move)
        changes.append({15, 0, 12, 10 - move});
    // Table 0 tells the engine that no table breaks.
    f->engine().setTableMoves(breakingSeats ? 14 : 0, changes);
    ClockBoard& board = show(where, size);
    QTest::qWait(0);
    const QList<Drawn> drawn = drawnTexts(board, QStringLiteral("board-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));

    QStringList faults;
    for (const Drawn& text : drawn) {
        const QRect area(text.label->mapTo(&board, QPoint(0, 0)), text.label->size());
        const QString name = QStringLiteral("%1 \"%2\"").arg(text.label->objectName(), text.label->text());
        if (text.ink.isEmpty())
            faults << name + QStringLiteral(" draws nothing");
        else if (!area.adjusted(1, 1, -1, -1).contains(text.ink))
            faults << name + QStringLiteral(" touches its edge");
    }
    // A caption stands clear of the figure under it and of the one above it, by more than a hairline on a
    // small window too.
    const int air = std::max(6, board.height() / 100);
    for (const Drawn& caption : drawn) {
        if (caption.label->property("role").toString() != QLatin1String("caption"))
            continue;
        for (const Drawn& figure : drawn) {
            if (figure.label == caption.label || figure.ink.isEmpty() || caption.ink.isEmpty())
                continue;
            // Texts side by side can't crowd each other vertically, so only pairs that share some
            // width are measured.
            const bool overlapsAcross =
                figure.ink.left() < caption.ink.right() && caption.ink.left() < figure.ink.right();
            if (!overlapsAcross)
                continue;
            // The free space below or above the caption, or 0 when the two overlap in height. A
            // caption ending at 40 with a figure starting at 52 has a gap of 12.
            const int gap = figure.ink.top() > caption.ink.bottom() ? figure.ink.top() - caption.ink.bottom()
                            : caption.ink.top() > figure.ink.bottom() ? caption.ink.top() - figure.ink.bottom()
                                                                      : 0;
            if (gap < air)
                faults << QStringLiteral("%1 is %2 px from %3").arg(caption.label->objectName(), QString::number(gap),
                                                                    figure.label->objectName());
        }
    }
    // Every move is on the board, or counted in its last place, in letters a room reads: capitals at least
    // 2 % of the board's height, every move in one size, and the time left still the largest text.
    const QStringList shown = board.tableMoveTexts();
    const int places = moves + breakingSeats;
    QStringList expected;
    if (breakingSeats)
        expected << QStringLiteral("Table 14 is breaking");
    for (int seat = 1; seat <= breakingSeats; ++seat)
        expected << QStringLiteral("Seat %1 → Table %2, seat %1").arg(seat).arg(seat % 2 ? 12 : 15);
    for (int move = 0; move < moves; ++move)
        expected << QStringLiteral("Table 15 → Table 12, seat %1").arg(10 - move);
    // One place is kept back for the "more" line. If the panel had 10 places, 14 entries would
    // give 9 shown and "5 more", while 10 entries would all fit without that line.
    const int room = board.findChild<TableMovesPanel*>(QStringLiteral("seatMoves"))->places() - 1;
    if (places > room + 1) {
        // The title of the breaking table takes no place, so one more text is kept when it is
        // there.
        expected = expected.mid(0, room + (breakingSeats ? 1 : 0));
        expected << QStringLiteral("%1 more").arg(places - room);
    }
    QCOMPARE(shown, expected);
    int timeHeight = 0;
    for (const Drawn& text : drawn)
        if (text.label->objectName() == QLatin1String("tabTimeTextField"))
            timeHeight = text.ink.height();
    for (const Drawn& text : drawn)
        if (text.label->objectName() != QLatin1String("tabTimeTextField") && text.ink.height() >= timeHeight)
            faults << text.label->objectName() + QStringLiteral(" is as large as the time");
    QList<qreal> moveSizes;
    for (const Drawn& text : drawn) {
        const QString name = text.label->objectName();
        if (!name.startsWith(QLatin1String("tableMove")) && name != QLatin1String("tableBreakingTitle"))
            continue;
        if (name.startsWith(QLatin1String("tableMove")))
            moveSizes << text.label->drawnPointSize();
        // Measures at the size really drawn, because font() keeps the size asked for even when the
        // label shrinks its text to fit. On a board 500 px high, capitals need 10 px.
        const QFontMetricsF metrics([&] {
            QFont font = text.label->font();
            font.setPointSizeF(text.label->drawnPointSize());
            return font;
        }());
        if (metrics.capHeight() < board.height() * 0.02)
            faults << QStringLiteral("%1 \"%2\" has capitals %3 px high on a board %4 px high")
                          .arg(name, text.label->text(), QString::number(metrics.capHeight(), 'f', 1),
                               QString::number(board.height()));
        if (text.ink.height() >= timeHeight / 2)
            faults << name + QStringLiteral(" is more than half as large as the time");
    }
    // The list is empty in rows without moves, where max_element() would have nothing to point at.
    // The small tolerance absorbs rounding of the sizes.
    if (!moveSizes.isEmpty() && *std::max_element(moveSizes.cbegin(), moveSizes.cend()) -
                                        *std::min_element(moveSizes.cbegin(), moveSizes.cend()) > 0.01)
        faults << QStringLiteral("the moves are drawn in different sizes");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestClockBoard)
#include "tst_ClockBoard.moc"

/*
 * Shrinks windows of the app to their minimum size and fails if a text in them no longer fits,
 * then checks that windows and icons are drawn at twice the pixels per point. main() sets the
 * scale factor before the application object exists, and initTestCase() picks the language for the
 * whole run. Each data row carries a function that brings a fresh ClockFixture into some state and
 * returns the window to measure. The test shows and shrinks that window, and clippedTexts()
 * collects every text that is too wide or too high, so that one failure names them all.
 */
#include <QtTest>
#include <QAction>
#include <QToolButton>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "ClockFixture.h"
#include "DisplayWindows.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "FitLabel.h"
#include "Languages.h"
#include "MainWindow.h"
#include "MyPanel.h"
#include "Resources.h"
#include "Seating.h"
#include "SetupController.h"
#include "TournamentSeats.h"
#include "TourneyController.h"
#include "Varnello.h"
#include "WindowOpeners.h"

namespace {
// Both the factor given to Qt in main() and the ratio the tests expect, so the two cannot drift
// apart.
constexpr double Scale = 2.0;

// Climbs from the parent up to the window, which is not tested itself. A combo box in a plain form
// therefore counts as outside, while the widgets it is built from count as inside and are skipped.
bool insideAComposite(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up))
            return true;
    return false;
}

QString describe(const QWidget* widget, const QString& text, int need, int have)
{
    // The four-argument arg() fills all places in one pass, so a "%3" inside a widget's own text
    // is left as it is.
    return QStringLiteral("%1 \"%2\" needs %3, has %4")
        .arg(widget->objectName(), text, QString::number(need), QString::number(have));
}

// Every visible button, label and group box of the window whose text does not fit into the room it got.
QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // findChildren() also descends into child windows, whose widgets report another window().
        // isVisibleTo() drops whatever is hidden inside this window, such as the pages of tabs
        // that are not in front.
        if (widget->window() != window || !widget->isVisibleTo(window) || insideAComposite(widget, window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->width() < button->sizeHint().width())
                clipped << describe(button, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (box->width() < box->minimumSizeHint().width())
                clipped << describe(box, box->title(), box->minimumSizeHint().width(), box->width());
        } else if (auto* value = qobject_cast<FitLabel*>(widget); value && !value->text().isEmpty()) {
            // A clock value draws itself smaller rather than wider than its room.
            QFont drawn = value->font();
            // The label's own font has the size it was given, so the text is measured at the size
            // it is really drawn with.
            drawn.setPointSizeF(value->drawnPointSize());
            const QFontMetrics metrics(drawn);
            const QRect room = value->contentsRect();
            // One pixel of width is allowed for rounding. The height is that of the glyphs' ink,
            // so the empty space a font keeps above and below its digits does not count as
            // clipped.
            if (metrics.horizontalAdvance(value->text()) > room.width() + 1 ||
                metrics.tightBoundingRect(value->text()).height() > room.height())
                clipped << describe(value, value->text(), metrics.horizontalAdvance(value->text()), room.width());
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // For wrapped text the width is given and the height decides, so the two numbers
                // reported here are heights.
                if (room.height() < label->heightForWidth(label->width()))
                    clipped << describe(label, label->text(), label->heightForWidth(label->width()), room.height());
            } else if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) {
                // The clock's fields are sized by the layout and their fonts follow the window's height.
                const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
                // An Ignored policy makes the layout disregard the size hint, so the text itself
                // is measured. Only the ascent has to fit in height; room below the baseline is
                // not asked for.
                if (text.width() > room.width() || label->fontMetrics().ascent() > room.height())
                    clipped << describe(label, label->text(), text.width(), room.width());
            } else if (label->width() < label->sizeHint().width()) {
                clipped << describe(label, label->text(), label->sizeHint().width(), label->width());
            }
        }
    }
    return clipped;
}
} // namespace

// Every window at the smallest size its layout allows, on a screen with twice the pixels per point.
class MinimumSizesTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsCutOffAtTheMinimumSize_data();
    void nothingIsCutOffAtTheMinimumSize();
    void windowsDrawWithEveryDevicePixel();
    void iconsAreSharpAtTheScale();
};

void MinimumSizesTest::initTestCase()
{
    // Run once per language: each translation must fit where the English does.
    const QString language = qEnvironmentVariable("VARNELLO_TEST_LANGUAGE");
    // Without the variable the C locale keeps the run independent of the machine's settings. With
    // it, the language that took effect must be the one asked for, so a missing translation fails
    // here.
    if (language.isEmpty())
        QLocale::setDefault(QLocale::c());
    else
        QCOMPARE(platform::useLanguage(language), language);
    // Qt multiplies QT_SCALE_FACTOR with the screen's own scaling. Where the product is not 2,
    // this fails and Qt Test skips the remaining tests.
    QCOMPARE(qApp->devicePixelRatio(), Scale);
}

void MinimumSizesTest::nothingIsCutOffAtTheMinimumSize_data()
{
    QTest::addColumn<WindowOpener>("open");
    // 21 players at three tables of ten, one knocked out at the first: the third table breaks, each of its
    // seven players with a seat to go to, on the board and in the director's panel.
    const auto tableBreaks = [](ClockFixture& f) {
        TournamentSeats& seats = f.app().seats();
        // After the knock-out 20 players are left, just enough for two tables of ten: 13 sit at
        // the first two tables, which leaves 7 free seats for the 7 from the third.
        for (int i = 0; i < 21; ++i)
            seats.seating().addEntry();
        seats.seating().setTables(Seating::defaultTables(30));
        seats.draw();
        f.begin();
        int first = 0;
        // The draw may leave any seat empty, so the seats of table 1 are tried from 1 upwards
        // until one has an occupant. This ends only because the draw has put players there.
        for (int seat = 1; !first; ++seat)
            first = seats.seating().occupant({1, seat});
        seats.knockOut(first);
    };
    // The returned functions run after this one has returned, so everything is captured by value;
    // tab points to a string literal, which outlives them. With running false, moves has no
    // effect. tableBreaks begins the tournament itself, hence the choice between it and f.begin().
    const auto mainWindowAt = [tableBreaks](const char* tab, bool running, bool moves = false) {
        return [=](ClockFixture& f) -> QWidget* {
            if (running) {
                // Values late in a big tournament, as wide as the clock shows them.
                f.setLevels({{15000, 30000, 5000, 0, 60}, {20000, 40000, 5000, 0, 60}});
                f.setPlayers(250, 20000);
                if (moves)
                    tableBreaks(f);
                else
                    f.begin();
                f.steps(2);
            }
            QTabWidget* tabs = f.app().mainWindow().findChild<QTabWidget*>("tabView");
            tabs->setCurrentWidget(tabs->findChild<QWidget*>(QLatin1String(tab)));
            return &f.app().mainWindow();
        };
    };
    // The explicit WindowOpener matters: a row's value must have exactly the type of its column,
    // and a lambda has a type of its own.
    QTest::newRow("setup tab") << WindowOpener(mainWindowAt("editorTab", false));
    QTest::newRow("setup tab, running") << WindowOpener(mainWindowAt("editorTab", true));
    QTest::newRow("players tab") << WindowOpener(mainWindowAt("playersTab", false));
    QTest::newRow("players tab, seats drawn, running") << WindowOpener(mainWindowAt("playersTab", true, true));
    QTest::newRow("clock tab") << WindowOpener(mainWindowAt("clockTab", false));
    QTest::newRow("clock tab, running") << WindowOpener(mainWindowAt("clockTab", true));
    QTest::newRow("clock tab, a table breaking") << WindowOpener(mainWindowAt("clockTab", true, true));
    // Its fonts follow the window's height only, so values as wide as the default size holds.
    const auto displayWindow = [tableBreaks](bool moves) {
        return [=](ClockFixture& f) -> QWidget* {
            f.setLevels({{400, 800, 100, 0, 60}, {600, 1200, 100, 0, 60}});
            f.setPlayers(250, 20000);
            if (moves)
                tableBreaks(f);
            else
                f.begin();
            DisplayController* display = f.displays().spawn();
            f.steps(2);
            return display->displayWindow();
        };
    };
    QTest::newRow("display window") << WindowOpener(displayWindow(false));
    QTest::newRow("display window, a table breaking") << WindowOpener(displayWindow(true));
    QTest::newRow("preferences") << WindowOpener(openPreferences);
    QTest::newRow("preset name") << WindowOpener(openPresetName);
    QTest::newRow("level assistant") << WindowOpener(openLevelAssistant);
    QTest::newRow("about box") << WindowOpener(openAboutBox);
}

void MinimumSizesTest::nothingIsCutOffAtTheMinimumSize()
{
    QFETCH(WindowOpener, open);
    ClockFixture f;
    QWidget* window = showOpened(f, open);
    QVERIFY(window);
    // The posted events carry the pending layout work, and the window system may confirm the new
    // size later. Measuring waits for both, or the texts would be compared with the old geometry.
    window->resize(window->minimumSize());
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(window->size(), window->minimumSize());
    const QStringList clipped = clippedTexts(window);
    // VARNELLO_SCREENSHOT_DIR keeps a picture of each window, to look at.
    const QString pictures = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    // The picture is saved before the verdict, so a failing window gets one too. With no language
    // set, the row "clock tab, running" becomes "en-clock-tab-running.png".
    if (!pictures.isEmpty())
        window->grab().save(QStringLiteral("%1/%2-%3.png")
                                .arg(pictures, qEnvironmentVariable("VARNELLO_TEST_LANGUAGE", QStringLiteral("en")),
                                     QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',')));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void MinimumSizesTest::windowsDrawWithEveryDevicePixel()
{
    ClockFixture f;
    MainWindow& window = f.app().mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPixmap shot = window.grab();
    QCOMPARE(shot.devicePixelRatio(), Scale);
    // A pixmap's size is in device pixels and a window's in points: 500 x 400 points must give
    // 1000 x 800 pixels.
    QCOMPARE(shot.size(), window.size() * Scale);
}

void MinimumSizesTest::iconsAreSharpAtTheScale()
{
    ClockFixture f;
    QToolButton* pause = f.clockPage().findChild<QToolButton*>("pauseTourneyButton");
    // QIcon may return a pixmap smaller than asked for when its source has no more pixels, so the
    // size is checked as well as the ratio.
    const QPixmap icon = pause->icon().pixmap(pause->iconSize(), Scale);
    QCOMPARE(icon.size(), pause->iconSize() * Scale);
    QCOMPARE(icon.devicePixelRatio(), Scale);
    const QPixmap appIcon = resources::imageNamed(QStringLiteral("varnello")).pixmap(QSize(64, 64), Scale);
    QCOMPARE(appIcon.size(), QSize(128, 128));
}

// Written out in place of QTEST_MAIN because Qt reads the scale factor while the application
// object is constructed; setting it in a test would come too late.
int main(int argc, char* argv[])
{
    // Laid out and drawn as on a screen with twice the pixels per point.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
    QApplication app(argc, argv);
    MinimumSizesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MinimumSizes.moc"

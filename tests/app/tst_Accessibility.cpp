/*
 * Drives the main window, the displays and the dialogs through a ClockFixture and checks what a
 * keyboard or screen-reader user meets: spoken names, Tab order, menu commands and keys.
 * Table-driven tests take their rows from a _data slot; where a row holds a WindowOpener, it runs
 * only later, against the fixture the test has just built. The helpers that walk a window return
 * plain string lists, so a failure shows the controls concerned. The default locale, set once at
 * the start, is shared by all the tests.
 */
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "Children.h"
#include "ClockFixture.h"
#include "ClockFullScreen.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayWindows.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "MyPanel.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"
#include "WindowOpeners.h"

namespace {
// Object names are tried first. The accessible name is a fallback for buttons alone, so a field or
// label is found only by its object name. Gives null when neither matches, which the tests check
// before using it.
QWidget* widgetNamed(QWidget* window, const QString& name)
{
    if (auto* widget = window->findChild<QWidget*>(name))
        return widget;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->accessibleName() == name)
            return button;
    return nullptr;
}

// What a screen reader says for the widget.
// A running tournament of two levels and six players, the main window on the tab, and the widget
// of that name (or spoken name) in it.
QWidget* widgetDuringATournament(ClockFixture& f, const QString& tab, const QString& name)
{
    f.setLevels({{}, {}});
    f.setPlayers(6, 1000);
    MainWindow& window = f.app().mainWindow();
    window.show();
    f.begin();
    window.tabView()->setCurrentWidget(window.tabView()->findChild<QWidget*>(tab));
    return widgetNamed(&window, name);
}

// Asks the accessibility interface instead of reading accessibleName, so a name Qt derives itself,
// such as a push button's text, counts too. A widget without an interface gives an empty string
// and is thus reported as unnamed.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The parts a composite control draws for itself (a spin box's editor, a table's headers, scroll bars
// and cell editors, a combo box's popup) are named through the control, not on their own.
bool isPartOfAComposite(const QWidget* widget, const QWidget* window)
{
    // The bar inside a QTabWidget is covered by the tab widget that owns it. This matters to
    // tabOrder only, since isInteractive does not list QTabBar.
    if (qobject_cast<const QTabBar*>(widget) && qobject_cast<const QTabWidget*>(widget->parentWidget()))
        return true;
    // A scroll area's bars are read as parts of the area they scroll.
    if (qobject_cast<const QScrollBar*>(widget) && widget->parentWidget() &&
        qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()->parentWidget()))
        return true;
    // Searches the whole parent chain, because inner widgets can sit several levels down: a
    // table's cell editor is a child of the viewport, which is a child of the view. The walk stops
    // below the window, whose own type does not count.
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up))
            return true;
    return false;
}

// Labels, group boxes and plain containers need no name here. The base classes also match inner
// parts, such as the line edit of a spin box, which is why unnamedControls pairs this test with
// isPartOfAComposite.
bool isInteractive(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QTabWidget*>(widget);
}

// Every visible control of the window, and the window itself, that has no name to speak.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    // Checked apart, because findChildren does not return the widget it is called on.
    if (spokenName(window).isEmpty())
        unnamed << QStringLiteral("window %1").arg(window->objectName());
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Dialogs owned by this window can be among its children, but their window() is another.
        // isVisibleTo asks whether the widget would show once the window does, so controls on the
        // tab pages behind the current one are skipped; that is why the main window needs a row
        // for each tab.
        if (widget->window() != window || !widget->isVisibleTo(window) || !isInteractive(widget) ||
            isPartOfAComposite(widget, window))
            continue;
        const QString name = spokenName(widget);
        // A bare symbol ("+"), an unstripped mnemonic or a trailing colon is read out literally.
        static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
        // Two letters in a row are the least that counts as a word: "OK" passes, while "+", "5"
        // and an empty name fail, so emptiness needs no test of its own.
        if (!name.contains(word) || name.contains(QLatin1Char('&')) || name.endsWith(QLatin1Char(':')))
            unnamed << QStringLiteral("%1 %2 \"%3\"")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), name);
    }
    return unnamed;
}

// The focusable widgets inside `root` in the order Tab visits them, starting at `first`.
QStringList tabOrder(QWidget* root, QWidget* first)
{
    // The focus chain is a ring through the whole window, so the walk also meets widgets outside
    // root and has to filter them. It ends only on coming back to first, which must therefore be
    // part of that ring.
    QStringList order;
    QWidget* widget = first;
    do {
        // Disabled and hidden controls are left out because Tab passes over them. The result thus
        // depends on the state of the window as well as on its layout: a button that waits for a
        // tournament is missing until one has begun.
        if (root->isAncestorOf(widget) && widget->isVisibleTo(root->window()) && widget->isEnabled() &&
            !isPartOfAComposite(widget, root->window())
            // Of a group of radio buttons Tab reaches the checked one, the arrow keys the others.
            && ((widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton*>(widget))) {
            // The object name wins where there is one, so an expected list can mix object names
            // and spoken names.
            const QString name = widget->objectName().isEmpty() ? spokenName(widget) : widget->objectName();
            order << name;
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return order;
}

// The value fields of the clock, each with the fixed name a screen reader gives it.
QList<QPair<QString, QString>> clockFields()
{
    // The first of each pair finds the label; the second is the name it must keep while its value
    // changes. The value belongs in the accessible description: "Time left" stays while "0:57"
    // becomes "0:55".
    return {{QStringLiteral("tabRoundInfo"), QStringLiteral("Level")},
            {QStringLiteral("tabTimeTextField"), QStringLiteral("Time left")},
            {QStringLiteral("tabCurBlindsLevel"), QStringLiteral("Blinds")},
            {QStringLiteral("tabAnteLevel"), QStringLiteral("Ante")},
            {QStringLiteral("tabNextBlinds"), QStringLiteral("Next blinds")},
            {QStringLiteral("tabPlayersRemaining"), QStringLiteral("Players")},
            {QStringLiteral("tabAverageStack"), QStringLiteral("Average stack")},
            {QStringLiteral("tabNextBreak"), QStringLiteral("Next break")}};
}
} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase before the rest. A slot
// ending in _data fills the table for the slot of the same name without the suffix, which then
// runs once per row, so the two names must match exactly.
class AccessibilityTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void clockFieldsKeepTheirNamesAndSayTheirValue();
    void tabOrderFollowsTheLayout_data();
    void tabOrderFollowsTheLayout();
    void clockCommandsInTheMenuWithShortcuts_data();
    void clockCommandsInTheMenuWithShortcuts();
    void clockMenuItemsFollowTheirButtons();
    void escapeAndSpaceWithTheFocusAnywhere_data();
    void escapeAndSpaceWithTheFocusAnywhere();
    void returnWorksTheFocusedControl_data();
    void returnWorksTheFocusedControl();
};

// Set before a fixture exists, so that texts compared word for word, such as "9/9" or "0:57", do
// not follow the locale of the machine running the tests.
void AccessibilityTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<WindowOpener>("open");
    // Makes an opener for one tab of the main window. The inner lambda runs later and holds just
    // the pointer to the tab name, so the name has to outlive the table, as a string literal does.
    const auto mainWindowAt = [](const char* tab) {
        return [tab](ClockFixture& f) -> QWidget* {
            QTabWidget* tabs = f.app().mainWindow().findChild<QTabWidget*>("tabView");
            tabs->setCurrentWidget(tabs->findChild<QWidget*>(QLatin1String(tab)));
            return &f.app().mainWindow();
        };
    };
    QTest::newRow("setup tab") << WindowOpener(mainWindowAt("editorTab"));
    QTest::newRow("players tab") << WindowOpener(mainWindowAt("playersTab"));
    QTest::newRow("clock tab") << WindowOpener(mainWindowAt("clockTab"));
    QTest::newRow("clock tab, running") << WindowOpener([](ClockFixture& f) -> QWidget* {
        f.setLevels({{}, {}});
        f.begin();
        f.steps(2);
        return &f.app().mainWindow();
    });
    QTest::newRow("full screen") << WindowOpener([](ClockFixture& f) -> QWidget* {
        f.setLevels({{}, {}});
        f.begin();
        f.fullScreen().switchFullScreen(true);
        return f.fullScreen().window();
    });
    QTest::newRow("display window") << WindowOpener([](ClockFixture& f) -> QWidget* {
        f.begin();
        return f.displays().spawn()->displayWindow();
    });
    QTest::newRow("display full screen") << WindowOpener([](ClockFixture& f) -> QWidget* {
        f.begin();
        DisplayController* display = f.displays().spawn();
        display->toggleFullScreen();
        return display->fullScreenWindow();
    });
    QTest::newRow("preferences") << WindowOpener(openPreferences);
    QTest::newRow("preset name") << WindowOpener(openPresetName);
    QTest::newRow("level assistant") << WindowOpener(openLevelAssistant);
    QTest::newRow("payouts") << WindowOpener(openPayouts);
    QTest::newRow("about box") << WindowOpener(openAboutBox);
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(WindowOpener, open);
    ClockFixture f;
    // Runs the row's opener against this fixture. All unnamed controls are then joined into one
    // message, so a single run lists everything that needs a name.
    QWidget* window = showOpened(f, open);
    QVERIFY(window);
    const QStringList unnamed = unnamedControls(window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
}

// Shows that a field's name stays fixed while its description keeps up with the text on screen.
// The levels last one minute and a step takes off one second, so 1:00 reads 0:57 after three
// steps, 0:55 after two more and 0:54 after the last.
void AccessibilityTest::clockFieldsKeepTheirNamesAndSayTheirValue()
{
    ClockFixture f;
    f.setLevels({{25, 50, 5, 0, 1}, {50, 100, 10, 0, 1}});
    f.setPlayers(9, 1500);
    f.app().mainWindow().show();
    f.begin();
    f.steps(3);
    for (const auto& [objectName, name] : clockFields()) {
        QLabel* label = f.label(objectName);
        QVERIFY2(label, qPrintable(objectName));
        QCOMPARE(spokenName(label), name);
        QCOMPARE(label->accessibleDescription(), label->text());
    }
    QCOMPARE(f.label(QStringLiteral("tabTimeTextField"))->accessibleDescription(), QStringLiteral("0:57"));
    f.steps(2);
    QCOMPARE(spokenName(f.label(QStringLiteral("tabTimeTextField"))), QStringLiteral("Time left"));
    QCOMPARE(f.label(QStringLiteral("tabTimeTextField"))->accessibleDescription(), QStringLiteral("0:55"));
    QCOMPARE(f.label(QStringLiteral("tabPlayersRemaining"))->accessibleDescription(), QStringLiteral("9/9"));

    // A display window names its fields the same way.
    MyPanel* display = f.displays().spawn()->displayWindow();
    // The display was opened with 0:55 on the clock. This step moves it to 0:54, so the check at
    // the end also shows that updates reach a display opened in mid-level.
    f.steps(1);
    // The same eight pairs as in clockFields, kept as a separate list: a field renamed for both
    // windows has to be changed in both.
    const QList<QPair<QString, QString>> displayFields = {
        {QStringLiteral("tabRoundInfo"), QStringLiteral("Level")},
        {QStringLiteral("tabTimeTextField"), QStringLiteral("Time left")},
        {QStringLiteral("tabCurBlindsLevel"), QStringLiteral("Blinds")},
        {QStringLiteral("tabAnteLevel"), QStringLiteral("Ante")},
        {QStringLiteral("tabNextBreak"), QStringLiteral("Next break")},
        {QStringLiteral("tabNextBlinds"), QStringLiteral("Next blinds")},
        {QStringLiteral("tabPlayersRemaining"), QStringLiteral("Players")},
        {QStringLiteral("tabAverageStack"), QStringLiteral("Average stack")}};
    for (const auto& [objectName, name] : displayFields) {
        auto* label = display->findChild<QLabel*>(objectName);
        QVERIFY2(label, qPrintable(objectName));
        QCOMPARE(spokenName(label), name);
        QCOMPARE(label->accessibleDescription(), label->text());
    }
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("tabTimeTextField"))->accessibleDescription(), QStringLiteral("0:54"));
}

void AccessibilityTest::tabOrderFollowsTheLayout_data()
{
    QTest::addColumn<WindowOpener>("open");
    QTest::addColumn<QStringList>("order");
    // The opener returns the page, not the main window, so tabOrder lists only what lies inside
    // it.
    const auto page = [](bool clock) {
        return [clock](ClockFixture& f) -> QWidget* {
            // The clock's buttons wait for a tournament.
            if (clock) {
                f.begin();
                f.app().mainWindow().showClock();
                return &f.app().clockPage();
            }
            f.app().mainWindow().showSetup();
            return &f.app().setupPage();
        };
    };
    // Left to right through the preset row, down the tournament fields, into the table, then along
    // the row beneath it.
    QTest::newRow("setup") << WindowOpener(page(false))
                           << QStringList{QStringLiteral("PresetLevelSelector"),
                                          QStringLiteral("New Preset"),
                                          QStringLiteral("Save Preset"),
                                          QStringLiteral("Save Preset As"),
                                          QStringLiteral("Rename Preset"),
                                          QStringLiteral("Delete Preset"),
                                          QStringLiteral("numberOfPlayers"),
                                          QStringLiteral("initialStack"),
                                          QStringLiteral("beginFromSetupButton"),
                                          QStringLiteral("LevelTable"),
                                          QStringLiteral("Add Level"),
                                          QStringLiteral("Delete Selected Levels"),
                                          QStringLiteral("cascadingBlindUpdates"),
                                          QStringLiteral("cascadingAnteUpdates"),
                                          QStringLiteral("cascadingTimeUpdates"),
                                          QStringLiteral("suggestLevelsButton"),
                                          QStringLiteral("chipTable"),
                                          QStringLiteral("addChipButton"),
                                          // Remove Chip waits for a chip.
                                          QStringLiteral("planButton"),
                                          QStringLiteral("buyIn"),
                                          QStringLiteral("entryFee"),
                                          QStringLiteral("guarantee"),
                                          QStringLiteral("rebuysAllowed"),
                                          QStringLiteral("addOnAllowed"),
                                          QStringLiteral("editPayoutsButton")};
    // Without rebuys and an add-on, rebuyButton and addOnButton must be hidden or disabled and so
    // missing here. The next row is this list with the two put in between addEntryButton and
    // spawnButton.
    QTest::newRow("clock") << WindowOpener(page(true))
                           << QStringList{QStringLiteral("beginTournamentButton"), QStringLiteral("pauseTourneyButton"),
                                          QStringLiteral("prevRound"), QStringLiteral("skipRound"),
                                          QStringLiteral("minusMinuteButton"), QStringLiteral("plusMinuteButton"),
                                          QStringLiteral("fullScreenButton"), QStringLiteral("knockoutButton"),
                                          // Undo Knock Out waits for a knock-out.
                                          QStringLiteral("addEntryButton"), QStringLiteral("spawnButton")};
    // At the add-on's break of a rebuy tournament both money buttons are live, between Add Entry and the display's.
    QTest::newRow("clock, rebuys and add-on") << WindowOpener([](ClockFixture& f) -> QWidget* {
        // The add-on is tied to the break after level 1, and rebuys run to level 2, so they are
        // still open then. These rules are entered before begin. skipLevel then leaves the first
        // level without waiting out its minute.
        f.setLevels({{25, 50, 0, 1, 1}, {50, 100, 0, 0, 1}});
        const QWidget* setup = &f.setup().page();
        child<QSpinBox>(setup, "buyIn")->setValue(20);
        child<QCheckBox>(setup, "rebuysAllowed")->setChecked(true);
        child<QSpinBox>(setup, "rebuyLastLevel")->setValue(2);
        child<QCheckBox>(setup, "addOnAllowed")->setChecked(true);
        child<QSpinBox>(setup, "addOnBreakLevel")->setValue(1);
        f.begin();
        f.clock().skipLevel();
        return &f.app().clockPage();
    }) << QStringList{QStringLiteral("beginTournamentButton"), QStringLiteral("pauseTourneyButton"),
                      QStringLiteral("prevRound"), QStringLiteral("skipRound"),
                      QStringLiteral("minusMinuteButton"), QStringLiteral("plusMinuteButton"),
                      QStringLiteral("fullScreenButton"), QStringLiteral("knockoutButton"),
                      QStringLiteral("addEntryButton"), QStringLiteral("rebuyButton"),
                      QStringLiteral("addOnButton"), QStringLiteral("spawnButton")};
    // Describes the window as a new fixture opens it. A control that a setting disables or hides
    // drops out of the result, so a changed default can break this list although the layout has
    // not moved.
    QTest::newRow("preferences") << WindowOpener(openPreferences)
                                 << QStringList{QStringLiteral("languageMenu"),
                                                QStringLiteral("breakLength"),
                                                QStringLiteral("playSoundsButton"),
                                                QStringLiteral("roundSoundText"),
                                                QStringLiteral("soundForRoundsButton"),
                                                QStringLiteral("previewRoundButton"),
                                                QStringLiteral("roundVolumeSlider"),
                                                QStringLiteral("volumeAdjustRound"),
                                                QStringLiteral("breakSoundText"),
                                                QStringLiteral("soundForBreaksButton"),
                                                QStringLiteral("previewBreakButton"),
                                                QStringLiteral("breakVolumeSlider"),
                                                QStringLiteral("volumeAdjustBreak"),
                                                QStringLiteral("speakAnnouncementsButton"),
                                                QStringLiteral("speechVoiceMenu"),
                                                QStringLiteral("testVoiceButton"),
                                                QStringLiteral("speechRateSlider"),
                                                QStringLiteral("speechVolumeSlider"),
                                                QStringLiteral("warningMenu"),
                                                QStringLiteral("liveViewButton"),
                                                QStringLiteral("liveViewPort"),
                                                QStringLiteral("roomViewNamesButton"),
                                                QStringLiteral("remoteControlButton"),
                                                QStringLiteral("expectedEndInRoomButton"),
                                                QStringLiteral("currencySelector"),
                                                QStringLiteral("payoutRounding"),
                                                QStringLiteral("Close")};
    // Cancel comes before OK here but after it in the payouts row below; each list follows its own
    // window.
    QTest::newRow("preset name") << WindowOpener(openPresetName)
                                 << QStringList{QStringLiteral("PresetNameTitle"),
                                                QStringLiteral("presetNameCancelButton"),
                                                QStringLiteral("presetNameOkButton")};
    QTest::newRow("level assistant")
        << WindowOpener(openLevelAssistant)
        << QStringList{QStringLiteral("levelsAssistantFromStack"), QStringLiteral("levelsAssistantSuggestStack"),
                       QStringLiteral("levelAssistantChipValue"),  QStringLiteral("suggestLevelDuration"),
                       QStringLiteral("suggestTourneyLength"),     QStringLiteral("suggestStack"),
                       QStringLiteral("levelAssistantNumPlayers"), QStringLiteral("suggestTable"),
                       QStringLiteral("closeSuggestPanelButton"),  QStringLiteral("acceptSuggestLevelsButton")};
    QTest::newRow("payouts") << WindowOpener(openPayouts)
                             << QStringList{QStringLiteral("standardPayouts"), QStringLiteral("payoutTable"),
                                            QStringLiteral("addPlaceButton"), QStringLiteral("removePlaceButton"),
                                            QStringLiteral("OK"), QStringLiteral("Cancel")};
}

// The root may be a page, while the focus chain belongs to its window, so the walk starts from the
// window. A control added, removed, moved or newly enabled inside the root makes the lists differ.
void AccessibilityTest::tabOrderFollowsTheLayout()
{
    QFETCH(WindowOpener, open);
    QFETCH(QStringList, order);
    ClockFixture f;
    QWidget* root = showOpened(f, open);
    QVERIFY(root);
    QCOMPARE(tabOrder(root, root->window()), order);
}

void AccessibilityTest::clockCommandsInTheMenuWithShortcuts_data()
{
    // Actions are looked up in a fresh fixture with no tournament begun, so the text and shortcut
    // have to be right even while an item is disabled.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("begin") << QStringLiteral("beginTournamentMenuItem") << QStringLiteral("Begin Tournament")
                           << QKeySequence(Qt::CTRL | Qt::Key_B);
    QTest::newRow("next level") << QStringLiteral("actionNextLevel") << QStringLiteral("Next Level")
                                << QKeySequence(Qt::CTRL | Qt::Key_BracketRight);
    QTest::newRow("previous level") << QStringLiteral("actionPreviousLevel") << QStringLiteral("Previous Level")
                                    << QKeySequence(Qt::CTRL | Qt::Key_BracketLeft);
    QTest::newRow("knock out") << QStringLiteral("actionKnockOut") << QStringLiteral("Knock Out a Player")
                               << QKeySequence(Qt::CTRL | Qt::Key_K);
    // For knock-outs, Shift turns the key into its own undo. Rebuys and add-ons below differ:
    // there Shift adds and Alt undoes.
    QTest::newRow("undo knock out") << QStringLiteral("actionUndoKnockout") << QStringLiteral("Undo Knock Out")
                                    << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    QTest::newRow("add entry") << QStringLiteral("actionAddEntry") << QStringLiteral("Add Entry")
                               << QKeySequence(Qt::CTRL | Qt::Key_J);
    QTest::newRow("add a minute") << QStringLiteral("actionAddMinute") << QStringLiteral("Add a Minute")
                                  << QKeySequence(Qt::CTRL | Qt::Key_Equal);
    QTest::newRow("take off a minute") << QStringLiteral("actionTakeMinute") << QStringLiteral("Take Off a Minute")
                                       << QKeySequence(Qt::CTRL | Qt::Key_Minus);
    QTest::newRow("display window") << QStringLiteral("actionNewDisplayWindow") << QStringLiteral("New Display Window")
                                    << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("add rebuy") << QStringLiteral("actionAddRebuy") << QStringLiteral("Add Rebuy")
                               << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    QTest::newRow("undo rebuy") << QStringLiteral("actionUndoRebuy") << QStringLiteral("Undo Rebuy")
                                << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R);
    QTest::newRow("add add-on") << QStringLiteral("actionAddAddOn") << QStringLiteral("Add Add-On")
                                << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    QTest::newRow("undo add-on") << QStringLiteral("actionUndoAddOn") << QStringLiteral("Undo Add-On")
                                 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A);
    // Space belongs to the window (it must not take Space from the text fields), so the menu only shows it.
    QTest::newRow("pause") << QStringLiteral("actionPauseResume") << QStringLiteral("Pause / Resume\tSpace")
                           << QKeySequence();
}

// The clock's commands can be reached from the menu, which shows their keys.
void AccessibilityTest::clockCommandsInTheMenuWithShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    ClockFixture f;
    MainWindow& window = f.app().mainWindow();
    auto* item = window.findChild<QAction*>(action);
    QVERIFY(item);
    // An action can belong to the window without being offered in a menu. Since actions() lists
    // direct entries only, an item moved into a submenu would fail too.
    QVERIFY(window.findChild<QMenu*>("tournamentMenu")->actions().contains(item));
    QCOMPARE(item->text(), text);
    // An empty QKeySequence equals that of an action with no shortcut, so the pause row checks
    // that Space is not bound to the action.
    QCOMPARE(item->shortcut(), shortcut);
}

// Works the menu items through a tournament and watches the engine's figures and the matching
// buttons. The order matters, as each step builds on the one before: the players go 5, 4, 3 and
// the round, counted from 0, goes 0, 1, 0.
void AccessibilityTest::clockMenuItemsFollowTheirButtons()
{
    ClockFixture f;
    f.setLevels({{10, 20, 0, 0, 2}, {20, 40, 0, 0, 2}, {40, 80, 0, 0, 2}});
    f.setPlayers(5, 1000);
    MainWindow& window = f.app().mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.findChild<QAction*>("actionKnockOut")->isEnabled(), f.clockPage().findChild<QToolButton*>("knockoutButton")->isEnabled());
    f.begin();
    window.findChild<QAction*>("actionNextLevel")->trigger();
    f.steps(1);
    QCOMPARE(f.engine().snapshot().currentRound, 1);
    window.findChild<QAction*>("actionKnockOut")->trigger();
    QCOMPARE(f.engine().snapshot().playersRemaining, 4);
    window.findChild<QAction*>("actionPreviousLevel")->trigger();
    f.steps(1);
    QCOMPARE(f.engine().snapshot().currentRound, 0);
    // The shortcut works with the focus on a control.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Window shortcuts work only in the active window, hence the wait above. The focus goes to a
    // button that has nothing to do with knock-outs, so the drop from 4 players to 3 comes from
    // the shortcut.
    f.clockPage().findChild<QToolButton*>("fullScreenButton")->setFocus();
    QTest::keySequence(&window, window.findChild<QAction*>("actionKnockOut")->shortcut());
    QCOMPARE(f.engine().snapshot().playersRemaining, 3);

    // Paused, the level buttons wait for the resume, and so do their menu items.
    window.findChild<QAction*>("actionPauseResume")->trigger();
    QVERIFY(!f.clockPage().findChild<QToolButton*>("skipRound")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("actionNextLevel")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("actionPreviousLevel")->isEnabled());
    window.findChild<QAction*>("actionPauseResume")->trigger();
    QVERIFY(window.findChild<QAction*>("actionNextLevel")->isEnabled());
    QVERIFY(window.findChild<QAction*>("actionPreviousLevel")->isEnabled());

    window.findChild<QAction*>("actionNewDisplayWindow")->trigger();
    QCOMPARE(f.displays().fed().size(), 1);

    // Called while a tournament is on, this ends it; the knock-out button and its menu item must
    // then both be disabled.
    f.clock().beginTournament(EndMode::Immediately);
    QVERIFY(!f.clockPage().findChild<QToolButton*>("knockoutButton")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("actionKnockOut")->isEnabled());
    // Display windows can be opened at any time, so the room's TV can be set up beforehand.
    QVERIFY(window.findChild<QAction*>("actionNewDisplayWindow")->isEnabled());
}

// QTEST_MAIN sets up the application object that widgets need before the slots run. The class is
// declared in this .cpp, so the moc file is included after it; the members defined further down
// need only their declarations there.
QTEST_MAIN(AccessibilityTest)
#include "tst_Accessibility.moc"

void AccessibilityTest::escapeAndSpaceWithTheFocusAnywhere_data()
{
    // The tab column is needed because a widget can take the focus only on the page in front.
    // spacePauses says whether Space is to stop the clock or go to the focused widget.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("spacePauses");
    QTest::newRow("clock button") << QStringLiteral("clockTab") << QStringLiteral("knockoutButton") << true;
    // The object name Qt gives to the bar inside a QTabWidget.
    QTest::newRow("tab bar") << QStringLiteral("clockTab") << QStringLiteral("qt_tabwidget_tabbar") << true;
    QTest::newRow("check box") << QStringLiteral("editorTab") << QStringLiteral("cascadingAnteUpdates") << true;
    QTest::newRow("segment") << QStringLiteral("editorTab") << QStringLiteral("Add Level") << true;
    QTest::newRow("text field") << QStringLiteral("editorTab") << QStringLiteral("numberOfPlayers") << false;
}

// Escape always leaves full screen; Space pauses unless the focused widget takes typed text, and the
// focused control is not worked by it.
void AccessibilityTest::escapeAndSpaceWithTheFocusAnywhere()
{
    QFETCH(QString, tab);
    QFETCH(QString, focus);
    QFETCH(bool, spacePauses);
    ClockFixture f;
    QWidget* target = widgetDuringATournament(f, tab, focus);
    QVERIFY2(target, qPrintable(focus));
    // Recorded before the keys are pressed, so the checks at the end can tell whether Space worked
    // the focused control: Add Level would make 3 levels of 2, the check box would flip and the
    // knock-out button would leave 5 players of 6.
    const int levels = f.setup().getMyLevels().numberOfLevels();
    const bool checked = child<QCheckBox>(f.setup().page(), "cascadingAnteUpdates")->isChecked();

    f.fullScreen().switchFullScreen(true);
    QVERIFY(f.fullScreen().isOn());
    // The focus is on a widget of the main window while full screen is on, and keyClick sends the
    // key to that widget. Escape therefore has to work from there too.
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!f.fullScreen().isOn());
    QVERIFY(f.engine().isRunning());

    QTest::keyClick(target, Qt::Key_Space);
    // The clock was running up to here, so where spacePauses is true it must now stand still, and
    // in the text field it must go on.
    QCOMPARE(f.engine().isRunning(), !spacePauses);
    QCOMPARE(f.engine().snapshot().playersRemaining, 6);
    QCOMPARE(f.setup().getMyLevels().numberOfLevels(), levels);
    QCOMPARE(child<QCheckBox>(f.setup().page(), "cascadingAnteUpdates")->isChecked(), checked);
    // Neither key may change the page, even with the focus on the tab bar.
    QCOMPARE(f.app().mainWindow().findChild<QTabWidget*>("tabView")->currentWidget()->objectName(), tab);
}

void AccessibilityTest::returnWorksTheFocusedControl_data()
{
    // The last three columns hold the state expected after Return, from a start of 6 players, 2
    // levels and an unticked box. The first three rows each change one of them: 6 to 5, false to
    // true, 2 to 3. In the text field Return must change none.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("checked");
    QTest::newRow("clock button") << QStringLiteral("clockTab") << QStringLiteral("knockoutButton") << 5 << 2 << false;
    QTest::newRow("check box") << QStringLiteral("editorTab") << QStringLiteral("cascadingAnteUpdates") << 6 << 2 << true;
    QTest::newRow("segment") << QStringLiteral("editorTab") << QStringLiteral("Add Level") << 6 << 3 << false;
    QTest::newRow("text field") << QStringLiteral("editorTab") << QStringLiteral("numberOfPlayers") << 6 << 2 << false;
}

// During a tournament Space pauses the clock, so Return is how the keyboard works a control.
void AccessibilityTest::returnWorksTheFocusedControl()
{
    QFETCH(QString, tab);
    QFETCH(QString, focus);
    QFETCH(int, players);
    QFETCH(int, levels);
    QFETCH(bool, checked);
    ClockFixture f;
    QWidget* target = widgetDuringATournament(f, tab, focus);
    QVERIFY2(target, qPrintable(focus));
    // Gives the box a known start, so the check-box row ends ticked and the others unticked
    // whatever the default is.
    child<QCheckBox>(f.setup().page(), "cascadingAnteUpdates")->setChecked(false);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(f.engine().snapshot().playersRemaining, players);
    QCOMPARE(f.setup().getMyLevels().numberOfLevels(), levels);
    QCOMPARE(child<QCheckBox>(f.setup().page(), "cascadingAnteUpdates")->isChecked(), checked);
    QVERIFY(f.engine().isRunning());
}

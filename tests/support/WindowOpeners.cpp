/*
 * Brings up each of the app's secondary windows for a test by calling its controller or triggering
 * its menu action, and hands back a plain pointer the test does not own. showOpened puts the main
 * window up first, runs the opener it was given and returns null when nothing opened or the window
 * was not exposed in time.
 */
#include "WindowOpeners.h"
#include "Children.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

#include "AboutBox.h"
#include "ClockFixture.h"
#include "LevelAssistant.h"
#include "MainWindow.h"
#include "MoneySetup.h"
#include "PreferencesController.h"
#include "PresetNamePanel.h"
#include "SetupController.h"
#include "Varnello.h"

QWidget* openPreferences(ClockFixture& f)
{
    f.setup().preferences().editPrefs();
    return f.setup().preferences().prefsPanel();
}

// Save As gives the panel its longest prompt.
QWidget* openPresetName(ClockFixture& f)
{
    f.setup().savePresetAs();
    return &f.setup().presetPanel();
}

QWidget* openLevelAssistant(ClockFixture& f)
{
    f.setup().levelAssistant().suggestBlindLevels();
    return f.setup().levelAssistant().panel();
}

// Payouts by hand show the most controls.
QWidget* openPayouts(ClockFixture& f)
{
    f.setup().moneySetup().editPayouts();
    PayoutsPanel* panel = f.setup().moneySetup().payoutsPanel();
    child<QCheckBox>(panel, "standardPayouts")->setChecked(false);
    return panel;
}

QWidget* openAboutBox(ClockFixture& f)
{
    f.app().mainWindow().findChild<QAction*>("actionAbout")->trigger();
    return f.app().mainWindow().findChild<AboutBox*>();
}

QWidget* showOpened(ClockFixture& f, const WindowOpener& open)
{
    f.app().mainWindow().show();
    QWidget* opened = open(f);
    if (!opened)
        return nullptr;
    // An opener may give a page inside a window, so the enclosing window is shown and awaited
    // while the caller still gets the page.
    QWidget* window = opened->window();
    window->show();
    return QTest::qWaitForWindowExposed(window) ? opened : nullptr;
}

#pragma once

#include <QMetaType>

#include <functional>

class ClockFixture;
class QWidget;

// Opens one of the app's windows on a fixture and returns the widget to look at: the window itself,
// or a page inside it.
using WindowOpener = std::function<QWidget*(ClockFixture&)>;
Q_DECLARE_METATYPE(WindowOpener)

// The editor's panels and the about box, each opened the way the user opens it.
QWidget* openPreferences(ClockFixture& f);
QWidget* openPresetName(ClockFixture& f);
QWidget* openLevelAssistant(ClockFixture& f);
QWidget* openPayouts(ClockFixture& f);
QWidget* openAboutBox(ClockFixture& f);

// Shows the main window, opens a window over it and waits until that window is on screen.
// Returns what open gave, or null when it gave nothing or its window never appeared.
QWidget* showOpened(ClockFixture& f, const WindowOpener& open);

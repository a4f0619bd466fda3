#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

// --serve or --serve=PORT: the room view on for this run (kiosk set-ups).
struct ServeOption {
    bool given = false;
    quint16 port = 8765;
    QString error; // set when the port is not a number from 1 to 65535
};

// Takes every --serve[=PORT] out of the arguments, so the rest can go through the usual parser;
// the last one given counts.
ServeOption takeServeOption(QStringList& arguments);

// Gives the parser Varnello's description and every option it takes, with their help texts
// (also the source of the manual page).
void describeOptions(QCommandLineParser& parser);

// True when the arguments ask only for text on the terminal (help, version) or are wrong: they are
// answered before the window system is needed, so they work without a display.
bool answersWithoutWindow(const QStringList& arguments);

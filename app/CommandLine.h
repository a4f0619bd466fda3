#pragma once

#include <QString>
#include <QStringList>

// --serve or --serve=PORT: the room view on for this run (kiosk set-ups).
struct ServeOption {
    bool given = false;
    quint16 port = 8765;
    QString error; // set when the port is not a number from 1 to 65535
};

// Takes every --serve[=PORT] out of the arguments, so the rest can go through the usual parser;
// the last one given counts.
ServeOption takeServeOption(QStringList& arguments);

#pragma once

#include <QJsonObject>

class Seating;

// The seats as the room may see them: "tables" ([{"table": 12, "seats": [{"seat": 1, "entry": 7,
// "name": "…"}, …]}, …]; an empty seat has no entry, names only when the director shows them),
// "moves" (the moves and breaks waiting, each with its "text") and "finalTable".
QJsonObject seatsJson(const Seating& seating, bool showNames);

#pragma once

#include <QString>

#include <array>
#include <chrono>

#include "PropertyList.h"
#include "RoundData.h"

// Every figure the room reads, on the clock page, on every display window and on the room view's page.
enum class RoomField {
    Players,
    NextBreak,
    TimeLeft,
    AverageStack,
    Level,
    Ante,
    Blinds,
    NextBlinds,
    PrizePool,
    Payouts,
    PlacesPaid,
    ChipsInPlay,
    Rebuys,
    AddOns,
    ColourUp,
    ChipRace,
    ExpectedEnd,
    TableBreaking,
    TableMoves,
};

// One figure: its name in the round data's dictionary and the page's JSON, the caption the room reads
// above it, and how its text is made. A figure of the money shows only for a tournament with money.
struct RoomFieldRow {
    RoomField field;
    const char* name;
    const char* caption;
    QString (*text)(const RoundData& data);
    bool money;
    bool occasional = false; // shown only while there is something to say (a colour-up, an estimate)
};

// The table of figures, in the order of the round data's dictionary. A new figure is one row here.
const std::array<RoomFieldRow, 19>& roomFields();
const RoomFieldRow& roomField(RoomField field);

// The room's texts of one round data. Before the first tournament there are none.
class RoomTexts final {
public:
    // Who reads the texts: the director (the clock page) sees figures the room may not.
    enum class Reader { Room, Director };
    explicit RoomTexts(const RoundData& data, Reader reader = Reader::Room);

    bool isEmpty() const { return m_data.phase == RoundData::Phase::NotBegun; }
    // Whether the figure is shown at all: the money's only for a tournament with money.
    bool has(RoomField field) const;
    QString text(RoomField field) const;
    QString caption(RoomField field) const;
    // The texts under their names ("Players", "LevelTime", …), "Ante" as the whole number it is.
    platform::PlistDict toDictionary() const;

private:
    RoundData m_data;
    Reader m_reader;
};

namespace roomtexts {
// A chip count (blinds, ante, stacks, chips in play) with the default locale's group separators.
QString chips(qint64 count);
// 5:07, 14:35, 75:00, 0:00: minutes never padded, seconds always two digits.
QString minutesAndSeconds(std::chrono::seconds time);
// "1st $435 · 2nd $255 · 3rd $170": at most `places` places, then how many are paid ("· 25 paid").
QString payouts(const RoundData& data, int places = 3);
extern const QString NoBreakLeft; // "—"
// The caption above a figure, in the room's language.
QString caption(RoomField field);
QString overTitle();    // what "Level" says once the tournament is over
QString notBegunTitle(); // what "Level" says before the first tournament
// "Colour up the 25s (green)", "Colour up the 25s (green) and the 100s (black)"; empty for none.
QString colourUp(const RoundData& data);
// How the leaving chips go up into the next: "4 × 25 make a 100; a table's leftovers worth 50 or more make
// one more 100, no player gets two, nobody is raced out."
QString chipRace(const RoundData& data);
// "Expected end about 23:40", local time, to the nearest five minutes; empty when nothing can be said.
QString expectedEnd(const RoundData& data);
// The table that breaks, "Table 4 is breaking"; empty while none does.
QString tableBreaking(const RoundData& data);
// The seat changes waiting, one to a line: "Seat 2 → Table 1, seat 7" for each player of the breaking
// table, then "Table 3 → Table 1, seat 7" for each move. Empty while none waits.
QString tableMoves(const RoundData& data);
} // namespace roomtexts

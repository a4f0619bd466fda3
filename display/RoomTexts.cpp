/*
 * Turns a RoundData into the texts the room reads. One table, Fields, holds a row for each figure
 * with its name, caption, text function and flags; RoomTexts looks rows up there, and has()
 * decides whether a figure applies before text() or toDictionary() calls the row's function. The
 * functions in roomtexts do the wording and can also be called directly, in which case has() is
 * not consulted and they handle empty data themselves.
 */
#include "RoomTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "ChipSet.h"
#include "MoneyFormat.h"
#include "PayoutStructure.h"
#include "Seating.h"

using namespace std::chrono;

const QString roomtexts::NoBreakLeft = QStringLiteral("\u2014");

QString roomtexts::overTitle()
{
    return QCoreApplication::translate("RoomTexts", "Tournament Over");
}

QString roomtexts::notBegunTitle()
{
    return QCoreApplication::translate("RoomTexts", "No Tournament Running");
}

namespace {
QString pair(int a, int b)
{
    // Both halves get group separators, as in 1,500/3,000 in an English locale.
    return QStringLiteral("%1/%2").arg(roomtexts::chips(a), roomtexts::chips(b));
}

// At the last level the room is told so rather than shown nothing; once it is over nothing comes next.
QString nextBlinds(const RoundData& d)
{
    if (d.hasNextLevel)
        return pair(d.nextSmallBlind, d.nextBigBlind);
    if (d.phase == RoundData::Phase::Over)
        return roomtexts::NoBreakLeft;
    // Before the start, or in session without a current level, the text is empty rather than a
    // claim that this is the last level.
    return d.inSession() && d.hasLevel ? QCoreApplication::translate("RoomTexts", "Last level") : QString();
}

// A finished tournament shows when it finished, not the time its last level had left.
QString timeLeft(const RoundData& d)
{
    // Without a valid end time, a finished tournament falls through to the time left like any
    // other phase.
    if (d.phase == RoundData::Phase::Over && d.endedAt.isValid())
        //: In place of the time left once the tournament is over: the time of day it ended.
        return QCoreApplication::translate("RoomTexts", "Ended %1").arg(d.endedAt.toLocalTime().toString(QStringLiteral("HH:mm")));
    return roomtexts::minutesAndSeconds(d.shownTimeLeft());
}

QString levelTitle(const RoundData& data)
{
    switch (data.phase) {
    case RoundData::Phase::Break:
        return QCoreApplication::translate("RoomTexts", "Break Time Remaining");
    case RoundData::Phase::Over:
        return roomtexts::overTitle();
    case RoundData::Phase::NotBegun:
        return roomtexts::notBegunTitle();
    case RoundData::Phase::Level:
        break;
    }
    // Rounds are counted from 0 in the data and from 1 in the room, so currentRound 0 reads "Round
    // 1".
    return QCoreApplication::translate("RoomTexts", "Round %1 Time Remaining").arg(data.currentRound + 1);
}

QString nextBreak(const RoundData& data)
{
    const std::optional<seconds> breakIn = data.shownNextBreak();
    return breakIn ? roomtexts::minutesAndSeconds(*breakIn) : roomtexts::NoBreakLeft;
}

// After the text function come the money flag and, where given, the occasional flag. An empty
// caption means the figure has none. A RoomField without a row here would send roomField() past
// its loop, so the enum, the rows and the array's size have to change together. Payouts is wrapped
// in a lambda because a plain function pointer cannot carry the default for its second parameter.
const std::array<RoomFieldRow, 19> Fields = {{
    {RoomField::Players, "Players", QT_TRANSLATE_NOOP("RoomTexts", "PLAYERS"),
     [](const RoundData& d) { return pair(d.playersRemaining, d.playersTotal); }, false},
    {RoomField::NextBreak, "Break", QT_TRANSLATE_NOOP("RoomTexts", "NEXT BREAK"), nextBreak, false},
    {RoomField::TimeLeft, "LevelTime", "", timeLeft, false},
    {RoomField::AverageStack, "Stack", QT_TRANSLATE_NOOP("RoomTexts", "AVERAGE STACK"),
     [](const RoundData& d) { return roomtexts::chips(d.averageStack); }, false},
    {RoomField::Level, "Level", "", levelTitle, false},
    {RoomField::Ante, "Ante", QT_TRANSLATE_NOOP("RoomTexts", "ANTE"), [](const RoundData& d) { return roomtexts::chips(d.ante); }, false},
    {RoomField::Blinds, "Blinds", QT_TRANSLATE_NOOP("RoomTexts", "BLINDS"),
     [](const RoundData& d) { return d.hasLevel ? pair(d.smallBlind, d.bigBlind) : QString(); }, false},
    {RoomField::NextBlinds, "NextLevels", QT_TRANSLATE_NOOP("RoomTexts", "NEXT BLINDS"), nextBlinds, false},
    {RoomField::PrizePool, "PrizePool", QT_TRANSLATE_NOOP("RoomTexts", "PRIZE POOL"),
     [](const RoundData& d) { return MoneyFormat(d.currency).format(d.prizePool); }, true},
    {RoomField::Payouts, "Payouts", "", [](const RoundData& d) { return roomtexts::payouts(d); }, true},
    {RoomField::PlacesPaid, "PlacesPaid", QT_TRANSLATE_NOOP("RoomTexts", "PLACES PAID"),
     [](const RoundData& d) { return QLocale().toString(d.payouts.size()); }, true},
    {RoomField::ChipsInPlay, "ChipsInPlay", QT_TRANSLATE_NOOP("RoomTexts", "CHIPS IN PLAY"),
     [](const RoundData& d) { return roomtexts::chips(d.chipsInPlay); }, true},
    {RoomField::Rebuys, "Rebuys", QT_TRANSLATE_NOOP("RoomTexts", "REBUYS"), [](const RoundData& d) { return QLocale().toString(d.rebuys); }, true},
    {RoomField::AddOns, "AddOns", QT_TRANSLATE_NOOP("RoomTexts", "ADD-ONS"), [](const RoundData& d) { return QLocale().toString(d.addOns); }, true},
    {RoomField::ColourUp, "ColourUp", QT_TRANSLATE_NOOP("RoomTexts", "COLOUR UP"), roomtexts::colourUp, false, true},
    {RoomField::ChipRace, "ChipRace", QT_TRANSLATE_NOOP("RoomTexts", "CHIP RACE"), roomtexts::chipRace, false, true},
    {RoomField::ExpectedEnd, "ExpectedEnd", "", roomtexts::expectedEnd, false, true},
    {RoomField::TableBreaking, "TableBreaking", "", roomtexts::tableBreaking, false, true},
    {RoomField::TableMoves, "TableMoves", "", roomtexts::tableMoves, false, true},
}};
} // namespace

const std::array<RoomFieldRow, 19>& roomFields()
{
    return Fields;
}

const RoomFieldRow& roomField(RoomField field)
{
    for (const RoomFieldRow& row : Fields)
        if (row.field == field)
            return row;
    // Reached only if a RoomField has no row in the table, which is undefined behaviour rather
    // than a reported error.
    Q_UNREACHABLE();
}

// The round data is copied into the object, so the texts stay valid after the caller's data
// changes or goes away.
RoomTexts::RoomTexts(const RoundData& data, Reader reader)
    : m_data(data)
    , m_reader(reader)
{
}

bool RoomTexts::has(RoomField field) const
{
    // These two tests come before the switch, so the cases below need not ask about money or an
    // unbegun tournament.
    if (isEmpty() || (roomField(field).money && !m_data.hasMoney))
        return false;
    switch (field) {
    case RoomField::ColourUp:
    case RoomField::ChipRace:
        return !m_data.colourUps.isEmpty();
    case RoomField::TableBreaking:
        return m_data.inSession() && m_data.breakingTable > 0;
    case RoomField::TableMoves:
        return m_data.inSession() && !m_data.tableMoves.isEmpty();
    case RoomField::ExpectedEnd:
        // The director sees the estimate whenever there is one; the room also needs
        // expectedEndInRoom to be set.
        return m_data.inSession() && m_data.expectedEnd.isValid() &&
               (m_reader == Reader::Director || m_data.expectedEndInRoom);
    // True here does not promise a text: Blinds passes, yet its text is empty while there is no
    // level.
    default:
        return true;
    }
}

QString RoomTexts::text(RoomField field) const
{
    return has(field) ? roomField(field).text(m_data) : QString();
}

QString RoomTexts::caption(RoomField field) const
{
    return roomtexts::caption(field);
}

QString roomtexts::caption(RoomField field)
{
    const char* caption = roomField(field).caption;
    return *caption ? QCoreApplication::translate("RoomTexts", caption) : QString();
}

platform::PlistDict RoomTexts::toDictionary() const
{
    platform::PlistDict dict;
    for (const RoomFieldRow& row : Fields) {
        // A figure that does not apply leaves no key at all, whereas one that applies but has
        // nothing to say is inserted with an empty text.
        if (!has(row.field))
            continue;
        const QString name = QString::fromLatin1(row.name);
        // The ante goes in as a number, without the group separators its text would have.
        if (row.field == RoomField::Ante)
            dict.insert(name, m_data.ante);
        else
            dict.insert(name, row.text(m_data));
    }
    return dict;
}

// Chip counts are grouped as the money beside them is (3,600,000 beside $120,000), in the room's locale.
QString roomtexts::chips(qint64 count)
{
    return QLocale().toString(count);
}

QString roomtexts::minutesAndSeconds(seconds time)
{
    // A time already past zero shows as 0:00 instead of going negative. Minutes do not roll over
    // into hours: 307 seconds give 5:07 and 4500 give 75:00.
    const qint64 total = std::max<qint64>(0, time.count());
    return QStringLiteral("%1:%2").arg(QString::number(total / 60), QString::number(total % 60).rightJustified(2, '0'));
}

QString roomtexts::payouts(const RoundData& data, int places)
{
    const MoneyFormat format(data.currency);
    QStringList parts;
    // The list is indexed from 0 and places are numbered from 1, hence the added 1 for the
    // ordinal.
    for (qsizetype i = 0; i < data.payouts.size() && i < places; ++i)
        parts << QStringLiteral("%1 %2").arg(PayoutStructure::ordinal(int(i) + 1), format.format(data.payouts[i]));
    // With 25 payouts and 3 places, three prizes are listed and "25 paid" follows. With exactly 3
    // payouts nothing was left out, so no count is added.
    if (data.payouts.size() > places)
        //: After the first places of the payouts: how many places are paid in all.
        parts << QCoreApplication::translate("RoomTexts", "%1 paid").arg(QLocale().toString(data.payouts.size()));
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString roomtexts::colourUp(const RoundData& data)
{
    QStringList chips;
    for (const RoundChip& chip : data.colourUps) {
        //: One chip of a colour-up: its value and, in brackets, its colour's name.
        chips << (chip.name.isEmpty() ? QCoreApplication::translate("RoomTexts", "the %1").arg(ChipSet::plural(chip.value))
                                      : QCoreApplication::translate("RoomTexts", "the %1 (%2)")
                                            .arg(ChipSet::plural(chip.value), chip.name));
    }
    if (chips.isEmpty())
        return {};
    // The last chip is taken off so that it can be joined with "and" while the others get commas:
    // three chips read "A, B and C", a single one stands alone.
    const QString last = chips.takeLast();
    const QString all = chips.isEmpty()
                            ? last
                            : QCoreApplication::translate("RoomTexts", "%1 and %2").arg(chips.join(QStringLiteral(", ")), last);
    return QCoreApplication::translate("RoomTexts", "Colour up %1").arg(all);
}

QString roomtexts::chipRace(const RoundData& data)
{
    // A race needs both chips that leave and a positive value to race into; the second test also
    // keeps the remainder and the division below meaningful.
    if (data.colourUps.isEmpty() || data.raceInto <= 0)
        return {};
    const QLocale locale;
    const int into = data.raceInto;
    QStringList parts;
    for (const RoundChip& chip : data.colourUps)
        if (chip.value > 0 && into % chip.value == 0)
            parts << QCoreApplication::translate("RoomTexts", "%1 × %2 make a %3")
                         .arg(locale.toString(into / chip.value), locale.toString(chip.value), locale.toString(into));
    // The threshold is half the larger chip, rounded up: 50 for a 100, and 13 for a 25. This part
    // is added whether or not an exchange was listed above.
    parts << QCoreApplication::translate("RoomTexts", "a table's leftovers worth %1 or more make one more %2, no "
                                                      "player gets two, nobody is raced out")
                 .arg(locale.toString((into + 1) / 2), locale.toString(into));
    QString text = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    // If no exchange was listed, the text starts with the lower-case threshold part, so the first
    // letter is raised here. The full stop just added means there is a first character to index.
    text[0] = text[0].toUpper();
    return text;
}

QString roomtexts::expectedEnd(const RoundData& data)
{
    if (!data.expectedEnd.isValid())
        return {};
    // To the nearest five minutes: an estimate, not a promise, and it does not flicker every second.
    constexpr qint64 Step = 5 * 60;
    const qint64 secs = data.expectedEnd.toSecsSinceEpoch();
    // Adding half a step before the whole-number division rounds to the nearest step: 23:42:29
    // becomes 23:40 and 23:42:30 becomes 23:45. The rounding is done on seconds since the epoch,
    // and only the result is turned into local time.
    const QDateTime rounded = QDateTime::fromSecsSinceEpoch((secs + Step / 2) / Step * Step, Qt::UTC).toLocalTime();
    const QString time = rounded.toString(QStringLiteral("HH:mm"));
    return data.expectedEndBeyondLastLevel
               ? QCoreApplication::translate("RoomTexts", "Expected end about %1, after the last level").arg(time)
               : QCoreApplication::translate("RoomTexts", "Expected end about %1").arg(time);
}

QString roomtexts::tableBreaking(const RoundData& data)
{
    // Table numbers start above 0, so 0 stands for no table breaking.
    return data.breakingTable > 0 ? Seating::breakText(data.breakingTable) : QString();
}

QString roomtexts::tableMoves(const RoundData& data)
{
    QStringList lines;
    for (const RoundTableMove& move : data.tableMoves) {
        const Seat to{move.toTable, move.toSeat};
        // A player leaving the breaking table is told by his old seat, since the table is already
        // named in the title. If that seat is not known, the move gets the general wording with
        // its table instead.
        if (move.fromTable == data.breakingTable && move.fromSeat > 0)
            //: A player of the table that breaks: his seat there, and the table and seat he goes to.
            lines << QCoreApplication::translate("RoomTexts", "Seat %1 → Table %2, seat %3")
                         .arg(QString::number(move.fromSeat), QString::number(to.table), QString::number(to.seat));
        else
            lines << Seating::moveText(move.fromTable, to);
    }
    // One move to a line is what TableMovesPanel counts on when it splits this text into places.
    return lines.join(u'\n');
}

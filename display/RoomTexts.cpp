#include "RoomTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "MoneyFormat.h"
#include "PayoutStructure.h"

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
    return QStringLiteral("%1/%2").arg(roomtexts::chips(a), roomtexts::chips(b));
}

// At the last level the room is told so rather than shown nothing.
QString nextBlinds(const RoundData& d)
{
    if (d.hasNextLevel)
        return pair(d.nextSmallBlind, d.nextBigBlind);
    return d.inSession() && d.hasLevel ? QCoreApplication::translate("RoomTexts", "Last level") : QString();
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
    return QCoreApplication::translate("RoomTexts", "Round %1 Time Remaining").arg(data.currentRound + 1);
}

QString nextBreak(const RoundData& data)
{
    const std::optional<seconds> breakIn = data.shownNextBreak();
    return breakIn ? roomtexts::minutesAndSeconds(*breakIn) : roomtexts::NoBreakLeft;
}

const std::array<RoomFieldRow, 14> Fields = {{
    {RoomField::Players, "Players", QT_TRANSLATE_NOOP("RoomTexts", "PLAYERS"),
     [](const RoundData& d) { return pair(d.playersRemaining, d.playersTotal); }, false},
    {RoomField::NextBreak, "Break", QT_TRANSLATE_NOOP("RoomTexts", "NEXT BREAK"), nextBreak, false},
    {RoomField::TimeLeft, "LevelTime", "",
     [](const RoundData& d) { return roomtexts::minutesAndSeconds(d.shownTimeLeft()); }, false},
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
}};
} // namespace

const std::array<RoomFieldRow, 14>& roomFields()
{
    return Fields;
}

const RoomFieldRow& roomField(RoomField field)
{
    for (const RoomFieldRow& row : Fields)
        if (row.field == field)
            return row;
    Q_UNREACHABLE();
}

RoomTexts::RoomTexts(const RoundData& data)
    : m_data(data)
{
}

bool RoomTexts::has(RoomField field) const
{
    return !isEmpty() && (!roomField(field).money || m_data.hasMoney);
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
        if (!has(row.field))
            continue;
        const QString name = QString::fromLatin1(row.name);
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
    const qint64 total = std::max<qint64>(0, time.count());
    return QStringLiteral("%1:%2").arg(QString::number(total / 60), QString::number(total % 60).rightJustified(2, '0'));
}

QString roomtexts::payouts(const RoundData& data, int places)
{
    const MoneyFormat format(data.currency);
    QStringList parts;
    for (qsizetype i = 0; i < data.payouts.size() && i < places; ++i)
        parts << QStringLiteral("%1 %2").arg(PayoutStructure::ordinal(int(i) + 1), format.format(data.payouts[i]));
    if (data.payouts.size() > places)
        //: After the first places of the payouts: how many places are paid in all.
        parts << QCoreApplication::translate("RoomTexts", "%1 paid").arg(QLocale().toString(data.payouts.size()));
    return parts.join(QStringLiteral(" \u00B7 "));
}

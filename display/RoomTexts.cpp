#include "RoomTexts.h"

#include <QLocale>
#include <QStringList>

#include "ChipSet.h"
#include "MoneyFormat.h"
#include "PayoutStructure.h"

using namespace std::chrono;

const QString roomtexts::NoBreakLeft = QStringLiteral("\u2014");
const QString roomtexts::OverTitle = QStringLiteral("Tournament Over");
const QString roomtexts::NotBegunTitle = QStringLiteral("No Tournament Running");

namespace {
QString pair(int a, int b)
{
    return QStringLiteral("%1/%2").arg(QString::number(a), QString::number(b));
}

QString levelTitle(const RoundData& data)
{
    switch (data.phase) {
    case RoundData::Phase::Break:
        return QStringLiteral("Break Time Remaining");
    case RoundData::Phase::Over:
        return roomtexts::OverTitle;
    case RoundData::Phase::NotBegun:
        return roomtexts::NotBegunTitle;
    case RoundData::Phase::Level:
        break;
    }
    return QStringLiteral("Round %1 Time Remaining").arg(data.currentRound + 1);
}

QString nextBreak(const RoundData& data)
{
    const std::optional<seconds> breakIn = data.shownNextBreak();
    return breakIn ? roomtexts::minutesAndSeconds(*breakIn) : roomtexts::NoBreakLeft;
}

const std::array<RoomFieldRow, 17> Fields = {{
    {RoomField::Players, "Players", "PLAYERS",
     [](const RoundData& d) { return pair(d.playersRemaining, d.playersTotal); }, false},
    {RoomField::NextBreak, "Break", "NEXT BREAK", nextBreak, false},
    {RoomField::TimeLeft, "LevelTime", "",
     [](const RoundData& d) { return roomtexts::minutesAndSeconds(d.shownTimeLeft()); }, false},
    // Chip totals are grouped as the money beside them is (3,600,000 beside $120,000).
    {RoomField::AverageStack, "Stack", "AVERAGE STACK",
     [](const RoundData& d) { return QLocale().toString(d.averageStack); }, false},
    {RoomField::Level, "Level", "", levelTitle, false},
    {RoomField::Ante, "Ante", "ANTE", [](const RoundData& d) { return QString::number(d.ante); }, false},
    {RoomField::Blinds, "Blinds", "BLINDS",
     [](const RoundData& d) { return d.hasLevel ? pair(d.smallBlind, d.bigBlind) : QString(); }, false},
    {RoomField::NextBlinds, "NextLevels", "NEXT BLINDS",
     [](const RoundData& d) { return d.hasNextLevel ? pair(d.nextSmallBlind, d.nextBigBlind) : QString(); }, false},
    {RoomField::PrizePool, "PrizePool", "PRIZE POOL",
     [](const RoundData& d) { return MoneyFormat(d.currency).format(d.prizePool); }, true},
    {RoomField::Payouts, "Payouts", "", [](const RoundData& d) { return roomtexts::payouts(d); }, true},
    {RoomField::PlacesPaid, "PlacesPaid", "PLACES PAID",
     [](const RoundData& d) { return QLocale().toString(d.payouts.size()); }, true},
    {RoomField::ChipsInPlay, "ChipsInPlay", "CHIPS IN PLAY",
     [](const RoundData& d) { return QLocale().toString(d.chipsInPlay); }, true},
    {RoomField::Rebuys, "Rebuys", "REBUYS", [](const RoundData& d) { return QLocale().toString(d.rebuys); }, true},
    {RoomField::AddOns, "AddOns", "ADD-ONS", [](const RoundData& d) { return QLocale().toString(d.addOns); }, true},
    {RoomField::ColourUp, "ColourUp", "COLOUR UP", roomtexts::colourUp, false, true},
    {RoomField::ChipRace, "ChipRace", "CHIP RACE", roomtexts::chipRace, false, true},
    {RoomField::ExpectedEnd, "ExpectedEnd", "", roomtexts::expectedEnd, false, true},
}};
} // namespace

const std::array<RoomFieldRow, 17>& roomFields()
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

RoomTexts::RoomTexts(const RoundData& data, Reader reader)
    : m_data(data)
    , m_reader(reader)
{
}

bool RoomTexts::has(RoomField field) const
{
    if (isEmpty() || (roomField(field).money && !m_data.hasMoney))
        return false;
    switch (field) {
    case RoomField::ColourUp:
    case RoomField::ChipRace:
        return !m_data.colourUps.isEmpty();
    case RoomField::ExpectedEnd:
        return m_data.inSession() && m_data.expectedEnd.isValid() &&
               (m_reader == Reader::Director || m_data.expectedEndInRoom);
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
    return QString::fromLatin1(roomField(field).caption);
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
        parts << QStringLiteral("%1 paid").arg(QLocale().toString(data.payouts.size()));
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString roomtexts::colourUp(const RoundData& data)
{
    QStringList chips;
    for (const RoundChip& chip : data.colourUps) {
        QString text = QStringLiteral("the ") + ChipSet::plural(chip.value);
        if (!chip.name.isEmpty())
            text += QStringLiteral(" (%1)").arg(chip.name);
        chips << text;
    }
    if (chips.isEmpty())
        return {};
    const QString last = chips.takeLast();
    return QStringLiteral("Colour up ") + (chips.isEmpty() ? last : chips.join(QStringLiteral(", ")) +
                                                                      QStringLiteral(" and ") + last);
}

QString roomtexts::chipRace(const RoundData& data)
{
    if (data.colourUps.isEmpty() || data.raceInto <= 0)
        return {};
    const QLocale locale;
    const int into = data.raceInto;
    QStringList parts;
    for (const RoundChip& chip : data.colourUps)
        if (chip.value > 0 && into % chip.value == 0)
            parts << QStringLiteral("%1 × %2 make a %3").arg(locale.toString(into / chip.value),
                                                              locale.toString(chip.value), locale.toString(into));
    parts << QStringLiteral("a table's leftovers worth %1 or more make one more %2, no player gets two, nobody is "
                            "raced out")
                 .arg(locale.toString((into + 1) / 2), locale.toString(into));
    QString text = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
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
    const QDateTime rounded = QDateTime::fromSecsSinceEpoch((secs + Step / 2) / Step * Step, Qt::UTC).toLocalTime();
    QString text = QStringLiteral("Expected end about %1").arg(rounded.toString(QStringLiteral("HH:mm")));
    if (data.expectedEndBeyondLastLevel)
        text += QStringLiteral(", after the last level");
    return text;
}

#include "RoundJson.h"

#include <QJsonValue>

#include "RoomTexts.h"
#include "RoundData.h"

using namespace std::chrono;

namespace {
QString phaseName(RoundData::Phase phase)
{
    switch (phase) {
    case RoundData::Phase::Level:
        return QStringLiteral("level");
    case RoundData::Phase::Break:
        return QStringLiteral("break");
    case RoundData::Phase::Over:
        return QStringLiteral("over");
    case RoundData::Phase::NotBegun:
        break;
    }
    return QStringLiteral("notBegun");
}

// What the clock page shows when the app starts.
QString freshText(RoomField field)
{
    switch (field) {
    case RoomField::Level:
        return roomtexts::notBegunTitle();
    case RoomField::TimeLeft:
    case RoomField::NextBreak:
        return QStringLiteral("0:00");
    case RoomField::Blinds:
    case RoomField::Players:
        return QStringLiteral("0/0");
    case RoomField::Ante:
    case RoomField::AverageStack:
        return QStringLiteral("0");
    default:
        return {};
    }
}

QJsonObject blinds(int small, int big, int ante)
{
    return {{QStringLiteral("smallBlind"), small}, {QStringLiteral("bigBlind"), big}, {QStringLiteral("ante"), ante}};
}
} // namespace

QJsonObject roundJson(const RoundData& data, nanoseconds now)
{
    // The snapshot's times refer to its own instant; a viewer counts on from the moment it is sent.
    const milliseconds since = data.running ? duration_cast<milliseconds>(now - data.at) : milliseconds::zero();
    const milliseconds left = std::max(milliseconds::zero(), data.timeLeft - std::max(milliseconds::zero(), since));

    // The figures the display windows show, under their names in the table of the room's fields.
    QJsonObject texts;
    const RoomTexts room(data);
    for (const RoomFieldRow& row : roomFields()) {
        // Before a tournament (and after a saved one was discarded) every field as a fresh clock
        // shows it, so nothing of an earlier tournament stays on a screen.
        if (room.isEmpty() && !row.money && !row.occasional)
            texts.insert(QString::fromLatin1(row.name), freshText(row.field));
        else if (room.has(row.field))
            texts.insert(QString::fromLatin1(row.name), room.text(row.field));
    }

    QJsonObject json{
        {QStringLiteral("revision"), double(data.revision)},
        {QStringLiteral("phase"), phaseName(data.phase)},
        {QStringLiteral("running"), data.running},
        {QStringLiteral("level"), data.currentRound + 1},
        {QStringLiteral("timeLeftMs"), double(left.count())},
        {QStringLiteral("elementLengthS"), double(data.elementLength.count())},
        {QStringLiteral("playersRemaining"), data.playersRemaining},
        {QStringLiteral("playersTotal"), data.playersTotal},
        {QStringLiteral("averageStack"), double(data.averageStack)},
        {QStringLiteral("texts"), texts},
    };
    json.insert(QStringLiteral("blinds"),
                data.hasLevel ? QJsonValue(blinds(data.smallBlind, data.bigBlind, data.ante)) : QJsonValue());
    json.insert(QStringLiteral("next"), data.hasNextLevel
                                            ? QJsonValue(blinds(data.nextSmallBlind, data.nextBigBlind, data.nextAnte))
                                            : QJsonValue());
    if (data.nextBreak) {
        const milliseconds breakIn =
            std::max(milliseconds::zero(), *data.nextBreak - std::max(milliseconds::zero(), since));
        json.insert(QStringLiteral("nextBreakMs"), double(breakIn.count()));
    } else {
        json.insert(QStringLiteral("nextBreakMs"), QJsonValue());
    }
    return json;
}

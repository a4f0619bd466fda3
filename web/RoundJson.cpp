#include "RoundJson.h"

#include <QJsonValue>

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

    QJsonObject texts;
    const platform::PlistDict dict = data.toDictionary();
    for (const auto& [key, value] : dict.entries())
        texts.insert(key, value.isNumber() ? QString::number(value.toInt64()) : value.toString());
    // Before a tournament (and after a saved one was discarded) the page shows what a fresh clock
    // shows, every field of it, so nothing of an earlier tournament stays on a screen.
    if (data.phase == RoundData::Phase::NotBegun)
        texts = QJsonObject{{QStringLiteral("Level"), QStringLiteral("No Tournament Running")},
                            {QStringLiteral("LevelTime"), QStringLiteral("0:00")},
                            {QStringLiteral("Blinds"), QStringLiteral("0/0")},
                            {QStringLiteral("Ante"), QStringLiteral("0")},
                            {QStringLiteral("NextLevels"), QString()},
                            {QStringLiteral("Players"), QStringLiteral("0/0")},
                            {QStringLiteral("Stack"), QStringLiteral("0")},
                            {QStringLiteral("Break"), QStringLiteral("0:00")}};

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

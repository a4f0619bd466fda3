#include "Urgency.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

Urgency urgency(const RoundData& data)
{
    if (data.phase == RoundData::Phase::Over)
        return Urgency::Over;
    if (!data.inSession())
        return Urgency::Calm;
    if (!data.running)
        return Urgency::Paused;
    if (data.onBreak())
        return Urgency::Break;
    const std::chrono::seconds shown = data.shownTimeLeft();
    if (shown <= 10s)
        return Urgency::LastSeconds;
    if (shown <= 60s)
        return Urgency::LastMinute;
    return Urgency::Calm;
}

// Each at least 6:1 against the near-black background, and apart in brightness as well as hue, so
// they still tell apart on a washed-out projector; the amber is oranger than the blinds' gold.
QString urgencyColor(Urgency urgency)
{
    switch (urgency) {
    case Urgency::LastMinute:
        return QStringLiteral("#ff9a1f");
    case Urgency::LastSeconds:
        return QStringLiteral("#ff5546");
    case Urgency::Break:
        return QStringLiteral("#5ee39b");
    case Urgency::Paused:
    case Urgency::Over:
        return QStringLiteral("#9aa5b4");
    case Urgency::Calm:
        break;
    }
    return QStringLiteral("#ffffff");
}

QString urgencyBadge(Urgency urgency)
{
    switch (urgency) {
    case Urgency::Break:
        return QCoreApplication::translate("Urgency", "BREAK");
    case Urgency::Paused:
        return QCoreApplication::translate("Urgency", "PAUSED");
    default:
        return QString();
    }
}

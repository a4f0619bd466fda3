#include "SpokenText.h"

#include <QStringList>

#include "Languages.h"

namespace spoken {

namespace {
// The sentences are translated in a context of their own, into the wording's language rather than the app's.
constexpr const char* Context = "SpokenText";

QString text(const SpeechWording& wording, const char* source, int n = -1)
{
    return platform::translateInto(wording.language, Context, source, n);
}

QString capitalized(QString sentence)
{
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

// The nouns counted: their gender in each language, so that the number agrees ("eine Minute", "une minute",
// "un minuto", "um minuto").
Form minutesForm(const QString& language)
{
    return language == QLatin1String("de") || language == QLatin1String("fr") ? Form::Feminine : Form::Masculine;
}

QString minutes(qint64 count, const SpeechWording& wording)
{
    return text(wording, QT_TRANSLATE_N_NOOP("SpokenText", "%1 minute(s)"), int(count))
        .arg(numberInWords(count, wording.language, minutesForm(wording.language)));
}

QString seconds(qint64 count, const SpeechWording& wording)
{
    // "Sekunde", "seconde" are feminine; "segundo" is masculine.
    return text(wording, QT_TRANSLATE_N_NOOP("SpokenText", "%1 second(s)"), int(count))
        .arg(numberInWords(count, wording.language, minutesForm(wording.language)));
}

QString duration(std::chrono::seconds length, const SpeechWording& wording)
{
    const qint64 wholeMinutes = length.count() / 60;
    const qint64 restSeconds = length.count() % 60;
    if (wholeMinutes > 0 && restSeconds > 0)
        //: A time of minutes and seconds: "one minute thirty seconds"
        return text(wording, QT_TRANSLATE_NOOP("SpokenText", "%1 %2"))
            .arg(minutes(wholeMinutes, wording), seconds(restSeconds, wording));
    if (wholeMinutes > 0)
        return minutes(wholeMinutes, wording);
    if (restSeconds > 0)
        return seconds(restSeconds, wording);
    return {};
}
} // namespace

QString number(qint64 value, const SpeechWording& wording)
{
    return wording.digits ? QString::number(value) : numberInWords(value, wording.language, Form::Alone);
}

QString levelStarted(int levelNumber, int smallBlind, int bigBlind, int ante, const SpeechWording& wording)
{
    // Each blind named: "blinds one hundred and fifty" would be heard as one blind of 150 or as 100 and 50.
    QString sentence = text(wording, QT_TRANSLATE_NOOP("SpokenText", "Level %1. Small blind %2, big blind %3."))
                           .arg(number(levelNumber, wording), number(smallBlind, wording), number(bigBlind, wording));
    if (ante != 0)
        sentence +=
            QLatin1Char(' ') + text(wording, QT_TRANSLATE_NOOP("SpokenText", "Ante %1.")).arg(number(ante, wording));
    return sentence;
}

QString breakStarted(std::chrono::seconds length, const SpeechWording& wording)
{
    const QString time = duration(length, wording);
    return time.isEmpty() ? text(wording, QT_TRANSLATE_NOOP("SpokenText", "Break."))
                          : text(wording, QT_TRANSLATE_NOOP("SpokenText", "Break, %1.")).arg(time);
}

QString breakOver(int levelNumber, int smallBlind, int bigBlind, int ante, const SpeechWording& wording)
{
    return text(wording, QT_TRANSLATE_NOOP("SpokenText", "The break is over.")) + QLatin1Char(' ') +
           levelStarted(levelNumber, smallBlind, bigBlind, ante, wording);
}

QString timeLeftInLevel(std::chrono::seconds timeLeft, const SpeechWording& wording)
{
    if (timeLeft.count() <= 0)
        return {};
    // The verb agrees with the count where a language wants it ("Queda un minuto", "Quedan dos minutos").
    const qint64 count = timeLeft.count() % 60 == 0 ? timeLeft.count() / 60 : timeLeft.count();
    return capitalized(text(wording, QT_TRANSLATE_N_NOOP("SpokenText", "%1 left in this level."), int(count))
                           .arg(duration(timeLeft, wording)));
}

QString tournamentOver(const SpeechWording& wording)
{
    return text(wording, QT_TRANSLATE_NOOP("SpokenText", "The tournament is over."));
}

QString finalTableFormed(int table, const SpeechWording& wording)
{
    return text(wording, QT_TRANSLATE_NOOP("SpokenText", "The final table forms at table %1."))
        .arg(number(table, wording));
}

QString tableBreaking(int table, const SpeechWording& wording)
{
    return text(wording, QT_TRANSLATE_NOOP("SpokenText", "Table %1 is breaking.")).arg(number(table, wording));
}

QString playerMoves(int fromTable, int toTable, int seat, const SpeechWording& wording)
{
    return text(wording, QT_TRANSLATE_NOOP("SpokenText", "A player from table %1 moves to table %2, seat %3."))
        .arg(number(fromTable, wording), number(toTable, wording), number(seat, wording));
}

QString colourUp(const QList<Chip>& chips, const SpeechWording& wording)
{
    QStringList parts;
    for (const Chip& chip : chips)
        parts << (chip.name.isEmpty()
                      ? text(wording, QT_TRANSLATE_NOOP("SpokenText", "the %1 chips")).arg(number(chip.value, wording))
                      : text(wording, QT_TRANSLATE_NOOP("SpokenText", "the %1 chips, %2"))
                            .arg(number(chip.value, wording), chip.name));
    if (parts.isEmpty())
        return {};
    QString list = parts.takeLast();
    if (!parts.isEmpty())
        //: The last two of a list: "the 5 chips, and the 25 chips"
        list = text(wording, QT_TRANSLATE_NOOP("SpokenText", "%1, and %2")).arg(parts.join(QStringLiteral(", ")), list);
    return text(wording, QT_TRANSLATE_NOOP("SpokenText", "Colour up %1.")).arg(list);
}

} // namespace spoken

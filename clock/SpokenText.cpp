/*
 * Puts clock events into English sentences meant to be heard, with numbers and times spelled out
 * as words. The sentence functions share the helpers for numbers and durations and keep no state.
 * Where there is nothing to say, some return an empty string, which callers have to expect.
 */
#include "SpokenText.h"

#include <QStringList>

#include <array>

namespace spoken {

namespace {
// The index is the number itself, so the order must not change.
const std::array<const char*, 20> Ones = {
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two stay empty because values below 20 are taken from Ones.
const std::array<const char*, 10> Tens = {"",      "",      "twenty",  "thirty", "forty",
                                          "fifty", "sixty", "seventy", "eighty", "ninety"};
// Short scale, as spoken in the United States and Britain today.
const std::array<const char*, 7> Scales = {"",         "thousand",    "million",    "billion",
                                           "trillion", "quadrillion", "quintillion"};

// 1 to 999, without "and" (one hundred fifty), so no "and" inside a number is taken for one between two.
QString belowThousand(unsigned value)
{
    QStringList words;
    if (value >= 100) {
        words << QLatin1String(Ones[value / 100]) << QStringLiteral("hundred");
        value %= 100;
    }
    // Numbers under 20 have words of their own, so only from 20 on are tens and ones split: 342
    // becomes "three hundred forty-two". A remainder of 0, as in 300, adds nothing.
    if (value >= 20) {
        const QString tens = QLatin1String(Tens[value / 10]);
        words << (value % 10 ? tens + QLatin1Char('-') + QLatin1String(Ones[value % 10]) : tens);
    } else if (value > 0) {
        words << QLatin1String(Ones[value]);
    }
    return words.join(QLatin1Char(' '));
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString counted(qint64 count, const QString& one, const QString& many)
{
    return numberInWords(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

// Minutes are not gathered into hours: 3725 seconds give "sixty-two minutes five seconds". A part
// that is zero is left out, and a length of zero or less gives an empty string, which the callers
// test for.
QString duration(std::chrono::seconds length)
{
    const qint64 minutes = length.count() / 60;
    const qint64 seconds = length.count() % 60;
    QStringList parts;
    if (minutes > 0)
        parts << counted(minutes, QStringLiteral("minute"), QStringLiteral("minutes"));
    if (seconds > 0)
        parts << counted(seconds, QStringLiteral("second"), QStringLiteral("seconds"));
    return parts.join(QLatin1Char(' '));
}
} // namespace

QString numberInWords(qint64 number)
{
    if (number == 0)
        return QLatin1String(Ones[0]);
    // The magnitude in unsigned arithmetic, so the most negative number has one too.
    quint64 rest = number < 0 ? 0 - quint64(number) : quint64(number);
    QStringList groups;
    // Takes three digits at a time from the right and puts each group in front of the earlier
    // ones. 1000050 yields the groups 50, 0 and 1, and so "one million fifty". A 64-bit magnitude
    // has at most seven groups, just as many as Scales holds.
    for (std::size_t scale = 0; rest > 0; ++scale, rest /= 1000) {
        const unsigned group = unsigned(rest % 1000);
        // Without this skip, an empty group would still add its scale word, as in "one million
        // thousand fifty".
        if (group == 0)
            continue;
        QString words = belowThousand(group);
        if (scale > 0)
            words += QLatin1Char(' ') + QLatin1String(Scales[scale]);
        groups.prepend(words);
    }
    const QString words = groups.join(QLatin1Char(' '));
    return number < 0 ? QStringLiteral("minus ") + words : words;
}

QString levelStarted(int levelNumber, int smallBlind, int bigBlind, int ante)
{
    // Each blind named: "blinds one hundred and fifty" would be heard as one blind of 150 or as 100 and 50.
    QString sentence = QStringLiteral("Level %1. Small blind %2, big blind %3.")
                           .arg(numberInWords(levelNumber), numberInWords(smallBlind), numberInWords(bigBlind));
    // An ante of 0 means the level has none, so it is not mentioned.
    if (ante != 0)
        sentence += QStringLiteral(" Ante %1.").arg(numberInWords(ante));
    return sentence;
}

QString breakStarted(std::chrono::seconds length)
{
    const QString time = duration(length);
    return time.isEmpty() ? QStringLiteral("Break.") : QStringLiteral("Break, %1.").arg(time);
}

QString breakOver(int levelNumber, int smallBlind, int bigBlind, int ante)
{
    return QStringLiteral("The break is over. ") + levelStarted(levelNumber, smallBlind, bigBlind, ante);
}

QString timeLeftInLevel(std::chrono::seconds timeLeft)
{
    // With no time left the whole sentence is empty, whereas breakStarted still says "Break."
    // without a length.
    const QString time = duration(timeLeft);
    return time.isEmpty() ? QString() : capitalized(time) + QStringLiteral(" left in this level.");
}

QString tournamentOver()
{
    return QStringLiteral("The tournament is over.");
}

// Two chips, 25 named Green and 100 without a name, give "Colour up the twenty-five chips, Green,
// and the one hundred chips."
QString colourUp(const QList<RoundChip>& chips)
{
    QStringList parts;
    for (const RoundChip& chip : chips) {
        QString part = QStringLiteral("the %1 chips").arg(numberInWords(chip.value));
        if (!chip.name.isEmpty())
            part += QStringLiteral(", %1").arg(chip.name);
        parts << part;
    }
    if (parts.isEmpty())
        return {};
    // The last part is taken off first so that "and" can go before it; if nothing remains, there
    // was only one chip and no joining is needed.
    const QString last = parts.takeLast();
    return QStringLiteral("Colour up ") +
           (parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(", and ") + last) +
           QLatin1Char('.');
}

} // namespace spoken

/*
 * Spells whole numbers as words in English, German, French, Spanish, Brazilian Portuguese and
 * Dutch. numberInWords settles sign and zero, then hands the magnitude to one language function.
 * That function cuts it into digit groups, walks them from the highest down, skips the empty ones
 * and adds the scale word from a constant table. Where a language needs it, the noun that will
 * follow travels down to the small-number helpers as a Form, a flag or a ready-made word for 1.
 * Those helpers expect values from 1 up, so their callers leave out empty groups.
 */
#include "NumberWords.h"

#include <QStringList>

#include <array>

namespace spoken {

namespace {
QString word(const char* text)
{
    // The tables hold UTF-8 bytes, so entries such as "fünf" need decoding before they are joined
    // to other text.
    return QString::fromUtf8(text);
}

// A number split into groups of three digits, the lowest first.
QList<unsigned> groupsOf(quint64 number, unsigned size = 1000)
{
    // The index of a group doubles as its place in the scale: 1250 gives {250, 1}. Zero gives an
    // empty list, from which the language functions would build an empty string, so numberInWords
    // answers 0 itself. Spanish passes a size of 1000000 to get groups of six digits.
    QList<unsigned> groups;
    for (; number > 0; number /= size)
        groups.append(unsigned(number % size));
    return groups;
}

// ---- English ----

const std::array<const char*, 20> EnOnes = {
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. The first two entries stay blank because numbers below 20 are taken
// whole from EnOnes.
const std::array<const char*, 10> EnTens = {"",      "",      "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};
// Short scale, as spoken in the United States and Britain today.
const std::array<const char*, 7> EnScales = {"",         "thousand",    "million",    "billion",
                                             "trillion", "quadrillion", "quintillion"};

// 1 to 999, without "and" (one hundred fifty), so no "and" inside a number is taken for one between two.
QString englishBelowThousand(unsigned value)
{
    QStringList words;
    if (value >= 100) {
        words << word(EnOnes[value / 100]) << QStringLiteral("hundred");
        value %= 100;
    }
    // Here value is 0 to 99, as the hundreds are gone. A 0 matches neither branch, so 300 ends at
    // "three hundred", while 342 goes on to "forty-two".
    if (value >= 20) {
        const QString tens = word(EnTens[value / 10]);
        words << (value % 10 ? tens + QLatin1Char('-') + word(EnOnes[value % 10]) : tens);
    } else if (value > 0) {
        words << word(EnOnes[value]);
    }
    return words.join(QLatin1Char(' '));
}

QString english(quint64 number)
{
    const QList<unsigned> groups = groupsOf(number);
    QStringList words;
    // The index is signed so that it can drop to -1 and end the loop. 1000250 has the groups {250,
    // 0, 1}: "one million", nothing for the empty thousands, then "two hundred fifty".
    for (qsizetype scale = groups.size() - 1; scale >= 0; --scale) {
        if (groups[scale] == 0)
            continue;
        words << englishBelowThousand(groups[scale]);
        // The lowest group has no scale word; appending its blank entry would leave a space at the
        // end of the joined text.
        if (scale > 0)
            words << word(EnScales[std::size_t(scale)]);
    }
    return words.join(QLatin1Char(' '));
}

// ---- German: written as one word below a million ("zweitausendfünfhundert") ----

const std::array<const char*, 20> DeOnes = {
    "null", "eins", "zwei",  "drei",     "vier",     "fünf",     "sechs",    "sieben",   "acht",     "neun",
    "zehn", "elf",  "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const std::array<const char*, 10> DeTens = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                            "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
// The long scale: Milliarde for 10^9, Billion for 10^12; each a feminine noun.
const std::array<std::array<const char*, 2>, 5> DeScales = {{{"Million", "Millionen"},
                                                             {"Milliarde", "Milliarden"},
                                                             {"Billion", "Billionen"},
                                                             {"Billiarde", "Billiarden"},
                                                             {"Trillion", "Trillionen"}}};

// 1 to 999; one is how a 1 at its end is said: "eins" alone, "ein" or "eine" before a noun.
QString germanBelowThousand(unsigned value, const QString& one)
{
    QString words;
    if (value >= 100) {
        // A single hundred is plain "hundert", without a word for the 1; 200 is "zweihundert".
        words += (value / 100 == 1 ? QString() : word(DeOnes[value / 100])) + QStringLiteral("hundert");
        value %= 100;
    }
    // Only a remainder of exactly 1 takes the caller's word: 101 is "hunderteins" alone and
    // "hunderteine" before a feminine noun. 21 goes through the next branch and is "einundzwanzig"
    // whatever the caller passes.
    if (value == 1) {
        words += one;
    } else if (value >= 20) {
        // The unit is said before the ten, so 42 is "zweiundvierzig". A 1 loses its final s in
        // front of "und".
        if (const unsigned unit = value % 10)
            words += (unit == 1 ? QStringLiteral("ein") : word(DeOnes[unit])) + QStringLiteral("und");
        words += word(DeTens[value / 10]);
    } else if (value > 0) {
        words += word(DeOnes[value]);
    }
    return words;
}

QString german(quint64 number, Form form)
{
    // Used for the last three digits only; the thousands and the millions below choose their own
    // word for 1.
    const QString one = form == Form::Alone       ? QStringLiteral("eins")
                        : form == Form::Masculine ? QStringLiteral("ein")
                                                  : QStringLiteral("eine");
    QStringList words;
    // Dividing first leaves the part below a million whole, to be written as one word. It also
    // makes index 0 mean "Million", so DeScales needs no offset. Even the largest 64-bit number
    // gives five groups here, as many as the table has rows.
    const QList<unsigned> millions = groupsOf(number / 1000000);
    for (qsizetype scale = millions.size() - 1; scale >= 0; --scale) {
        const unsigned group = millions[scale];
        if (group == 0)
            continue;
        const auto& names = DeScales[std::size_t(scale)];
        // A lone 1 takes the singular noun, "eine Million". Other groups take the plural, and a 1
        // at their end becomes "eine" to agree with it, as in "hunderteine Millionen".
        words << (group == 1 ? QStringLiteral("eine ") + word(names[0])
                             : germanBelowThousand(group, QStringLiteral("eine")) + QLatin1Char(' ') + word(names[1]));
    }
    const unsigned belowMillion = unsigned(number % 1000000);
    QString low;
    // 1000 is plain "tausend", while 101000 needs the short form "ein": "hunderteintausend". No
    // space is added, because the hundreds are joined straight on: 2500 is
    // "zweitausendfünfhundert".
    if (const unsigned thousands = belowMillion / 1000)
        low += (thousands == 1 ? QString() : germanBelowThousand(thousands, QStringLiteral("ein"))) +
               QStringLiteral("tausend");
    low += germanBelowThousand(belowMillion % 1000, one);
    // For round millions low is empty, and appending it would leave a space after the noun.
    if (!low.isEmpty())
        words << low;
    return words.join(QLatin1Char(' '));
}

// ---- French: the traditional spelling, hyphens below a hundred ----

const std::array<const char*, 17> FrOnes = {"zéro",  "un",     "deux",     "trois",  "quatre", "cinq",
                                            "six",   "sept",   "huit",     "neuf",   "dix",    "onze",
                                            "douze", "treize", "quatorze", "quinze", "seize"};
// Ends at sixty, because 70 to 79 are counted on from 60, and 81 to 99 from 80.
const std::array<const char*, 7> FrTens = {"", "dix", "vingt", "trente", "quarante", "cinquante", "soixante"};
const std::array<std::array<const char*, 2>, 5> FrScales = {{{"million", "millions"},
                                                             {"milliard", "milliards"},
                                                             {"billion", "billions"},
                                                             {"billiard", "billiards"},
                                                             {"trillion", "trillions"}}};

// 1 to 99. last: no number follows, so 80 is "quatre-vingts" (but "quatre-vingt mille").
QString frenchBelowHundred(unsigned value, const QString& one, bool last)
{
    if (value == 1)
        return one;
    if (value < 17)
        return word(FrOnes[value]);
    // 17 to 19 are built from ten and a unit, "dix-sept" to "dix-neuf", so FrOnes can end at 16.
    if (value < 20)
        return QStringLiteral("dix-") + word(FrOnes[value - 10]);
    const unsigned tens = value / 10;
    const unsigned unit = value % 10;
    // The recursion gets 10 to 19: 75 becomes "soixante-" plus "quinze". 71 is answered apart
    // because it takes "et" instead of a hyphen.
    if (tens == 7) // soixante-dix to soixante-dix-neuf
        return value == 71 ? QStringLiteral("soixante et onze")
                           : QStringLiteral("soixante-") + frenchBelowHundred(value - 60, one, last);
    // Covers 80 to 99, so the recursion gets 1 to 19: 81 is "quatre-vingt-un" and 91
    // "quatre-vingt-onze", both without "et". Only 80 itself can carry the plural s.
    if (tens >= 8) {
        if (value == 80)
            return last ? QStringLiteral("quatre-vingts") : QStringLiteral("quatre-vingt");
        return QStringLiteral("quatre-vingt-") + frenchBelowHundred(value - 80, one, last);
    }
    if (unit == 0)
        return word(FrTens[tens]);
    // 21, 31, 41, 51 and 61 join their 1 with "et", and the caller's word gives the gender: "vingt
    // et une".
    if (unit == 1)
        return word(FrTens[tens]) + QStringLiteral(" et ") + one;
    return word(FrTens[tens]) + QLatin1Char('-') + word(FrOnes[unit]);
}

QString frenchBelowThousand(unsigned value, const QString& one, bool last)
{
    QStringList words;
    const unsigned hundreds = value / 100;
    const unsigned rest = value % 100;
    if (hundreds > 0) {
        QString cent = hundreds == 1 ? QStringLiteral("cent") : word(FrOnes[hundreds]) + QStringLiteral(" cent");
        // "cent" takes its s only when multiplied and followed by no further number: 200 is "deux
        // cents", 201 "deux cent un" and 200000 "deux cent mille".
        if (hundreds > 1 && rest == 0 && last)
            cent += QLatin1Char('s');
        words << cent;
    }
    if (rest > 0)
        words << frenchBelowHundred(rest, one, last);
    return words.join(QLatin1Char(' '));
}

QString french(quint64 number, Form form)
{
    // Reaches only the last three digits. The counts before "mille" and "million" stay masculine,
    // so a feminine 21001 is "vingt et un mille une".
    const QString one = form == Form::Feminine ? QStringLiteral("une") : QStringLiteral("un");
    const QList<unsigned> groups = groupsOf(number);
    QStringList words;
    for (qsizetype scale = groups.size() - 1; scale >= 0; --scale) {
        const unsigned group = groups[scale];
        if (group == 0)
            continue;
        // The three cases differ in what follows the group: the end of the number, "mille", or a
        // noun that takes a plural. That decides whether "cent" and "quatre-vingt" may take their
        // s.
        if (scale == 0) {
            words << frenchBelowThousand(group, one, true);
        } else if (scale == 1) {
            // "mille" is no noun: "deux cent mille", "quatre-vingt mille", and never "un mille".
            words << (group == 1 ? QStringLiteral("mille")
                                 : frenchBelowThousand(group, QStringLiteral("un"), false) + QStringLiteral(" mille"));
        } else {
            // "million" is a noun: "deux cents millions", "quatre-vingts millions".
            const auto& names = FrScales[std::size_t(scale - 2)];
            // FrScales begins at the million, which is group 2, hence the offset above. The
            // singular is kept for a group of exactly 1: "un million", "deux millions".
            words << frenchBelowThousand(group, QStringLiteral("un"), true) + QLatin1Char(' ') +
                         word(names[group == 1 ? 0 : 1]);
        }
    }
    return words.join(QLatin1Char(' '));
}

// ---- Spanish: the long scale (mil millones, billón) ----

const std::array<const char*, 30> EsBelowThirty = {
    "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",      "seis",      "siete",
    "ocho",         "nueve",       "diez",       "once",        "doce",       "trece",      "catorce",   "quince",
    "dieciséis",    "diecisiete",  "dieciocho",  "diecinueve",  "veinte",     "veintiuno",  "veintidós", "veintitrés",
    "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
const std::array<const char*, 10> EsTens = {"",          "",        "veinte",  "treinta", "cuarenta",
                                            "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
// "ciento" serves 101 to 199; spanishBelowThousand answers an exact 100 before it looks here.
const std::array<const char*, 10> EsHundreds = {
    "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
const std::array<std::array<const char*, 2>, 3> EsScales = {
    {{"millón", "millones"}, {"billón", "billones"}, {"trillón", "trillones"}}};

// 1 to 99: a 1 at the end is "uno" alone, "un" before a masculine noun (veintiún), "una" before a feminine one.
QString spanishBelowHundred(unsigned value, Form form)
{
    // 11 is left out because "once" has no gender and no short form. With Form::Alone a final 1
    // falls through to the tables and stays "uno", as in "treinta y uno".
    if (value % 10 == 1 && value != 11 && form != Form::Alone) {
        const QString one = form == Form::Feminine ? QStringLiteral("una") : QStringLiteral("un");
        if (value == 1)
            return one;
        // 21 is a single word with its own accent, so it cannot be put together with " y " as 31
        // is: "treinta y un".
        if (value == 21)
            return form == Form::Feminine ? QStringLiteral("veintiuna") : QStringLiteral("veintiún");
        return word(EsTens[value / 10]) + QStringLiteral(" y ") + one;
    }
    // Numbers up to 29 are single words in the table; from 30 on, ten and unit are joined by " y
    // ", so 45 is "cuarenta y cinco".
    if (value < 30)
        return word(EsBelowThirty[value]);
    const unsigned unit = value % 10;
    return unit == 0 ? word(EsTens[value / 10])
                     : word(EsTens[value / 10]) + QStringLiteral(" y ") + word(EsBelowThirty[unit]);
}

QString spanishBelowThousand(unsigned value, Form form)
{
    // Only an exact 100 is "cien", which also holds for a count before "mil": 100000 is "cien
    // mil", but 101 is "ciento uno".
    if (value == 100)
        return QStringLiteral("cien");
    QStringList words;
    if (const unsigned hundreds = value / 100) {
        QString hundred = word(EsHundreds[hundreds]);
        // Matching "ientos" turns 200 to 900 feminine, "quinientos" included, and leaves "ciento"
        // as it is, since that has no final s.
        if (form == Form::Feminine)
            hundred.replace(QStringLiteral("ientos"), QStringLiteral("ientas"));
        words << hundred;
    }
    if (const unsigned rest = value % 100)
        words << spanishBelowHundred(rest, form);
    return words.join(QLatin1Char(' '));
}

// 1 to 999 999. Before "mil" a 1 is always cut short: "veintiún mil", or "veintiuna mil" for a feminine noun.
QString spanishBelowMillion(unsigned value, Form form)
{
    QStringList words;
    // 1000 is plain "mil". A feminine form reaches both halves: 21500 becomes "veintiuna mil
    // quinientas".
    if (const unsigned thousands = value / 1000)
        words << (thousands == 1 ? QStringLiteral("mil")
                                 : spanishBelowThousand(thousands, form == Form::Feminine ? form : Form::Masculine) +
                                       QStringLiteral(" mil"));
    if (const unsigned rest = value % 1000)
        words << spanishBelowThousand(rest, form);
    return words.join(QLatin1Char(' '));
}

QString spanish(quint64 number, Form form)
{
    // The scale nouns are a million apart, so a block runs to 999999 and has its own "mil" inside:
    // 2500000000 gives {0, 2500} and reads "dos mil quinientos millones". Blocks of three digits
    // would need a noun for the thousand million, which EsScales does not have.
    const QList<unsigned> blocks = groupsOf(number, 1000000);
    QStringList words;
    for (qsizetype scale = blocks.size() - 1; scale >= 0; --scale) {
        const unsigned block = blocks[scale];
        if (block == 0)
            continue;
        if (scale == 0) {
            words << spanishBelowMillion(block, form);
        } else {
            // "millón" is a masculine noun: "un millón", "veintiún millones".
            const auto& names = EsScales[std::size_t(scale - 1)];
            words << spanishBelowMillion(block, Form::Masculine) + QLatin1Char(' ') + word(names[block == 1 ? 0 : 1]);
        }
    }
    return words.join(QLatin1Char(' '));
}

// ---- Brazilian Portuguese: the short scale, "e" between the parts ----

const std::array<const char*, 20> PtOnes = {
    "zero", "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez",  "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const std::array<const char*, 10> PtTens = {"",          "",         "vinte",   "trinta",  "quarenta",
                                            "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const std::array<const char*, 10> PtHundreds = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                                "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
const std::array<std::array<const char*, 2>, 5> PtScales = {{{"milhão", "milhões"},
                                                             {"bilhão", "bilhões"},
                                                             {"trilhão", "trilhões"},
                                                             {"quatrilhão", "quatrilhões"},
                                                             {"quintilhão", "quintilhões"}}};

QString portugueseUnit(unsigned value, bool feminine)
{
    // Only 1 and 2 change with gender; the other words of PtOnes serve both. Values must stay
    // below 20, the size of that table.
    if (feminine && value == 1)
        return QStringLiteral("uma");
    if (feminine && value == 2)
        return QStringLiteral("duas");
    return word(PtOnes[value]);
}

// 1 to 999; feminine before a feminine noun: "duas horas", "duzentas e uma horas".
QString portugueseBelowThousand(unsigned value, bool feminine)
{
    // An exact 100 is "cem"; from 101 on the table gives "cento", as in "cento e um".
    if (value == 100)
        return QStringLiteral("cem");
    QStringList words;
    if (const unsigned hundreds = value / 100) {
        QString hundred = word(PtHundreds[hundreds]);
        // Turns "duzentos" into "duzentas" and so on up to 900. "cento" does not contain "entos"
        // and stays unchanged.
        if (feminine)
            hundred.replace(QStringLiteral("entos"), QStringLiteral("entas"));
        words << hundred;
    }
    const unsigned rest = value % 100;
    // From 20 on, ten and unit go in as separate words, so the join puts "e" between them too: 342
    // is "trezentos e quarenta e dois". Below 20 a single word is enough.
    if (rest >= 20) {
        words << word(PtTens[rest / 10]);
        if (rest % 10)
            words << portugueseUnit(rest % 10, feminine);
    } else if (rest > 0) {
        words << portugueseUnit(rest, feminine);
    }
    return words.join(QStringLiteral(" e "));
}

QString portuguese(quint64 number, Form form)
{
    // Masculine and Alone are spoken alike here. The gender reaches the last three digits and the
    // thousands, so a feminine 2002 is "duas mil e duas".
    const bool feminine = form == Form::Feminine;
    const QList<unsigned> groups = groupsOf(number);
    QString words;
    for (qsizetype scale = groups.size() - 1; scale >= 0; --scale) {
        const unsigned group = groups[scale];
        if (group == 0)
            continue;
        QString part;
        if (scale == 0)
            part = portugueseBelowThousand(group, feminine);
        else if (scale == 1)
            part =
                group == 1 ? QStringLiteral("mil") : portugueseBelowThousand(group, feminine) + QStringLiteral(" mil");
        else // "milhão" is a masculine noun: "dois milhões" of any thing
            part = portugueseBelowThousand(group, false) + QLatin1Char(' ') +
                   word(PtScales[std::size_t(scale - 2)][group == 1 ? 0 : 1]);
        // The first part spoken has nothing before it and so takes no joining word.
        if (!words.isEmpty()) {
            // "mil e quinhentos", "mil e um", but "mil duzentos e cinquenta": "e" before the last part when it
            // is below a hundred or whole hundreds.
            bool lastPart = true;
            // A part is the last one when all lower groups are empty, not only when it is the
            // lowest: 1200000 is "um milhão e duzentos mil", but 1200300 is "um milhão duzentos
            // mil e trezentos".
            for (qsizetype lower = scale - 1; lower >= 0; --lower)
                lastPart = lastPart && groups[lower] == 0;
            // 1500 passes as whole hundreds and reads "mil e quinhentos". 1250 fails both tests
            // and gets a plain space, since its last part already has an "e" inside.
            words += lastPart && (group < 100 || group % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        words += part;
    }
    return words;
}

// ---- Dutch: one word below a thousand, then a space after "duizend" and around "miljoen" ----

const std::array<const char*, 20> NlOnes = {
    "nul",  "één", "twee",   "drie",    "vier",     "vijf",     "zes",     "zeven",     "acht",     "negen",
    "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"};
const std::array<const char*, 10> NlTens = {"",        "",       "twintig",  "dertig",  "veertig",
                                            "vijftig", "zestig", "zeventig", "tachtig", "negentig"};
const std::array<const char*, 5> NlScales = {"miljoen", "miljard", "biljoen", "biljard", "triljoen"};

// 1 to 999. A 1 standing as a word of its own is "één" (said as the number, not as the article "een").
QString dutchBelowThousand(unsigned value, bool aloneOne)
{
    // Tested before the hundreds are removed, so it concerns the number 1 itself, not a 1 left
    // over from 101.
    if (value == 1)
        return aloneOne ? QStringLiteral("één") : QStringLiteral("een");
    QString words;
    if (value >= 100) {
        words += (value / 100 == 1 ? QString() : word(NlOnes[value / 100])) + QStringLiteral("honderd");
        value %= 100;
    }
    // A 1 after the hundreds is part of a longer word and has no accents: 101 is "honderdeen".
    if (value == 1) {
        words += QStringLiteral("een");
    } else if (value >= 20) {
        // The unit is said first, as in 45, "vijfenveertig". The 1 is replaced before joining
        // because the table holds the accented "één".
        if (const unsigned unit = value % 10) {
            const QString unitWord = unit == 1 ? QStringLiteral("een") : word(NlOnes[unit]);
            // tweeëntwintig, drieëntwintig: the trema keeps "ee" and "en" apart.
            words += unitWord + (unitWord.endsWith(QLatin1Char('e')) ? QStringLiteral("ën") : QStringLiteral("en"));
        }
        words += word(NlTens[value / 10]);
    } else if (value > 0) {
        words += word(NlOnes[value]);
    }
    return words;
}

QString dutch(quint64 number)
{
    QStringList words;
    // With the million taken off first, index 0 is "miljoen" and NlScales needs no offset. The
    // nouns keep one form for every count, so there is no singular case: "één miljoen", "twee
    // miljoen".
    const QList<unsigned> millions = groupsOf(number / 1000000);
    for (qsizetype scale = millions.size() - 1; scale >= 0; --scale)
        if (const unsigned group = millions[scale])
            words << dutchBelowThousand(group, true) + QLatin1Char(' ') + word(NlScales[std::size_t(scale)]);
    const unsigned belowMillion = unsigned(number % 1000000);
    // The count is glued to "duizend", and a single thousand has none: 21000 is
    // "eenentwintigduizend", 1000 plain "duizend".
    if (const unsigned thousands = belowMillion / 1000)
        words << (thousands == 1 ? QString() : dutchBelowThousand(thousands, false)) + QStringLiteral("duizend");
    // The rest is a list entry of its own, which puts the space after "duizend": 1001 is "duizend
    // één".
    if (const unsigned rest = belowMillion % 1000)
        words << dutchBelowThousand(rest, true);
    return words.join(QLatin1Char(' '));
}
} // namespace

QString numberInWords(qint64 number, const QString& language, Form form)
{
    // The magnitude in unsigned arithmetic, so the most negative number has one too.
    const quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    // Each branch answers zero itself and sets its own word for minus, with the space already in
    // it. Language names are compared exactly, and whatever matches none of them is spoken in
    // English.
    QString words;
    QString minus;
    if (language == QLatin1String("de")) {
        words = magnitude == 0 ? QStringLiteral("null") : german(magnitude, form);
        minus = QStringLiteral("minus ");
    } else if (language == QLatin1String("fr")) {
        words = magnitude == 0 ? QStringLiteral("zéro") : french(magnitude, form);
        minus = QStringLiteral("moins ");
    } else if (language == QLatin1String("es")) {
        words = magnitude == 0 ? QStringLiteral("cero") : spanish(magnitude, form);
        minus = QStringLiteral("menos ");
    } else if (language == QLatin1String("pt_BR")) {
        words = magnitude == 0 ? QStringLiteral("zero") : portuguese(magnitude, form);
        minus = QStringLiteral("menos ");
    } else if (language == QLatin1String("nl")) {
        // Dutch, like English below, takes no form: its words do not depend on the noun that
        // follows.
        words = magnitude == 0 ? QStringLiteral("nul") : dutch(magnitude);
        minus = QStringLiteral("min ");
    } else {
        words = magnitude == 0 ? QStringLiteral("zero") : english(magnitude);
        minus = QStringLiteral("minus ");
    }
    // The sign is put in front only here, so the language functions never see a negative number:
    // -21 in German is "minus einundzwanzig".
    return number < 0 ? minus + words : words;
}

} // namespace spoken

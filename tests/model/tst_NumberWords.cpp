/*
 * Checks spoken::numberInWords, which writes a whole number out in words for a given language and
 * grammatical form. One table lists a language, a number, a form and the expected text, and a
 * single test function runs once per row. The rows go language by language (English, German,
 * French, Spanish, Brazilian Portuguese, Dutch), followed by the limits of the integer types and
 * an unknown language. To cover a new rule or language, add rows; the test function needs no
 * change.
 */
#include <QTest>

#include <limits>

#include "NumberWords.h"

using spoken::Form;

// Lets the enum be stored in a column of the test table. The macro has to stand at global scope,
// outside the spoken namespace, hence the qualified name.
Q_DECLARE_METATYPE(spoken::Form)

class NumberWordsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this slot by its _data suffix and calls it to fill the table before running
    // numbersInWords on each row.
    void numbersInWords_data();
    void numbersInWords();
};

// The numbers where languages differ most: the teens and tens that are built differently (71, 80, 91), a
// hundred and a thousand said without or with "one", the joints between groups (1001, 2500), and a 1 that
// agrees with the noun it counts.
void NumberWordsTest::numbersInWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("number");
    // Alone is the number said by itself; Masculine and Feminine are for a number placed before a
    // noun of that gender.
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("words");
    QTest::newRow("en 0") << "en" << qint64(0) << Form::Alone << QStringLiteral("zero");
    QTest::newRow("en 1") << "en" << qint64(1) << Form::Alone << QStringLiteral("one");
    QTest::newRow("en 15") << "en" << qint64(15) << Form::Alone << QStringLiteral("fifteen");
    // Tens and units are joined with a hyphen, while hundreds and larger groups are separated by
    // spaces.
    QTest::newRow("en 21") << "en" << qint64(21) << Form::Alone << QStringLiteral("twenty-one");
    QTest::newRow("en 40") << "en" << qint64(40) << Form::Alone << QStringLiteral("forty");
    QTest::newRow("en 71") << "en" << qint64(71) << Form::Alone << QStringLiteral("seventy-one");
    QTest::newRow("en 80") << "en" << qint64(80) << Form::Alone << QStringLiteral("eighty");
    QTest::newRow("en 91") << "en" << qint64(91) << Form::Alone << QStringLiteral("ninety-one");
    QTest::newRow("en 100") << "en" << qint64(100) << Form::Alone << QStringLiteral("one hundred");
    // No "and" is put after the hundred.
    QTest::newRow("en 101") << "en" << qint64(101) << Form::Alone << QStringLiteral("one hundred one");
    QTest::newRow("en 1000") << "en" << qint64(1000) << Form::Alone << QStringLiteral("one thousand");
    QTest::newRow("en 1001") << "en" << qint64(1001) << Form::Alone << QStringLiteral("one thousand one");
    // Read by groups of three digits, so 1500 is not "fifteen hundred".
    QTest::newRow("en 1500") << "en" << qint64(1500) << Form::Alone << QStringLiteral("one thousand five hundred");
    QTest::newRow("en 2010") << "en" << qint64(2010) << Form::Alone << QStringLiteral("two thousand ten");
    QTest::newRow("en 2500") << "en" << qint64(2500) << Form::Alone << QStringLiteral("two thousand five hundred");
    // The count of thousands is itself written by the rules below a thousand, hyphen included.
    QTest::newRow("en 25000") << "en" << qint64(25000) << Form::Alone << QStringLiteral("twenty-five thousand");
    QTest::newRow("en 100000") << "en" << qint64(100000) << Form::Alone << QStringLiteral("one hundred thousand");
    QTest::newRow("en 1000000") << "en" << qint64(1000000) << Form::Alone << QStringLiteral("one million");
    QTest::newRow("en 1000001") << "en" << qint64(1000001) << Form::Alone << QStringLiteral("one million one");
    // English has no gender in its numbers, so the form changes nothing.
    QTest::newRow("en 1 feminine") << "en" << qint64(1) << Form::Feminine << QStringLiteral("one");
    // A negative number is the word for minus followed by its magnitude.
    QTest::newRow("en -7") << "en" << qint64(-7) << Form::Alone << QStringLiteral("minus seven");
    QTest::newRow("de 0") << "de" << qint64(0) << Form::Alone << QStringLiteral("null");
    // German has three forms of one: "eins" alone, "ein" before a masculine noun and "eine" before
    // a feminine one.
    QTest::newRow("de 1") << "de" << qint64(1) << Form::Alone << QStringLiteral("eins");
    QTest::newRow("de 1 masculine") << "de" << qint64(1) << Form::Masculine << QStringLiteral("ein");
    QTest::newRow("de 1 feminine") << "de" << qint64(1) << Form::Feminine << QStringLiteral("eine");
    // The unit comes before the ten, and one loses its s inside the compound.
    QTest::newRow("de 21") << "de" << qint64(21) << Form::Alone << QStringLiteral("einundzwanzig");
    // The one is not at the end of the word, so the gender does not reach it.
    QTest::newRow("de 21 feminine") << "de" << qint64(21) << Form::Feminine << QStringLiteral("einundzwanzig");
    QTest::newRow("de 71") << "de" << qint64(71) << Form::Alone << QStringLiteral("einundsiebzig");
    QTest::newRow("de 80") << "de" << qint64(80) << Form::Alone << QStringLiteral("achtzig");
    QTest::newRow("de 91") << "de" << qint64(91) << Form::Alone << QStringLiteral("einundneunzig");
    // A single hundred or thousand is said without "one", unlike in English.
    QTest::newRow("de 100") << "de" << qint64(100) << Form::Alone << QStringLiteral("hundert");
    QTest::newRow("de 101") << "de" << qint64(101) << Form::Alone << QStringLiteral("hunderteins");
    // Here the one does end the number and so takes the gender, in contrast to 21.
    QTest::newRow("de 101 feminine") << "de" << qint64(101) << Form::Feminine << QStringLiteral("hunderteine");
    QTest::newRow("de 1000") << "de" << qint64(1000) << Form::Alone << QStringLiteral("tausend");
    QTest::newRow("de 1001") << "de" << qint64(1001) << Form::Alone << QStringLiteral("tausendeins");
    // Below a million the whole number is written as one word without spaces.
    QTest::newRow("de 2500") << "de" << qint64(2500) << Form::Alone << QStringLiteral("zweitausendfünfhundert");
    QTest::newRow("de 21000") << "de" << qint64(21000) << Form::Alone << QStringLiteral("einundzwanzigtausend");
    QTest::newRow("de 25000") << "de" << qint64(25000) << Form::Alone << QStringLiteral("fünfundzwanzigtausend");
    QTest::newRow("de 100000") << "de" << qint64(100000) << Form::Alone << QStringLiteral("hunderttausend");
    // "Million" is a feminine noun, so its one is "eine" whatever form the caller asks for; the
    // masculine row that follows confirms this.
    QTest::newRow("de 1000000") << "de" << qint64(1000000) << Form::Alone << QStringLiteral("eine Million");
    QTest::newRow("de 1000000 masculine")
        << "de" << qint64(1000000) << Form::Masculine << QStringLiteral("eine Million");
    QTest::newRow("de 1500000") << "de" << qint64(1500000) << Form::Alone
                                << QStringLiteral("eine Million fünfhunderttausend");
    // Being nouns, the large units also take a plural and are set apart by spaces.
    QTest::newRow("de 2000000") << "de" << qint64(2000000) << Form::Alone << QStringLiteral("zwei Millionen");
    // The long scale: 10^9 is "Milliarde", and "Billion" is not reached until 10^12.
    QTest::newRow("de 1000000000") << "de" << qint64(1000000000) << Form::Alone << QStringLiteral("eine Milliarde");
    QTest::newRow("de -7") << "de" << qint64(-7) << Form::Alone << QStringLiteral("minus sieben");
    QTest::newRow("fr 0") << "fr" << qint64(0) << Form::Alone << QStringLiteral("zéro");
    QTest::newRow("fr 1") << "fr" << qint64(1) << Form::Alone << QStringLiteral("un");
    QTest::newRow("fr 1 feminine") << "fr" << qint64(1) << Form::Feminine << QStringLiteral("une");
    QTest::newRow("fr 17") << "fr" << qint64(17) << Form::Alone << QStringLiteral("dix-sept");
    // French joins a one to the tens from 20 to 60 with "et", and other units with a hyphen.
    QTest::newRow("fr 21") << "fr" << qint64(21) << Form::Alone << QStringLiteral("vingt et un");
    QTest::newRow("fr 21 feminine") << "fr" << qint64(21) << Form::Feminine << QStringLiteral("vingt et une");
    // Seventy is built as sixty and ten, so 71 is 60 + 11 and keeps the "et"; 77 is 60 + 17 and
    // takes hyphens.
    QTest::newRow("fr 71") << "fr" << qint64(71) << Form::Alone << QStringLiteral("soixante et onze");
    QTest::newRow("fr 77") << "fr" << qint64(77) << Form::Alone << QStringLiteral("soixante-dix-sept");
    // The plural s of "vingts" appears when nothing follows it and drops in 81, 91 and 99.
    QTest::newRow("fr 80") << "fr" << qint64(80) << Form::Alone << QStringLiteral("quatre-vingts");
    // After eighty the one is joined by a hyphen and without "et".
    QTest::newRow("fr 81") << "fr" << qint64(81) << Form::Alone << QStringLiteral("quatre-vingt-un");
    QTest::newRow("fr 81 feminine") << "fr" << qint64(81) << Form::Feminine << QStringLiteral("quatre-vingt-une");
    // Ninety is built on eighty, so 91 is 80 + 11.
    QTest::newRow("fr 91") << "fr" << qint64(91) << Form::Alone << QStringLiteral("quatre-vingt-onze");
    QTest::newRow("fr 99") << "fr" << qint64(99) << Form::Alone << QStringLiteral("quatre-vingt-dix-neuf");
    QTest::newRow("fr 100") << "fr" << qint64(100) << Form::Alone << QStringLiteral("cent");
    QTest::newRow("fr 101") << "fr" << qint64(101) << Form::Alone << QStringLiteral("cent un");
    // "Cents" follows the same rule as "vingts": an s at the end of the number, none in 201.
    QTest::newRow("fr 200") << "fr" << qint64(200) << Form::Alone << QStringLiteral("deux cents");
    QTest::newRow("fr 201") << "fr" << qint64(201) << Form::Alone << QStringLiteral("deux cent un");
    // "Mille" takes no "un" before it and no plural s.
    QTest::newRow("fr 1000") << "fr" << qint64(1000) << Form::Alone << QStringLiteral("mille");
    QTest::newRow("fr 1001") << "fr" << qint64(1001) << Form::Alone << QStringLiteral("mille un");
    QTest::newRow("fr 2500") << "fr" << qint64(2500) << Form::Alone << QStringLiteral("deux mille cinq cents");
    // The count before "mille" stays masculine even when the noun is feminine. Spanish differs,
    // see its 21000 below.
    QTest::newRow("fr 21000 feminine") << "fr" << qint64(21000) << Form::Feminine
                                       << QStringLiteral("vingt et un mille");
    QTest::newRow("fr 25000") << "fr" << qint64(25000) << Form::Alone << QStringLiteral("vingt-cinq mille");
    // "Mille" counts as a following numeral, so "quatre-vingt" loses its s, as does "cent" in
    // 200000.
    QTest::newRow("fr 80000") << "fr" << qint64(80000) << Form::Alone << QStringLiteral("quatre-vingt mille");
    QTest::newRow("fr 100000") << "fr" << qint64(100000) << Form::Alone << QStringLiteral("cent mille");
    QTest::newRow("fr 200000") << "fr" << qint64(200000) << Form::Alone << QStringLiteral("deux cent mille");
    QTest::newRow("fr 1000000") << "fr" << qint64(1000000) << Form::Alone << QStringLiteral("un million");
    QTest::newRow("fr 2000000") << "fr" << qint64(2000000) << Form::Alone << QStringLiteral("deux millions");
    // "Million" is a noun and not a numeral, so the s of "cents" stays, unlike before "mille".
    QTest::newRow("fr 200000000") << "fr" << qint64(200000000) << Form::Alone << QStringLiteral("deux cents millions");
    QTest::newRow("fr -7") << "fr" << qint64(-7) << Form::Alone << QStringLiteral("moins sept");
    QTest::newRow("es 0") << "es" << qint64(0) << Form::Alone << QStringLiteral("cero");
    // Spanish has "uno" alone, "un" before a masculine noun and "una" before a feminine one.
    QTest::newRow("es 1") << "es" << qint64(1) << Form::Alone << QStringLiteral("uno");
    QTest::newRow("es 1 masculine") << "es" << qint64(1) << Form::Masculine << QStringLiteral("un");
    QTest::newRow("es 1 feminine") << "es" << qint64(1) << Form::Feminine << QStringLiteral("una");
    QTest::newRow("es 16") << "es" << qint64(16) << Form::Alone << QStringLiteral("dieciséis");
    QTest::newRow("es 21") << "es" << qint64(21) << Form::Alone << QStringLiteral("veintiuno");
    // The shortened form gains an accent when it is part of a single word.
    QTest::newRow("es 21 masculine") << "es" << qint64(21) << Form::Masculine << QStringLiteral("veintiún");
    QTest::newRow("es 21 feminine") << "es" << qint64(21) << Form::Feminine << QStringLiteral("veintiuna");
    // From 31 on the number is written as separate words with "y", so the shortened "un" needs no
    // accent.
    QTest::newRow("es 31 masculine") << "es" << qint64(31) << Form::Masculine << QStringLiteral("treinta y un");
    QTest::newRow("es 71") << "es" << qint64(71) << Form::Alone << QStringLiteral("setenta y uno");
    QTest::newRow("es 80") << "es" << qint64(80) << Form::Alone << QStringLiteral("ochenta");
    QTest::newRow("es 91") << "es" << qint64(91) << Form::Alone << QStringLiteral("noventa y uno");
    // Exactly one hundred is "cien"; with a smaller number after it, as in 101, it becomes
    // "ciento".
    QTest::newRow("es 100") << "es" << qint64(100) << Form::Alone << QStringLiteral("cien");
    QTest::newRow("es 101") << "es" << qint64(101) << Form::Alone << QStringLiteral("ciento uno");
    // The hundreds from 200 agree with the noun as well, so in 201 both parts are feminine.
    QTest::newRow("es 200 feminine") << "es" << qint64(200) << Form::Feminine << QStringLiteral("doscientas");
    QTest::newRow("es 201 feminine") << "es" << qint64(201) << Form::Feminine << QStringLiteral("doscientas una");
    QTest::newRow("es 1000") << "es" << qint64(1000) << Form::Alone << QStringLiteral("mil");
    QTest::newRow("es 1001") << "es" << qint64(1001) << Form::Alone << QStringLiteral("mil uno");
    QTest::newRow("es 2500") << "es" << qint64(2500) << Form::Alone << QStringLiteral("dos mil quinientos");
    // The thousands shorten the one before "mil" even for a number said alone, giving "veintiún"
    // and not "veintiuno".
    QTest::newRow("es 21000") << "es" << qint64(21000) << Form::Alone << QStringLiteral("veintiún mil");
    // The gender passes through "mil" to its count, and does the same for the hundreds in 500000.
    QTest::newRow("es 21000 feminine") << "es" << qint64(21000) << Form::Feminine << QStringLiteral("veintiuna mil");
    QTest::newRow("es 25000") << "es" << qint64(25000) << Form::Alone << QStringLiteral("veinticinco mil");
    QTest::newRow("es 100000") << "es" << qint64(100000) << Form::Alone << QStringLiteral("cien mil");
    QTest::newRow("es 500000 feminine") << "es" << qint64(500000) << Form::Feminine << QStringLiteral("quinientas mil");
    // "Millón" is a masculine noun, takes "un" and has the plural "millones".
    QTest::newRow("es 1000000") << "es" << qint64(1000000) << Form::Alone << QStringLiteral("un millón");
    QTest::newRow("es 2000000") << "es" << qint64(2000000) << Form::Alone << QStringLiteral("dos millones");
    QTest::newRow("es 21000000") << "es" << qint64(21000000) << Form::Alone << QStringLiteral("veintiún millones");
    // There is no separate unit for 10^9: it is a thousand millions, so a count of millions can
    // itself run past 999.
    QTest::newRow("es 1000000000") << "es" << qint64(1000000000) << Form::Alone << QStringLiteral("mil millones");
    QTest::newRow("es -7") << "es" << qint64(-7) << Form::Alone << QStringLiteral("menos siete");
    QTest::newRow("pt_BR 0") << "pt_BR" << qint64(0) << Form::Alone << QStringLiteral("zero");
    QTest::newRow("pt_BR 1") << "pt_BR" << qint64(1) << Form::Alone << QStringLiteral("um");
    QTest::newRow("pt_BR 1 feminine") << "pt_BR" << qint64(1) << Form::Feminine << QStringLiteral("uma");
    // In Portuguese two has a feminine form as well as one, so both need rows.
    QTest::newRow("pt_BR 2 feminine") << "pt_BR" << qint64(2) << Form::Feminine << QStringLiteral("duas");
    QTest::newRow("pt_BR 16") << "pt_BR" << qint64(16) << Form::Alone << QStringLiteral("dezesseis");
    // "E" joins tens and units.
    QTest::newRow("pt_BR 21") << "pt_BR" << qint64(21) << Form::Alone << QStringLiteral("vinte e um");
    QTest::newRow("pt_BR 22 feminine") << "pt_BR" << qint64(22) << Form::Feminine << QStringLiteral("vinte e duas");
    QTest::newRow("pt_BR 71") << "pt_BR" << qint64(71) << Form::Alone << QStringLiteral("setenta e um");
    QTest::newRow("pt_BR 80") << "pt_BR" << qint64(80) << Form::Alone << QStringLiteral("oitenta");
    QTest::newRow("pt_BR 91") << "pt_BR" << qint64(91) << Form::Alone << QStringLiteral("noventa e um");
    // "Cem" stands for exactly one hundred and turns into "cento" when more follows.
    QTest::newRow("pt_BR 100") << "pt_BR" << qint64(100) << Form::Alone << QStringLiteral("cem");
    QTest::newRow("pt_BR 101") << "pt_BR" << qint64(101) << Form::Alone << QStringLiteral("cento e um");
    QTest::newRow("pt_BR 200 feminine") << "pt_BR" << qint64(200) << Form::Feminine << QStringLiteral("duzentas");
    QTest::newRow("pt_BR 1000") << "pt_BR" << qint64(1000) << Form::Alone << QStringLiteral("mil");
    // The last group is joined with "e" if it is below a hundred or a round hundred, as with 1
    // here and 500 in 2500.
    QTest::newRow("pt_BR 1001") << "pt_BR" << qint64(1001) << Form::Alone << QStringLiteral("mil e um");
    // 250 has an "e" of its own between hundreds and tens, so none is placed after "mil".
    QTest::newRow("pt_BR 1250") << "pt_BR" << qint64(1250) << Form::Alone << QStringLiteral("mil duzentos e cinquenta");
    // The gender reaches the count of thousands, as in Spanish.
    QTest::newRow("pt_BR 2000 feminine") << "pt_BR" << qint64(2000) << Form::Feminine << QStringLiteral("duas mil");
    QTest::newRow("pt_BR 2500") << "pt_BR" << qint64(2500) << Form::Alone << QStringLiteral("dois mil e quinhentos");
    QTest::newRow("pt_BR 25000") << "pt_BR" << qint64(25000) << Form::Alone << QStringLiteral("vinte e cinco mil");
    QTest::newRow("pt_BR 100000") << "pt_BR" << qint64(100000) << Form::Alone << QStringLiteral("cem mil");
    QTest::newRow("pt_BR 1000000") << "pt_BR" << qint64(1000000) << Form::Alone << QStringLiteral("um milhão");
    // The rule for the joining "e" applies after millions too, both for a final 1 and for 500
    // thousand.
    QTest::newRow("pt_BR 1000001") << "pt_BR" << qint64(1000001) << Form::Alone << QStringLiteral("um milhão e um");
    QTest::newRow("pt_BR 1500000") << "pt_BR" << qint64(1500000) << Form::Alone
                                   << QStringLiteral("um milhão e quinhentos mil");
    // "Milhão" is masculine, so its count stays "dois" although the form asked for is feminine.
    QTest::newRow("pt_BR 2000000 feminine")
        << "pt_BR" << qint64(2000000) << Form::Feminine << QStringLiteral("dois milhões");
    QTest::newRow("pt_BR -7") << "pt_BR" << qint64(-7) << Form::Alone << QStringLiteral("menos sete");
    QTest::newRow("nl 0") << "nl" << qint64(0) << Form::Alone << QStringLiteral("nul");
    // A one standing as its own word carries accents; inside a compound such as 21 or 101 it is a
    // plain "een".
    QTest::newRow("nl 1") << "nl" << qint64(1) << Form::Alone << QStringLiteral("één");
    QTest::newRow("nl 1 feminine") << "nl" << qint64(1) << Form::Feminine << QStringLiteral("één");
    QTest::newRow("nl 21") << "nl" << qint64(21) << Form::Alone << QStringLiteral("eenentwintig");
    // After "twee" and "drie" the joining "en" takes a diaeresis so that the vowels are read
    // apart; the "een" of 21 needs none.
    QTest::newRow("nl 22") << "nl" << qint64(22) << Form::Alone << QStringLiteral("tweeëntwintig");
    QTest::newRow("nl 23") << "nl" << qint64(23) << Form::Alone << QStringLiteral("drieëntwintig");
    QTest::newRow("nl 71") << "nl" << qint64(71) << Form::Alone << QStringLiteral("eenenzeventig");
    QTest::newRow("nl 80") << "nl" << qint64(80) << Form::Alone << QStringLiteral("tachtig");
    QTest::newRow("nl 91") << "nl" << qint64(91) << Form::Alone << QStringLiteral("eenennegentig");
    QTest::newRow("nl 100") << "nl" << qint64(100) << Form::Alone << QStringLiteral("honderd");
    QTest::newRow("nl 101") << "nl" << qint64(101) << Form::Alone << QStringLiteral("honderdeen");
    QTest::newRow("nl 1000") << "nl" << qint64(1000) << Form::Alone << QStringLiteral("duizend");
    // A space follows "duizend", so the one after it is a separate word and is accented, unlike in
    // 101.
    QTest::newRow("nl 1001") << "nl" << qint64(1001) << Form::Alone << QStringLiteral("duizend één");
    QTest::newRow("nl 1500") << "nl" << qint64(1500) << Form::Alone << QStringLiteral("duizend vijfhonderd");
    // The count is joined to "duizend", but the hundreds after it stand apart.
    QTest::newRow("nl 2500") << "nl" << qint64(2500) << Form::Alone << QStringLiteral("tweeduizend vijfhonderd");
    QTest::newRow("nl 25000") << "nl" << qint64(25000) << Form::Alone << QStringLiteral("vijfentwintigduizend");
    QTest::newRow("nl 100000") << "nl" << qint64(100000) << Form::Alone << QStringLiteral("honderdduizend");
    QTest::newRow("nl 1000000") << "nl" << qint64(1000000) << Form::Alone << QStringLiteral("één miljoen");
    // "Miljoen" keeps its singular form after a number.
    QTest::newRow("nl 2000000") << "nl" << qint64(2000000) << Form::Alone << QStringLiteral("twee miljoen");
    QTest::newRow("nl -7") << "nl" << qint64(-7) << Form::Alone << QStringLiteral("min zeven");
    // The largest int, 2147483647, fills four groups and so tests the thousands, millions and
    // billions together.
    QTest::newRow("en int max") << "en" << qint64(std::numeric_limits<int>::max()) << Form::Alone
                                << "two billion one hundred forty-seven million four hundred eighty-three thousand six "
                                   "hundred forty-seven";
    // The magnitude is one greater than that of the largest int, hence the ending in forty-eight.
    QTest::newRow("en int min") << "en" << qint64(std::numeric_limits<int>::min()) << Form::Alone
                                << "minus two billion one hundred forty-seven million four hundred eighty-three "
                                   "thousand six hundred forty-eight";
    // The magnitude of this number does not fit in a qint64, so negating it in that type would
    // overflow. The group 036 also shows that leading zeros add no words.
    QTest::newRow("en int64 min") << "en" << std::numeric_limits<qint64>::min() << Form::Alone
                                  << "minus nine quintillion two hundred twenty-three quadrillion three hundred "
                                     "seventy-two trillion thirty-six billion eight hundred fifty-four million seven "
                                     "hundred seventy-five thousand eight hundred eight";
    // The long scale again: 10^18 is "Trillion", 10^15 "Billiarde" and 10^12 "Billion". Plain
    // literals are read as UTF-8 for a QString column, so the umlauts need a source file in UTF-8.
    QTest::newRow("de int64 min")
        << "de" << std::numeric_limits<qint64>::min() << Form::Alone
        << "minus neun Trillionen zweihundertdreiundzwanzig Billiarden "
           "dreihundertzweiundsiebzig Billionen sechsunddreißig Milliarden "
           "achthundertvierundfünfzig Millionen siebenhundertfünfundsiebzigtausendachthundertacht";
    // The names here step by a million, so the digits fall into groups of six: 9, 223372, 036854
    // and 775808. Within a group, "mil" does the work of the missing names.
    QTest::newRow("es int64 min")
        << "es" << std::numeric_limits<qint64>::min() << Form::Alone
        << "menos nueve trillones doscientos veintitrés mil trescientos setenta y dos billones "
           "treinta y seis mil ochocientos cincuenta y cuatro millones setecientos setenta y "
           "cinco mil ochocientos ocho";
    // A language code that is not known falls back to English, and the feminine form then has no
    // effect.
    QTest::newRow("unknown language is English") << "xx" << qint64(21) << Form::Feminine << "twenty-one";
}

void NumberWordsTest::numbersInWords()
{
    QFETCH(QString, language);
    QFETCH(qint64, number);
    QFETCH(Form, form);
    QFETCH(QString, words);
    // The comparison is of the exact text, so spaces, hyphens and accents count as much as the
    // words.
    QCOMPARE(spoken::numberInWords(number, language, form), words);
}

// Runs without a GUI. The include after it brings in the moc output for the class declared above.
QTEST_GUILESS_MAIN(NumberWordsTest)
#include "tst_NumberWords.moc"

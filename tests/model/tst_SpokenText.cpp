/*
 * Checks the sentences announced during a poker tournament: a new level with its blinds and ante,
 * a break, the time left, a colour-up, the final table and the end. The data function calls the
 * spoken:: functions while it fills the table, so a row holds a finished sentence beside the text
 * expected of it, and the test function merely compares the two. A row whose call names no wording
 * expects English with its numbers in words; words() and digits() choose another language or
 * figures.
 */
#include <QTest>

#include <chrono>

#include "SpokenText.h"

using namespace std::chrono_literals;
using platform::SpeechWording;

namespace {
// The second field tells whether the engine reads digits: false asks for 150 as "hundertfünfzig"
// in German, true leaves it as "150".
SpeechWording words(const char* language)
{
    return {QString::fromLatin1(language), false};
}
SpeechWording digits(const char* language)
{
    return {QString::fromLatin1(language), true};
}
} // namespace

class SpokenTextTest : public QObject {
    Q_OBJECT
private slots:
    void sentences_data();
    void sentences();
};

// The sentences are built here, before sentences() runs, so a breakpoint for a wrong row belongs
// in this function.
void SpokenTextTest::sentences_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("expected");
    // The arguments are the level, the small blind, the big blind and the ante, in that order.
    QTest::newRow("level with ante") << spoken::levelStarted(5, 100, 200, 25)
                                     << "Level five. Small blind one hundred, big blind two hundred. Ante twenty-five.";
    // An ante of 0 drops its whole sentence instead of saying "Ante zero".
    QTest::newRow("level without ante")
        << spoken::levelStarted(1, 1500, 3000, 0)
        << "Level one. Small blind one thousand five hundred, big blind three thousand.";
    // The style of the numbers is one: no "and" inside a number, none between the blinds.
    QTest::newRow("hundreds and fifty") << spoken::levelStarted(5, 150, 300, 25)
                                        << "Level five. Small blind one hundred fifty, big blind three hundred. Ante "
                                           "twenty-five.";
    QTest::newRow("break") << spoken::breakStarted(10min) << "Break, ten minutes.";
    QTest::newRow("break of one minute") << spoken::breakStarted(1min) << "Break, one minute.";
    // 90 s is split into one whole minute and a rest of 30 s; in the rows above the rest is 0 and
    // no seconds are spoken.
    QTest::newRow("break of 90 s") << spoken::breakStarted(90s) << "Break, one minute thirty seconds.";
    // With no length to tell, the comma goes too and the bare word remains.
    QTest::newRow("break of nothing") << spoken::breakStarted(0s) << "Break.";
    QTest::newRow("break over")
        << spoken::breakOver(6, 150, 300, 25)
        << "The break is over. Level six. Small blind one hundred fifty, big blind three hundred. Ante "
           "twenty-five.";
    QTest::newRow("one minute left") << spoken::timeLeftInLevel(60s) << "One minute left in this level.";
    QTest::newRow("two minutes left") << spoken::timeLeftInLevel(120s) << "Two minutes left in this level.";
    QTest::newRow("five minutes left") << spoken::timeLeftInLevel(300s) << "Five minutes left in this level.";
    // No time left gives an empty string, so a caller has to expect a sentence without text.
    QTest::newRow("nothing left") << spoken::timeLeftInLevel(0s) << "";
    QTest::newRow("over") << spoken::tournamentOver() << "The tournament is over.";
    // A chip with an empty colour is named by its value alone, without the commas that set a
    // colour off.
    QTest::newRow("colour up")
        << spoken::colourUp({{5, "red"}, {25, "green"}, {100, ""}})
        << "Colour up the five chips, red, the twenty-five chips, green, and the one hundred chips.";
    QTest::newRow("en digits") << spoken::levelStarted(5, 150, 300, 25, digits("en"))
                               << "Level 5. Small blind 150, big blind 300. Ante 25.";

    // In the room's language. A number that counts a noun is always in words, agreeing with it, even for an
    // engine that reads digits; the verb agrees with the count.
    QTest::newRow("de words") << spoken::levelStarted(5, 150, 300, 25, words("de"))
                              << "Stufe fünf. Small Blind hundertfünfzig, Big Blind dreihundert. Ante fünfundzwanzig.";
    // Digits come without a group separator: 1500, not 1.500.
    QTest::newRow("de digits") << spoken::levelStarted(5, 1500, 3000, 0, digits("de"))
                               << "Stufe 5. Small Blind 1500, Big Blind 3000.";
    // The count stays "eine" although digits are asked for: "1 Minute" would leave the engine to
    // find the right form.
    QTest::newRow("de one minute") << spoken::breakStarted(1min, digits("de")) << "Pause, eine Minute.";
    QTest::newRow("de 90 s") << spoken::breakStarted(90s, digits("de")) << "Pause, eine Minute und dreißig Sekunden.";
    QTest::newRow("de minute left") << spoken::timeLeftInLevel(60s, words("de")) << "Noch eine Minute in dieser Stufe.";
    QTest::newRow("de colour up") << spoken::colourUp({{25, "grün"}, {100, ""}}, digits("de"))
                                  << "Color-up: die Chips zu 25, grün und die Chips zu 100.";
    QTest::newRow("de break over") << spoken::breakOver(2, 1, 2, 0, words("de"))
                                   << "Die Pause ist vorbei. Stufe zwei. Small Blind eins, Big Blind zwei.";
    // 80 ends in the plural "quatre-vingts" because nothing follows it, and 1000 is "mille"
    // without a leading "un".
    QTest::newRow("fr words") << spoken::levelStarted(1, 80, 1000, 0, words("fr"))
                              << "Niveau un. Petite blinde quatre-vingts, grosse blinde mille.";
    QTest::newRow("fr one minute") << spoken::timeLeftInLevel(1min, digits("fr"))
                                   << "Il reste une minute dans ce niveau.";
    // 21 takes the feminine "une" from "minutes", where a level, which counts nothing, is plain
    // "un".
    QTest::newRow("fr 21 minutes") << spoken::timeLeftInLevel(21min, digits("fr"))
                                   << "Il reste vingt et une minutes dans ce niveau.";
    QTest::newRow("es one minute") << spoken::timeLeftInLevel(1min, digits("es")) << "Queda un minuto en este nivel.";
    // Before a masculine noun 21 shortens to "veintiún", and the verb is the plural "Quedan"; one
    // minute above has "Queda".
    QTest::newRow("es 21 minutes") << spoken::timeLeftInLevel(21min, words("es"))
                                   << "Quedan veintiún minutos en este nivel.";
    // 61 s is 1 minute and 1 second, so both nouns stand in the singular.
    QTest::newRow("es 61 s") << spoken::breakStarted(61s, words("es")) << "Descanso de un minuto y un segundo.";
    QTest::newRow("es final table") << spoken::finalTableFormed(3, words("es"))
                                    << "La mesa final se forma en la mesa tres.";
    QTest::newRow("pt_BR one minute") << spoken::timeLeftInLevel(1min, digits("pt_BR"))
                                      << "Falta um minuto neste nível.";
    QTest::newRow("pt_BR two minutes") << spoken::timeLeftInLevel(2min, digits("pt_BR"))
                                       << "Faltam dois minutos neste nível.";
    // Portuguese puts "e" inside a number, unlike the English rows: 1001 is "mil e um", 2500 "dois
    // mil e quinhentos".
    QTest::newRow("pt_BR words") << spoken::levelStarted(1, 1001, 2500, 0, words("pt_BR"))
                                 << "Nível um. Small blind mil e um, big blind dois mil e quinhentos.";
    QTest::newRow("nl break") << spoken::breakStarted(10min, digits("nl")) << "Pauze van tien minuten.";
    QTest::newRow("nl words") << spoken::levelStarted(1, 1001, 2500, 0, words("nl"))
                              << "Niveau één. Small blind duizend één, big blind tweeduizend vijfhonderd.";
    QTest::newRow("nl over") << spoken::tournamentOver(words("nl")) << "Het toernooi is afgelopen.";
}

void SpokenTextTest::sentences()
{
    QFETCH(QString, sentence);
    QFETCH(QString, expected);
    QCOMPARE(sentence, expected);
}

QTEST_GUILESS_MAIN(SpokenTextTest)
#include "tst_SpokenText.moc"

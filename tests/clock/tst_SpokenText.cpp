/*
 * Checks the English text that the spoken functions build, as data-driven Qt tests. A slot ending
 * in _data fills a table, and Qt Test runs its partner slot once for each row. Numbers are turned
 * into words while the slot runs, whereas whole sentences are already built while the table is
 * filled, so that slot only compares two strings. No state is shared between the rows.
 */
#include <QTest>

#include <chrono>
#include <limits>

#include "SpokenText.h"

using namespace std::chrono_literals;

class SpokenTextTest : public QObject {
    Q_OBJECT
private slots:
    void numbersInWords_data();
    void numbersInWords();
    void sentences_data();
    void sentences();
};

void SpokenTextTest::numbersInWords_data()
{
    // The column type must match both the type streamed into a row and the one named in QFETCH, so
    // the plain literals below are wrapped in qint64().
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("words");
    QTest::newRow("0") << qint64(0) << "zero";
    QTest::newRow("15") << qint64(15) << "fifteen";
    QTest::newRow("25") << qint64(25) << "twenty-five";
    QTest::newRow("40") << qint64(40) << "forty";
    QTest::newRow("100") << qint64(100) << "one hundred";
    // An empty place is passed over in silence: 105 has no word for its tens, and 1000001 further
    // down has none for its thousands.
    QTest::newRow("105") << qint64(105) << "one hundred five";
    QTest::newRow("1500") << qint64(1500) << "one thousand five hundred";
    QTest::newRow("2010") << qint64(2010) << "two thousand ten";
    QTest::newRow("25000") << qint64(25000) << "twenty-five thousand";
    QTest::newRow("1000000") << qint64(1000000) << "one million";
    QTest::newRow("1000001") << qint64(1000001) << "one million one";
    QTest::newRow("int max") << qint64(std::numeric_limits<int>::max())
                             << "two billion one hundred forty-seven million four hundred eighty-three thousand six "
                                "hundred forty-seven";
    QTest::newRow("int min") << qint64(std::numeric_limits<int>::min())
                             << "minus two billion one hundred forty-seven million four hundred eighty-three thousand "
                                "six hundred forty-eight";
    // The lowest qint64 has no positive counterpart in its own type, so a conversion that simply
    // negated the number first would overflow on this row.
    QTest::newRow("int64 min") << std::numeric_limits<qint64>::min()
                               << "minus nine quintillion two hundred twenty-three quadrillion three hundred "
                                  "seventy-two trillion thirty-six billion eight hundred fifty-four million seven "
                                  "hundred seventy-five thousand eight hundred eight";
}

void SpokenTextTest::numbersInWords()
{
    QFETCH(qint64, number);
    QFETCH(QString, words);
    QCOMPARE(spoken::numberInWords(number), words);
}

void SpokenTextTest::sentences_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("expected");
    // The arguments run level, small blind, big blind, ante. An ante of 0 drops the whole ante
    // sentence.
    QTest::newRow("level with ante") << spoken::levelStarted(5, 100, 200, 25)
                                     << "Level five. Small blind one hundred, big blind two hundred. Ante twenty-five.";
    QTest::newRow("level without ante") << spoken::levelStarted(1, 1500, 3000, 0)
                                        << "Level one. Small blind one thousand five hundred, big blind three thousand.";
    // The style of the numbers is one: no "and" inside a number, none between the blinds.
    QTest::newRow("hundreds and fifty") << spoken::levelStarted(5, 150, 300, 25)
                                        << "Level five. Small blind one hundred fifty, big blind three hundred. Ante "
                                           "twenty-five.";
    QTest::newRow("break") << spoken::breakStarted(10min) << "Break, ten minutes.";
    QTest::newRow("break of one minute") << spoken::breakStarted(1min) << "Break, one minute.";
    QTest::newRow("break of 90 s") << spoken::breakStarted(90s) << "Break, one minute thirty seconds.";
    // A length of zero leaves only the word itself, without a count of minutes.
    QTest::newRow("break of nothing") << spoken::breakStarted(0s) << "Break.";
    QTest::newRow("break over") << spoken::breakOver(6, 150, 300, 25)
                                << "The break is over. Level six. Small blind one hundred fifty, big blind three hundred. Ante "
                                   "twenty-five.";
    QTest::newRow("one minute left") << spoken::timeLeftInLevel(60s) << "One minute left in this level.";
    QTest::newRow("two minutes left") << spoken::timeLeftInLevel(120s) << "Two minutes left in this level.";
    QTest::newRow("five minutes left") << spoken::timeLeftInLevel(300s) << "Five minutes left in this level.";
    // With no time left there is nothing to announce, so the result is an empty string and not a
    // sentence about zero minutes.
    QTest::newRow("nothing left") << spoken::timeLeftInLevel(0s) << "";
    QTest::newRow("over") << spoken::tournamentOver() << "The tournament is over.";
}

void SpokenTextTest::sentences()
{
    QFETCH(QString, sentence);
    QFETCH(QString, expected);
    QCOMPARE(sentence, expected);
}

// The guiless main sets up a QCoreApplication, so the test runs without a display. The moc include
// below is needed because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(SpokenTextTest)
#include "tst_SpokenText.moc"

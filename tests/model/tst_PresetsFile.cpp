/*
 * Checks how a dictionary of blind presets is validated and how it is turned into level data and
 * back. The validation table starts from a well-formed preset and spoils one thing per row,
 * pairing it with the verdict and the exact log line expected. The remaining tests call the
 * functions directly for a null dictionary, the order of presets and two presets sharing a name.
 */
#include <QTest>

#include "LevelDataContainer.h"
#include "LogCapture.h"
#include "PresetsFile.h"

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

// QTest keeps table cells as QVariant, so the dictionary type must be declared before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(platform::PlistDict)

namespace {
// Used as a preset name, it must come through into the log lines unaltered. Its own %1 would be
// filled in by a second arg() pass, and the é shows up encoding mistakes.
const QString Awkward = QStringLiteral("50% %1 %@ %d & <b> \"q\" é");

PlistArray numbers(int count, PlistValue value = 10)
{
    return PlistArray(count, value);
}

PlistDict preset(int levels = 18)
{
    // Five entries of equal length make a valid preset; rows below depart from this one rule at a
    // time.
    PlistDict dict;
    dict.insert(QStringLiteral("Small Blinds"), numbers(levels));
    dict.insert(QStringLiteral("Big Blinds"), numbers(levels));
    dict.insert(QStringLiteral("Antes"), numbers(levels));
    dict.insert(QStringLiteral("Breaks"), numbers(levels));
    dict.insert(QStringLiteral("Times"), numbers(levels));
    return dict;
}

PlistDict presetsOf(const PlistDict& presetDict, const QString& name = Awkward)
{
    PlistDict dict;
    // The sound preset goes in beside the one under test, so a validator that stopped after one
    // good preset would miss the fault.
    dict.insert(QStringLiteral("Good"), preset());
    dict.insert(name, presetDict);
    return dict;
}
} // namespace

class TestPresetsFile : public QObject {
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void absentDictionaryIsInvalid();
    void presetsComeInKeyOrder();
    void laterPresetOfSameNameReplacesEarlier();
};

void TestPresetsFile::validation_data()
{
    QTest::addColumn<PlistDict>("dictionary");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("empty dictionary") << PlistDict{} << false << QString();
    QTest::newRow("two good presets") << presetsOf(preset()) << true << QString();
    // Lengths have to agree with each other, not be above zero: five arrays of 0 pass.
    QTest::newRow("empty arrays") << presetsOf(preset(0)) << true << QString();

    PlistDict reals = preset();
    reals.insert(QStringLiteral("Times"), numbers(18, 12.5));
    reals.insert(QStringLiteral("Breaks"), numbers(18, true));
    QTest::newRow("reals and booleans") << presetsOf(reals) << true << QString();

    PlistDict notDict;
    notDict.insert(QStringLiteral("Good"), preset());
    notDict.insert(Awkward, PlistArray{});
    QTest::newRow("not a dictionary")
        << notDict << false
        << QStringLiteral("Invalid presets file, the object in %1 was not a valid dictionary").arg(Awkward);

    // A sixth entry fails even though its array has the right type and length; exactly five are
    // accepted.
    PlistDict six = preset();
    six.insert(QStringLiteral("Colour"), numbers(18));
    QTest::newRow("six entries")
        << presetsOf(six) << false
        << QStringLiteral("Invalid presets file, insufficient information for %1").arg(Awkward);

    PlistDict four = preset();
    four.remove(QStringLiteral("Antes"));
    QTest::newRow("four entries")
        << presetsOf(four) << false
        << QStringLiteral("Invalid presets file, insufficient information for %1").arg(Awkward);

    // This message names the entry, Times, where the others name the preset.
    PlistDict notArray = preset();
    notArray.insert(QStringLiteral("Times"), 15);
    QTest::newRow("entry not an array") << presetsOf(notArray) << false
                                        << QStringLiteral(
                                               "Invalid presets file, the object in Times was not a valid array");

    PlistDict shortAntes = preset();
    shortAntes.insert(QStringLiteral("Antes"), numbers(17));
    QTest::newRow("17 antes among 18")
        << presetsOf(shortAntes) << false
        << QStringLiteral("Invalid presets file, length of level data in %1 does not match").arg(Awkward);

    // Still five arrays of 18, so the count and length rules hold and the wrong key alone causes
    // the refusal.
    PlistDict misspelt;
    misspelt.insert(QStringLiteral("Smal Blinds"), numbers(18));
    for (const QString& key :
         {QStringLiteral("Big Blinds"), QStringLiteral("Antes"), QStringLiteral("Breaks"), QStringLiteral("Times")})
        misspelt.insert(key, numbers(18));
    QTest::newRow("misspelt key") << presetsOf(misspelt) << false
                                  << QStringLiteral("Blind presets \"%1\" is at least one data array").arg(Awkward);

    // Text that looks like a number is refused too. The index in the message counts from 0, so the
    // fifth element is element 4.
    PlistDict stringInTimes = preset();
    PlistArray times = numbers(18);
    times[4] = QStringLiteral("15");
    stringInTimes.insert(QStringLiteral("Times"), times);
    QTest::newRow("string at index 4 of Times")
        << presetsOf(stringInTimes) << false
        << QStringLiteral("Element 4 in the %1 array \"Times\" is of type string rather than NSNumber").arg(Awkward);
}

void TestPresetsFile::validation()
{
    QFETCH(PlistDict, dictionary);
    QFETCH(bool, valid);
    QFETCH(QString, logLine);

    // Must be registered before the call it expects; QTest fails the row if the message does not
    // arrive.
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, logLine.toUtf8().constData());
    LogCapture log;
    QCOMPARE(presets::isValidPresets(&dictionary), valid);
    // Comparing the whole list also catches extra lines, including any logged for a valid
    // dictionary.
    QCOMPARE(log.lines(), logLine.isEmpty() ? QStringList() : QStringList{logLine});
}

void TestPresetsFile::absentDictionaryIsInvalid()
{
    // A null pointer is refused without a log line, just like the empty dictionary in the table.
    LogCapture log;
    QVERIFY(!presets::isValidPresets(nullptr));
    QVERIFY(log.lines().isEmpty());
}

void TestPresetsFile::presetsComeInKeyOrder()
{
    // Zulu goes in before Alpha and must come out first, so insertion order counts, not the
    // alphabet. Antes of -5 and 7.9 read back as -5 and 7: the sign is kept and the fraction cut
    // off, not rounded.
    PlistDict dict;
    PlistDict negative = preset(2);
    negative.insert(QStringLiteral("Antes"), PlistArray{-5, 7.9});
    dict.insert(QStringLiteral("Zulu"), preset(1));
    dict.insert(QStringLiteral("Alpha"), negative);
    const QList<LevelDataContainer> levels = presets::presetsFromDictionary(dict);
    QCOMPARE(levels.size(), 2);
    QCOMPARE(levels[0].getName(), QStringLiteral("Zulu"));
    QCOMPARE(levels[1].getName(), QStringLiteral("Alpha"));
    QCOMPARE(levels[1].numberOfLevels(), 2);
    QCOMPARE(levels[1].getAnteAt(0), -5);
    QCOMPARE(levels[1].getAnteAt(1), 7);
}

void TestPresetsFile::laterPresetOfSameNameReplacesEarlier()
{
    // Both presets get the first one's name, and the 99 marks the second. One key is left and its
    // first time is 99, so the later preset won.
    QList<LevelDataContainer> list = {LevelDataContainer::builtin2550(), LevelDataContainer::builtinT1000()};
    list[1].setName(list[0].getName());
    list[1].setTimeAt(0, 99);
    const PlistDict dict = presets::dictionaryFromPresets(list);
    QCOMPARE(dict.keys(), QStringList{QStringLiteral("Builtin 25/50 Blinds")});
    // The key comparison above returns on failure, so the pointer is known to be set when it is
    // used below.
    const PlistValue* stored = dict.find(QStringLiteral("Builtin 25/50 Blinds"));
    QCOMPARE(stored->toDict().find(QStringLiteral("Times"))->toArray().first().toInt(), 99);
}

QTEST_GUILESS_MAIN(TestPresetsFile)
#include "tst_PresetsFile.moc"

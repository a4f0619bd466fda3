/*
 * Checks how a Reason turns a pattern and its values into text, in English and in the language
 * chosen with useLanguage(). A table of patterns drives one test, which wraps plain strings as
 * reasons, fills them in and expects the same result from both forms. A second test switches to
 * German and nests reasons, so the two forms part. The chosen language outlives a test function
 * and is put back after each one.
 */
#include <QtTest>

#include "Languages.h"
#include "Reason.h"

using platform::because;
using platform::Reason;

// A reason's two forms: the English the log keeps and the text in the language the app speaks. Values are data:
// set in once, whatever they hold.
class ReasonTest final : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void valuesAreSetInOnce_data();
    void valuesAreSetInOnce();
    void aReasonInsideAReasonKeepsBothForms();
};

void ReasonTest::cleanup()
{
    // The chosen language is shared by the whole process, so without this the German test would
    // leave its choice to whatever runs next.
    platform::useLanguage(QStringLiteral("en"));
}

void ReasonTest::valuesAreSetInOnce_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << "%1 of %2" << QStringList{"a", "b"} << "a of b";
    QTest::newRow("out of order") << "%2 before %1" << QStringList{"a", "b"} << "b before a";
    // The first value holds markers of its own. Filling in one marker after another over the
    // growing text would replace those too; here "50% %2 %1" has to come through untouched.
    QTest::newRow("a value that looks like a marker")
        << "%1 and %2" << QStringList{"50% %2 %1", "%1"} << "50% %2 %1 and %1";
    QTest::newRow("a marker with no value stays") << "%1, %3" << QStringList{"a"} << "a, %3";
    // The marker is read with both digits: %10 takes the tenth value, "j". Read as %1 followed by
    // a zero, the result would be "a0/a".
    QTest::newRow("two digits") << "%10/%1" << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"} << "j/a";
    QTest::newRow("a lone percent sign") << "100% of %1" << QStringList{"it"} << "100% of it";
    QTest::newRow("a percent sign at the end") << "%1%" << QStringList{"5"} << "5%";
}

void ReasonTest::valuesAreSetInOnce()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    // Wraps each string as a Reason of its own, since with() is given a list of reasons here.
    QList<Reason> reasons(values.cbegin(), values.cend());
    const Reason reason = Reason(pattern).with(reasons);
    QCOMPARE(reason.english(), expected);
    QCOMPARE(reason.text(), expected);
}

void ReasonTest::aReasonInsideAReasonKeepsBothForms()
{
    // Comparing the returned language first makes a German that could not be loaded fail here, and
    // not as a puzzling difference between texts below.
    QCOMPARE(platform::useLanguage(QStringLiteral("de")), QStringLiteral("de"));
    // The last value is the text "%1", set in two levels deep. It must survive the inner and the
    // outer filling, although the outer pattern has a %1 of its own.
    const Reason reason =
        because("PropertyList", "The file is not a valid property list: %1 (%2).")
            .with({because("PropertyList", "the file ends inside a comment"),
                   because("PropertyList", "line %1, column %2").with({QStringLiteral("3"), QStringLiteral("%1")})});
    QCOMPARE(
        reason.english(),
        QStringLiteral("The file is not a valid property list: the file ends inside a comment (line 3, column %1)."));
    QCOMPARE(reason.text(),
             QStringLiteral("Die Datei ist keine gültige Property-Liste: die Datei endet innerhalb eines "
                            "Kommentars (Zeile 3, Spalte %1)."));
}

QTEST_GUILESS_MAIN(ReasonTest)
#include "tst_Reason.moc"

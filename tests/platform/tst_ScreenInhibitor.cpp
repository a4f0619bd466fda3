/*
 * Checks when the screen inhibitor takes and drops its hold on the display, without touching a
 * real desktop. With InhibitorScript enabled, calls are recorded, and a table of step strings is
 * compared with the recording. With the script off, the inhibitor meets a session bus address that
 * leads nowhere, and the log is captured to count its complaints. The address has to be set before
 * the first D-Bus use, so it is done in initTestCase().
 */
#include <QtTest>

#include "LogCapture.h"
#include "ScreenInhibitor.h"

using platform::InhibitorCall;
using platform::InhibitorScript;
using platform::ScreenInhibitor;

// QTest's data columns need a metatype for the type they carry; this lets addColumn and QFETCH
// handle the list of expected calls.
Q_DECLARE_METATYPE(QList<InhibitorCall>)

class ScreenInhibitorTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void scriptedFormRecordsEachChangeOfTheHold_data();
    void scriptedFormRecordsEachChangeOfTheHold();
    void withoutSessionBusLogsOneLineAndCarriesOn();
};

void ScreenInhibitorTest::initTestCase()
{
    // No session bus: the address names a socket that does not exist. Set before Qt D-Bus first looks.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnello-test/bus");
}

void ScreenInhibitorTest::scriptedFormRecordsEachChangeOfTheHold_data()
{
    QTest::addColumn<QString>("steps"); // i = inhibit, r = release
    QTest::addColumn<QList<InhibitorCall>>("expected");
    QTest::addColumn<bool>("heldAfter");

    // The reason must equal the one the test body passes to inhibit(), because recorded calls are
    // compared as a whole.
    const InhibitorCall inhibit{InhibitorCall::Inhibit, QStringLiteral("Tournament running")};
    const InhibitorCall release{InhibitorCall::Release, {}};
    QTest::newRow("inhibit") << "i" << QList{inhibit} << true;
    QTest::newRow("second inhibit does nothing") << "ii" << QList{inhibit} << true;
    QTest::newRow("release without hold does nothing") << "r" << QList<InhibitorCall>{} << false;
    // The second release finds no hold and adds no call: three steps leave two entries.
    QTest::newRow("pause twice") << "irr" << QList{inhibit, release} << false;
    QTest::newRow("pause and resume") << "iri" << QList{inhibit, release, inhibit} << true;
}

void ScreenInhibitorTest::scriptedFormRecordsEachChangeOfTheHold()
{
    QFETCH(QString, steps);
    QFETCH(QList<InhibitorCall>, expected);
    QFETCH(bool, heldAfter);

    InhibitorScript::enable();
    for (const QChar step : steps) {
        if (step == u'i')
            ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
        else
            ScreenInhibitor::release();
    }
    QCOMPARE(InhibitorScript::calls(), expected);
    QCOMPARE(ScreenInhibitor::isInhibited(), heldAfter);
    // The hold must not outlive the script: after "iri" it is still held here, and the next row
    // expects to start without one.
    InhibitorScript::disable();
    QVERIFY(!ScreenInhibitor::isInhibited());
}

void ScreenInhibitorTest::withoutSessionBusLogsOneLineAndCarriesOn()
{
#ifndef VARNELLO_DBUS_INHIBITOR
    QSKIP("this system keeps the display awake without D-Bus");
#endif
    // Has to exist before the first inhibit(), or the one line expected below would be missed.
    LogCapture log;

    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    // The hold counts as taken from the caller's side even though no bus accepted it, so release()
    // still has something to drop.
    QVERIFY(ScreenInhibitor::isInhibited());
    ScreenInhibitor::release();
    QVERIFY(!ScreenInhibitor::isInhibited());
    // Pause and resume again: the same failure is not logged twice.
    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    ScreenInhibitor::release();
    // Lets events still queued run before counting, so that a second line logged late would be
    // caught.
    QCoreApplication::processEvents();

    const QStringList& lines = log.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines.first().startsWith(QStringLiteral("Could not keep the screen saver off: no D-Bus session bus")),
        qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(ScreenInhibitorTest)
#include "tst_ScreenInhibitor.moc"

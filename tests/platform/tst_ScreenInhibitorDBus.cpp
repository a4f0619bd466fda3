// Runs on a private session bus (dbus-run-session) with a stand-in screen saver service.
#include <QtTest>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>

#include "LogCapture.h"
#include "ScreenInhibitor.h"

using platform::ScreenInhibitor;

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
} // namespace

// Answers Inhibit with increasing cookies; can hold back its answer to play a slow service.
class FakeScreenSaver final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibitCalls; // "application|reason"
    QList<uint> unInhibitCalls;
    bool holdBackAnswers = false;
    // Requests not yet answered. A reply is built from its request, so the messages are kept until
    // answerHeldBack() has used them.
    QList<QDBusMessage> heldBack;
    // Raised before use, so it holds the cookie given last: the first answer is 42, and afterwards
    // this reads 42 as well.
    uint nextCookie = 41;

    void answerHeldBack()
    {
        // Asking for the connection "fake" again gives back the one already open under that name,
        // the same one the service is registered on.
        for (const QDBusMessage& request : std::as_const(heldBack))
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake"))
                .send(request.createReply(++nextCookie));
        heldBack.clear();
    }

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        inhibitCalls.append(application + u'|' + reason);
        if (holdBackAnswers) {
            // Tells Qt D-Bus to send no reply when the slot returns, so the 0 below never reaches
            // the caller. The message has to be copied now, because message() belongs to the call
            // being handled.
            setDelayedReply(true);
            heldBack.append(message());
            return 0;
        }
        return ++nextCookie;
    }
    void UnInhibit(uint cookie) { unInhibitCalls.append(cookie); }
};

class ScreenInhibitorDBusTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void missingServiceLogsOneLine();
    void inhibitAndReleaseReachTheService();
    void releaseBeforeTheAnswerGivesTheCookieBack();
    void cleanupTestCase();

private:
    QDBusConnection serviceBus() const
    {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake"));
    }
    FakeScreenSaver m_service;
};

void ScreenInhibitorDBusTest::initTestCase()
{
    // The service is expected to see this name as the application: "Varnello|Tournament running".
    QCoreApplication::setApplicationName(QStringLiteral("Varnello"));
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("needs a session bus: run under dbus-run-session");
    QVERIFY(serviceBus().isConnected());
}

void ScreenInhibitorDBusTest::missingServiceLogsOneLine()
{
    LogCapture log;
    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    // The failure comes back through the event loop, so the line is waited for. Releasing earlier
    // would test a different order of events.
    QTRY_COMPARE(log.lines().size(), 1);
    ScreenInhibitor::release();
    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    ScreenInhibitor::release();
    QTest::qWait(100); // let a second failure arrive, if one were sent
    const QStringList& lines = log.lines();

    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Could not keep the screen saver off: ")),
             qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QStringLiteral("ServiceUnknown")), qPrintable(lines.first()));

    // From here on the service is there.
    QVERIFY(serviceBus().registerObject(kPath, &m_service, QDBusConnection::ExportAllSlots));
    // The name is claimed after the object is in place, so a caller that finds the service also
    // finds the object. The tests that follow rely on this registration and have to run after this
    // one.
    QVERIFY(serviceBus().registerService(kService));
}

void ScreenInhibitorDBusTest::inhibitAndReleaseReachTheService()
{
    m_service.inhibitCalls.clear();
    m_service.unInhibitCalls.clear();

    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    QTRY_COMPARE(m_service.inhibitCalls, QStringList{QStringLiteral("Varnello|Tournament running")});
    // Read once the call has been seen, as the slot raises the number while handling it. Read
    // earlier, it would be the previous cookie.
    const uint cookie = m_service.nextCookie;
    QTest::qWait(50); // the answer with the cookie reaches the inhibitor

    ScreenInhibitor::release();
    QTRY_COMPARE(m_service.unInhibitCalls, QList<uint>{cookie});
    ScreenInhibitor::release();
    // Time for a wrong second UnInhibit to arrive; without the wait the comparison below would
    // pass too soon.
    QTest::qWait(50);
    QCOMPARE(m_service.unInhibitCalls, QList<uint>{cookie});
    QCOMPARE(m_service.inhibitCalls.size(), 1);
}

void ScreenInhibitorDBusTest::releaseBeforeTheAnswerGivesTheCookieBack()
{
    m_service.inhibitCalls.clear();
    m_service.unInhibitCalls.clear();
    m_service.holdBackAnswers = true;

    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    QTRY_COMPARE(m_service.heldBack.size(), 1);
    ScreenInhibitor::release();
    // Back to immediate answers before the held one is sent, so that the new hold further down
    // gets its cookie at once.
    m_service.holdBackAnswers = false;
    m_service.answerHeldBack();

    // The cookie arrives after the hold was dropped. It must still be handed back, or the service
    // would go on keeping the screen awake for nobody.
    QTRY_COMPARE(m_service.unInhibitCalls, QList<uint>{m_service.nextCookie});
    QCOMPARE(m_service.inhibitCalls.size(), 1);

    // A new hold afterwards asks the service again.
    ScreenInhibitor::inhibit(QStringLiteral("Tournament running"));
    QTRY_COMPARE(m_service.inhibitCalls.size(), 2);
    QTest::qWait(50); // the cookie arrives
    ScreenInhibitor::release();
    QTRY_COMPARE(m_service.unInhibitCalls.size(), 2);
    QTest::qWait(50); // nothing left in flight when the buses close
}

void ScreenInhibitorDBusTest::cleanupTestCase()
{
    // Closes the service's connection while m_service, the object registered on it, still exists.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
}

QTEST_GUILESS_MAIN(ScreenInhibitorDBusTest)
#include "tst_ScreenInhibitorDBus.moc"

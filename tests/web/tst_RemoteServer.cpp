/*
 * Checks the remote's command connection with real WebSocket clients against a LiveServer on
 * loopback, but without a clock behind it. A message goes from a Phone through the server to the
 * RemoteHub, which consults RemoteDevices and passes an accepted command to a handler; here the
 * handler just records it in m_applied and answers "Done". An empty m_applied thus shows that a
 * message was stopped before the clock. init() builds the chain anew for each test and cleanup()
 * takes it down from the server inwards. Codes and rate limits go by a fake time source that the
 * tests push forward, so no test waits for real minutes.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

#include <memory>

#include "FakeTimeSource.h"
#include "LiveServer.h"
#include "Network.h"
#include "RandomSource.h"
#include "RemoteDevices.h"
#include "RemoteHub.h"

using namespace std::chrono_literals;

namespace {
// A phone's command connection, as the remote page opens it: every message it is sent, kept in order.
class Phone final {
public:
    // The origin is sent with the handshake, as a browser does for the page that opens the
    // connection. The handlers are connected before open(), so an early message is not missed.
    // They capture this, so a Phone has to stay where it was made, which is why the tests hold it
    // by pointer.
    Phone(quint16 port, const QString& origin)
        : m_socket(origin)
    {
        // Text that is not a JSON object is stored too, as an empty object, so next() would hand
        // it to the test instead of hiding it.
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this](const QString& text) {
            m_messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        QObject::connect(&m_socket, &QWebSocket::connected, &m_socket, [this] { m_opened = true; });
        // Returns at once; the handshake goes on in the event loop, so a test calls waitOpen()
        // before it sends.
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(RemoteHub::Path)));
    }

    // Goes by a flag that stays set once the handshake is done, not by the present state. A
    // connection that is accepted and closed straight away still counts as opened.
    bool waitOpen()
    {
        return QTest::qWaitFor([this] { return m_opened; }, 5000);
    }
    // Gives false when the connection is still up after 5 seconds, so callers have to check the
    // result.
    bool waitClosed()
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
    }
    void send(const QJsonObject& message)
    {
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    // The next message of the given type (the state the remote may show comes in between).
    QJsonObject next(const QString& type = {})
    {
        // Stays empty when nothing fitting comes within 5 seconds. Its values then read as empty
        // text, 0 or false, so the caller's own compare fails. Messages passed over are dropped
        // for good, and each call goes on where the last one stopped.
        QJsonObject found;
        (void)QTest::qWaitFor(
            [&] {
                while (!m_messages.isEmpty()) {
                    const QJsonObject message = m_messages.takeFirst();
                    // Without a type, the first message that is not a "remote" state is taken:
                    // from remote, remote, done it skips two and returns the third. With a type,
                    // everything else is skipped.
                    if (type.isEmpty() ? message.value("type") != QLatin1String("remote")
                                       : message.value("type") == type) {
                        found = message;
                        return true;
                    }
                }
                // Keeps the wait going, which runs the event loop and so lets further messages
                // come in.
                return false;
            },
            5000);
        return found;
    }
    // Gives an empty string when the code is refused, since a refusal carries no token. The answer
    // is used up here, so a later next() does not see it.
    QString pair(const QString& secret)
    {
        send({{"pair", secret}});
        const QJsonObject answer = next();
        return answer.value("token").toString();
    }
    // For what send() cannot do: text that is not JSON, and the code and reason of the close.
    QWebSocket& socket() { return m_socket; }

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_messages;
    bool m_opened = false;
};

// A missing, a made-up and a revoked token are all answered with this same start.
const QString NotPairedStart = QStringLiteral("This phone is not paired with the clock, or it was unpaired.");
} // namespace

// The remote's command connection on a free loopback port: who may send, what is refused and why,
// and that a refused message never reaches the clock.
class TestRemoteServer final : public QObject {
    Q_OBJECT

private:
    // Not renewed by init(): time pushed forward in one test stays so for the next. Tests may
    // therefore rely on steps of time and not on a certain moment.
    FakeTimeSource m_time;
    // The order follows who is given whom: the devices get the secrets, the hub gets the devices,
    // the server gets the hub. Members are destroyed from the last to the first, so each goes
    // before what it was given.
    std::unique_ptr<platform::SeededSecrets> m_secrets;
    std::unique_ptr<RemoteDevices> m_devices;
    std::unique_ptr<RemoteHub> m_hub;
    std::unique_ptr<LiveServer> m_server;
    // The device's number and the message, in the order the handler was called.
    QList<QPair<int, QJsonObject>> m_applied;

    // The origin a page from this very server would have. It contains the port, which is known
    // once the server has started.
    QString ownOrigin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }

    std::unique_ptr<Phone> phone(const QString& origin = {})
    {
        // Null and empty differ here: a null origin stands for the server's own, while an empty
        // one is passed on as it is, for the row with no page at all. Testing isEmpty() instead
        // would lose that row.
        auto opened = std::make_unique<Phone>(m_server->port(), origin.isNull() ? ownOrigin() : origin);
        return opened;
    }

    // A phone paired through a fresh code, and its token.
    QString pairedToken(Phone& phone) { return phone.pair(m_devices->startPairing()); }

private slots:
    void initTestCase() { platform::NetworkScript::enable(); }
    void cleanupTestCase() { platform::NetworkScript::disable(); }

    // Runs before each test and each data row, so every row starts with no devices and no recorded
    // commands.
    void init()
    {
        m_applied.clear();
        m_secrets = std::make_unique<platform::SeededSecrets>(7);
        m_devices = std::make_unique<RemoteDevices>(*m_secrets, m_time);
        m_hub = std::make_unique<RemoteHub>(*m_devices, m_time, LiveLimits{});
        m_hub->setEnabled(true);
        // Stands in for the clock: it accepts whatever reaches it and puts the command's name into
        // the answer, so "Done: pauseResume" shows that the right message came through.
        m_hub->setHandler([this](int device, const QJsonObject& command) {
            m_applied.append({device, command});
            return RemoteOutcome{true, QStringLiteral("Done: %1").arg(command.value("command").toString())};
        });
        m_server = std::make_unique<LiveServer>();
        m_server->setRemoteHub(m_hub.get());
        // Port 0 lets the system pick a free one, so runs side by side do not collide; port()
        // tells which. The result is an error text, empty when the server is up.
        QCOMPARE(m_server->start(QHostAddress::LocalHost, 0), QString());
    }

    void cleanup()
    {
        // The server was given a bare pointer to the hub, and the hub a reference to the devices,
        // so they go in this order. The secrets stay until init() replaces them, when the devices
        // that used them are gone.
        m_server.reset();
        m_hub.reset();
        m_devices.reset();
    }

    void aPairedCommandIsAppliedOnce()
    {
        auto remote = phone();
        QVERIFY(remote->waitOpen());
        const QString token = pairedToken(*remote);
        QCOMPARE(token.size(), 43); // 256 bits in base64url
        QCOMPARE(m_devices->devices().size(), 1);
        // Without a name from the director, the name shown is made from the device's number.
        QCOMPARE(RemoteDevices::nameOf(m_devices->devices().first()), QStringLiteral("Phone 1"));
        QCOMPARE(m_devices->devices().first().name, QString()); // not named by the director yet
        // Only the hash is kept.
        QCOMPARE(m_devices->devices().first().tokenHash, RemoteDevices::hashOf(token));
        QVERIFY(!m_devices->devices().first().tokenHash.contains(token.toUtf8()));

        // The id is the sender's own and comes back in the answer, so a phone can tell which of
        // its commands was answered.
        remote->send({{"token", token}, {"id", 4}, {"command", "pauseResume"}});
        const QJsonObject answer = remote->next();
        QCOMPARE(answer.value("type").toString(), QStringLiteral("done"));
        QCOMPARE(answer.value("id").toInt(), 4);
        QCOMPARE(answer.value("text").toString(), QStringLiteral("Done: pauseResume"));
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied.first().first, 1);
        QVERIFY(m_devices->devices().first().lastUsed.isValid());

        // The same token from a second connection of the same phone works as well.
        auto again = phone();
        QVERIFY(again->waitOpen());
        // A greeting carries the token but no command; the answer names the device the token
        // belongs to.
        again->send({{"token", token}, {"hello", true}});
        QCOMPARE(again->next().value("name").toString(), QStringLiteral("Phone 1"));
    }

    // Each row: what is sent, and the start of the reason the phone is given; the clock never hears of it.
    void refusedMessagesLeaveTheClockAlone_data()
    {
        // The first column picks the steps in the test below, the second is the start of the
        // reason, and the third says whether the server then closes the connection. It does so for
        // a bad token, a foreign origin and a remote turned off; a bad code or a malformed message
        // leaves it open for another try.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no token") << "no token" << NotPairedStart << true;
        QTest::newRow("a made-up token") << "made-up token" << NotPairedStart << true;
        QTest::newRow("a revoked token") << "revoked token" << NotPairedStart << true;
        QTest::newRow("a used pairing code") << "used secret"
                                             << "This pairing code is not valid" << false;
        QTest::newRow("an expired pairing code") << "expired secret"
                                                 << "This pairing code is not valid" << false;
        QTest::newRow("no pairing open") << "no pairing"
                                         << "This pairing code is not valid" << false;
        QTest::newRow("another site's page") << "wrong origin"
                                             << "Only the remote's own page" << true;
        QTest::newRow("no page at all") << "no origin"
                                        << "Only the remote's own page" << true;
        QTest::newRow("not JSON") << "not json"
                                  << "A command must be a JSON object." << false;
        QTest::newRow("no command") << "no command"
                                    << "The message names no command." << false;
        QTest::newRow("the remote off") << "off"
                                        << "The remote is turned off." << true;
    }

    void refusedMessagesLeaveTheClockAlone()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QFETCH(bool, closes);
        QSignalSpy refusals(m_hub.get(), &RemoteHub::refused);

        // Stays null in most rows, and the phone then uses the server's own origin.
        QString origin;
        if (what == QLatin1String("wrong origin"))
            origin = QStringLiteral("http://evil.example:%1").arg(m_server->port());
        if (what == QLatin1String("no origin"))
            origin = QStringLiteral("");
        if (what == QLatin1String("off"))
            m_hub->setEnabled(false);

        // A paired phone first, for the rows that need a token or a code that was good once.
        auto first = phone();
        if (what != QLatin1String("off"))
            QVERIFY(first->waitOpen());
        QString token;
        QString secret;
        // Both rows pair the first phone for real. The used code leaves its device in place, so
        // one device is expected at the end; the revoked one is taken off again, which leaves
        // none.
        if (what == QLatin1String("revoked token") || what == QLatin1String("used secret")) {
            secret = m_devices->startPairing();
            token = first->pair(secret);
            QVERIFY(!token.isEmpty());
            if (what == QLatin1String("revoked token")) {
                m_devices->revoke(m_devices->devices().first().number);
                // An empty secret sends this row on to the last branch below, which uses the
                // token. Otherwise it would send the used code and get the other reason.
                secret.clear();
            }
        }
        if (what == QLatin1String("expired secret")) {
            secret = m_devices->startPairing();
            // One second past the lifetime, so the code has run out without any real waiting.
            m_time.advance(RemoteDevices::PairingLifetime + 1s);
        }
        // 18 bytes make 24 characters in base64, the length of a real code.
        if (what == QLatin1String("no pairing"))
            secret = QString::fromLatin1(QByteArray(18, 'a').toBase64(QByteArray::Base64UrlEncoding));
        if (what == QLatin1String("made-up token"))
            token = QString::fromLatin1(QByteArray(32, 'x').toBase64(QByteArray::Base64UrlEncoding));

        auto remote = phone(origin.isNull() ? QString() : origin);
        // The result is needed in the last branch alone, where a message is sent just if the
        // connection opened. The origin rows get there with an empty token, and the reason they
        // expect still names the origin, not the pairing.
        const bool open = remote->waitOpen();
        if (what == QLatin1String("not json"))
            remote->socket().sendTextMessage(QStringLiteral("pause!"));
        else if (what == QLatin1String("no command"))
            remote->send({{"token", pairedToken(*first)}, {"do", "pause"}});
        else if (!secret.isEmpty())
            remote->send({{"pair", secret}});
        else if (open)
            remote->send({{"token", token}, {"command", "pauseResume"}});

        const QJsonObject answer = remote->next();
        // The reason may come in a "refused" message, after which the connection can go on, or in
        // a "closed" one, so both types are accepted.
        QVERIFY2(answer.value("reason").toString().startsWith(reason), qPrintable(answer.value("reason").toString()));
        QVERIFY(QStringList({"refused", "closed"}).contains(answer.value("type").toString()));
        QCOMPARE(m_applied.size(), 0);
        if (closes)
            QVERIFY(remote->waitClosed());
        // The phone learns why, and so can the app's log.
        if (what != QLatin1String("off"))
            QVERIFY(!refusals.isEmpty());
        // The devices are as they were: nobody was paired by it.
        QCOMPARE(m_devices->devices().size(), what == QLatin1String("used secret") || what == "no command" ? 1 : 0);
    }

    void aFrameOverTheLimitIsRefused()
    {
        auto remote = phone();
        QVERIFY(remote->waitOpen());
        const QString token = pairedToken(*remote);
        QSignalSpy closed(&remote->socket(), &QWebSocket::disconnected);
        // The token and the command are good, so size is the one thing wrong. The padding alone is
        // 2000 bytes, well over the 1024 allowed, whatever the rest adds.
        remote->send({{"token", token}, {"command", "pauseResume"}, {"padding", QString(2000, u'x')}});
        QVERIFY(remote->waitClosed());
        // 1009 is the WebSocket code for a message too big. The reason travels with the close
        // itself and not as a JSON message, so it is read from the socket.
        QCOMPARE(int(remote->socket().closeCode()), 1009);
        QVERIFY(remote->socket().closeReason().startsWith(QStringLiteral("A command is at most 1024 bytes")));
        QCOMPARE(m_applied.size(), 0);
    }

    void aBurstOverTheRateIsRefused()
    {
        auto remote = phone();
        QVERIFY(remote->waitOpen());
        const QString token = pairedToken(*remote);
        // All 15 are sent before an answer is read, and the fake time stands still, so they fall
        // into the same second. The limit has to stay below 15 for the burst to go over it.
        for (int i = 0; i < 15; ++i)
            remote->send({{"token", token}, {"id", i}, {"command", "addMinute"}});
        int done = 0;
        int refused = 0;
        // Each message gets one answer, so 15 are read. A missing or unexpected answer adds to
        // neither count and shows up in the sums below.
        for (int i = 0; i < 15; ++i) {
            const QJsonObject answer = remote->next();
            if (answer.value("type") == QLatin1String("done"))
                ++done;
            else if (answer.value("reason").toString().startsWith(QStringLiteral("Too many commands at once")))
                ++refused;
        }
        // Exactly the full allowance gets through, although the phone was paired in the same
        // second: pairing does not use up room for commands.
        QCOMPARE(done, RemoteHub::CommandsPerSecond);
        QCOMPARE(refused, 15 - RemoteHub::CommandsPerSecond);
        QCOMPARE(m_applied.size(), RemoteHub::CommandsPerSecond);
        // A second later there is room again.
        m_time.advance(1s);
        remote->send({{"token", token}, {"command", "addMinute"}});
        QCOMPARE(remote->next().value("type").toString(), QStringLiteral("done"));
    }

    // Five tries a minute: guessing a code is hopeless, and even the right one waits after a burst of wrong ones.
    void pairingAttemptsAreLimited()
    {
        auto remote = phone();
        QVERIFY(remote->waitOpen());
        // The right code exists before the wrong guesses begin, so the refusal that follows is due
        // to the number of tries and not to a missing code.
        const QString secret = m_devices->startPairing();
        for (int i = 0; i < RemoteDevices::PairingAttemptsPerMinute; ++i) {
            remote->send({{"pair", QStringLiteral("guess%1").arg(i)}});
            QVERIFY(remote->next().value("reason").toString().startsWith(QStringLiteral("This pairing code")));
        }
        // Refused for another reason than the guesses were, and without using up the code: the
        // same secret pairs the phone after the wait.
        remote->send({{"pair", secret}});
        QVERIFY(remote->next().value("reason").toString().startsWith(QStringLiteral("Too many pairing attempts")));
        QVERIFY(m_devices->devices().isEmpty());
        // Just over the minute the tries are counted in. The code must outlive this step, so its
        // lifetime has to be longer than 61 seconds.
        m_time.advance(61s);
        QVERIFY(!remote->pair(secret).isEmpty());
    }

    // Unpairing closes the phone's connection at once; the other phones go on.
    void revokingClosesAtOnce()
    {
        auto one = phone();
        auto two = phone();
        QVERIFY(one->waitOpen() && two->waitOpen());
        // Pairing one after the other fixes the numbers: the first phone becomes device 1 and the
        // second device 2, which the rest of the test relies on.
        const QString tokenOne = pairedToken(*one);
        const QString tokenTwo = pairedToken(*two);
        QCOMPARE(m_devices->devices().size(), 2);
        QCOMPARE(RemoteDevices::nameOf(m_devices->devices().at(1)), QStringLiteral("Phone 2"));
        m_devices->revoke(1);
        const QJsonObject closed = one->next();
        QCOMPARE(closed.value("type").toString(), QStringLiteral("closed"));
        // This mark tells unpairing apart from other reasons for closing.
        QVERIFY(closed.value("unpaired").toBool());
        QVERIFY(one->waitClosed());
        two->send({{"token", tokenTwo}, {"command", "addMinute"}});
        QCOMPARE(two->next().value("type").toString(), QStringLiteral("done"));
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied.first().first, 2);

        // And the revoked token stays useless from a new connection.
        auto back = phone();
        QVERIFY(back->waitOpen());
        back->send({{"token", tokenOne}, {"command", "addMinute"}});
        QVERIFY(back->next().value("reason").toString().startsWith(NotPairedStart));
        QCOMPARE(m_applied.size(), 1);

        m_devices->revokeAll();
        QVERIFY(two->waitClosed());
        QVERIFY(m_devices->devices().isEmpty());
    }

    // The secrets come from the seam, are long enough, and differ each time.
    void secretsAndTokensAreLongAndFresh()
    {
        platform::SecretSource& system = platform::systemSecrets();
        // The other tests draw on seeded secrets, so the system's own source is checked here by
        // itself. Two equal draws of 16 bytes would be a chance of 1 in 2 to the power of 128.
        QCOMPARE(system.bytes(16).size(), 16);
        QVERIFY(system.bytes(16) != system.bytes(16));
        const QString one = m_devices->startPairing();
        const QString two = m_devices->startPairing();
        QCOMPARE(one.size(), 24); // 144 bits
        QVERIFY(one != two);
        auto remote = phone();
        QVERIFY(remote->waitOpen());
        // Only the newest code is good.
        remote->send({{"pair", one}});
        QVERIFY(remote->next().value("reason").toString().startsWith(QStringLiteral("This pairing code")));
        // The refused older code has not spoiled the newer one.
        QVERIFY(!remote->pair(two).isEmpty());
    }

    // The room view's own connection and the state stay read-only: a token there changes nothing.
    void theRoomViewStaysReadOnly()
    {
        auto remote = phone();
        QVERIFY(remote->waitOpen());
        const QString token = pairedToken(*remote);
        // The origin and the token are both good; what differs from the remote's connection is the
        // path, /ws.
        QWebSocket viewer(ownOrigin());
        viewer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(m_server->port())));
        QTRY_COMPARE(viewer.state(), QAbstractSocket::ConnectedState);
        viewer.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"token", token}, {"command", "pauseResume"}}).toJson(QJsonDocument::Compact)));
        // There is no answer to wait for, so the test allows a moment for a command to get through
        // before it checks that none did. The viewer must also still be connected: the message is
        // ignored, not punished.
        QTest::qWait(200);
        QCOMPARE(m_applied.size(), 0);
        QCOMPARE(viewer.state(), QAbstractSocket::ConnectedState);
    }
};

// No widgets are used here, so a core application is enough and the test needs no display. The
// sockets still need its event loop, which the waits in the tests run.
QTEST_GUILESS_MAIN(TestRemoteServer)
#include "tst_RemoteServer.moc"

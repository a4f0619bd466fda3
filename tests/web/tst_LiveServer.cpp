/*
 * Runs a live server on a loopback port and checks it from the outside, as clients would meet it.
 * Plain HTTP goes through a helper that writes raw bytes and parses one answer, while WebSocket
 * traffic uses either Qt's client or a bare socket where the test must send or withhold exact
 * bytes. Server and Qt clients share one thread, so waits must keep the event loop turning. Most
 * tests start a fresh server, with lowered limits where a timeout or cap is under test, and it is
 * destroyed after each test. The state sent to viewers comes from a callback that reads a revision
 * the test can change at will.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <QWebSocket>

#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LiveHub.h"
#include "LiveServer.h"
#include "Network.h"
#include "OpenFiles.h"

namespace {
// One parsed answer. It stays empty when no connection came about or no complete header block
// arrived, so a test comparing the status fails instead of hanging.
struct RawResponse {
    QByteArray status; // "200 OK"
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool closed = false;

    // Names are matched without regard to case, and the first match wins. A header that is absent
    // and one with an empty value both come back as an empty array.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

// Sends bytes as they stand and reads one answer: the status line, the headers and a body of
// the length they give. Nothing is cleaned up on the way, so the test sees what a client sees.
// The server runs in this thread, so every wait keeps the event loop turning.
RawResponse rawExchange(quint16 port, const QByteArray& request, int timeoutMs = 3000)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs))
        return {};
    socket.write(request);
    QByteArray received;
    // Both reader and test: qWaitFor calls it again and again, and each call first takes in what
    // has arrived. A closed connection ends the wait too, as nothing more can come.
    const auto complete = [&] {
        received += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState)
            return true;
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        // Without a Content-Length the answer counts as complete at the blank line. A 101 answer
        // ends that way, and whatever frame follows it is not waited for.
        qsizetype length = 0;
        for (const QByteArray& line : received.left(end).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // The 4 is the blank line's own "\r\n\r\n". With the headers ending at 100 and a length of
        // 20, 124 bytes are needed.
        return received.size() >= end + 4 + length;
    };
    // The wait's result is dropped on purpose: after a timeout, whatever came is still parsed, and
    // the caller's comparison shows what is lacking.
    RawResponse response;
    (void)QTest::qWaitFor(complete, timeoutMs);
    // Takes in bytes that arrived after the last check, before the state of the socket is noted.
    received += socket.readAll();
    response.closed = socket.state() != QAbstractSocket::ConnectedState;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return response;
    const QList<QByteArray> lines = received.left(end).split('\n');
    // Skips the nine characters of "HTTP/1.1 ", so "HTTP/1.1 200 OK" becomes "200 OK". Trimming
    // takes off the "\r" that splitting at "\n" leaves.
    response.status = lines.value(0).trimmed().mid(9);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines without a colon, or with nothing before it, are passed over.
        if (colon > 0)
            response.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // Everything after the blank line, even beyond the announced length.
    response.body = received.mid(end + 4);
    return response;
}

// Builds a request with the given method. Each line in extra must bring its own "\r\n", since the
// last "\r\n" here is the blank line that ends the headers. A body is appended by the caller.
QByteArray get(const QByteArray& path, const QByteArray& method = "GET", const QByteArray& extra = {})
{
    return method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

// The state as the test's source hands it to the server, before the server adds anything of its
// own.
QJsonObject sampleState(int revision)
{
    return QJsonObject{{QStringLiteral("revision"), revision}, {QStringLiteral("phase"), QStringLiteral("level")}};
}

// What a viewer gets: the state and how often it comes at the least.
QJsonObject sentState(int revision)
{
    QJsonObject state = sampleState(revision);
    // The interval expected under default limits. A test that sets another heartbeat must compare
    // with its own number.
    state.insert(QStringLiteral("heartbeatMs"), 2000);
    return state;
}
} // namespace

// The room view's server on a free loopback port: what it serves, what it refuses, and its viewers.
class TestLiveServer final : public QObject {
    Q_OBJECT

private:
    // Empty until startServer runs, so a test must call that before it asks for the port or opens
    // a viewer.
    std::unique_ptr<LiveServer> m_server;
    // Read by the state source each time the server asks, so a change after the start shows up in
    // the next state fetched.
    int m_revision = 1;

    // The checks in here return only from this helper when they fail. The calling test is marked
    // as failed but carries on.
    void startServer(const LiveLimits& limits = {})
    {
        m_server = std::make_unique<LiveServer>(limits);
        m_server->setStateSource([this] { return sampleState(m_revision); });
        // An empty text means success; a failed start returns the reason.
        QCOMPARE(m_server->start(platform::roomListenAddress(), platform::roomListenPort(8765)).english(), QString());
        QVERIFY(m_server->port() != 0);
        // The server must end up on another port than the 8765 passed in, so the tests ask port()
        // for the real one.
        QVERIFY(m_server->port() != 8765);
    }

    // Returns before the handshake is done, as open() only begins it. A spy attached right after
    // the call misses nothing, because signals come only once the event loop turns again.
    std::unique_ptr<QWebSocket> openViewer(const QString& path = LiveHub::Path, const QString& origin = {})
    {
        auto socket = std::make_unique<QWebSocket>(origin);
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_server->port()).arg(path)));
        return socket;
    }

private slots:
    // Switched on before the first server starts and left on for the whole run, since startServer
    // relies on the address and port handed out under it.
    void initTestCase() { platform::NetworkScript::enable(); }
    void cleanupTestCase() { platform::NetworkScript::disable(); }
    void init() { m_revision = 1; }
    // Runs after a failed test too, so no server or port carries over into the next one. Viewers
    // local to a test are already destroyed by then.
    void cleanup() { m_server.reset(); }

    void servesTheAllowedFiles_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("type");
        // A piece of text typical of the file, which shows that the right content came and not
        // just the right type.
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("page") << QByteArray("/") << QByteArray("text/html; charset=utf-8")
                              << QByteArray("<script src=\"/live.js\"");
        // The query must not take part in matching the path: "/?tv=1" is still the page.
        QTest::newRow("page with a query")
            << QByteArray("/?tv=1") << QByteArray("text/html; charset=utf-8") << QByteArray("id=\"time\"");
        QTest::newRow("style") << QByteArray("/live.css") << QByteArray("text/css; charset=utf-8")
                               << QByteArray(".time");
        QTest::newRow("script") << QByteArray("/live.js") << QByteArray("text/javascript; charset=utf-8")
                                << QByteArray("new WebSocket");
        QTest::newRow("the pages' words") << QByteArray("/texts.js") << QByteArray("text/javascript; charset=utf-8")
                                          << QByteArray("/texts.json");
        QTest::newRow("icon") << QByteArray("/favicon.svg") << QByteArray("image/svg+xml") << QByteArray("<svg");
    }
    void servesTheAllowedFiles()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, contains);
        startServer();
        const RawResponse response = rawExchange(m_server->port(), get(path));
        QCOMPARE(response.status, QByteArray("200 OK"));
        QCOMPARE(response.header("Content-Type"), type);
        QVERIFY2(response.body.contains(contains), response.body.left(200).constData());
        QCOMPARE(response.header("Cache-Control"), QByteArray("no-store"));
        QCOMPARE(response.header("X-Content-Type-Options"), QByteArray("nosniff"));
        // Everything is forbidden by default, and scripts and connections are then allowed from
        // the server itself. Allowing inline code would undo much of that, hence the last check.
        const QByteArray policy = response.header("Content-Security-Policy");
        QVERIFY(policy.contains("default-src 'none'"));
        QVERIFY(policy.contains("script-src 'self'"));
        QVERIFY(policy.contains("connect-src 'self'"));
        QVERIFY(!policy.contains("unsafe-inline"));
    }

    void thePageLoadsNothingFromElsewhere()
    {
        startServer();
        const QByteArray page = rawExchange(m_server->port(), get("/")).body;
        // Absolute addresses to other hosts would be blocked by the policy and would fail in a
        // room without internet access.
        QVERIFY(!page.contains("http://") && !page.contains("https://") && !page.contains("//cdn"));
        // The policy forbids inline code and styles, so the page must carry none.
        QVERIFY(!page.contains("<script>") && !page.contains("style=") && !page.contains("<style"));
    }

    void stateAsJson()
    {
        startServer();
        // Changed after the start, so the answer is right only if the source is asked at the time
        // of the request. A state remembered from the start would say 1.
        m_revision = 41;
        const RawResponse response = rawExchange(m_server->port(), get("/api/state"));
        QCOMPARE(response.status, QByteArray("200 OK"));
        QCOMPARE(response.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(response.header("Cache-Control"), QByteArray("no-store"));
        // Pages of other origins may read the state this way, though the live path turns their
        // viewers away.
        QCOMPARE(response.header("Access-Control-Allow-Origin"), QByteArray("*"));
        QCOMPARE(QJsonDocument::fromJson(response.body).object(), sentState(41));
    }

    void unknownPathsAreNotFound_data()
    {
        QTest::addColumn<QByteArray>("path");
        // Near misses of the real paths. "/live.jsx" catches a match on the beginning only,
        // "/liveXcss" a dot taken as a wildcard, and the ".." rows, plain and percent-encoded, a
        // way out of the served set. ":/" is how Qt's resource paths begin, so the last row must
        // not reach one.
        for (const char* path : {"/nope", "/index.html", "/live.jsx", "/liveXcss", "/api", "/api/state/x", "/ws/x",
                                 "/../etc/passwd", "/%2e%2e/etc/passwd", "//live.js", "/web/live.js", "/:/web/live.js"})
            QTest::newRow(path) << QByteArray(path);
    }
    void unknownPathsAreNotFound()
    {
        QFETCH(QByteArray, path);
        startServer();
        const RawResponse response = rawExchange(m_server->port(), get(path));
        QCOMPARE(response.status, QByteArray("404 Not Found"));
        QCOMPARE(response.header("Cache-Control"), QByteArray("no-store"));
        // The answer must not fall back to the page.
        QVERIFY(!response.body.contains("<html"));
    }

    void onlyGetIsAllowed_data()
    {
        QTest::addColumn<QByteArray>("request");
        // The announced length matches the body, 3 for "a=1" and 2 for "{}" below, so the method
        // is the only thing to refuse.
        QTest::newRow("POST page") << get("/", "POST", "Content-Length: 3\r\n") + "a=1";
        QTest::newRow("PUT state") << get("/api/state", "PUT", "Content-Length: 2\r\n") + "{}";
        QTest::newRow("DELETE script") << get("/live.js", "DELETE");
        QTest::newRow("POST live") << get("/ws", "POST", "Content-Length: 0\r\n");
        // HEAD is refused like the others, although many servers answer it wherever they answer
        // GET.
        QTest::newRow("HEAD page") << get("/", "HEAD");
    }
    void onlyGetIsAllowed()
    {
        QFETCH(QByteArray, request);
        startServer();
        const RawResponse response = rawExchange(m_server->port(), request);
        QCOMPARE(response.status, QByteArray("405 Method Not Allowed"));
        QCOMPARE(response.header("Allow"), QByteArray("GET"));
    }

    // A plain GET on the live path is told which protocol to switch to, which is different from
    // the 404 of an unknown path.
    void theLivePathWantsAWebSocket()
    {
        startServer();
        const RawResponse response = rawExchange(m_server->port(), get("/ws"));
        QCOMPARE(response.status, QByteArray("426 Upgrade Required"));
        QCOMPARE(response.header("Upgrade"), QByteArray("websocket"));
    }

    // Each handshake that breaks the protocol gets the answer the standards name, and a good one
    // gets the accept value of the WebSocket standard's own example.
    void theHandshakeIsChecked_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value");
        const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n";
        // 24 characters of base64 ending in "==", which stand for 16 bytes, the length the
        // protocol demands of a key.
        const QByteArray key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
        QTest::newRow("a good one") << upgrade + key << QByteArray("101 Switching Protocols")
                                    << QByteArray("Sec-WebSocket-Accept")
                                    << QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
        // Connection is a list, so Upgrade has to be found among its entries. Comparing the whole
        // value would refuse clients that also send keep-alive.
        QTest::newRow("keep-alive, Upgrade")
            << "Upgrade: websocket\r\nConnection: keep-alive, Upgrade\r\nSec-WebSocket-Version: 13\r\n" + key
            << QByteArray("101 Switching Protocols") << QByteArray("Upgrade") << QByteArray("websocket");
        // Without Upgrade in Connection the request does not ask for a switch, so it is answered
        // like a plain GET on this path.
        QTest::newRow("no Connection: Upgrade")
            << "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\n" + key << QByteArray("426 Upgrade Required")
            << QByteArray("Upgrade") << QByteArray("websocket");
        // The reverse case: a switch is announced, but the protocol is not named. That is a broken
        // request, not a plain one.
        QTest::newRow("Connection: Upgrade, no Upgrade")
            << "Connection: Upgrade\r\nSec-WebSocket-Version: 13\r\n" + key << QByteArray("400 Bad Request")
            << QByteArray("Connection") << QByteArray("close");
        QTest::newRow("no key") << upgrade << QByteArray("400 Bad Request") << QByteArray("Connection")
                                << QByteArray("close");
        // Valid base64, but 16 characters with "==" give only 10 bytes where 16 are needed.
        QTest::newRow("a key too short") << upgrade + "Sec-WebSocket-Key: dGhlIHNhbXBsZQ==\r\n"
                                         << QByteArray("400 Bad Request") << QByteArray() << QByteArray();
        // Characters outside the base64 alphabet, which a lenient decoder would skip instead of
        // refusing.
        QTest::newRow("a key not base64") << upgrade + "Sec-WebSocket-Key: !!!!!!!!!!!!!!!!!!!!!!==\r\n"
                                          << QByteArray("400 Bad Request") << QByteArray() << QByteArray();
        // The right number of characters, but without padding they decode to 18 bytes. Checking
        // the text's length alone would let this through.
        QTest::newRow("a key of 24 letters") << upgrade + "Sec-WebSocket-Key: aaaaaaaaaaaaaaaaaaaaaaaa\r\n"
                                             << QByteArray("400 Bad Request") << QByteArray() << QByteArray();
        // An unsupported version is answered with the one the server speaks, so that a client can
        // try again with it.
        QTest::newRow("version 8") << "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 8\r\n" +
                                          key
                                   << QByteArray("426 Upgrade Required") << QByteArray("Sec-WebSocket-Version")
                                   << QByteArray("13");
    }
    void theHandshakeIsChecked()
    {
        QFETCH(QByteArray, headers);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        startServer();
        const RawResponse response = rawExchange(m_server->port(), get("/ws", "GET", headers));
        QCOMPARE(response.status, status);
        // Rows without a header name check the status alone.
        if (!header.isEmpty())
            QCOMPARE(response.header(header), value);
        // Only refusals are checked for the count. After a good handshake the helper's socket is
        // already gone, and whether the server has noticed is a matter of timing.
        if (!status.startsWith("101"))
            QCOMPARE(m_server->viewerCount(), 0);
    }

    void anUpgradeOverHttp10IsRefused()
    {
        startServer();
        // The headers are those of a good handshake; only the HTTP version differs, so the refusal
        // must come from that.
        const RawResponse response = rawExchange(
            m_server->port(), "GET /ws HTTP/1.0\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
        QCOMPARE(response.status, QByteArray("400 Bad Request"));
    }

    // A client that says it is done gets its connection closed after the answer, not kept for
    // the request timeout.
    void connectionCloseIsHonoured_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("closes");
        QTest::newRow("HTTP/1.1, Connection: close") << get("/", "GET", "Connection: close\r\n") << true;
        QTest::newRow("HTTP/1.1, Connection: Close, state")
            << get("/api/state", "GET", "Connection: Close\r\n") << true;
        QTest::newRow("HTTP/1.1, not found, close") << get("/nope", "GET", "Connection: close\r\n") << true;
        // HTTP/1.0 closes by default and HTTP/1.1 keeps the connection by default. The two rows
        // that expect it to stay open cover the 1.1 default and a 1.0 client asking for it.
        QTest::newRow("HTTP/1.0") << QByteArray("GET / HTTP/1.0\r\n\r\n") << true;
        QTest::newRow("HTTP/1.1 keeps it") << get("/") << false;
        QTest::newRow("HTTP/1.0, keep-alive") << QByteArray("GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n")
                                              << false;
    }
    void connectionCloseIsHonoured()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, closes);
        LiveLimits limits;
        // A minute is far beyond the waits below, so a close seen within 3 seconds comes from the
        // request's wish and not from the timeout.
        limits.requestTimeout = std::chrono::milliseconds(60000);
        startServer(limits);
        // A socket of its own instead of rawExchange, whose socket is gone on return: here the
        // connection must be watched after the answer.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
        socket.write(request);
        QByteArray received;
        // The macro evaluates its expression repeatedly, so each try adds the bytes that came
        // since the last.
        QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).contains("\r\n\r\n"), 3000);
        QVERIFY2(received.startsWith("HTTP/1.1 200") || received.startsWith("HTTP/1.1 404"), received.constData());
        if (closes) {
            // HTTP/1.0 closes unless told otherwise; 1.1 says so.
            if (request.contains("HTTP/1.1"))
                QVERIFY(received.toLower().contains("connection: close"));
            QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 3000);
            // The server must also let go of its own side, or closed connections would still count
            // towards the cap.
            QTRY_COMPARE(m_server->connectionCount(), 0);
        } else {
            // Time for a wrong close to show itself. There is no event to wait for when nothing
            // should happen.
            QTest::qWait(300);
            QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
            QCOMPARE(m_server->connectionCount(), 1);
        }
    }

    // Frames from a client must be masked and small; a ping is answered. Each broken frame closes
    // the connection with the protocol's code.
    void theViewersFramesAreChecked_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // 0 means the connection must stay open, and the answer column then holds the expected
        // frame.
        QTest::addColumn<int>("closeCode");
        QTest::addColumn<QByteArray>("answer"); // the frame that must come back, when not closed
        const QByteArray mask("\x01\x02\x03\x04", 4);
        // Builds a client's frame: first byte, length with the mask bit 0x80, the mask, then the
        // payload XORed with it. masked(0x89, "hi") gives 89 82 01 02 03 04 69 6B. The payload may
        // have at most 125 bytes, as 126 and 127 in the length byte announce a longer length
        // field.
        const auto masked = [&mask](quint8 first, const QByteArray& payload) {
            QByteArray frame;
            frame.append(char(first));
            frame.append(char(0x80 | payload.size()));
            frame.append(mask);
            for (qsizetype i = 0; i < payload.size(); ++i)
                frame.append(char(payload[i] ^ mask[i % 4]));
            return frame;
        };
        // 0x81 is a final text frame, and the length byte 0x02 lacks the mask bit. The explicit
        // sizes keep zero bytes, as in the next row, from ending the array.
        QTest::newRow("an unmasked text") << QByteArray("\x81\x02hi", 4) << 1002 << QByteArray();
        QTest::newRow("an unmasked ping") << QByteArray("\x89\x00", 2) << 1002 << QByteArray();
        // 0xC1 is 0x81 with the reserved bit 0x40 set, which only a negotiated extension may use.
        QTest::newRow("reserved bits") << masked(0xC1, "hi") << 1002 << QByteArray();
        // Opcode 3 has no meaning in the protocol.
        QTest::newRow("an unknown opcode") << masked(0x83, "hi") << 1002 << QByteArray();
        // 0x09 is a ping without the final bit 0x80, and control frames must not be split.
        QTest::newRow("a fragmented ping") << masked(0x09, "hi") << 1002 << QByteArray();
        // 0xFE is the mask bit plus 126, so the length stands in the next two bytes: 0x0800, which
        // is 2048. The mask follows.
        QByteArray big("\x81\xFE\x08\x00\x01\x02\x03\x04", 8);
        // Left without the XOR, as the frame is refused for its size and its content does not
        // matter.
        big.append(QByteArray(2048, 'a'));
        QTest::newRow("a message too big") << big << 1009 << QByteArray();
        // 0x8A is a final pong. It carries the ping's payload back, and it is unmasked because
        // frames from a server must be.
        QTest::newRow("a masked ping is answered") << masked(0x89, "hi") << 0 << QByteArray("\x8A\x02hi", 4);
        // The ping after the text proves that the text was taken in without an answer and that the
        // connection still works.
        QTest::newRow("a masked text is ignored")
            << masked(0x81, "hello") + masked(0x89, "x") << 0 << QByteArray("\x8A\x01x", 3);
    }
    void theViewersFramesAreChecked()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, closeCode);
        QFETCH(QByteArray, answer);
        startServer();
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);
        client.write(get("/ws", "GET",
                         "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"));
        QByteArray received;
        // The handshake and the first state, a text frame.
        QTRY_VERIFY((received += client.readAll()).contains("\r\n\r\n\x81"));
        QCOMPARE(m_server->viewerCount(), 1);
        // From here on only frames are left in received, without the handshake's headers.
        received = received.mid(received.indexOf("\r\n\r\n") + 4);
        // Drops the first state: two bytes of frame header plus the payload length in the low
        // seven bits. A length byte of 0x31 would remove 51 bytes. This holds for states of up to
        // 125 bytes; a larger one has a longer header.
        received = received.mid(2 + (uchar(received[1]) & 0x7F));
        client.write(frame);
        if (closeCode == 0) {
            QTRY_VERIFY((received += client.readAll()).size() >= answer.size());
            // An exact comparison after waiting for at least that many bytes, so an extra frame in
            // the same read fails the test.
            QCOMPARE(received, answer);
            QCOMPARE(m_server->viewerCount(), 1);
            return;
        }
        // A Close frame with the code comes back; the viewer is gone.
        QTRY_VERIFY((received += client.readAll()).size() >= 4);
        // 0x88 is a final Close frame.
        QCOMPARE(uchar(received[0]), uchar(0x88));
        // The code follows the two header bytes, high byte first: 1002 arrives as 03 EA. That is
        // why at least 4 bytes were awaited.
        QCOMPARE(qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(received.constData()) + 2), quint16(closeCode));
        // The viewer stops counting before the client has answered the Close, so a client that
        // stays silent holds no viewer's place.
        QTRY_COMPARE(m_server->viewerCount(), 0);
        // Answering the Close ends the connection.
        client.write(QByteArray("\x88\x80\x00\x00\x00\x00", 6));
        // The client has not closed its socket, so the disconnect must come from the server.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 3000);
    }

    // Paused, nothing changes, but the state goes out again every heartbeat, saying how often.
    void theStateGoesOutAtLeastEveryHeartbeat()
    {
        LiveLimits limits;
        limits.heartbeatInterval = std::chrono::milliseconds(100);
        startServer(limits);
        auto viewer = openViewer();
        QSignalSpy messages(viewer.get(), &QWebSocket::textMessageReceived);
        // Nothing is published and the revision stays put, so beyond the state sent on joining
        // these messages can only be heartbeats. At 100 ms they fit well within the 2 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 4, 2000);
        for (const QList<QVariant>& message : messages) {
            const QJsonObject state = QJsonDocument::fromJson(message.at(0).toString().toUtf8()).object();
            QCOMPARE(state.value("revision").toInt(), 1);
            // The figure follows the limit in use, not the default of 2000.
            QCOMPARE(state.value("heartbeatMs").toInt(), 100);
        }
    }

    void anUpgradeElsewhereIsNotFound()
    {
        startServer();
        // A complete, valid handshake on a path that serves a page otherwise. It gets neither the
        // page nor a switch of protocol.
        const RawResponse response = rawExchange(
            m_server->port(), get("/", "GET",
                                  "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"));
        QCOMPARE(response.status, QByteArray("404 Not Found"));
        QVERIFY(!response.body.contains("101"));
    }

    void oversizedRequestsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("one long header") << get("/", "GET", "X-Long: " + QByteArray(20000, 'a') + "\r\n");
        QTest::newRow("a long path") << get("/" + QByteArray(12000, 'p'));
        // Small headers, 566 bytes together, so this row is refused for their number and not for
        // their size.
        QByteArray many;
        for (int i = 0; i < 64; ++i)
            many += "X-" + QByteArray::number(i) + ": 1\r\n";
        QTest::newRow("many headers") << get("/", "GET", many);
        // A POST would otherwise get 405. The size is judged first, so the answer is the same as
        // for the other rows.
        QTest::newRow("a big body") << get("/", "POST", "Content-Length: 100000\r\n") + QByteArray(100000, 'b');
    }
    void oversizedRequestsAreRefused()
    {
        QFETCH(QByteArray, request);
        startServer();
        const RawResponse response = rawExchange(m_server->port(), request);
        QCOMPARE(response.status, QByteArray("431 Request Header Fields Too Large"));
    }

    void aRequestThatNeverEndsIsCutOff()
    {
        LiveLimits limits;
        limits.requestTimeout = std::chrono::milliseconds(200);
        startServer(limits);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
        // The blank line is missing, so the server keeps waiting for more headers until the
        // timeout ends it.
        socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 3000);
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    void malformedRequestsAreCutOff()
    {
        LiveLimits limits;
        limits.requestTimeout = std::chrono::milliseconds(200);
        startServer(limits);
        const RawResponse response = rawExchange(m_server->port(), "\x01\x02 not http at all\r\n\r\n");
        // Either no answer at all or an error will do. What matters is that the bytes are not
        // served and the connection goes away.
        QVERIFY(response.status.isEmpty() || !response.status.startsWith("200"));
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    void connectionsBeyondTheCapAreRefused()
    {
        LiveLimits limits;
        limits.maxConnections = 3;
        startServer(limits);
        // These connect and send nothing: a connection takes up a place without any request.
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < 3; ++i) {
            held.push_back(std::make_unique<QTcpSocket>());
            held.back()->connectToHost(QHostAddress::LocalHost, m_server->port());
        }
        // The server must have accepted all three first, or the next request could still find a
        // free place.
        QTRY_COMPARE(m_server->connectionCount(), 3);
        const RawResponse refused = rawExchange(m_server->port(), get("/"));
        // The one too many still gets a readable HTTP answer instead of a bare disconnect.
        QCOMPARE(refused.status, QByteArray("503 Service Unavailable"));
        QVERIFY(refused.body.contains("Try again"));
        // Destroying the sockets disconnects them. The request after that shows that their places
        // can be used again.
        held.clear();
        QTRY_COMPARE(m_server->connectionCount(), 0);
        QCOMPARE(rawExchange(m_server->port(), get("/")).status, QByteArray("200 OK"));
    }

    void aViewerGetsTheStateAndEveryPush()
    {
        startServer();
        // Set up before the viewer joins, or the change to 1 would be missed.
        QSignalSpy viewers(m_server.get(), &LiveServer::viewerCountChanged);
        auto viewer = openViewer();
        QSignalSpy messages(viewer.get(), &QWebSocket::textMessageReceived);
        // The first state comes on joining, without a publish.
        QVERIFY(messages.wait(3000));
        QCOMPARE(QJsonDocument::fromJson(messages.at(0).at(0).toString().toUtf8()).object(), sentState(1));
        QCOMPARE(m_server->viewerCount(), 1);
        QCOMPARE(viewers.last().at(0).toInt(), 1);

        // Source and push are kept in step, so that a state drawn from the source would carry the
        // same revision.
        m_revision = 2;
        m_server->publish(sampleState(2));
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(messages.at(1).at(0).toString().toUtf8()).object(), sentState(2));

        viewer->close();
        QTRY_COMPARE(m_server->viewerCount(), 0);
        // The connection behind a viewer has a count of its own and must be released as well.
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    void theViewerOfTheOwnPageIsLetIn_data()
    {
        // "%1" stands for the server's port, which is known only after the start and filled in by
        // the test.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no origin (a tool)") << QString() << true;
        QTest::newRow("the page itself") << QStringLiteral("http://127.0.0.1:%1") << true;
        QTest::newRow("another site") << QStringLiteral("http://evil.example") << false;
        QTest::newRow("another host, the same port") << QStringLiteral("http://evil.example:%1") << false;
        // Scheme, host and port must all match; this row and its neighbours each change one or
        // more of them.
        QTest::newRow("the page over https") << QStringLiteral("https://127.0.0.1:%1") << false;
        QTest::newRow("another port") << QStringLiteral("http://127.0.0.1:1") << false;
        // A host that merely begins with the page's own is another site.
        QTest::newRow("a host beginning like the page's") << QStringLiteral("http://127.0.0.1.evil.example:%1") << false;
        // Browsers send the word null as the origin of a page opened from a file.
        QTest::newRow("a file") << QStringLiteral("null") << false;
    }
    void theViewerOfTheOwnPageIsLetIn()
    {
        QFETCH(QString, origin);
        QFETCH(bool, allowed);
        startServer();
        auto viewer =
            openViewer(LiveHub::Path, origin.contains(QLatin1String("%1")) ? origin.arg(m_server->port()) : origin);
        // Both spies are attached before the event loop turns, so neither an early state nor an
        // early close is missed.
        QSignalSpy messages(viewer.get(), &QWebSocket::textMessageReceived);
        QSignalSpy closed(viewer.get(), &QWebSocket::disconnected);
        if (allowed) {
            QVERIFY(messages.wait(3000));
            QCOMPARE(m_server->viewerCount(), 1);
        } else {
            QVERIFY(closed.wait(3000));
            // The refusal comes as a WebSocket close code, which the client can read, and no state
            // is sent before it.
            QCOMPARE(viewer->closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
            QCOMPARE(messages.size(), 0);
            QCOMPARE(m_server->viewerCount(), 0);
        }
    }

    void viewersBeyondTheCapAreToldWhy()
    {
        LiveLimits limits;
        limits.maxViewers = 2;
        startServer(limits);
        auto first = openViewer();
        auto second = openViewer();
        // Both must be seated before the third arrives, or it could take one of their places.
        QTRY_COMPARE(m_server->viewerCount(), 2);
        auto third = openViewer();
        QSignalSpy closed(third.get(), &QWebSocket::disconnected);
        QVERIFY(closed.wait(3000));
        // Compared as numbers, since CloseFull is the hub's own code and not one of Qt's named
        // ones.
        QCOMPARE(int(third->closeCode()), int(LiveHub::CloseFull));
        // The reason names the cap in force, here 2.
        QCOMPARE(third->closeReason(), QStringLiteral("The room view is full (2 viewers). Try again later."));
        QCOMPARE(m_server->viewerCount(), 2);
        first->close();
        QTRY_COMPARE(m_server->viewerCount(), 1);
        // A freed place goes to the next viewer; the cap applies to those present, not to all who
        // ever joined.
        auto fourth = openViewer();
        QTRY_COMPARE(m_server->viewerCount(), 2);
    }

    void theDefaultCapIsAThousandViewers()
    {
        QCOMPARE(LiveLimits{}.maxViewers, 1000);
        // Each viewer holds a connection, so room must remain for pages and state requests when
        // all the viewers' places are taken.
        QVERIFY(LiveLimits{}.maxConnections > LiveLimits{}.maxViewers);
    }

    // The caps leave the app its reserve of descriptors under any limit.
    void theCapsFitTheOpenFileLimit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("open");
        QTest::addColumn<int>("connections");
        QTest::addColumn<int>("viewers");
        // A limit of 0 means there is none, so the defaults stay as they are.
        QTest::newRow("no limit") << qint64(0) << qint64(40) << 1064 << 1000;
        QTest::newRow("a raised limit") << qint64(524288) << qint64(40) << 1064 << 1000;
        // 1024 - 40 open - 840 connections leaves 144 descriptors for the reserve and the
        // refusals. The row "just enough" is the same sum for the default cap: 1248 - 40 - 144 =
        // 1064.
        QTest::newRow("the usual 1024") << qint64(1024) << qint64(40) << 840 << 788;
        QTest::newRow("the usual 1024, nothing open") << qint64(1024) << qint64(0) << 880 << 825;
        QTest::newRow("just enough") << qint64(1248) << qint64(40) << 1064 << 1000;
        // Nothing is left to share out here, yet the caps do not fall to zero: one viewer and one
        // more connection remain possible.
        QTest::newRow("less than the reserve") << qint64(100) << qint64(40) << 2 << 1;
        // An unknown count, -1, is treated as 0 and gives the same caps as the row with nothing
        // open.
        QTest::newRow("open not known") << qint64(1024) << qint64(-1) << 880 << 825;
    }
    void theCapsFitTheOpenFileLimit()
    {
        QFETCH(qint64, limit);
        QFETCH(qint64, open);
        QFETCH(int, connections);
        QFETCH(int, viewers);
        const LiveLimits fitted = LiveLimits{}.fittedTo(limit, open);
        QCOMPARE(fitted.maxConnections, connections);
        QCOMPARE(fitted.maxViewers, viewers);
        // Skipped without a limit, as there is nothing to stay below. The floor of the reserve
        // plus 256 on the right is for tiny limits: with a limit of 100 the smallest caps and the
        // reserve cannot fit.
        if (limit > 0)
            QVERIFY(std::max<qint64>(open, 0) + fitted.maxConnections + fitted.refusalSlots + LiveLimits::ReservedFiles <=
                    std::max<qint64>(limit, LiveLimits::ReservedFiles + 256));
    }

    // With the process's limit lowered, a flood of idle connections from another process meets
    // the cap: the app can still open the files it saves to, and answers again once they go.
    void aFloodOfConnectionsLeavesRoomToSave()
    {
#if defined(__SANITIZE_ADDRESS__)
        // Seen under the sanitizer suite's load (one run in several): the flood's connections wait in the
        // kernel's queue and the server, in this process, accepts none of them for a minute. Not seen in
        // any other build; the plain and clang suites run this test.
        QSKIP("Not run under AddressSanitizer: the flooding process forked from this one is not reliable there.");
#endif
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
        // Counted before the limit is lowered, as the new limit is set relative to it. A count of
        // 0 or less would make that sum meaningless.
        const qint64 before = platform::openFileCount();
        QVERIFY(before > 0);
        rlimit lowered = saved;
        // Leaves exactly 400 descriptors to spare, however many the test process already holds.
        lowered.rlim_cur = rlim_t(before + 400);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        // Restores the limit on every way out, including a failed check that returns early.
        // Otherwise the later tests would run under the lowered one.
        const auto restore = qScopeGuard([&saved] { setrlimit(RLIMIT_NOFILE, &saved); });
        LiveLimits limits;
        // The idle connections must outlast the test, so the request timeout must not clear them
        // away.
        limits.requestTimeout = std::chrono::milliseconds(60000);
        // Started only after the limit is lowered, so that the caps are fitted to it.
        startServer(limits);
        const LiveLimits& active = m_server->activeLimits();
        QVERIFY2(active.maxConnections < 400 - LiveLimits::ReservedFiles, qPrintable(QString::number(active.maxConnections)));

        // More than the cap and its refusals, and more than the process may open.
        const int flood = 450;
        // The child writes to ready once its connections are made. The parent closes its end of
        // control to tell the child to leave.
        int ready[2];
        int control[2];
        QCOMPARE(pipe(ready), 0);
        QCOMPARE(pipe(control), 0);
        const quint16 port = m_server->port();
        const pid_t child = fork();
        if (child == 0) {
            // Another process, with a limit of its own: nothing of Qt here.
            ::close(ready[0]);
            ::close(control[1]);
            // The child inherits the lowered limit and could not open 450 sockets under it.
            setrlimit(RLIMIT_NOFILE, &saved);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // In batches the kernel's queue takes whole, so none waits out a retry of its handshake.
            // No allocation after the fork: another thread may have held the allocator's lock.
            for (int i = 0; i < flood; i += 25) {
                // On the stack because of the ban on allocating. 450 connections make 18 batches
                // of 25.
                pollfd batch[25];
                int count = 0;
                for (int j = i; j < std::min(flood, i + 25); ++j) {
                    // Non-blocking, so connect returns at once and poll reports when each socket
                    // is done.
                    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                    if (fd < 0)
                        continue;
                    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
                    batch[count++] = {fd, POLLOUT, 0};
                }
                // At most about 3 seconds a batch, so one that gets stuck cannot hold up the child
                // for good.
                for (int tries = 0; tries < 30; ++tries) {
                    if (::poll(batch, nfds_t(count), 100) == count)
                        break;
                }
            }
            char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            // Held until the test is done with them, or for a minute at most: a loaded machine (the
            // sanitizer suite runs beside the others) may take seconds to accept them all.
            pollfd wait{control[0], POLLIN, 0};
            ::poll(&wait, 1, 60000);
            // Leaves without running the exit handlers and destructors copied from the parent. The
            // kernel closes the child's sockets, which is how the flood ends.
            _exit(0);
        }
        QVERIFY(child > 0);
        ::close(ready[1]);
        ::close(control[0]);
        // Closing control comes before waitpid: it wakes the child, which could otherwise sleep
        // for up to a minute while the parent waits for it.
        const auto endChild = qScopeGuard([&] {
            if (control[1] >= 0)
                ::close(control[1]);
            ::close(ready[0]);
            int status = 0;
            ::waitpid(child, &status, 0);
        });
        // Looks without waiting. The server lives in this thread, so a blocking read here would
        // keep it from accepting the very connections the child waits for.
        const auto childReady = [&ready] {
            pollfd check{ready[0], POLLIN, 0};
            return ::poll(&check, 1, 0) == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(childReady(), 30000);
        // At least the cap, not exactly: connections about to be refused may be counted as well,
        // up to refusalSlots more.
        QTRY_VERIFY2_WITH_TIMEOUT(m_server->connectionCount() >= active.maxConnections,
                                  qPrintable(QString::number(m_server->connectionCount())), 30000);

        // Flooded: the process stays under its limit with the reserve free, and does not spin.
        rusage start{};
        getrusage(RUSAGE_SELF, &start);
        QTest::qWait(500);
        rusage end{};
        getrusage(RUSAGE_SELF, &end);
        // User and system time together, in milliseconds.
        const auto cpuMs = [](const rusage& usage) {
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
        };
        // Less than half of the 500 ms may be spent computing. A loop that kept trying to accept
        // without success would use nearly all of it.
        QVERIFY2(cpuMs(end) - cpuMs(start) < 250, qPrintable(QString::number(cpuMs(end) - cpuMs(start))));
        QVERIFY(m_server->connectionCount() <= active.maxConnections + active.refusalSlots);
        // Half of the reserve must be free at this moment, which leaves some slack for descriptors
        // opened since the caps were worked out.
        QVERIFY2(platform::openFileCount() + LiveLimits::ReservedFiles / 2 < qint64(lowered.rlim_cur),
                 qPrintable(QString::number(platform::openFileCount())));
        // What a save needs, and more: files opened and written while the flood holds.
        QTemporaryDir folder;
        // Kept in a list so that all 32 are open at once. Each QSaveFile holds its file open until
        // commit, so opening them one after another would prove much less.
        std::vector<std::unique_ptr<QSaveFile>> saves;
        for (int i = 0; i < 32; ++i) {
            saves.push_back(std::make_unique<QSaveFile>(folder.filePath(QStringLiteral("save%1.plist").arg(i))));
            QVERIFY2(saves.back()->open(QIODevice::WriteOnly), qPrintable(saves.back()->errorString()));
            saves.back()->write("saved");
        }
        for (auto& save : saves)
            QVERIFY(save->commit());

        // The flood goes: the server answers at once again.
        ::close(control[1]);
        // Tells the guard that this end is already closed, so that it does not close a number that
        // may have been given out again.
        control[1] = -1;
        QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 0, 10000);
        QCOMPARE(rawExchange(m_server->port(), get("/api/state")).status, QByteArray("200 OK"));
    }

    void aViewerThatStopsReadingIsDropped()
    {
        startServer();
        // A big state, so the stalled viewer's queue fills in few pushes.
        const QString padding(4000, QLatin1Char('x'));
        // Reads the current revision at each call but holds its own copy of the padding. It serves
        // both as the source and to build the pushes.
        const auto bigState = [this, padding] {
            QJsonObject state = sampleState(m_revision);
            state.insert(QStringLiteral("padding"), padding);
            return state;
        };
        // Replaced before anyone joins, so the first state is a big one too.
        m_server->setStateSource(bigState);
        auto reader = openViewer();
        QSignalSpy received(reader.get(), &QWebSocket::textMessageReceived);
        QVERIFY(received.wait(3000));

        // A raw client that completes the handshake and then never reads again.
        QTcpSocket stalled;
        // Qt takes at most one byte off the connection ahead of a read. The rest fills the
        // kernel's buffers and then backs up to the server, as with a client that hangs.
        stalled.setReadBufferSize(1);
        stalled.connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE(stalled.state(), QAbstractSocket::ConnectedState);
        stalled.write(get("/ws", "GET",
                          "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"));
        QTRY_COMPARE(m_server->viewerCount(), 2);

        int pushes = 0;
        // Ends at the first drop. The 2000 pushes are a bound, about 8 MB in all, so that a server
        // that drops nobody fails the test instead of looping on.
        while (m_server->hub().droppedCount() == 0 && pushes < 2000) {
            ++m_revision;
            m_server->publish(bigState());
            ++pushes;
            // Turns the event loop between pushes, so that the healthy reader can keep up and only
            // the stalled one falls behind.
            QTest::qWait(1);
        }
        QCOMPARE(m_server->hub().droppedCount(), 1);
        QCOMPARE(m_server->viewerCount(), 1);
        // The reader got every one of them.
        QTRY_COMPARE(received.size(), pushes + 1);
        QCOMPARE(QJsonDocument::fromJson(received.last().at(0).toString().toUtf8())
                     .object()
                     .value(QStringLiteral("revision"))
                     .toInt(),
                 m_revision);
    }

    void aViewerThatNeverAnswersPingsIsDropped()
    {
        LiveLimits limits;
        // Several pings fit into the 300 ms allowed for an answer, so the live viewer has time to
        // reply and the silent one is still dropped quickly.
        limits.pingInterval = std::chrono::milliseconds(50);
        limits.pongTimeout = std::chrono::milliseconds(300);
        startServer(limits);
        // QWebSocket answers pings by itself as long as the event loop turns. The raw socket below
        // does not.
        auto answering = openViewer();
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE(silent.state(), QAbstractSocket::ConnectedState);
        silent.write(get("/ws", "GET",
                         "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"));
        QTRY_COMPARE(m_server->viewerCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->hub().droppedCount(), 1, 3000);
        QCOMPARE(m_server->viewerCount(), 1);
        QTRY_COMPARE(silent.state(), QAbstractSocket::UnconnectedState);
        // Dropping the silent viewer must not touch the one that answers.
        QCOMPARE(answering->state(), QAbstractSocket::ConnectedState);
    }

    void aPortInUseIsSaidPlainly()
    {
        QTcpServer other;
        // Port 0 lets the system pick a free one, which this listener then holds.
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        // A server of its own, since startServer insists that the start succeeds.
        LiveServer server;
        const QString error = server.start(QHostAddress::LocalHost, other.serverPort()).english();
        QCOMPARE(error, QStringLiteral("port %1 is already in use by another program").arg(other.serverPort()));
        QVERIFY(!server.isServing());
        // After a failed start the port reads 0, not the number that was asked for.
        QCOMPARE(server.port(), quint16(0));
    }

    void stoppingClosesTheViewersAndThePort()
    {
        startServer();
        auto viewer = openViewer();
        QTRY_COMPARE(m_server->viewerCount(), 1);
        QSignalSpy closed(viewer.get(), &QWebSocket::disconnected);
        // Noted before the stop, because the server may no longer report it afterwards.
        const quint16 port = m_server->port();
        m_server->stop();
        QVERIFY(closed.wait(3000));
        QCOMPARE(viewer->closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
        QCOMPARE(m_server->viewerCount(), 0);
        QTcpSocket probe;
        // Attached before connecting, as a refusal on loopback can come very quickly.
        QSignalSpy failed(&probe, &QAbstractSocket::errorOccurred);
        probe.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(failed.wait(3000));
        // Refused, not timed out: nothing listens on the port any more.
        QCOMPARE(probe.error(), QAbstractSocket::ConnectionRefusedError);
    }
};

// Needs no display, as the tests use only the core event loop. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestLiveServer)
#include "tst_LiveServer.moc"

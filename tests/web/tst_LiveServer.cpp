#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>

#include "LiveHub.h"
#include "LiveServer.h"
#include "Network.h"

namespace {
struct RawResponse {
    QByteArray status; // "200 OK"
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool closed = false;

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
    const auto complete = [&] {
        received += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState)
            return true;
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        qsizetype length = 0;
        for (const QByteArray& line : received.left(end).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        return received.size() >= end + 4 + length;
    };
    RawResponse response;
    (void)QTest::qWaitFor(complete, timeoutMs);
    received += socket.readAll();
    response.closed = socket.state() != QAbstractSocket::ConnectedState;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return response;
    const QList<QByteArray> lines = received.left(end).split('\n');
    response.status = lines.value(0).trimmed().mid(9);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            response.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    response.body = received.mid(end + 4);
    return response;
}

QByteArray get(const QByteArray& path, const QByteArray& method = "GET", const QByteArray& extra = {})
{
    return method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

QJsonObject sampleState(int revision)
{
    return QJsonObject{{QStringLiteral("revision"), revision}, {QStringLiteral("phase"), QStringLiteral("level")}};
}
} // namespace

// The room view's server on a free loopback port: what it serves, what it refuses, and its viewers.
class TestLiveServer final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LiveServer> m_server;
    int m_revision = 1;

    void startServer(const LiveLimits& limits = {})
    {
        m_server = std::make_unique<LiveServer>(limits);
        m_server->setStateSource([this] { return sampleState(m_revision); });
        QCOMPARE(m_server->start(platform::roomListenAddress(), platform::roomListenPort(8765)), QString());
        QVERIFY(m_server->port() != 0);
        QVERIFY(m_server->port() != 8765);
    }

    std::unique_ptr<QWebSocket> openViewer(const QString& path = LiveHub::Path, const QString& origin = {})
    {
        auto socket = std::make_unique<QWebSocket>(origin);
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_server->port()).arg(path)));
        return socket;
    }

private slots:
    void initTestCase() { platform::NetworkScript::enable(); }
    void cleanupTestCase() { platform::NetworkScript::disable(); }
    void init() { m_revision = 1; }
    void cleanup() { m_server.reset(); }

    void servesTheAllowedFiles_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("page") << QByteArray("/") << QByteArray("text/html; charset=utf-8")
                              << QByteArray("<script src=\"/live.js\"");
        QTest::newRow("page with a query")
            << QByteArray("/?tv=1") << QByteArray("text/html; charset=utf-8") << QByteArray("id=\"time\"");
        QTest::newRow("style") << QByteArray("/live.css") << QByteArray("text/css; charset=utf-8")
                               << QByteArray(".time");
        QTest::newRow("script") << QByteArray("/live.js") << QByteArray("text/javascript; charset=utf-8")
                                << QByteArray("new WebSocket");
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
        QVERIFY(!page.contains("http://") && !page.contains("https://") && !page.contains("//cdn"));
        // The policy forbids inline code and styles, so the page must carry none.
        QVERIFY(!page.contains("<script>") && !page.contains("style=") && !page.contains("<style"));
    }

    void stateAsJson()
    {
        startServer();
        m_revision = 41;
        const RawResponse response = rawExchange(m_server->port(), get("/api/state"));
        QCOMPARE(response.status, QByteArray("200 OK"));
        QCOMPARE(response.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(response.header("Cache-Control"), QByteArray("no-store"));
        QCOMPARE(response.header("Access-Control-Allow-Origin"), QByteArray("*"));
        QCOMPARE(QJsonDocument::fromJson(response.body).object(), sampleState(41));
    }

    void unknownPathsAreNotFound_data()
    {
        QTest::addColumn<QByteArray>("path");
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
        QVERIFY(!response.body.contains("<html"));
    }

    void onlyGetIsAllowed_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("POST page") << get("/", "POST", "Content-Length: 3\r\n") + "a=1";
        QTest::newRow("PUT state") << get("/api/state", "PUT", "Content-Length: 2\r\n") + "{}";
        QTest::newRow("DELETE script") << get("/live.js", "DELETE");
        QTest::newRow("POST live") << get("/ws", "POST", "Content-Length: 0\r\n");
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

    void theLivePathWantsAWebSocket()
    {
        startServer();
        QCOMPARE(rawExchange(m_server->port(), get("/ws")).status, QByteArray("426 Upgrade Required"));
    }

    void anUpgradeElsewhereIsNotFound()
    {
        startServer();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("WebSocket received but")));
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
        QByteArray many;
        for (int i = 0; i < 64; ++i)
            many += "X-" + QByteArray::number(i) + ": 1\r\n";
        QTest::newRow("many headers") << get("/", "GET", many);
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
        QVERIFY(response.status.isEmpty() || !response.status.startsWith("200"));
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    void connectionsBeyondTheCapAreRefused()
    {
        LiveLimits limits;
        limits.maxConnections = 3;
        startServer(limits);
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < 3; ++i) {
            held.push_back(std::make_unique<QTcpSocket>());
            held.back()->connectToHost(QHostAddress::LocalHost, m_server->port());
        }
        QTRY_COMPARE(m_server->connectionCount(), 3);
        const RawResponse refused = rawExchange(m_server->port(), get("/"));
        QCOMPARE(refused.status, QByteArray("503 Service Unavailable"));
        QVERIFY(refused.body.contains("Try again"));
        held.clear();
        QTRY_COMPARE(m_server->connectionCount(), 0);
        QCOMPARE(rawExchange(m_server->port(), get("/")).status, QByteArray("200 OK"));
    }

    void aViewerGetsTheStateAndEveryPush()
    {
        startServer();
        QSignalSpy viewers(m_server.get(), &LiveServer::viewerCountChanged);
        auto viewer = openViewer();
        QSignalSpy messages(viewer.get(), &QWebSocket::textMessageReceived);
        QVERIFY(messages.wait(3000));
        QCOMPARE(QJsonDocument::fromJson(messages.at(0).at(0).toString().toUtf8()).object(), sampleState(1));
        QCOMPARE(m_server->viewerCount(), 1);
        QCOMPARE(viewers.last().at(0).toInt(), 1);

        m_revision = 2;
        m_server->publish(sampleState(2));
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(messages.at(1).at(0).toString().toUtf8()).object(), sampleState(2));

        viewer->close();
        QTRY_COMPARE(m_server->viewerCount(), 0);
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    void theViewerOfTheOwnPageIsLetIn_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no origin (a tool)") << QString() << true;
        QTest::newRow("the page itself") << QStringLiteral("http://127.0.0.1:%1") << true;
        QTest::newRow("another site") << QStringLiteral("http://evil.example") << false;
        QTest::newRow("another port") << QStringLiteral("http://127.0.0.1:1") << false;
        // Another site that happens to serve on the same port is no more the page than any other.
        QTest::newRow("another host, the same port") << QStringLiteral("http://evil.example:%1") << false;
        QTest::newRow("a file") << QStringLiteral("null") << false;
    }
    void theViewerOfTheOwnPageIsLetIn()
    {
        QFETCH(QString, origin);
        QFETCH(bool, allowed);
        startServer();
        auto viewer =
            openViewer(LiveHub::Path, origin.contains(QLatin1String("%1")) ? origin.arg(m_server->port()) : origin);
        QSignalSpy messages(viewer.get(), &QWebSocket::textMessageReceived);
        QSignalSpy closed(viewer.get(), &QWebSocket::disconnected);
        if (allowed) {
            QVERIFY(messages.wait(3000));
            QCOMPARE(m_server->viewerCount(), 1);
        } else {
            QVERIFY(closed.wait(3000));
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
        QTRY_COMPARE(m_server->viewerCount(), 2);
        auto third = openViewer();
        QSignalSpy closed(third.get(), &QWebSocket::disconnected);
        QVERIFY(closed.wait(3000));
        QCOMPARE(int(third->closeCode()), int(LiveHub::CloseFull));
        QCOMPARE(third->closeReason(), QStringLiteral("The room view is full (2 viewers). Try again later."));
        QCOMPARE(m_server->viewerCount(), 2);
        first->close();
        QTRY_COMPARE(m_server->viewerCount(), 1);
        auto fourth = openViewer();
        QTRY_COMPARE(m_server->viewerCount(), 2);
    }

    void theDefaultCapIsAThousandViewers()
    {
        QCOMPARE(LiveLimits{}.maxViewers, 1000);
        QVERIFY(LiveLimits{}.maxConnections > LiveLimits{}.maxViewers);
    }

    void aViewerThatStopsReadingIsDropped()
    {
        startServer();
        // A big state, so the stalled viewer's queue fills in few pushes.
        const QString padding(4000, QLatin1Char('x'));
        const auto bigState = [this, padding] {
            QJsonObject state = sampleState(m_revision);
            state.insert(QStringLiteral("padding"), padding);
            return state;
        };
        m_server->setStateSource(bigState);
        auto reader = openViewer();
        QSignalSpy received(reader.get(), &QWebSocket::textMessageReceived);
        QVERIFY(received.wait(3000));

        // A raw client that completes the handshake and then never reads again.
        QTcpSocket stalled;
        stalled.setReadBufferSize(1);
        stalled.connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE(stalled.state(), QAbstractSocket::ConnectedState);
        stalled.write(get("/ws", "GET",
                          "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"));
        QTRY_COMPARE(m_server->viewerCount(), 2);

        int pushes = 0;
        while (m_server->hub().droppedCount() == 0 && pushes < 2000) {
            ++m_revision;
            m_server->publish(bigState());
            ++pushes;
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
        limits.pingInterval = std::chrono::milliseconds(50);
        limits.pongTimeout = std::chrono::milliseconds(300);
        startServer(limits);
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
        QCOMPARE(answering->state(), QAbstractSocket::ConnectedState);
    }

    void aPortInUseIsSaidPlainly()
    {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        LiveServer server;
        const QString error = server.start(QHostAddress::LocalHost, other.serverPort());
        QCOMPARE(error, QStringLiteral("port %1 is already in use by another program").arg(other.serverPort()));
        QVERIFY(!server.isServing());
        QCOMPARE(server.port(), quint16(0));
    }

    void stoppingClosesTheViewersAndThePort()
    {
        startServer();
        auto viewer = openViewer();
        QTRY_COMPARE(m_server->viewerCount(), 1);
        QSignalSpy closed(viewer.get(), &QWebSocket::disconnected);
        const quint16 port = m_server->port();
        m_server->stop();
        QVERIFY(closed.wait(3000));
        QCOMPARE(viewer->closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
        QCOMPARE(m_server->viewerCount(), 0);
        QTcpSocket probe;
        QSignalSpy failed(&probe, &QAbstractSocket::errorOccurred);
        probe.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(failed.wait(3000));
        QCOMPARE(probe.error(), QAbstractSocket::ConnectionRefusedError);
    }
};

QTEST_GUILESS_MAIN(TestLiveServer)
#include "tst_LiveServer.moc"

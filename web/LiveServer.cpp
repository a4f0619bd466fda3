/*
 * Runs the web side of the room view: fixed files, the state and the page texts over plain GET
 * requests, and live connections over WebSocket. start() opens the listening socket, registers the
 * routes and connects the upgrade signal; stop() undoes this and is also the first step of every
 * start(). Plain requests go through serve(), which picks the answer by path, and leave through
 * send(), which adds the common headers. Upgraded sockets bypass both and go to a hub. The state
 * comes from the function given to setStateSource(), asked anew for each request, new viewer and
 * heartbeat, while publish() takes a state from its caller.
 */
#include "LiveServer.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrlQuery>

#include <algorithm>

#include "HttpHead.h"
#include "LimitedTcpServer.h"
#include "LiveHub.h"
#include "PageTexts.h"
#include "RemoteHub.h"
#include "OpenFiles.h"

namespace {
const QString StatePath = QStringLiteral("/api/state");
// The page's own words, in the languages its browser asks for.
const QString TextsPath = QStringLiteral("/texts.json");

// A resource that cannot be opened gives an empty body; its path is still registered and answered.
QByteArray resource(const QString& name)
{
    QFile file(QStringLiteral(":/web/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QHttpServerResponse textResponse(const QByteArray& text, QHttpServerResponder::StatusCode status)
{
    return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), text, status);
}
} // namespace

LiveServer::LiveServer(const LiveLimits& limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits)
    , m_hub(new LiveHub(limits, this))
{
    connect(m_hub, &LiveHub::viewerCountChanged, this, &LiveServer::viewerCountChanged);
    // Paused or not begun, nothing changes for minutes: the state goes out again anyway, so that a
    // page hearing nothing knows the link is gone.
    connect(&m_heartbeat, &QTimer::timeout, this, [this] {
        // Skips a tick when something went out recently. With a 2000 ms interval, a state
        // published 900 ms before the tick makes it skip, one published 1100 ms before does not.
        if (m_hub->viewerCount() > 0 && m_sincePublished.hasExpired(m_limits.heartbeatInterval.count() / 2))
            publish(m_source ? m_source() : QJsonObject());
    });
    // Read into memory once, here. addRoutes() registers each key and serve() looks paths up in
    // the same table, so a new file needs only an entry here.
    m_files.insert(QStringLiteral("/"), {"text/html; charset=utf-8", resource(QStringLiteral("index.html"))});
    m_files.insert(QStringLiteral("/live.css"), {"text/css; charset=utf-8", resource(QStringLiteral("live.css"))});
    m_files.insert(QStringLiteral("/texts.js"), {"text/javascript; charset=utf-8", resource(QStringLiteral("texts.js"))});
    m_files.insert(QStringLiteral("/live.js"), {"text/javascript; charset=utf-8", resource(QStringLiteral("live.js"))});
    m_files.insert(QStringLiteral("/seat"), {"text/html; charset=utf-8", resource(QStringLiteral("seat.html"))});
    m_files.insert(QStringLiteral("/seat.js"), {"text/javascript; charset=utf-8", resource(QStringLiteral("seat.js"))});
    m_files.insert(QStringLiteral("/remote"), {"text/html; charset=utf-8", resource(QStringLiteral("remote.html"))});
    m_files.insert(QStringLiteral("/remote.js"), {"text/javascript; charset=utf-8", resource(QStringLiteral("remote.js"))});
    m_files.insert(QStringLiteral("/remote.css"), {"text/css; charset=utf-8", resource(QStringLiteral("remote.css"))});
    m_files.insert(QStringLiteral("/favicon.svg"), {"image/svg+xml", resource(QStringLiteral("favicon.svg"))});
}

LiveServer::~LiveServer()
{
    // Done here, while m_hub still exists: as a child it is deleted only later, by the QObject
    // destructor.
    stop();
}

platform::Reason LiveServer::start(const QHostAddress& address, quint16 port)
{
    // Stops the old server even if the new one then fails to open, so after a failure nothing is
    // listening.
    stop();
    // However many connections strangers open, the app keeps the descriptors it needs to save.
    m_active = m_limits.fittedTo(platform::openFileLimit(), platform::openFileCount());
    m_hub->setLimits(m_active);
    // Held locally until listening succeeds. The listening socket is its child, so each early
    // return below destroys both and m_http stays empty.
    auto http = std::make_unique<QHttpServer>();
    auto* tcp = new LimitedTcpServer(m_active, http.get());
    if (!tcp->listen(address, port)) {
        const QAbstractSocket::SocketError error = tcp->serverError();
        if (error == QAbstractSocket::AddressInUseError)
            return platform::because("LiveServer", "port %1 is already in use by another program")
                .with({QString::number(port)});
        if (error == QAbstractSocket::SocketAccessError)
            return platform::because("LiveServer",
                                     "this account may not use port %1 (ports below 1024 need administrator rights)")
                .with({QString::number(port)});
        return platform::because("LiveServer", "port %1 could not be opened: %2")
            .with({QString::number(port), tcp->errorString()});
    }
    m_http = std::move(http);
    m_tcp = tcp;
    // Asked from the socket rather than copied from `port`, because with port 0 the system picks a
    // free one.
    m_port = tcp->serverPort();
    addRoutes();
    m_http->bind(tcp);
    connect(tcp, &LimitedTcpServer::upgradeRequested, this,
            [this](QTcpSocket* socket, const HttpHead& head) {
                // Without a remote hub, its path falls through to the viewers' hub like any other
                // path; that hub hands its own Path to the handshake along with the head.
                if (m_remote && head.path == RemoteHub::Path.toLatin1())
                    m_remote->addRemote(socket, head);
                else
                    m_hub->addViewer(socket, head, stateMessage());
            });
    m_heartbeat.start(m_limits.heartbeatInterval);
    // The heartbeat measures from this timer, so it needs a start before anything has been
    // published.
    m_sincePublished.start();
    // An empty reason means the server is listening.
    return {};
}

void LiveServer::setLimits(const LiveLimits& limits)
{
    m_limits = limits;
    // The hub uses the new limits at once. The listening socket works on its own copy and the
    // heartbeat timer on its set interval, so those two change at the next start().
    m_hub->setLimits(limits);
}

void LiveServer::stop()
{
    m_heartbeat.stop();
    // Closed explicitly, because an upgraded socket no longer has the listening socket as its
    // parent and would outlive the reset below.
    m_hub->closeAll();
    if (m_remote)
        m_remote->closeAll(QStringLiteral("The room view was turned off."));
    // m_http owns the listening socket, so the pointer is cleared before its target is destroyed;
    // connectionCount() then answers 0.
    m_tcp = nullptr;
    m_http.reset();
    m_port = 0;
}

void LiveServer::setStateSource(std::function<QJsonObject()> source)
{
    m_source = std::move(source);
}

void LiveServer::publish(const QJsonObject& state)
{
    // Nothing is lost by skipping: a viewer who joins later is sent the current state by
    // addViewer(). It also saves building JSON for nobody.
    if (m_hub->viewerCount() == 0)
        return;
    // Any publish counts, not just the heartbeat's own, which is how regular updates hold the
    // extra ones back.
    m_sincePublished.restart();
    m_hub->broadcast(message(state));
}

// Takes the state by value, so the added key does not reach the caller's object.
QByteArray LiveServer::message(QJsonObject state) const
{
    // The page reckons the link lost when it hears nothing for a few of these.
    state.insert(QStringLiteral("heartbeatMs"), double(m_limits.heartbeatInterval.count()));
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

int LiveServer::viewerCount() const
{
    return m_hub->viewerCount();
}

int LiveServer::connectionCount() const
{
    return m_tcp ? m_tcp->connectionCount() : 0;
}

QByteArray LiveServer::stateMessage() const
{
    // Without a source the message is still valid JSON, holding just heartbeatMs.
    return message(m_source ? m_source() : QJsonObject());
}

void LiveServer::addRoutes()
{
    // One handler for all the routes; serve() tells them apart by path. It captures `this`, which
    // is fine as the routes go with m_http in stop().
    const auto handler = [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        serve(request, std::move(responder));
    };
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        m_http->route(it.key(), handler);
    m_http->route(StatePath, handler);
    m_http->route(TextsPath, handler);
    // Registered for plain requests to the live paths, which serve() answers with an explanation.
    m_http->route(LiveHub::Path, handler);
    m_http->route(RemoteHub::Path, handler);
    m_http->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        send(std::move(responder), textResponse("Not found.\n", QHttpServerResponder::StatusCode::NotFound),
             request);
    });
}

bool LiveServer::acceptable(const QHttpServerRequest& request, QHttpServerResponder& responder) const
{
    // Everything but GET is refused, HEAD included. The responder is moved from only in this
    // branch, so after false the caller must not use it again.
    if (request.method() != QHttpServerRequest::Method::Get) {
        QHttpServerResponse response = textResponse("This server only shows the clock: GET is the only method.\n",
                                                    QHttpServerResponder::StatusCode::MethodNotAllowed);
        response.setHeader(QByteArrayLiteral("Allow"), QByteArrayLiteral("GET"));
        send(std::move(responder), std::move(response), request);
        return false;
    }
    return true;
}

void LiveServer::serve(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    const QString path = request.url().path();
    // The routes' patterns are regular expressions; only the exact names are served.
    const auto file = m_files.constFind(path);
    // The remote path is routed in any case, but counts as known only while m_remote is set;
    // otherwise it gets the 404 below.
    const bool livePath = path == LiveHub::Path || (m_remote && path == RemoteHub::Path);
    if (file == m_files.cend() && path != StatePath && path != TextsPath && !livePath) {
        send(std::move(responder), textResponse("Not found.\n", QHttpServerResponder::StatusCode::NotFound),
             request);
        return;
    }
    // Comes after the path check: a POST to an unknown path gets 404, a POST to "/" gets 405.
    if (!acceptable(request, responder))
        return;
    if (livePath) {
        // An upgrade never gets here: the listening socket hands those to the viewers' hub.
        QHttpServerResponse response = textResponse("This address is for the page's live connection.\n",
                                                    QHttpServerResponder::StatusCode::UpgradeRequired);
        response.setHeader(QByteArrayLiteral("Upgrade"), QByteArrayLiteral("websocket"));
        send(std::move(responder), std::move(response), request);
        return;
    }
    if (path == StatePath) {
        QHttpServerResponse response(QByteArrayLiteral("application/json"), stateMessage());
        // Other tools (a stream overlay) may read it from their own pages: it is what the room sees.
        response.setHeader(QByteArrayLiteral("Access-Control-Allow-Origin"), QByteArrayLiteral("*"));
        send(std::move(responder), std::move(response), request);
        return;
    }
    if (path == TextsPath) {
        // The page names its browser's languages; a client that does not says them in Accept-Language.
        const QString asked = QUrlQuery(request.url()).queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded);
        const QString header = QString::fromLatin1(request.value(QByteArrayLiteral("accept-language")));
        // A `lang` in the query wins outright: with "?lang=de" the header is not looked at, and an
        // empty or absent one falls back to it.
        const QString code = pagetexts::languageFor(pagetexts::languagesOf(asked.isEmpty() ? header : asked));
        send(std::move(responder),
             QHttpServerResponse(QByteArrayLiteral("application/json"),
                                 QJsonDocument(pagetexts::json(code)).toJson(QJsonDocument::Compact)),
             request);
        return;
    }
    // `file` is a real entry here: the paths let through without one have all returned above.
    send(std::move(responder), QHttpServerResponse(file->type, file->body), request);
}

void LiveServer::send(QHttpServerResponder&& responder, QHttpServerResponse&& response,
                      const QHttpServerRequest& request) const
{
    // The listening socket closes the connection once this is written.
    const QList<QByteArray> options = request.value(QByteArrayLiteral("connection")).split(',');
    // Compared item by item, trimmed and in any case, so "keep-alive, Close" counts as closing.
    const bool closing = std::any_of(options.begin(), options.end(), [](const QByteArray& option) {
        return option.trimmed().compare(QByteArrayLiteral("close"), Qt::CaseInsensitive) == 0;
    });
    if (closing)
        response.setHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
    // Set here because the handlers' answers, errors too, all leave through this method. The
    // policy lets the page load scripts, styles and images from this server alone, so inline
    // scripts and styles do not run.
    static const QList<std::pair<QByteArray, QByteArray>> headers = {
        {"Content-Security-Policy", "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
                                    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
        {"Cache-Control", "no-store"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Frame-Options", "DENY"},
    };
    for (const auto& [name, value] : headers)
        response.setHeader(name, value);
    response.write(std::move(responder));
}

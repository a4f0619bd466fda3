#include "LiveServer.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QHttpServerRouterRule>
#include <QJsonDocument>
#include <QWebSocket>

#include "LimitedTcpServer.h"
#include "LiveHub.h"

namespace {
const QString StatePath = QStringLiteral("/api/state");

bool isWebSocketUpgrade(const QHttpServerRequest& request)
{
    return request.value(QByteArrayLiteral("upgrade")).compare(QByteArrayLiteral("websocket"), Qt::CaseInsensitive) ==
           0;
}

// Qt's server answers a route before it hands an upgrade to its WebSocket server, so an upgrade
// may only match the one route that writes nothing for it.
class LiveRule final : public QHttpServerRouterRule {
public:
    using QHttpServerRouterRule::QHttpServerRouterRule;

protected:
    bool matches(const QHttpServerRequest& request, QRegularExpressionMatch* match) const override
    {
        if (isWebSocketUpgrade(request) && request.url().path() != LiveHub::Path)
            return false;
        return QHttpServerRouterRule::matches(request, match);
    }
};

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
    m_files.insert(QStringLiteral("/"), {"text/html; charset=utf-8", resource(QStringLiteral("index.html"))});
    m_files.insert(QStringLiteral("/live.css"), {"text/css; charset=utf-8", resource(QStringLiteral("live.css"))});
    m_files.insert(QStringLiteral("/live.js"), {"text/javascript; charset=utf-8", resource(QStringLiteral("live.js"))});
    m_files.insert(QStringLiteral("/seat"), {"text/html; charset=utf-8", resource(QStringLiteral("seat.html"))});
    m_files.insert(QStringLiteral("/seat.js"), {"text/javascript; charset=utf-8", resource(QStringLiteral("seat.js"))});
    m_files.insert(QStringLiteral("/favicon.svg"), {"image/svg+xml", resource(QStringLiteral("favicon.svg"))});
}

LiveServer::~LiveServer()
{
    stop();
}

QString LiveServer::start(const QHostAddress& address, quint16 port)
{
    stop();
    auto http = std::make_unique<QHttpServer>();
    auto* tcp = new LimitedTcpServer(m_limits, http.get());
    if (!tcp->listen(address, port)) {
        const QAbstractSocket::SocketError error = tcp->serverError();
        if (error == QAbstractSocket::AddressInUseError)
            return QStringLiteral("port %1 is already in use by another program").arg(port);
        if (error == QAbstractSocket::SocketAccessError)
            return QStringLiteral("this account may not use port %1 (ports below 1024 need administrator rights)")
                .arg(port);
        return QStringLiteral("port %1 could not be opened: %2").arg(QString::number(port), tcp->errorString());
    }
    m_http = std::move(http);
    m_tcp = tcp;
    m_port = tcp->serverPort();
    addRoutes();
    m_http->bind(tcp);
    connect(m_http.get(), &QHttpServer::newWebSocketConnection, this, &LiveServer::takeWebSockets);
    return {};
}

void LiveServer::stop()
{
    m_hub->closeAll();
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
    if (m_hub->viewerCount() > 0)
        m_hub->broadcast(QJsonDocument(state).toJson(QJsonDocument::Compact));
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
    return QJsonDocument(m_source ? m_source() : QJsonObject()).toJson(QJsonDocument::Compact);
}

void LiveServer::addRoutes()
{
    const auto handler = [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        serve(request, std::move(responder));
    };
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        m_http->route<LiveRule>(it.key(), handler);
    m_http->route<LiveRule>(StatePath, handler);
    m_http->route<LiveRule>(LiveHub::Path, handler);
    m_http->setMissingHandler([this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        send(std::move(responder), textResponse("Not found.\n", QHttpServerResponder::StatusCode::NotFound));
    });
}

bool LiveServer::acceptable(const QHttpServerRequest& request, QHttpServerResponder& responder) const
{
    if (request.method() != QHttpServerRequest::Method::Get) {
        QHttpServerResponse response = textResponse("This server only shows the clock: GET is the only method.\n",
                                                    QHttpServerResponder::StatusCode::MethodNotAllowed);
        response.setHeader(QByteArrayLiteral("Allow"), QByteArrayLiteral("GET"));
        send(std::move(responder), std::move(response));
        return false;
    }
    return true;
}

void LiveServer::serve(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    const QString path = request.url().path();
    // The routes' patterns are regular expressions; only the exact names are served.
    const auto file = m_files.constFind(path);
    if (file == m_files.cend() && path != StatePath && path != LiveHub::Path) {
        send(std::move(responder), textResponse("Not found.\n", QHttpServerResponder::StatusCode::NotFound));
        return;
    }
    if (!acceptable(request, responder))
        return;
    if (path == LiveHub::Path) {
        // The WebSocket server answers an upgrade itself.
        if (!isWebSocketUpgrade(request))
            send(std::move(responder), textResponse("This address is for the page's live connection.\n",
                                                    QHttpServerResponder::StatusCode::UpgradeRequired));
        return;
    }
    if (path == StatePath) {
        QHttpServerResponse response(QByteArrayLiteral("application/json"), stateMessage());
        // Other tools (a stream overlay) may read it from their own pages: it is what the room sees.
        response.setHeader(QByteArrayLiteral("Access-Control-Allow-Origin"), QByteArrayLiteral("*"));
        send(std::move(responder), std::move(response));
        return;
    }
    send(std::move(responder), QHttpServerResponse(file->type, file->body));
}

void LiveServer::send(QHttpServerResponder&& responder, QHttpServerResponse&& response) const
{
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

void LiveServer::takeWebSockets()
{
    while (m_http && m_http->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http->nextPendingWebSocketConnection();
        if (m_tcp)
            m_tcp->markUpgraded(socket->peerAddress(), socket->peerPort());
        m_hub->addViewer(std::move(socket), stateMessage());
    }
}

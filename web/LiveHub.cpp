#include "LiveHub.h"

#include <QLocale>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>

const QString LiveHub::Path = QStringLiteral("/ws");

namespace {
// A browser always names the page that opens the connection; only our own page may. Programs
// that send no Origin at all (a stream overlay, a script) are let in: they see what the room sees.
bool originAllowed(const QWebSocket& socket)
{
    const QString origin = socket.origin();
    if (origin.isEmpty())
        return true;
    const QUrl from(origin);
    const QUrl to = socket.requestUrl();
    const int defaultPort = from.scheme() == QLatin1String("https") ? 443 : 80;
    return from.scheme() == QLatin1String("http") && from.host().compare(to.host(), Qt::CaseInsensitive) == 0 &&
           from.port(defaultPort) == to.port(80);
}
} // namespace

LiveHub::LiveHub(const LiveLimits& limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits)
{
    m_pingTimer.setInterval(m_limits.pingInterval);
    connect(&m_pingTimer, &QTimer::timeout, this, &LiveHub::pingAll);
}

LiveHub::~LiveHub()
{
    closeAll();
}

void LiveHub::addViewer(std::unique_ptr<QWebSocket> owned, const QByteArray& currentMessage)
{
    QWebSocket* socket = owned.release();
    socket->setParent(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->setMaxAllowedIncomingFrameSize(quint64(m_limits.maxIncomingMessageBytes));
    socket->setMaxAllowedIncomingMessageSize(quint64(m_limits.maxIncomingMessageBytes));

    if (socket->requestUrl().path() != Path) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("No live view at this address."));
        return;
    }
    if (!originAllowed(*socket)) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      QStringLiteral("Only the room view's own page may connect."));
        return;
    }
    if (viewerCount() >= m_limits.maxViewers) {
        socket->close(QWebSocketProtocol::CloseCode(CloseFull),
                      QStringLiteral("The room view is full (%1 viewers). Try again later.")
                          .arg(QLocale(QLocale::English).toString(m_limits.maxViewers)));
        return;
    }

    Viewer viewer{socket, {}};
    viewer.lastPong.start();
    // The page only listens; anything it says is ignored.
    connect(socket, &QWebSocket::pong, this, [this, socket] {
        for (Viewer& v : m_viewers)
            if (v.socket == socket)
                v.lastPong.restart();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { remove(socket); });
    m_viewers.append(viewer);
    if (!m_pingTimer.isActive())
        m_pingTimer.start();
    socket->sendTextMessage(QString::fromUtf8(currentMessage));
    emit viewerCountChanged(viewerCount());
}

void LiveHub::broadcast(const QByteArray& message)
{
    const QString text = QString::fromUtf8(message);
    // Copied: dropping a viewer changes the list.
    const QList<Viewer> viewers = m_viewers;
    for (const Viewer& viewer : viewers) {
        if (viewer.socket->bytesToWrite() > m_limits.maxQueuedBytes)
            drop(viewer.socket);
        else
            viewer.socket->sendTextMessage(text);
    }
}

void LiveHub::drop(QWebSocket* socket)
{
    ++m_dropped;
    remove(socket);
    // Closing politely would queue behind what it never read.
    socket->abort();
    socket->deleteLater();
}

void LiveHub::remove(QWebSocket* socket)
{
    const auto it =
        std::find_if(m_viewers.begin(), m_viewers.end(), [socket](const Viewer& v) { return v.socket == socket; });
    if (it == m_viewers.end())
        return;
    m_viewers.erase(it);
    if (m_viewers.isEmpty())
        m_pingTimer.stop();
    emit viewerCountChanged(viewerCount());
}

void LiveHub::pingAll()
{
    const QList<Viewer> viewers = m_viewers;
    for (const Viewer& viewer : viewers) {
        if (viewer.lastPong.hasExpired(m_limits.pongTimeout.count()))
            drop(viewer.socket);
        else
            viewer.socket->ping();
    }
}

void LiveHub::closeAll()
{
    const QList<Viewer> viewers = m_viewers;
    m_viewers.clear();
    m_pingTimer.stop();
    for (const Viewer& viewer : viewers) {
        disconnect(viewer.socket, nullptr, this, nullptr);
        viewer.socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("The room view was turned off."));
        viewer.socket->deleteLater();
    }
    if (!viewers.isEmpty())
        emit viewerCountChanged(0);
}

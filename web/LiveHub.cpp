#include "LiveHub.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

#include "HttpHead.h"
#include "ViewerSocket.h"

const QString LiveHub::Path = QStringLiteral("/ws");

namespace {
// The key is 16 random bytes in base64 (24 characters); anything else is not a WebSocket client.
bool validKey(const QByteArray& key)
{
    if (key.size() != 24)
        return false;
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && decoded.decoded.size() == 16;
}

QByteArray acceptKey(const QByteArray& key)
{
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
}

void refuse(QTcpSocket* socket, const QByteArray& status, const QByteArray& message, const QByteArray& extra = {})
{
    socket->write(plainAnswer(status, message, extra));
    socket->disconnectFromHost();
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

void LiveHub::setLimits(const LiveLimits& limits)
{
    m_limits = limits;
    m_pingTimer.setInterval(m_limits.pingInterval);
}

// A browser always names the page that opens the connection; only our own page may. Programs
// that send no Origin at all (a stream overlay, a script) are let in: they see what the room sees.
bool LiveHub::originAllowed(const HttpHead& head) const
{
    const QByteArray origin = head.value("origin");
    if (origin.isEmpty())
        return true;
    const QUrl from(QString::fromLatin1(origin));
    const QUrl to(QStringLiteral("http://") + QString::fromLatin1(head.value("host")));
    const int defaultPort = from.scheme() == QLatin1String("https") ? 443 : 80;
    return from.scheme() == QLatin1String("http") && to.isValid() && !to.host().isEmpty() &&
           from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && from.port(defaultPort) == to.port(80);
}

void LiveHub::addViewer(QTcpSocket* socket, const HttpHead& head, const QByteArray& currentMessage)
{
    // Until it is a viewer, the socket goes when its connection does.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    if (head.path != Path.toLatin1()) {
        refuse(socket, "404 Not Found", "Not found.\n");
        return;
    }
    if (head.method != "GET") {
        refuse(socket, "405 Method Not Allowed", "This server only shows the clock: GET is the only method.\n",
               "Allow: GET\r\n");
        return;
    }
    if (head.version != "HTTP/1.1" || !head.hasToken("upgrade", "websocket") ||
        head.value("host").isEmpty() || !validKey(head.value("sec-websocket-key"))) {
        refuse(socket, "400 Bad Request", "Not a WebSocket handshake.\n");
        return;
    }
    if (head.value("sec-websocket-version").trimmed() != "13") {
        refuse(socket, "426 Upgrade Required", "This server speaks WebSocket version 13.\n",
               "Sec-WebSocket-Version: 13\r\nUpgrade: websocket\r\n");
        return;
    }
    disconnect(socket, &QAbstractSocket::disconnected, socket, nullptr);
    socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Accept: " +
                  acceptKey(head.value("sec-websocket-key")) + "\r\n\r\n");
    auto* viewer = new ViewerSocket(socket, m_limits.maxIncomingMessageBytes, this);
    connect(viewer, &ViewerSocket::closed, viewer, &QObject::deleteLater);

    // Refused after the handshake, so that the page can read why and say it.
    if (!originAllowed(head)) {
        viewer->close(ViewerSocket::ClosePolicy, QStringLiteral("Only the room view's own page may connect."));
        return;
    }
    if (viewerCount() >= m_limits.maxViewers) {
        viewer->close(CloseFull, QStringLiteral("The room view is full (%1 viewers). Try again later.")
                                     .arg(QLocale(QLocale::English).toString(m_limits.maxViewers)));
        return;
    }

    Viewer entry{viewer, {}};
    entry.lastPong.start();
    connect(viewer, &ViewerSocket::ponged, this, [this, viewer] {
        for (Viewer& v : m_viewers)
            if (v.socket == viewer)
                v.lastPong.restart();
    });
    connect(viewer, &ViewerSocket::closed, this, [this, viewer] { remove(viewer); });
    m_viewers.append(entry);
    if (!m_pingTimer.isActive())
        m_pingTimer.start();
    viewer->send(ViewerSocket::textFrame(currentMessage));
    emit viewerCountChanged(viewerCount());
}

void LiveHub::broadcast(const QByteArray& message)
{
    if (m_viewers.isEmpty())
        return;
    const QByteArray frame = ViewerSocket::textFrame(message);
    ++m_framesMade;
    // Copied: dropping a viewer changes the list.
    const QList<Viewer> viewers = m_viewers;
    for (const Viewer& viewer : viewers) {
        if (viewer.socket->queuedBytes() > m_limits.maxQueuedBytes)
            drop(viewer.socket);
        else
            viewer.socket->send(frame);
    }
}

void LiveHub::drop(ViewerSocket* socket)
{
    ++m_dropped;
    remove(socket);
    // Closing politely would queue behind what it never read.
    socket->abort();
}

void LiveHub::remove(ViewerSocket* socket)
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
        viewer.socket->close(ViewerSocket::CloseGoingAway, QStringLiteral("The room view was turned off."));
    }
    if (!viewers.isEmpty())
        emit viewerCountChanged(0);
}

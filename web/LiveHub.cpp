/*
 * Keeps the list of connected viewers and sends them messages and pings. addViewer() checks a
 * socket and, if it passes, appends it, after which broadcast() and pingAll() walk copies of the
 * list. A viewer leaves through remove(), either because its socket closed or because drop() gave
 * up on it, while closeAll() empties the list in one go. The ping timer runs only while there is
 * someone in the list.
 */
#include "LiveHub.h"

#include <QLocale>
#include <QTcpSocket>

#include <algorithm>

#include "HttpHead.h"
#include "ViewerSocket.h"
#include "WebSocketAccept.h"

const QString LiveHub::Path = QStringLiteral("/ws");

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

void LiveHub::addViewer(QTcpSocket* socket, const HttpHead& head, const QByteArray& currentMessage)
{
    // A null result means there is no viewer to keep, and the list stays untouched.
    auto* viewer = websocket::accept(socket, head, Path.toLatin1(), m_limits.maxIncomingMessageBytes, this);
    if (!viewer)
        return;

    // Refused after the handshake, so that the page can read why and say it. Programs that send no
    // Origin at all (a stream overlay, a script) are let in: they see what the room sees.
    if (!websocket::fromOwnPage(head, false)) {
        viewer->close(ViewerSocket::ClosePolicy, QStringLiteral("Only the room view's own page may connect."));
        return;
    }
    if (viewerCount() >= m_limits.maxViewers) {
        viewer->close(CloseFull, QStringLiteral("The room view is full (%1 viewers). Try again later.")
                                     .arg(QLocale(QLocale::English).toString(m_limits.maxViewers)));
        return;
    }

    Viewer entry{viewer, {}};
    // Counts from joining, so a new viewer has the whole pongTimeout before its first pong is due.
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
    // Appended and connected before this first send, so a close during it already finds the entry.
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
        // Measured before this frame is added: with a limit of 65536, a queue of exactly 65536
        // still gets the frame, one of 65537 is dropped.
        if (viewer.socket->queuedBytes() > m_limits.maxQueuedBytes)
            drop(viewer.socket);
        else
            viewer.socket->send(frame);
    }
}

void LiveHub::drop(ViewerSocket* socket)
{
    ++m_dropped;
    // Off the list before the abort, so a closed() that follows finds nothing in remove() and the
    // count is not announced twice.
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
    // A copy, because drop() erases from m_viewers during the loop.
    const QList<Viewer> viewers = m_viewers;
    for (const Viewer& viewer : viewers) {
        // With pings every 20 s and a timeout of 60 s, a silent viewer goes at the first tick more
        // than 60 s after its last pong.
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
        // Cut off first, so that closing does not call back into remove() for each viewer; the
        // count is announced once, below.
        disconnect(viewer.socket, nullptr, this, nullptr);
        viewer.socket->close(ViewerSocket::CloseGoingAway, QStringLiteral("The room view was turned off."));
    }
    if (!viewers.isEmpty())
        emit viewerCountChanged(0);
}

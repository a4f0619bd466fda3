#include "LimitedTcpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace {
QString peerKey(const QHostAddress& address, quint16 port)
{
    return address.toString() + QLatin1Char('/') + QString::number(port);
}

// A canned refusal written before the connection closes; no request is parsed for it.
void refuse(QTcpSocket* socket, const QByteArray& status, const QByteArray& message)
{
    socket->write(
        "HTTP/1.1 " + status +
        "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(message.size()) +
        "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n" + message);
    socket->disconnectFromHost();
}
} // namespace

// Lives as a child of its socket, so it goes when the socket goes, whoever owns the socket then.
class ConnectionGuard final : public QObject {
public:
    ConnectionGuard(LimitedTcpServer* server, QTcpSocket* socket, const LiveLimits& limits)
        : QObject(socket)
        , m_server(server)
        , m_socket(socket)
        , m_key(peerKey(socket->peerAddress(), socket->peerPort()))
        , m_maxRequestBytes(limits.maxRequestBytes)
        , m_maxLines(limits.maxHeaders + 2) // the request line and the blank line after the headers
    {
        m_deadline.setSingleShot(true);
        m_deadline.setInterval(limits.requestTimeout);
        // Also after the parser gave up on a malformed request and let go of the socket.
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            m_socket->abort();
            m_socket->deleteLater();
        });
        m_deadline.start();
        // Connected before the HTTP layer's own handler, so the count sees each chunk before the parser.
        connect(socket, &QIODevice::readyRead, this, [this] { counted(); });
        // An answer went out: the next request starts from nothing.
        connect(socket, &QIODevice::bytesWritten, this, [this] {
            m_requestBytes = 0;
            m_requestLines = 0;
            m_deadline.start();
        });
    }
    ~ConnectionGuard() override
    {
        if (m_server)
            m_server->forget(this);
    }

    const QString& key() const { return m_key; }
    void upgraded()
    {
        m_deadline.stop();
        // Its WebSocket owns it now and deletes it; the listening socket going must not.
        m_socket->setParent(nullptr);
    }
    void serverGone() { m_server = nullptr; }

private:
    void counted()
    {
        // The parser reads every chunk inside one transaction, so what is available now is what just arrived.
        const QByteArray chunk = m_socket->peek(m_socket->bytesAvailable());
        m_requestBytes += chunk.size();
        m_requestLines += chunk.count('\n');
        if (m_requestBytes <= m_maxRequestBytes && m_requestLines <= m_maxLines)
            return;
        // Nobody else reads this connection again.
        QObject::disconnect(m_socket, &QIODevice::readyRead, nullptr, nullptr);
        QObject::disconnect(m_socket, &QIODevice::bytesWritten, this, nullptr);
        refuse(m_socket, "431 Request Header Fields Too Large", "Request too large.\n");
    }

    LimitedTcpServer* m_server;
    QTcpSocket* m_socket;
    QString m_key;
    qint64 m_maxRequestBytes;
    qint64 m_maxLines;
    qint64 m_requestBytes = 0;
    qint64 m_requestLines = 0;
    QTimer m_deadline;
};

LimitedTcpServer::LimitedTcpServer(const LiveLimits& limits, QObject* parent)
    : QTcpServer(parent)
    , m_limits(limits)
{
    // Bounded anyway by the connection cap; a small backlog keeps a flood out of the kernel queue.
    setMaxPendingConnections(64);
}

LimitedTcpServer::~LimitedTcpServer()
{
    for (ConnectionGuard* guard : std::as_const(m_guards))
        guard->serverGone();
}

void LimitedTcpServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    if (connectionCount() >= m_limits.maxConnections) {
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(m_limits.requestTimeout, socket, &QObject::deleteLater);
        refuse(socket, "503 Service Unavailable",
               "The room view has as many connections as it can take. Try again in a minute.\n");
        return;
    }
    socket->setReadBufferSize(m_limits.readBufferBytes);
    // The kernel holds little for a viewer that stops reading, so its queue shows up in bytesToWrite.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(m_limits.maxQueuedBytes));
    auto* guard = new ConnectionGuard(this, socket, m_limits);
    m_guards.insert(guard->key(), guard);
    addPendingConnection(socket);
}

void LimitedTcpServer::markUpgraded(const QHostAddress& peer, quint16 peerPort)
{
    if (ConnectionGuard* guard = m_guards.value(peerKey(peer, peerPort)))
        guard->upgraded();
}

void LimitedTcpServer::forget(ConnectionGuard* guard)
{
    const auto it = m_guards.find(guard->key());
    if (it != m_guards.end() && it.value() == guard)
        m_guards.erase(it);
}

#include "LimitedTcpServer.h"

#include <QTcpSocket>

#include "HttpHead.h"

namespace {
// A canned refusal written before the connection closes; no request is parsed for it.
void refuse(QTcpSocket* socket, const QByteArray& status, const QByteArray& message)
{
    socket->write(plainAnswer(status, message));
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
        // An answer went out: the next request starts from nothing, unless the client wanted no next one.
        connect(socket, &QIODevice::bytesWritten, this, [this] {
            if (m_closeAfterAnswer) {
                if (m_socket->bytesToWrite() == 0)
                    m_socket->disconnectFromHost();
                return;
            }
            m_received.clear();
            m_requestLines = 0;
            m_deadline.start();
        });
    }
    ~ConnectionGuard() override
    {
        if (m_server)
            m_server->forget(this);
    }

    void serverGone() { m_server = nullptr; }

private:
    void counted()
    {
        // The parser reads every chunk inside one transaction, so what is available now is what just arrived.
        const QByteArray chunk = m_socket->peek(m_socket->bytesAvailable());
        m_requestLines += chunk.count('\n');
        if (m_received.size() + chunk.size() > m_maxRequestBytes || m_requestLines > m_maxLines) {
            // Nobody else reads this connection again.
            QObject::disconnect(m_socket, &QIODevice::readyRead, nullptr, nullptr);
            QObject::disconnect(m_socket, &QIODevice::bytesWritten, this, nullptr);
            refuse(m_socket, "431 Request Header Fields Too Large", "Request too large.\n");
            return;
        }
        if (m_headRead) {
            m_received += chunk.size(); // the body: only its size counts
            return;
        }
        m_received += chunk;
        const qsizetype end = HttpHead::endOf(m_received);
        if (end < 0)
            return;
        m_headRead = true;
        const std::optional<HttpHead> head = HttpHead::parse(m_received.left(end));
        if (!head)
            return; // the parser answers what it cannot read
        if (head->asksUpgrade())
            handOver(*head, end);
        else if (head->wantsClose())
            m_closeAfterAnswer = true;
    }

    void handOver(const HttpHead& head, qsizetype headBytes)
    {
        m_deadline.stop();
        // The HTTP layer must neither answer it nor keep it: the socket starts anew for its next owner.
        if (m_socket->isTransactionStarted())
            m_socket->rollbackTransaction();
        QObject::disconnect(m_socket, nullptr, nullptr, nullptr);
        m_socket->skip(headBytes);
        // Its next owner deletes it; the listening socket going must not.
        m_socket->setParent(nullptr);
        if (m_server)
            emit m_server->upgradeRequested(m_socket, head);
        else
            m_socket->deleteLater();
    }

    LimitedTcpServer* m_server;
    QTcpSocket* m_socket;
    qint64 m_maxRequestBytes;
    qint64 m_maxLines;
    QByteArray m_received; // of the request so far: its head in full, then only the count of its body
    qint64 m_requestLines = 0;
    bool m_headRead = false;
    bool m_closeAfterAnswer = false;
    QTimer m_deadline;
};

LimitedTcpServer::LimitedTcpServer(const LiveLimits& limits, QObject* parent)
    : QTcpServer(parent)
    , m_limits(limits)
{
    // Bounded anyway by the connection cap; a small backlog keeps a flood out of the kernel queue.
    setMaxPendingConnections(64);
    m_resume.setSingleShot(true);
    connect(&m_resume, &QTimer::timeout, this, [this] {
        if (connectionCount() < m_limits.maxConnections + m_limits.refusalSlots)
            resumeAccepting();
        else
            m_resume.start();
    });
    // Out of descriptors: the listening socket stays readable, so waiting is the only answer that does not spin.
    connect(this, &QTcpServer::acceptError, this, [this] { pauseFor(std::chrono::milliseconds(250)); });
}

LimitedTcpServer::~LimitedTcpServer()
{
    for (ConnectionGuard* guard : std::as_const(m_guards))
        guard->serverGone();
}

void LimitedTcpServer::pauseFor(std::chrono::milliseconds wait)
{
    pauseAccepting();
    m_resume.start(wait);
}

void LimitedTcpServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    if (int(m_guards.size()) >= m_limits.maxConnections) {
        refuseAtCap(socket);
        return;
    }
    socket->setReadBufferSize(m_limits.readBufferBytes);
    // The kernel holds little for a viewer that stops reading, so its queue shows up in bytesToWrite.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(m_limits.maxQueuedBytes));
    auto* guard = new ConnectionGuard(this, socket, m_limits);
    m_guards.append(guard);
    addPendingConnection(socket);
}

// Said briefly and let go soon: a refusal holds a descriptor too. Past a few of them the kernel's
// queue waits until a connection closes.
void LimitedTcpServer::refuseAtCap(QTcpSocket* socket)
{
    ++m_refusing;
    connect(socket, &QObject::destroyed, this, [this] {
        --m_refusing;
        connectionClosed();
    });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(m_limits.refusalTimeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    refuse(socket, "503 Service Unavailable",
           "The room view has as many connections as it can take. Try again in a minute.\n");
    if (connectionCount() >= m_limits.maxConnections + m_limits.refusalSlots)
        pauseFor(m_limits.refusalTimeout);
}

void LimitedTcpServer::connectionClosed()
{
    if (m_resume.isActive() && connectionCount() < m_limits.maxConnections + m_limits.refusalSlots) {
        m_resume.stop();
        resumeAccepting();
    }
}

void LimitedTcpServer::forget(ConnectionGuard* guard)
{
    m_guards.removeOne(guard);
    connectionClosed();
}

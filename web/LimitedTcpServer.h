#pragma once

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

#include "HttpHead.h"
#include "LiveLimits.h"

class ConnectionGuard;

// The listening socket under the room-view server. The HTTP layer parses requests without any
// limit of its own, so this caps the connections, the bytes a request may take and the time a
// connection may spend without one, before the parser sees anything. It also reads each request's
// head first: a WebSocket upgrade is taken away from the HTTP layer and handed on, and a request
// that asks to close its connection gets it closed after the answer.
class LimitedTcpServer final : public QTcpServer {
    Q_OBJECT
public:
    explicit LimitedTcpServer(const LiveLimits& limits, QObject* parent = nullptr);
    ~LimitedTcpServer() override;

    // Every open connection of ours: page loads, viewers and refusals on their way out.
    int connectionCount() const { return int(m_guards.size()) + m_refusing; }

signals:
    // The socket asked for an upgrade: it is the receiver's now, with nothing of its head left unread.
    void upgradeRequested(QTcpSocket* socket, const HttpHead& head);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    friend class ConnectionGuard;
    void forget(ConnectionGuard* guard);
    void refuseAtCap(QTcpSocket* socket);
    void connectionClosed();
    void pauseFor(std::chrono::milliseconds wait);

    LiveLimits m_limits;
    QList<ConnectionGuard*> m_guards;
    int m_refusing = 0;
    QTimer m_resume;
};

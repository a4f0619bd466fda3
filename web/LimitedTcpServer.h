#pragma once

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>

#include "LiveLimits.h"

class ConnectionGuard;

// The listening socket under the room-view server. The HTTP layer parses requests without any
// limit of its own, so this caps the connections, the bytes a request may take and the time a
// connection may spend without one, before the parser sees anything.
class LimitedTcpServer final : public QTcpServer {
    Q_OBJECT
public:
    explicit LimitedTcpServer(const LiveLimits& limits, QObject* parent = nullptr);
    ~LimitedTcpServer() override;

    int connectionCount() const { return int(m_guards.size()); }
    // The connection from this peer became a WebSocket: from now on the viewer hub looks after it.
    void markUpgraded(const QHostAddress& peer, quint16 peerPort);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    friend class ConnectionGuard;
    void forget(ConnectionGuard* guard);

    LiveLimits m_limits;
    QHash<QString, ConnectionGuard*> m_guards; // by peer address and port
};

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

#include "LiveLimits.h"
#include "Reason.h"

class LimitedTcpServer;
class LiveHub;
class RemoteHub;
class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QHttpServerResponse;

// The room view's web server: the page, its files, the state as JSON and the live WebSocket, on
// Qt's HTTP server over our own limited listening socket. Read-only: nothing a request says can
// change the tournament or reach a file. Commands come only over the remote's own connection,
// from paired phones, when a remote hub is set.
class LiveServer final : public QObject {
    Q_OBJECT
public:
    explicit LiveServer(const LiveLimits& limits = {}, QObject* parent = nullptr);
    ~LiveServer() override;

    // Taken at the next start.
    void setLimits(const LiveLimits& limits);
    // As in force since the last start: the caps lowered to what the process may open.
    const LiveLimits& activeLimits() const { return m_active; }

    // Starts listening; on failure returns what went wrong, in words for the user, and stays off.
    platform::Reason start(const QHostAddress& address, quint16 port);
    void stop();
    bool isServing() const { return m_http != nullptr; }
    quint16 port() const { return m_port; }

    // The state as of now, for the JSON endpoint and for each viewer as it connects.
    void setStateSource(std::function<QJsonObject()> source);
    // The state changed: it is serialised once and sent to every viewer.
    void publish(const QJsonObject& state);

    int viewerCount() const;
    LiveHub& hub() const { return *m_hub; }
    // The phones' command connections go there (not owned); without one they are not found.
    void setRemoteHub(RemoteHub* remote) { m_remote = remote; }
    int connectionCount() const;

signals:
    void viewerCountChanged(int viewers);

private:
    void addRoutes();
    void serve(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void send(QHttpServerResponder&& responder, QHttpServerResponse&& response,
              const QHttpServerRequest& request) const;
    bool acceptable(const QHttpServerRequest& request, QHttpServerResponder& responder) const;
    QByteArray stateMessage() const;
    QByteArray message(QJsonObject state) const;

    struct File {
        QByteArray type;
        QByteArray body;
    };

    LiveLimits m_limits;
    LiveLimits m_active;
    std::unique_ptr<QHttpServer> m_http;
    LimitedTcpServer* m_tcp = nullptr; // owned by m_http
    LiveHub* m_hub;
    RemoteHub* m_remote = nullptr;
    quint16 m_port = 0;
    std::function<QJsonObject()> m_source;
    QHash<QString, File> m_files; // the allow-list: nothing else is ever served
    QTimer m_heartbeat;
    QElapsedTimer m_sincePublished;
};

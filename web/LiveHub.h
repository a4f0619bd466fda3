#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include "LiveLimits.h"

class QWebSocket;

// The viewers of the room view: each gets every snapshot as one text message, serialised once for
// all. A viewer that stops reading or stops answering pings is dropped, so no viewer holds more
// than a bounded queue and none slows the others.
class LiveHub final : public QObject {
    Q_OBJECT
public:
    explicit LiveHub(const LiveLimits& limits, QObject* parent = nullptr);
    ~LiveHub() override;

    // Takes a new WebSocket: checks where it came from and where it asked to go, and the cap;
    // sends it the current message at once.
    void addViewer(std::unique_ptr<QWebSocket> socket, const QByteArray& currentMessage);
    // Sends the message to every viewer that keeps up.
    void broadcast(const QByteArray& message);
    void closeAll();

    int viewerCount() const { return int(m_viewers.size()); }
    // Viewers dropped for not reading, since the start.
    int droppedCount() const { return m_dropped; }

    // The path of the live connection, and the close code that tells a page the room view is full.
    static const QString Path;
    static constexpr quint16 CloseFull = 4001;

signals:
    void viewerCountChanged(int viewers);

private:
    struct Viewer {
        QWebSocket* socket;
        QElapsedTimer lastPong;
    };
    void drop(QWebSocket* socket);
    void remove(QWebSocket* socket);
    void pingAll();

    LiveLimits m_limits;
    QList<Viewer> m_viewers;
    QTimer m_pingTimer;
    int m_dropped = 0;
};

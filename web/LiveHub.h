#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "LiveLimits.h"

class QTcpSocket;
class ViewerSocket;
struct HttpHead;

// The viewers of the room view: each gets every snapshot as one text message, framed once for
// all and written to each with one write. A viewer that stops reading or stops answering pings is
// dropped, so no viewer holds more than a bounded queue and none slows the others.
class LiveHub final : public QObject {
    Q_OBJECT
public:
    explicit LiveHub(const LiveLimits& limits, QObject* parent = nullptr);
    ~LiveHub() override;

    void setLimits(const LiveLimits& limits);
    // Answers the WebSocket handshake in `head` on the socket (taking the socket): refused with an
    // HTTP error when it breaks the protocol, closed with a reason when it comes from another page
    // or the room view is full, else a viewer that is sent the current message at once.
    void addViewer(QTcpSocket* socket, const HttpHead& head, const QByteArray& currentMessage);
    // Sends the message to every viewer that keeps up.
    void broadcast(const QByteArray& message);
    void closeAll();

    int viewerCount() const { return int(m_viewers.size()); }
    // Viewers dropped for not reading, since the start.
    int droppedCount() const { return m_dropped; }
    // Messages sent to all since the start: the frame of each is made once.
    int framesMade() const { return m_framesMade; }

    // The path of the live connection, and the close code that tells a page the room view is full.
    static const QString Path;
    static constexpr quint16 CloseFull = 4001;

signals:
    void viewerCountChanged(int viewers);

private:
    struct Viewer {
        ViewerSocket* socket;
        QElapsedTimer lastPong;
    };
    void drop(ViewerSocket* socket);
    void remove(ViewerSocket* socket);
    void pingAll();

    LiveLimits m_limits;
    QList<Viewer> m_viewers;
    QTimer m_pingTimer;
    int m_dropped = 0;
    int m_framesMade = 0;
};

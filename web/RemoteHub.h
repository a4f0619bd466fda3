#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>

#include "LiveLimits.h"
#include "RemoteDevices.h"

class QTcpSocket;
class ViewerSocket;
struct HttpHead;

// What the clock made of one command from a phone.
struct RemoteOutcome {
    bool applied = false;
    QString text; // what was done ("Paused") or why not, in words for the phone
};

// The phones' command connections. Every message carries the device token; a message without a
// token the devices know, from another page, too large or too fast is refused with the reason and
// never reaches the clock. Pairing goes over the same connection. The phones watch the clock over
// the room view's own connection: this one only carries commands, their answers and what the
// remote may do now.
class RemoteHub final : public QObject {
    Q_OBJECT
public:
    static const QString Path;
    static constexpr int MaxConnections = 32;
    static constexpr int CommandsPerSecond = 10;
    static constexpr quint16 CloseRefused = 4003;

    // Applies one command of a device: its number, its name as the app shows it, and the message.
    using Handler = std::function<RemoteOutcome(int device, const QJsonObject& command)>;

    RemoteHub(RemoteDevices& devices, platform::TimeSource& time, const LiveLimits& limits, QObject* parent = nullptr);
    ~RemoteHub() override;

    void setLimits(const LiveLimits& limits);
    // Off, every command connection is closed and none is taken.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    void addRemote(QTcpSocket* socket, const HttpHead& head);
    // What the remote may do now, to every paired phone connected (sent only when it changed).
    void publish(const QJsonObject& state);
    void closeAll(const QString& reason);

    int remoteCount() const { return int(m_remotes.size()); }
    // Connections of a paired device, after their first message with its token.
    int connectionsOf(int device) const;

signals:
    // A message was refused: the reason, as the phone is told it, and the device (0: no device).
    void refused(int device, const QString& reason);

private:
    struct Remote {
        ViewerSocket* socket = nullptr;
        int device = 0; // 0 until a message carries a valid token
        QElapsedTimer lastPong;
    };
    void received(ViewerSocket* socket, const QByteArray& message);
    void answer(ViewerSocket* socket, QJsonObject message) const;
    void refuse(ViewerSocket* socket, int device, const QJsonValue& id, const QString& reason, bool close);
    void shut(ViewerSocket* socket, const QString& reason, bool unpaired = false) const;
    void remove(ViewerSocket* socket);
    void pingAll();
    void closeDevices(const QList<int>& numbers);
    Remote* find(ViewerSocket* socket);

    RemoteDevices& m_devices;
    platform::TimeSource& m_time;
    LiveLimits m_limits;
    bool m_enabled = false;
    Handler m_handler;
    QList<Remote> m_remotes;
    std::map<int, RateWindow> m_rates; // by device
    QByteArray m_state;                // the last state sent, framed
    QTimer m_pingTimer;
};

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// One viewer's WebSocket, the server's side of it, on a connection whose handshake was answered
// with 101. Its text messages are handed on whole (a viewer's are ignored), its pings answered, and
// a frame the protocol forbids (unmasked, reserved bits, a control frame too long) closes the
// connection with the code the protocol names. What is sent is a frame made once for every viewer.
class ViewerSocket final : public QObject {
    Q_OBJECT
public:
    // Takes the socket: it lives as long as this does.
    ViewerSocket(QTcpSocket* socket, qint64 maxIncomingBytes, QObject* parent = nullptr);
    ~ViewerSocket() override;

    // A server frame (unmasked) of one whole text message, to hand to every viewer as it is.
    static QByteArray textFrame(const QByteArray& utf8);

    // One write of a frame made by textFrame.
    void send(const QByteArray& frame);
    void ping();
    // The closing handshake: our Close, then the viewer's, then the connection goes.
    void close(quint16 code, const QString& reason);
    // Gone at once, nothing more said: for a viewer that stopped reading.
    void abort();

    // What a message over the size limit is told as the connection closes.
    void setTooBigReason(const QString& reason) { m_tooBigReason = reason; }

    qint64 queuedBytes() const;
    bool isOpen() const { return m_open; }

    static constexpr quint16 CloseNormal = 1000;
    static constexpr quint16 CloseGoingAway = 1001;
    static constexpr quint16 CloseProtocolError = 1002;
    static constexpr quint16 ClosePolicy = 1008;
    static constexpr quint16 CloseTooBig = 1009;

signals:
    void ponged();
    // One whole text message, as its bytes arrived (UTF-8 is not checked here).
    void textReceived(const QByteArray& message);
    // Emitted once, when the connection is gone for whatever reason.
    void closed();

private:
    void readFrames();
    void sendControl(quint8 opcode, const QByteArray& payload);
    void gone();

    QTcpSocket* m_socket;
    qint64 m_maxIncomingBytes;
    QByteArray m_received;
    qint64 m_messageBytes = 0; // of the message being received, over its fragments
    QByteArray m_text;         // the text message being received
    bool m_textMessage = false;
    QString m_tooBigReason;
    bool m_open = true;        // false once a Close went out
    bool m_gone = false;
    QTimer m_closeDeadline;
};

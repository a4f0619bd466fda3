/*
 * Speaks the server's side of the WebSocket protocol over a TCP socket it owns. Arriving bytes
 * collect in m_received, from which readFrames cuts whole frames, unmasks them and acts on each.
 * Two flags carry the state: m_open falls once a Close goes out and stops further sending, and
 * m_gone rises when the connection has ended, so that closed is emitted once. A closing handshake
 * runs against a timer that ends in abort if the viewer stays silent.
 */
#include "ViewerSocket.h"

#include <QTcpSocket>
#include <QtEndian>

namespace {
enum Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

// The length takes one of three forms: up to 125 in the second byte itself, up to 65535 as 126 and
// two bytes, beyond that as 127 and eight. A payload of 300 gives 126, 0x01, 0x2C. The longest
// header is 10 bytes, hence the reserve. 0x80 marks the frame as final: nothing is sent in
// fragments.
QByteArray frame(quint8 opcode, const QByteArray& payload)
{
    QByteArray bytes;
    bytes.reserve(payload.size() + 10);
    bytes.append(char(0x80 | opcode));
    const quint64 length = quint64(payload.size());
    if (length < 126) {
        bytes.append(char(length));
    } else if (length <= 0xFFFF) {
        bytes.append(char(126));
        char size[2];
        qToBigEndian(quint16(length), size);
        bytes.append(size, 2);
    } else {
        bytes.append(char(127));
        char size[8];
        qToBigEndian(length, size);
        bytes.append(size, 8);
    }
    bytes.append(payload);
    return bytes;
}

QByteArray closePayload(quint16 code, const QString& reason)
{
    char bytes[2];
    qToBigEndian(code, bytes);
    // A control frame carries at most 125 bytes.
    return QByteArray(bytes, 2) + reason.toUtf8().left(123);
}
} // namespace

ViewerSocket::ViewerSocket(QTcpSocket* socket, qint64 maxIncomingBytes, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_maxIncomingBytes(maxIncomingBytes)
    , m_tooBigReason(QStringLiteral("The room view takes no messages."))
{
    m_socket->setParent(this);
    connect(m_socket, &QIODevice::readyRead, this, &ViewerSocket::readFrames);
    connect(m_socket, &QAbstractSocket::disconnected, this, &ViewerSocket::gone);
    // A viewer that never answers our Close is not waited for.
    m_closeDeadline.setSingleShot(true);
    m_closeDeadline.setInterval(2000);
    connect(&m_closeDeadline, &QTimer::timeout, this, &ViewerSocket::abort);
    // Bytes that came in before the connect above may raise no further readyRead. The call is
    // queued so that the creator can connect to the signals first.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &ViewerSocket::readFrames, Qt::QueuedConnection);
}

ViewerSocket::~ViewerSocket()
{
    // Cut first, because abort can emit disconnected at once, and gone would then emit closed from
    // an object being destroyed.
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
}

QByteArray ViewerSocket::textFrame(const QByteArray& utf8)
{
    return frame(Text, utf8);
}

void ViewerSocket::send(const QByteArray& bytes)
{
    if (!m_open || m_gone)
        return;
    m_socket->write(bytes);
    // Straight to the kernel, so one update costs one write and no second wake-up for this viewer.
    m_socket->flush();
}

void ViewerSocket::ping()
{
    if (m_open)
        sendControl(Ping, {});
}

void ViewerSocket::close(quint16 code, const QString& reason)
{
    if (!m_open || m_gone)
        return;
    sendControl(Close, closePayload(code, reason));
    // From here send and ping do nothing, but frames are still read, so the viewer's Close can end
    // the connection before the deadline.
    m_open = false;
    m_closeDeadline.start();
}

void ViewerSocket::abort()
{
    m_open = false;
    m_socket->abort();
    // Aborting may already have reached gone through disconnected, and m_gone makes this second
    // call do nothing. It is needed for a socket that was no longer connected.
    gone();
}

qint64 ViewerSocket::queuedBytes() const
{
    return m_socket->bytesToWrite();
}

void ViewerSocket::sendControl(quint8 opcode, const QByteArray& payload)
{
    m_socket->write(frame(opcode, payload));
    m_socket->flush();
}

void ViewerSocket::gone()
{
    if (m_gone)
        return;
    m_gone = true;
    m_open = false;
    m_closeDeadline.stop();
    emit closed();
}

void ViewerSocket::readFrames()
{
    m_received += m_socket->readAll();
    // Drops what is buffered and stops reading. The viewer's own Close is then not read either, so
    // after our Close the connection ends when the viewer drops it or the deadline passes.
    const auto protocolError = [this](quint16 code, const QString& reason) {
        m_received.clear();
        disconnect(m_socket, &QIODevice::readyRead, this, nullptr);
        if (m_open)
            close(code, reason);
        else
            abort();
    };
    // One read can hold several frames or part of one. Returning on a short buffer leaves
    // m_received as it is, and the next readyRead parses the same frame from its start.
    while (!m_gone) {
        const qsizetype available = m_received.size();
        if (available < 2)
            return;
        const auto* data = reinterpret_cast<const uchar*>(m_received.constData());
        const bool final = data[0] & 0x80;
        const quint8 opcode = data[0] & 0x0F;
        const bool masked = data[1] & 0x80;
        quint64 length = data[1] & 0x7F;
        qsizetype offset = 2;
        if (data[0] & 0x70)
            return protocolError(CloseProtocolError, QStringLiteral("Reserved bits set."));
        // Every frame from a client is masked; an unmasked one is refused.
        if (!masked)
            return protocolError(CloseProtocolError, QStringLiteral("Client frames must be masked."));
        const bool control = opcode & 0x08;
        if (opcode != Continuation && opcode != Text && opcode != Binary && opcode != Close && opcode != Ping &&
            opcode != Pong)
            return protocolError(CloseProtocolError, QStringLiteral("Unknown opcode."));
        if (control && (!final || length > 125))
            return protocolError(CloseProtocolError, QStringLiteral("Control frames are short and whole."));
        if (length == 126) {
            if (available < 4)
                return;
            length = qFromBigEndian<quint16>(data + 2);
            offset = 4;
        } else if (length == 127) {
            if (available < 10)
                return;
            length = qFromBigEndian<quint64>(data + 2);
            offset = 10;
        }
        // Checked on the announced length, before the payload is in. The unsigned comparison comes
        // first so that a huge length never reaches the signed sum. With a limit of 4096,
        // fragments of 3000 and 2000 fail at the second, being 5000 together.
        if (!control && (length > quint64(m_maxIncomingBytes) ||
                         m_messageBytes + qint64(length) > m_maxIncomingBytes))
            return protocolError(CloseTooBig, m_tooBigReason);
        // Four bytes of mask key stand before the payload: a text of 5 bytes needs 2 + 4 + 5 = 11
        // in the buffer.
        if (quint64(available - offset) < 4 + length)
            return;
        const uchar* key = data + offset;
        QByteArray payload(reinterpret_cast<const char*>(data + offset + 4), qsizetype(length));
        for (qsizetype i = 0; i < payload.size(); ++i)
            payload[i] = char(payload[i] ^ key[i % 4]);
        // Not earlier: data and key point into m_received, and removing bytes invalidates them.
        m_received.remove(0, offset + 4 + qsizetype(length));

        switch (opcode) {
        case Ping:
            if (m_open)
                sendControl(Pong, payload);
            break;
        case Pong:
            emit ponged();
            break;
        case Close: {
            // Echo the code, then the connection goes: the server closes first after the handshake.
            if (m_open) {
                const quint16 code = payload.size() >= 2
                                         ? qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(payload.constData()))
                                         : CloseNormal;
                // Codes that must never be sent (none, abnormal, TLS) are answered with a plain close.
                const bool sendable = code >= 1000 && code < 5000 && code != 1004 && code != 1005 && code != 1006 &&
                                      code != 1015;
                sendControl(Close, closePayload(sendable ? code : CloseNormal, {}));
                m_open = false;
            }
            m_socket->disconnectFromHost();
            return;
        }
        default: {
            // Binary is ignored; text is handed on whole, once its last fragment is in.
            if (opcode == Text || (opcode == Continuation && m_textMessage))
                m_text += payload;
            if (opcode == Text || opcode == Binary)
                m_textMessage = opcode == Text;
            m_messageBytes = final ? 0 : m_messageBytes + qint64(length);
            if (final) {
                // The message state is reset before the signal goes out, so a slot finds the
                // socket ready for the next message.
                const bool wasText = m_textMessage;
                m_textMessage = false;
                QByteArray message;
                message.swap(m_text);
                if (wasText)
                    emit textReceived(message);
            }
            break;
        }
        }
    }
}

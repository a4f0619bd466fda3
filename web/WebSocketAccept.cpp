/*
 * Decides whether an HTTP request may become a WebSocket and, if so, makes the switch. accept
 * checks path, method, handshake headers and version in that order; the first failure gets its own
 * status and ends the connection. fromOwnPage is a separate test that accept does not run, so a
 * caller that wants it has to ask for it.
 */
#include "WebSocketAccept.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <QUrl>

#include "HttpHead.h"
#include "ViewerSocket.h"

namespace websocket {

namespace {
// The key is 16 random bytes in base64 (24 characters); anything else is not a WebSocket client.
bool validKey(const QByteArray& key)
{
    if (key.size() != 24)
        return false;
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    // 24 characters can also decode to 17 or 18 bytes when there is less padding, hence the second
    // size check.
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && decoded.decoded.size() == 16;
}

// Hashes the key as the text received, not its 16 decoded bytes, joined to the fixed string of the
// WebSocket standard.
QByteArray acceptKey(const QByteArray& key)
{
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
}

// The answer is still written out before the connection closes; the deleteLater connected in
// accept then frees the socket.
void refuse(QTcpSocket* socket, const QByteArray& status, const QByteArray& message, const QByteArray& extra = {})
{
    socket->write(plainAnswer(status, message, extra));
    socket->disconnectFromHost();
}
} // namespace

ViewerSocket* accept(QTcpSocket* socket, const HttpHead& head, const QByteArray& path, qint64 maxIncomingBytes,
                     QObject* parent)
{
    // Until it is a WebSocket, the socket goes when its connection does.
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    if (head.path != path) {
        refuse(socket, "404 Not Found", "Not found.\n");
        return nullptr;
    }
    if (head.method != "GET") {
        refuse(socket, "405 Method Not Allowed", "This server only shows the clock: GET is the only method.\n",
               "Allow: GET\r\n");
        return nullptr;
    }
    if (head.version != "HTTP/1.1" || !head.hasToken("upgrade", "websocket") || head.value("host").isEmpty() ||
        !validKey(head.value("sec-websocket-key"))) {
        refuse(socket, "400 Bad Request", "Not a WebSocket handshake.\n");
        return nullptr;
    }
    if (head.value("sec-websocket-version").trimmed() != "13") {
        refuse(socket, "426 Upgrade Required", "This server speaks WebSocket version 13.\n",
               "Sec-WebSocket-Version: 13\r\nUpgrade: websocket\r\n");
        return nullptr;
    }
    // The ViewerSocket owns the socket from here and uses it in its destructor, so the socket must
    // no longer delete itself on disconnect.
    QObject::disconnect(socket, &QAbstractSocket::disconnected, socket, nullptr);
    socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Accept: " +
                  acceptKey(head.value("sec-websocket-key")) + "\r\n\r\n");
    auto* accepted = new ViewerSocket(socket, maxIncomingBytes, parent);
    // The result deletes itself after closed, so a caller must drop its pointer then.
    QObject::connect(accepted, &ViewerSocket::closed, accepted, &QObject::deleteLater);
    return accepted;
}

// A browser always names the page that opens the connection; only our own page may.
bool fromOwnPage(const HttpHead& head, bool originRequired)
{
    const QByteArray origin = head.value("origin");
    if (origin.isEmpty())
        return !originRequired;
    const QUrl from(QString::fromLatin1(origin));
    const QUrl to(QStringLiteral("http://") + QString::fromLatin1(head.value("host")));
    const int defaultPort = from.scheme() == QLatin1String("https") ? 443 : 80;
    // An origin without a port matches a Host ending in :80, as both fall back to 80, but not one
    // ending in :8080. The origin "null" has no scheme and fails.
    return from.scheme() == QLatin1String("http") && to.isValid() && !to.host().isEmpty() &&
           from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && from.port(defaultPort) == to.port(80);
}

} // namespace websocket

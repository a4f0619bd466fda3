#pragma once

#include <QByteArray>

class QObject;
class QTcpSocket;
class ViewerSocket;
struct HttpHead;

namespace websocket {

// Answers the WebSocket handshake in `head` on the socket (taking the socket): refused with an HTTP
// error when it is not for `path` or breaks the protocol (nullptr), else switched with 101 and given
// to a ViewerSocket that takes messages up to `maxIncomingBytes`.
ViewerSocket* accept(QTcpSocket* socket, const HttpHead& head, const QByteArray& path, qint64 maxIncomingBytes,
                     QObject* parent);

// Whether a browser opened the connection from our own page. With `originRequired` unset, a client
// that names no page at all (a stream overlay, a script) counts as ours.
bool fromOwnPage(const HttpHead& head, bool originRequired);

} // namespace websocket

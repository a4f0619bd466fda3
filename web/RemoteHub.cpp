/*
 * Takes commands from phones over WebSocket connections and gives the handler only those with a
 * known device token that arrive within the rate limit. addRemote() admits a connection and wires
 * its signals; received() then treats each message as a pairing, a hello or a command and answers
 * on the same socket. The connection list ties each socket to a device number, 0 until a pairing
 * or a token sets it, and publish() skips connections still at 0. The last state frame is kept, so
 * a phone that identifies itself later gets it at once. A timer pings the connections and drops
 * silent ones.
 */
#include "RemoteHub.h"

#include <QJsonDocument>
#include <QTcpSocket>

#include <algorithm>

#include "HttpHead.h"
#include "TimeSource.h"
#include "ViewerSocket.h"
#include "WebSocketAccept.h"

using namespace std::chrono_literals;

const QString RemoteHub::Path = QStringLiteral("/remote/ws");

namespace {
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

// The hub starts disabled, so addRemote() turns connections away until setEnabled(true). The ping
// timer only gets its interval here; the first admitted connection starts it.
RemoteHub::RemoteHub(RemoteDevices& devices, platform::TimeSource& time, const LiveLimits& limits, QObject* parent)
    : QObject(parent)
    , m_devices(devices)
    , m_time(time)
    , m_limits(limits)
{
    m_pingTimer.setInterval(m_limits.pingInterval);
    connect(&m_pingTimer, &QTimer::timeout, this, &RemoteHub::pingAll);
    connect(&m_devices, &RemoteDevices::revoked, this, &RemoteHub::closeDevices);
}

RemoteHub::~RemoteHub()
{
    closeAll(tr("The clock was closed."));
}

// The new pong timeout counts from the next ping round. The message size limit is given to a
// socket when it is accepted, so a change to it is for later connections.
void RemoteHub::setLimits(const LiveLimits& limits)
{
    m_limits = limits;
    m_pingTimer.setInterval(m_limits.pingInterval);
}

void RemoteHub::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        closeAll(tr("The remote was turned off on the clock's computer. This phone can still watch the "
                    "clock."));
}

int RemoteHub::connectionsOf(int device) const
{
    return int(std::count_if(m_remotes.begin(), m_remotes.end(),
                             [device](const Remote& remote) { return remote.device == device; }));
}

// The pointer leads into the list itself and holds only until an entry is added or removed. Look
// the entry up again instead of keeping the pointer.
RemoteHub::Remote* RemoteHub::find(ViewerSocket* socket)
{
    for (Remote& remote : m_remotes)
        if (remote.socket == socket)
            return &remote;
    return nullptr;
}

void RemoteHub::addRemote(QTcpSocket* socket, const HttpHead& head)
{
    auto* remote = websocket::accept(socket, head, Path.toLatin1(), m_limits.maxIncomingMessageBytes, this);
    if (!remote)
        return;
    remote->setTooBigReason(
        tr("A command is at most %1 bytes: this one was refused.").arg(m_limits.maxIncomingMessageBytes));
    // Only a browser showing our own page may send commands: another site open on the same phone
    // cannot, even where it guessed a token.
    if (!websocket::fromOwnPage(head, true)) {
        emit refused(0, tr("Only the remote's own page may send commands."));
        shut(remote, tr("Only the remote's own page may send commands."));
        return;
    }
    if (!m_enabled) {
        shut(remote, tr("The remote is turned off. Turn it on in the preferences of the "
                        "clock's computer. This phone can still watch the clock."));
        return;
    }
    // With 32 connections listed, the 33rd is shut. A connection turned away here or above was
    // never listed, so it takes no place and its messages do not reach received().
    if (remoteCount() >= MaxConnections) {
        shut(remote, tr("Too many remotes are connected. Try again later."));
        return;
    }
    Remote entry;
    entry.socket = remote;
    // Started at once, so a new connection has the full pong timeout to answer its first ping.
    entry.lastPong.start();
    m_remotes.append(entry);
    connect(remote, &ViewerSocket::textReceived, this,
            [this, remote](const QByteArray& message) { received(remote, message); });
    connect(remote, &ViewerSocket::ponged, this, [this, remote] {
        if (Remote* found = find(remote))
            found->lastPong.restart();
    });
    connect(remote, &ViewerSocket::closed, this, [this, remote] { remove(remote); });
    if (!m_pingTimer.isActive())
        m_pingTimer.start();
}

void RemoteHub::answer(ViewerSocket* socket, QJsonObject message) const
{
    socket->send(ViewerSocket::textFrame(compact(message)));
}

// Unlike shut(), this emits refused and, without `close`, leaves the connection usable for the
// next message. With `close`, the entry stays listed until the socket's closed signal removes it.
void RemoteHub::refuse(ViewerSocket* socket, int device, const QJsonValue& id, const QString& reason, bool close)
{
    emit refused(device, reason);
    QJsonObject message{{"type", "refused"}, {"reason", reason}};
    if (!id.isUndefined())
        message.insert(QStringLiteral("id"), id);
    // Closed for a token the clock does not know: the phone forgets it.
    if (close)
        message.insert(QStringLiteral("unpaired"), true);
    answer(socket, message);
    if (close)
        socket->close(CloseRefused, reason);
}

// A close frame holds 123 bytes of reason: the whole of it goes first as a message.
void RemoteHub::shut(ViewerSocket* socket, const QString& reason, bool unpaired) const
{
    answer(socket, {{"type", "closed"}, {"reason", reason}, {"unpaired", unpaired}});
    socket->close(CloseRefused, reason);
}

void RemoteHub::received(ViewerSocket* socket, const QByteArray& message)
{
    Remote* remote = find(socket);
    if (!remote || !socket->isOpen())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    // The {} is a null value, not an undefined one, so this answer carries an id of null: no id
    // could be read from the message.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refuse(socket, remote->device, {}, tr("A command must be a JSON object."), false);
    const QJsonObject object = document.object();
    const QJsonValue id = object.value(QStringLiteral("id"));

    // Checked before the token, so a message with both counts as a pairing. A failed try leaves
    // the connection open and its device number as it was.
    if (object.contains(QStringLiteral("pair"))) {
        const RemoteDevices::Pairing pairing = m_devices.pair(object.value(QStringLiteral("pair")).toString());
        if (!pairing.paired)
            return refuse(socket, 0, id, pairing.reason, false);
        remote->device = pairing.number;
        const RemoteDevice* device = m_devices.device(pairing.number);
        // An undefined id adds no key to the object, so a phone that sent no id gets none back.
        answer(socket,
               {{"type", "paired"}, {"token", pairing.token}, {"name", device ? RemoteDevices::nameOf(*device) : QString()}, {"id", id}});
        if (!m_state.isEmpty())
            socket->send(m_state);
        return;
    }

    const int device = m_devices.deviceFor(object.value(QStringLiteral("token")).toString());
    if (device == 0) {
        // Whatever this connection did before, it has no say now.
        remote->device = 0;
        return refuse(socket, 0, id,
                      tr("This phone is not paired with the clock, or it was unpaired. It can still watch the clock. "
                         "To control it, show "
                         "a pairing code with Tournament > Pair a Remote\u2026 on the clock's computer and scan it."),
                      true);
    }
    // True when this message changes the connection's device, for example from 0 to 3. A phone
    // that skips the hello then still gets the state, ahead of the answer to its command; its next
    // message finds 3 already set and sends no state.
    const bool first = remote->device != device;
    remote->device = device;
    if (object.value(QStringLiteral("hello")).toBool()) {
        const RemoteDevice* known = m_devices.device(device);
        answer(socket, {{"type", "welcome"}, {"name", known ? RemoteDevices::nameOf(*known) : QString()}, {"id", id}});
        if (!m_state.isEmpty())
            socket->send(m_state);
        return;
    }
    if (first && !m_state.isEmpty())
        socket->send(m_state);
    // The window belongs to the device, not the connection, so two connections of one phone share
    // the 10 commands a second, and reconnecting does not reset the count. A message that names no
    // command still uses up a place, because that check comes later.
    auto rate = m_rates.find(device);
    if (rate == m_rates.end())
        rate = m_rates.emplace(device, RateWindow(CommandsPerSecond, 1s)).first;
    if (!rate->second.take(m_time.monotonicNow()))
        return refuse(
            socket, device, id,
            tr("Too many commands at once (at most %1 a second): this one was not applied.").arg(CommandsPerSecond),
            false);
    if (!object.value(QStringLiteral("command")).isString())
        return refuse(socket, device, id, tr("The message names no command."), false);
    // Noted before the handler runs, so a command the clock turns down also counts as a use.
    m_devices.used(device);
    const RemoteOutcome outcome =
        m_handler ? m_handler(device, object) : RemoteOutcome{false, tr("The clock takes no commands.")};
    if (!outcome.applied)
        return refuse(socket, device, id, outcome.text, false);
    answer(socket, {{"type", "done"}, {"text", outcome.text}, {"id", id}});
}

void RemoteHub::publish(const QJsonObject& state)
{
    QJsonObject message = state;
    message.insert(QStringLiteral("type"), QStringLiteral("remote"));
    // Framed once and compared as bytes. QJsonObject keeps its keys sorted, so equal states give
    // equal frames whatever order they were filled in. The frame is stored even with no phone
    // connected, ready for the next one.
    const QByteArray frame = ViewerSocket::textFrame(compact(message));
    if (frame == m_state)
        return;
    m_state = frame;
    for (const Remote& remote : std::as_const(m_remotes))
        if (remote.device != 0)
            remote.socket->send(frame);
}

void RemoteHub::remove(ViewerSocket* socket)
{
    m_remotes.erase(std::remove_if(m_remotes.begin(), m_remotes.end(),
                                   [socket](const Remote& remote) { return remote.socket == socket; }),
                    m_remotes.end());
    if (m_remotes.isEmpty())
        m_pingTimer.stop();
}

void RemoteHub::pingAll()
{
    // Walks a copy, because remove() changes the list inside the loop. The timeout is only looked
    // at on a tick: with pings every 20 s and a timeout of 50 s, a phone whose last pong came just
    // after 0 s is dropped at 60 s.
    const QList<Remote> remotes = m_remotes;
    for (const Remote& remote : remotes) {
        if (remote.lastPong.hasExpired(m_limits.pongTimeout.count())) {
            remove(remote.socket);
            remote.socket->abort();
        } else {
            remote.socket->ping();
        }
    }
}

void RemoteHub::closeDevices(const QList<int>& numbers)
{
    const QList<Remote> remotes = m_remotes;
    for (const Remote& remote : remotes) {
        if (!numbers.contains(remote.device))
            continue;
        // Unlisted and disconnected before the close, so no late message from the phone is handled
        // and its closed signal does not come back into remove().
        remove(remote.socket);
        disconnect(remote.socket, nullptr, this, nullptr);
        shut(remote.socket, tr("This phone was unpaired on the clock's computer. It can still watch the clock."), true);
    }
    for (int number : numbers)
        m_rates.erase(number);
}

void RemoteHub::closeAll(const QString& reason)
{
    // The list is emptied first, so remoteCount() is already 0 while the sockets are being closed.
    // Disconnecting each socket matters most in the destructor, where a late signal would reach a
    // hub being torn down. The last state and the rate windows are kept.
    const QList<Remote> remotes = m_remotes;
    m_remotes.clear();
    m_pingTimer.stop();
    for (const Remote& remote : remotes) {
        disconnect(remote.socket, nullptr, this, nullptr);
        shut(remote.socket, reason);
    }
}

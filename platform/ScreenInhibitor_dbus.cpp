// Linux and other freedesktop systems: the org.freedesktop.ScreenSaver service on the session bus.
#include "ScreenInhibitorBackend.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSet>

#include <optional>

#include "Log.h"

namespace platform::inhibitor {

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

// The service answers Inhibit with a cookie that UnInhibit hands back. A release may come
// before that answer; the cookie is then given back as soon as it arrives.
struct Hold {
    // What the caller last asked for; the reply handler reads it to decide whether to keep or
    // return the cookie.
    bool wanted = false;
    // True from sending Inhibit until its reply, so at most one request is under way.
    bool awaitingCookie = false;
    std::optional<uint> cookie;
    // Keyed by the whole line, so a failure with a different error text is still logged.
    QSet<QString> loggedFailures;
};

Hold& hold()
{
    static Hold instance;
    return instance;
}

// A machine without the service would otherwise log the same line at every pause and resume.
void logFailureOnce(const QString& line)
{
    if (hold().loggedFailures.contains(line))
        return;
    hold().loggedFailures.insert(line);
    logLine(line);
}

QString describe(const QDBusError& error)
{
    if (!error.isValid())
        return QStringLiteral("unknown error");
    return QStringLiteral("%1 (%2)").arg(error.message(), error.name());
}

void sendUnInhibit(QDBusConnection bus, uint cookie)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    message << cookie;
    // The call does not block; the application object owns the watcher, which deletes itself once
    // the reply has been handled.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<> reply = *call;
        if (reply.isError())
            logFailureOnce(QStringLiteral("Could not let the screen saver run again: %1").arg(describe(reply.error())));
        call->deleteLater();
    });
}
} // namespace

void nativeInhibit(const QString& applicationName, const QString& reason)
{
    hold().wanted = true;
    // One cookie is enough. For inhibit, release, inhibit before the first reply, the last call
    // only sets wanted back to true, and the pending reply's cookie is then kept.
    if (hold().awaitingCookie || hold().cookie)
        return;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        logFailureOnce(QStringLiteral("Could not keep the screen saver off: no D-Bus session bus: %1")
                           .arg(describe(bus.lastError())));
        // Neither a cookie nor a pending request is left behind, so the next nativeInhibit tries
        // again.
        return;
    }

    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    message << applicationName << reason;
    hold().awaitingCookie = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), QCoreApplication::instance());
    // Captures the connection by value, so a late UnInhibit goes out on the same connection that
    // obtained the cookie.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [bus](QDBusPendingCallWatcher* call) {
        // Typed as uint: a reply with another signature also counts as an error.
        const QDBusPendingReply<uint> reply = *call;
        call->deleteLater();
        // Cleared before the error check; otherwise one failed request would block every later
        // nativeInhibit.
        hold().awaitingCookie = false;
        if (reply.isError()) {
            logFailureOnce(QStringLiteral("Could not keep the screen saver off: %1").arg(describe(reply.error())));
            return;
        }
        if (hold().wanted)
            hold().cookie = reply.value();
        else
            sendUnInhibit(bus, reply.value());
    });
}

void nativeRelease()
{
    hold().wanted = false;
    // Nothing to give back yet. If a request is still pending, its reply handler finds wanted
    // false and returns the cookie itself.
    if (!hold().cookie)
        return;
    const uint cookie = *hold().cookie;
    // Forgotten before sending, so a second release cannot return the same cookie and a new
    // inhibit asks for a fresh one.
    hold().cookie.reset();
    sendUnInhibit(QDBusConnection::sessionBus(), cookie);
}

} // namespace platform::inhibitor

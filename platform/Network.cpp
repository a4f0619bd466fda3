#include "Network.h"

#include <QNetworkInterface>

#include <algorithm>

namespace platform {

namespace {
struct ScriptState {
    bool enabled = false;
    bool keepPorts = false;
    QList<QHostAddress> addresses;
};

ScriptState& script()
{
    static ScriptState state;
    return state;
}

bool isLinkLocal(const QHostAddress& address)
{
    return address.isLinkLocal();
}

// The order a person should try them in: the first is the one the QR code carries.
int preference(const QHostAddress& address)
{
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    if (!isLinkLocal(address))
        return v4 ? 0 : 1;
    return v4 ? 2 : 3;
}
} // namespace

QHostAddress roomListenAddress()
{
    return script().enabled ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any);
}

quint16 roomListenPort(quint16 chosen)
{
    return script().enabled && !script().keepPorts ? 0 : chosen;
}

namespace {
// Only what a phone can open from the address bar: an IPv6 link-local address needs the name of
// this machine's interface after it (fe80::1%25eth0), which is no use on another device.
QList<QHostAddress> openable(QList<QHostAddress> addresses)
{
    addresses.removeIf([](const QHostAddress& address) {
        return address.isNull() || address.isLoopback() ||
               (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal());
    });
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const QHostAddress& a, const QHostAddress& b) { return preference(a) < preference(b); });
    return addresses;
}
} // namespace

QList<QHostAddress> roomAddresses()
{
    if (script().enabled)
        return openable(script().addresses);
    QList<QHostAddress> addresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.isNull() || ip.isLoopback() || addresses.contains(ip))
                continue;
            addresses.append(ip);
        }
    }
    return openable(addresses);
}

void NetworkScript::enable()
{
    script().enabled = true;
}

void NetworkScript::disable()
{
    script() = ScriptState{};
}

void NetworkScript::keepPorts(bool keep)
{
    script().keepPorts = keep;
}

void NetworkScript::setAddresses(const QList<QHostAddress>& addresses)
{
    script().addresses = addresses;
}

} // namespace platform

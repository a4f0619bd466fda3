#pragma once

#include <QHostAddress>
#include <QList>

namespace platform {

// Where a server meant for the room listens: every interface of the machine at the chosen port.
// The test form listens on the loopback address at a free port, so tests never open the machine.
QHostAddress roomListenAddress();
quint16 roomListenPort(quint16 chosen);

// The addresses other devices in the room can reach this machine at: every non-loopback address
// of the interfaces that are up, IPv4 before IPv6, IPv4 link-local ones last; never an IPv6 link-local one,
// which only works with this machine's interface name after it. The test form applies the same rules to the
// addresses it is given.
QList<QHostAddress> roomAddresses();

class NetworkScript final {
public:
    static void enable(); // loopback and a free port from now on; no addresses unless set
    static void disable();
    // Loopback still, but at the port asked for (to meet a port that is taken).
    static void keepPorts(bool keep);
    static void setAddresses(const QList<QHostAddress>& addresses);
};

} // namespace platform

/*
 * Ties the paired phones, their command connection and the pairing window together. Changes in the
 * devices or the pairing end in refresh, which reads the hub, the live view and the devices anew
 * and sets the whole window from them. The secret in plain text is held here while RemoteDevices
 * keeps only its hash, so the code on the screen can be drawn again each second.
 */
#include "RemoteController.h"

#include <QUrl>

#include "LiveViewController.h"
#include "RemotePairingWindow.h"

RemoteController::RemoteController(LiveViewController& liveView, platform::SecretSource& secrets,
                                   platform::TimeSource& time, QWidget* parentWindow, QObject* parent)
    : QObject(parent)
    , m_liveView(liveView)
    , m_parentWindow(parentWindow)
    , m_devices(secrets, time)
    , m_hub(m_devices, time, liveView.server().activeLimits())
{
    // The server keeps a bare pointer to the hub, so the destructor has to take it back, and the
    // live view must outlive this object.
    liveView.server().setRemoteHub(&m_hub);
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &RemoteController::refresh);
    // RemoteDevices emits paired before its other two signals, so both values are set by the time
    // refresh runs and the caption can name the new phone.
    connect(&m_devices, &RemoteDevices::paired, this, [this](int number) {
        m_secret.clear();
        m_justPaired = number;
    });
    connect(&m_devices, &RemoteDevices::pairingChanged, this, &RemoteController::refresh);
    connect(&m_devices, &RemoteDevices::devicesChanged, this, &RemoteController::refresh);
}

RemoteController::~RemoteController()
{
    m_liveView.server().setRemoteHub(nullptr);
    delete m_window.data();
}

void RemoteController::setEnabled(bool on)
{
    m_hub.setEnabled(on);
    if (!on) {
        m_devices.cancelPairing();
        m_secret.clear();
    }
    // Turned on with the window open: the code to scan comes at once.
    if (on && m_window && m_window->isVisible() && !m_devices.pairingOpen())
        newCode();
    else
        refresh();
}

QString RemoteController::deviceName(int number) const
{
    const RemoteDevice* device = m_devices.device(number);
    return device ? RemoteDevices::nameOf(*device) : tr("Phone %1").arg(number);
}

void RemoteController::showPairing()
{
    if (!m_window) {
        m_window = new RemotePairingWindow(m_parentWindow);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(m_window, &RemotePairingWindow::switchFlipped, this, &RemoteController::enableRequested);
        connect(m_window, &RemotePairingWindow::newCodeRequested, this, &RemoteController::newCode);
        connect(m_window, &RemotePairingWindow::renameRequested, this, [this](int device, const QString& name) {
            // A refused name changes nothing and emits nothing, so the window is refreshed here to
            // put the old name back. An accepted one gets there through devicesChanged.
            if (!m_devices.rename(device, name))
                refresh();
        });
        connect(m_window, &RemotePairingWindow::unpairRequested, &m_devices, &RemoteDevices::revoke);
        connect(m_window, &RemotePairingWindow::unpairAllRequested, &m_devices, &RemoteDevices::revokeAll);
        // A code nobody scanned is no use once the window is closed.
        connect(m_window, &QDialog::finished, this, [this] {
            m_devices.cancelPairing();
            m_secret.clear();
        });
    }
    // Comes before newCode, whose refresh builds the address in the code from this list.
    m_liveView.refreshAddresses();
    newCode();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void RemoteController::newCode()
{
    // Phones are numbered from 1, so 0 finds none and the caption about the last pairing goes
    // away.
    m_justPaired = 0;
    if (m_hub.isEnabled() && m_liveView.isServing())
        m_secret = m_devices.startPairing();
    else
        m_secret.clear();
    // startPairing emits pairingChanged before it returns, while m_secret still holds the old
    // value. Only this refresh shows the new code.
    refresh();
}

void RemoteController::refresh()
{
    if (!m_window)
        return;
    const bool on = m_hub.isEnabled() && m_liveView.isServing();
    QStringList hosts;
    for (const QString& address : m_liveView.addresses())
        hosts.append(QUrl(address).authority());
    // The window must have the current hosts before chosenAddress is asked for below.
    m_window->showAddresses(hosts);
    m_window->showDevices(m_devices.devices());

    QString state;
    if (!m_hub.isEnabled())
        state = tr("The remote is off. Turn it on below to run this clock from a phone: pause, knock "
                   "out, add time or move between levels while you walk the room.");
    else if (!m_liveView.isServing())
        state = tr("The room view is not running, so no phone can reach the clock. Turn the room view "
                   "on (Tournament > Room View\u2026).");
    else if (hosts.isEmpty())
        state = tr("This computer has no network address a phone can reach. Connect it to the room's "
                   "network, then press New Code.");
    else
        state = tr("Scan the code with the phone's camera, on the same network as this computer. The "
                   "phone stays paired until you unpair it; its commands show on the clock page. The "
                   "network is plain HTTP: use a private network and unpair the phones after the event.");
    m_window->showSwitch(m_hub.isEnabled(), state);

    // Once the time is up pairingOpen turns false but m_secret stays set; that is how the caption
    // further down tells an expired code from none at all.
    const bool showing = on && !hosts.isEmpty() && !m_secret.isEmpty() && m_devices.pairingOpen();
    m_countdown.setSingleShot(false);
    if (showing) {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setAuthority(m_window->chosenAddress());
        url.setPath(QStringLiteral("/remote"));
        // A browser keeps the fragment to itself, so the secret is not part of the HTTP request
        // for the page.
        url.setFragment(QStringLiteral("pair=") + m_secret);
        // Rounded up to whole seconds, so 61001 ms reads 1:02 and the last millisecond still reads
        // 0:01.
        const qint64 left = (m_devices.pairingTimeLeft().count() + 999) / 1000;
        m_window->showCode(
            url.toString(QUrl::FullyEncoded),
            tr("The code pairs one phone, within %1:%2.").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0')));
        // Starting a running timer would begin its second anew, so a refresh from elsewhere would
        // delay the next tick.
        if (!m_countdown.isActive())
            m_countdown.start();
        return;
    }
    // The tick that finds the code expired ends up here too, and so ends the countdown.
    m_countdown.stop();
    QString caption;
    if (const RemoteDevice* paired = m_devices.device(m_justPaired))
        caption = tr("%1 is paired. Press New Code to pair another phone.").arg(RemoteDevices::nameOf(*paired));
    else if (on && !hosts.isEmpty() && !m_secret.isEmpty())
        caption = tr("The code has expired. Press New Code for another.");
    m_window->showCode({}, caption);
}

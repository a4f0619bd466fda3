/*
 * Runs the room view's server for the app and passes its condition on to the Room View window and
 * the clock page's status line. setServing starts or stops the server, readAddresses then builds
 * the URLs from it, and refresh shows the result. The order matters: readAddresses takes the port
 * from the running server, and refresh shows whatever addresses and problem text were stored last.
 * A change in the number of viewers reaches refresh through a short timer instead.
 */
#include "LiveViewController.h"

#include <QUrl>

#include "Alerts.h"
#include "Log.h"
#include "Network.h"
#include "RoomViewWindow.h"

LiveViewController::LiveViewController(QWidget* parentWindow, QObject* parent)
    : QObject(parent)
    , m_parentWindow(parentWindow)
{
    // A crowd joining or leaving is one new line, not one re-layout of the clock page per viewer.
    m_countChanged.setSingleShot(true);
    m_countChanged.setInterval(250);
    connect(&m_countChanged, &QTimer::timeout, this, &LiveViewController::refresh);
    // A running timer is left alone: restarting it on each change would put the refresh off for as
    // long as viewers keep coming.
    connect(&m_server, &LiveServer::viewerCountChanged, this, [this] {
        if (!m_countChanged.isActive())
            m_countChanged.start();
    });
}

LiveViewController::~LiveViewController()
{
    // The viewers are told goodbye while this still exists, but nobody hears of the count falling.
    disconnect(&m_server, nullptr, this, nullptr);
    m_server.stop();
    // If the window was destroyed earlier the QPointer is null, and deleting null does nothing.
    delete m_window.data();
}

bool LiveViewController::setServing(bool on, quint16 port)
{
    m_problem.clear();
    if (!on) {
        if (m_server.isServing()) {
            m_server.stop();
            platform::logLine(QStringLiteral("Room view stopped"));
        }
        readAddresses();
        refresh();
        return true;
    }
    // Compares the port asked for, not the one listened on, because roomListenPort and the server
    // have the last word on that.
    if (m_server.isServing() && m_requestedPort == port)
        return true;
    m_requestedPort = port;
    const platform::Reason error = m_server.start(platform::roomListenAddress(), platform::roomListenPort(port));
    if (!error.isEmpty()) {
        platform::logLine(QStringLiteral("Room view not started: %1").arg(error.english()));
        // Stored and shown before the alert comes up, so the window and the status line already
        // give the reason behind it.
        m_problem = error.text();
        readAddresses();
        refresh();
        platform::runAlertPanel(
            tr("Room view not started"),
            tr("The clock cannot be shown on other devices: %1. The clock itself runs on as usual. "
               "Choose another port under File > Preferences\u2026 and close the preferences to try "
               "again, or close the program that uses the port.")
                .arg(error.text()),
            tr("OK"));
        return false;
    }
    platform::logLine(QStringLiteral("Room view serving on port %1").arg(m_server.port()));
    readAddresses();
    refresh();
    return true;
}

void LiveViewController::readAddresses()
{
    m_addresses.clear();
    if (!m_server.isServing())
        return;
    const auto addresses = platform::roomAddresses();
    for (const QHostAddress& address : addresses) {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(address.toString());
        url.setPort(m_server.port());
        url.setPath(QStringLiteral("/"));
        m_addresses.append(url.toString());
    }
}

QString LiveViewController::statusLine() const
{
    if (!m_server.isServing())
        return m_problem.isEmpty() ? QString() : tr("Room view not running: %1").arg(m_problem);
    const int viewers = m_server.viewerCount();
    const QString count = tr("%n viewer(s)", nullptr, viewers);
    const QStringList& urls = m_addresses;
    if (urls.isEmpty())
        return tr("Room view on port %1, no network address yet \u00b7 %2")
            .arg(QString::number(m_server.port()), count);
    return tr("Room view: %1 \u00b7 %2").arg(urls.first(), count);
}

void LiveViewController::showRoomView()
{
    // Made on first use and kept when closed, so the connection below is made once per window.
    if (!m_window) {
        m_window = new RoomViewWindow(m_parentWindow);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(m_window, &RoomViewWindow::servingRequested, this, &LiveViewController::servingRequested);
    }
    // The machine may have joined another network since the view started.
    readAddresses();
    refresh();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void LiveViewController::refreshAddresses()
{
    readAddresses();
    refresh();
}

void LiveViewController::refresh()
{
    // This refresh already covers any viewer change still waiting for the timer.
    m_countChanged.stop();
    if (m_window)
        m_window->showState(m_server.isServing(), m_addresses, m_server.viewerCount(), m_problem);
    emit statusChanged(statusLine());
}

#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "LiveServer.h"
#include "RoomViewWindow.h"

class QWidget;
class RoomViewWindow;

// The room view in the app: turns the server on and off as the settings or the command line
// say, tells the user when it cannot start, and keeps the Room View window and the clock page's
// status line up to date.
class LiveViewController final : public QObject {
    Q_OBJECT
public:
    explicit LiveViewController(QWidget* parentWindow, QObject* parent = nullptr);
    ~LiveViewController() override;

    // On at this port (restarted when the port changed) or off. Returns false after telling the
    // user why it could not start; the app goes on without it.
    bool setServing(bool on, quint16 port);
    bool isServing() const { return m_server.isServing(); }
    LiveServer& server() { return m_server; }

    // What another device opens: one address per network address of this machine, as read when
    // the view started or the Room View window was last opened.
    const QStringList& addresses() const { return m_addresses; }
    // One line for the clock page while serving, or why it is not; empty while off.
    QString statusLine() const;

    void showRoomView();
    // Reads this machine's addresses again (it may have joined another network since the view started).
    void refreshAddresses();
    RoomViewWindow* roomViewWindow() const { return m_window; }

signals:
    void statusChanged(const QString& line);
    // The Room View window's switch was flipped: the setting is to follow.
    void servingRequested(bool on);

private:
    void readAddresses();
    void refresh();

    QWidget* m_parentWindow;
    LiveServer m_server;
    QPointer<RoomViewWindow> m_window;
    quint16 m_requestedPort = 0;
    QStringList m_addresses;
    QString m_problem; // why the last start failed; empty after a success or a stop
    QTimer m_countChanged;
};

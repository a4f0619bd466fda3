#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "RemoteDevices.h"
#include "RemoteHub.h"
#include "RemotePairingWindow.h"

class LiveViewController;
class QWidget;

// The remote in the app: the paired phones and their connection on the room view's server, the
// pairing window, and the switch that turns it all on and off.
class RemoteController final : public QObject {
    Q_OBJECT
public:
    RemoteController(LiveViewController& liveView, platform::SecretSource& secrets, platform::TimeSource& time,
                     QWidget* parentWindow, QObject* parent = nullptr);
    ~RemoteController() override;

    RemoteDevices& devices() { return m_devices; }
    RemoteHub& hub() { return m_hub; }
    // As the settings say: off, no phone may give a command and none can pair.
    void setEnabled(bool on);
    bool isEnabled() const { return m_hub.isEnabled(); }
    // The name a device goes by, for the status line and the log.
    QString deviceName(int number) const;

    // Tournament > Pair a Remote…: shows the window with a fresh code.
    void showPairing();
    RemotePairingWindow* pairingWindow() const { return m_window; }
    // The window shows the room view's state anew (its addresses, whether it serves).
    void refresh();

signals:
    // The window's switch was flipped: the settings are to follow.
    void enableRequested(bool on);

private:
    void newCode();

    LiveViewController& m_liveView;
    QWidget* m_parentWindow;
    RemoteDevices m_devices;
    RemoteHub m_hub;
    QPointer<RemotePairingWindow> m_window;
    QString m_secret;     // of the code shown; never logged, gone once used
    int m_justPaired = 0; // the phone the code shown last paired
    QTimer m_countdown;
};

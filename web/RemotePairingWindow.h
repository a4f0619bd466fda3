#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

#include "Settings.h"

namespace Ui {
class RemotePairingWindow;
}

// Tournament > Pair a Remote…: the switch, the QR code that pairs one phone, and the phones paired,
// with their last use, to rename or unpair.
class RemotePairingWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RemotePairingWindow(QWidget* parent = nullptr);
    ~RemotePairingWindow() override;

    void showSwitch(bool on, const QString& state);
    // The address to scan and a line under it; an empty address shows no code.
    void showCode(const QString& address, const QString& caption);
    void showAddresses(const QStringList& hosts);
    QString chosenAddress() const;
    void showDevices(const QList<RemoteDevice>& devices);
    QString codeText() const;

signals:
    void switchFlipped(bool on);
    void newCodeRequested();
    void renameRequested(int device, const QString& name);
    void unpairRequested(int device);
    void unpairAllRequested();

private:
    std::unique_ptr<Ui::RemotePairingWindow> m_ui;
    bool m_filling = false;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>

#include "Settings.h"

namespace platform {
class SecretSource;
class TimeSource;
} // namespace platform

// At most `count` events in any `window`: a sliding window of their times.
class RateWindow final {
public:
    RateWindow(int count, std::chrono::nanoseconds window)
        : m_count(count)
        , m_window(window)
    {
    }
    // Counts one event at `now` when there is room for it; false (nothing counted) when there is not.
    bool take(std::chrono::nanoseconds now);

private:
    int m_count;
    std::chrono::nanoseconds m_window;
    std::deque<std::chrono::nanoseconds> m_times;
};

// The phones paired as the director's remote, and the one pairing that may add one. A pairing
// secret is good once, for two minutes; the token a phone gets for it is kept here only as its
// SHA-256, so neither the settings file nor the log can give anyone control of the clock.
class RemoteDevices final : public QObject {
    Q_OBJECT
public:
    static constexpr int SecretBytes = 18; // 144 bits, 24 characters of base64url
    static constexpr int TokenBytes = 32;  // 256 bits, 43 characters
    static constexpr std::chrono::minutes PairingLifetime{2};
    static constexpr int PairingAttemptsPerMinute = 5;

    RemoteDevices(platform::SecretSource& secrets, platform::TimeSource& time, QObject* parent = nullptr);

    // The devices as the settings hold them; nothing is emitted.
    void setDevices(const QList<RemoteDevice>& devices);
    const QList<RemoteDevice>& devices() const { return m_devices; }
    const RemoteDevice* device(int number) const;
    // What a device is called: the director's name for it, else "Phone 2" in the app's language. The file
    // keeps only the director's.
    static QString nameOf(const RemoteDevice& device);

    // A new secret for the pairing code, replacing any earlier one.
    QString startPairing();
    void cancelPairing();
    bool pairingOpen() const;
    // Time left for the open pairing (zero once closed or expired).
    std::chrono::milliseconds pairingTimeLeft() const;

    struct Pairing {
        bool paired = false;
        QString token;  // handed to the phone once, never kept
        int number = 0; // the new device
        QString reason; // why not, for the phone to show
    };
    // Exchanges the open pairing's secret for a device token and a new device.
    Pairing pair(const QString& secret);

    // The device a token belongs to, or 0. Every stored hash is compared, in constant time.
    int deviceFor(const QString& token) const;
    // A command came from the device: its last use, saved at most once a minute.
    void used(int number);
    bool rename(int number, const QString& name);
    void revoke(int number);
    void revokeAll();

    static QByteArray hashOf(const QString& token);

signals:
    // The list to be saved changed.
    void devicesChanged();
    // These devices may no longer do anything: their connections close now.
    void revoked(const QList<int>& numbers);
    // A pairing opened, was used, or was cancelled.
    void pairingChanged();
    // A phone was paired: its number.
    void paired(int number);

private:
    QString newSecret(int bytes) const;

    platform::SecretSource& m_secrets;
    platform::TimeSource& m_time;
    QList<RemoteDevice> m_devices;
    QByteArray m_secretHash; // of the open pairing's secret; empty when none
    std::chrono::nanoseconds m_pairingEnds{0};
    RateWindow m_attempts;
};

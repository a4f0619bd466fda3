/*
 * Keeps the list of paired phones and the one pairing code that can be open at a time.
 * startPairing hands out a secret and pair trades it for a lasting token; of both only the hash is
 * kept, and deviceFor later turns a token back into the phone's number. Changes worth saving are
 * announced by devicesChanged, while setDevices fills the list silently. The code's lifetime runs
 * on the monotonic clock, so setting the computer's time does not stretch or cut it.
 */
#include "RemoteDevices.h"

#include <QCryptographicHash>

#include <algorithm>

#include "RandomSource.h"
#include "TimeSource.h"

using namespace std::chrono_literals;

namespace {
// Equal bytes, in a time that does not depend on where they differ.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes, so the loop runs to the end even when the first
    // byte is wrong.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QDateTime toTheSecond(const QDateTime& when)
{
    return QDateTime::fromSecsSinceEpoch(when.toSecsSinceEpoch(), Qt::UTC);
}
} // namespace

bool RateWindow::take(std::chrono::nanoseconds now)
{
    // The times are in order of arrival, so the oldest are in front. With a count of 5 and a
    // window of a minute, takes at 0, 10, 20, 30 and 40 seconds refuse one at 50; at 60 the first
    // has aged out and the next is let in.
    while (!m_times.empty() && now - m_times.front() >= m_window)
        m_times.pop_front();
    // A refused attempt is not recorded, so trying on does not lengthen the wait.
    if (int(m_times.size()) >= m_count)
        return false;
    m_times.push_back(now);
    return true;
}

RemoteDevices::RemoteDevices(platform::SecretSource& secrets, platform::TimeSource& time, QObject* parent)
    : QObject(parent)
    , m_secrets(secrets)
    , m_time(time)
    , m_attempts(PairingAttemptsPerMinute, 1min)
{
}

void RemoteDevices::setDevices(const QList<RemoteDevice>& devices)
{
    m_devices = devices;
}

// The pointer leads into the list and is good only until the list changes.
const RemoteDevice* RemoteDevices::device(int number) const
{
    for (const RemoteDevice& device : m_devices)
        if (device.number == number)
            return &device;
    return nullptr;
}

QByteArray RemoteDevices::hashOf(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

QString RemoteDevices::newSecret(int bytes) const
{
    return QString::fromLatin1(
        m_secrets.bytes(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString RemoteDevices::startPairing()
{
    const QString secret = newSecret(SecretBytes);
    // Replaces the hash of any earlier code, so only the newest one shown can pair.
    m_secretHash = hashOf(secret);
    m_pairingEnds = m_time.monotonicNow() + PairingLifetime;
    emit pairingChanged();
    return secret;
}

void RemoteDevices::cancelPairing()
{
    // An expired code still has its hash here, so cancelling it does emit the signal.
    if (m_secretHash.isEmpty())
        return;
    m_secretHash.clear();
    emit pairingChanged();
}

bool RemoteDevices::pairingOpen() const
{
    return !m_secretHash.isEmpty() && m_time.monotonicNow() < m_pairingEnds;
}

std::chrono::milliseconds RemoteDevices::pairingTimeLeft() const
{
    if (!pairingOpen())
        return 0ms;
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_pairingEnds - m_time.monotonicNow());
}

QString RemoteDevices::nameOf(const RemoteDevice& device)
{
    return device.name.isEmpty() ? tr("Phone %1").arg(device.number) : device.name;
}

// The attempt is counted before the secret is looked at, so right and wrong ones use up the same
// allowance, whichever phone they come from. The token in the result is its only plain copy: it
// cannot be had again from the stored hash.
RemoteDevices::Pairing RemoteDevices::pair(const QString& secret)
{
    Pairing outcome;
    // However the secret is tried, a handful of guesses a minute is all anyone gets.
    if (!m_attempts.take(m_time.monotonicNow())) {
        outcome.reason = tr("Too many pairing attempts: wait a minute, then scan a new code.");
        return outcome;
    }
    if (!pairingOpen() || !sameBytes(hashOf(secret), m_secretHash)) {
        outcome.reason = tr("This pairing code is not valid: it was used already, it is older than two "
                            "minutes, or it was mistyped. Show a new code with Tournament > Pair a "
                            "Remote\u2026 on the clock's computer and scan it.");
        return outcome;
    }
    // One code pairs one phone. It is cleared before the signals go out, so listeners already find
    // the pairing closed.
    m_secretHash.clear();
    // One above the highest in use: 1 and 3 give 4, an empty list gives 1. So 0 is left to mean no
    // phone in deviceFor.
    int number = 1;
    for (const RemoteDevice& device : std::as_const(m_devices))
        number = std::max(number, device.number + 1);
    RemoteDevice device;
    device.number = number;
    outcome.token = newSecret(TokenBytes);
    device.tokenHash = hashOf(outcome.token);
    device.paired = toTheSecond(m_time.wallNowUtc());
    m_devices.append(device);
    outcome.paired = true;
    outcome.number = number;
    // Goes first so that a listener can note the number before the other two signals make it
    // redraw.
    emit paired(number);
    emit devicesChanged();
    emit pairingChanged();
    return outcome;
}

int RemoteDevices::deviceFor(const QString& token) const
{
    if (token.isEmpty())
        return 0;
    const QByteArray hash = hashOf(token);
    int found = 0;
    // No early return: how long this takes says nothing about which hash came close.
    for (const RemoteDevice& device : m_devices)
        if (sameBytes(hash, device.tokenHash))
            found = device.number;
    return found;
}

void RemoteDevices::used(int number)
{
    const QDateTime now = toTheSecond(m_time.wallNowUtc());
    for (RemoteDevice& device : m_devices) {
        if (device.number != number)
            continue;
        // A burst of commands is one write of the settings file, not one each.
        const bool save = !device.lastUsed.isValid() || device.lastUsed.secsTo(now) >= 60 || now < device.lastUsed;
        // Overwritten only after the decision above, which needs the previous use: none yet, a
        // minute or more ago, or later than now because the clock was set back.
        device.lastUsed = now;
        if (save)
            emit devicesChanged();
        return;
    }
}

bool RemoteDevices::rename(int number, const QString& name)
{
    const QString trimmed = name.simplified().left(40);
    for (RemoteDevice& device : m_devices) {
        if (device.number != number)
            continue;
        // Comparing with nameOf also refuses "Phone 3" for an unnamed phone 3, so the automatic
        // name is not stored as a chosen one.
        if (trimmed.isEmpty() || trimmed == nameOf(device))
            return false;
        device.name = trimmed;
        emit devicesChanged();
        return true;
    }
    return false;
}

void RemoteDevices::revoke(int number)
{
    const auto gone = std::remove_if(m_devices.begin(), m_devices.end(),
                                     [number](const RemoteDevice& device) { return device.number == number; });
    if (gone == m_devices.end())
        return;
    // Removed before the signals, so a listener that checks the phone's token no longer finds it.
    m_devices.erase(gone, m_devices.end());
    emit revoked({number});
    emit devicesChanged();
}

void RemoteDevices::revokeAll()
{
    // Gathered before the list is cleared, because the signal has to say which phones are gone.
    QList<int> numbers;
    for (const RemoteDevice& device : std::as_const(m_devices))
        numbers.append(device.number);
    m_devices.clear();
    // Must come before the check for an empty list, so that an open code is withdrawn even when no
    // phone was paired.
    cancelPairing();
    if (numbers.isEmpty())
        return;
    emit revoked(numbers);
    emit devicesChanged();
}

#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include "Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");
const QByteArray Acknowledgement = QByteArrayLiteral("ok\n");
// A request is one short line; anything longer is not ours.
constexpr qint64 MaxRequestSize = 256;
} // namespace

SingleInstance::SingleInstance(const QString& preferencesDirectory, std::chrono::milliseconds answerTime,
                               QObject* parent)
    : QObject(parent)
    , m_answerTime(answerTime)
{
    QDir().mkpath(preferencesDirectory);
    const QFileInfo info(preferencesDirectory);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    m_lockFilePath = QDir(canonical).filePath(QStringLiteral("Varnello.lock"));
    // Socket paths are short on Unix; a digest of the directory names it.
    const QByteArray digest = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    m_serverName = QStringLiteral("varnello-%1").arg(QString::fromLatin1(digest.left(24)));
    m_lock = std::make_unique<QLockFile>(m_lockFilePath);
    // Only a lock whose process is gone counts as stale, never one that is merely old.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

SingleInstance::Role SingleInstance::start()
{
    if (m_lock->tryLock(0) || (m_lock->error() == QLockFile::LockFailedError && removeLockOfNoProcess() &&
                               m_lock->tryLock(0))) {
        listen();
        return Role::Primary;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // Without a lock there is no way to tell; better to run than to refuse.
        platform::logLine(QStringLiteral("Cannot create the lock file %1; not checking for another running Varnello")
                              .arg(m_lockFilePath));
        return Role::Primary;
    }
    return askRunningToActivate() ? Role::Secondary : Role::Hung;
}

bool SingleInstance::removeLockOfNoProcess() const
{
    // A lock that names a process was judged already: its process lives and is a Varnello.
    if (m_lock->getLockInfo(nullptr, nullptr, nullptr))
        return false;
    // Empty or garbled: a power cut right after a start can leave one. Two starts must not both remove it.
    QLockFile guard(m_lockFilePath + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0) || m_lock->getLockInfo(nullptr, nullptr, nullptr))
        return false;
    const QByteArray native = QFile::encodeName(m_lockFilePath);
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    // A running Varnello holds a lock on the file's contents from the moment it creates it, before it writes
    // them: when that lock can be had, nobody holds the file.
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(native.constData(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        removed = ::unlink(native.constData()) == 0;
    ::close(fd);
    if (removed)
        platform::logLine(
            QStringLiteral("Removed the lock file %1: it names no running Varnello").arg(m_lockFilePath));
    return removed;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket file still there was left by a run that crashed.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        platform::logLine(
            QStringLiteral("Cannot listen for later starts on %1: %2").arg(m_serverName, m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > MaxRequestSize) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            if (socket->readLine(MaxRequestSize) == ActivateRequest) {
                socket->write(Acknowledgement);
                socket->flush();
                emit activationRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::askRunningToActivate() const
{
    // The running one may hold the lock but not listen yet: short tries until the time is up.
    const QDeadlineTimer deadline(m_answerTime);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(ActivateRequest);
            if (socket.waitForBytesWritten(int(deadline.remainingTime()))) {
                while (socket.bytesAvailable() < Acknowledgement.size() &&
                       socket.waitForReadyRead(int(deadline.remainingTime()))) {
                }
                if (socket.read(Acknowledgement.size()) == Acknowledgement)
                    return true;
            }
        }
        QThread::msleep(50);
    }
    return false;
}

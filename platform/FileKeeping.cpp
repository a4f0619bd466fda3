#include "FileKeeping.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {

namespace {
// Up to this size the contents are read as well (a few milliseconds); beyond it the file's identity, size and
// times stand for them, which every write changes, so a large presets file costs no reading of its own.
constexpr qint64 DigestLimit = 1024 * 1024;
} // namespace

QString freeSideName(const QString& path, const QString& tag, const QDateTime& when)
{
    const QString base =
        QStringLiteral("%1.%2-%3").arg(path, tag, when.toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss")));
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = QStringLiteral("%1-%2").arg(base, QString::number(n));
    return candidate;
}

bool keepCopy(const QString& path, const QString& copyPath, Reason* error)
{
    // Copying reads the source: a named pipe would block for ever, a device never end.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = because("Files", "it is a folder, a device or a named pipe, not a regular file");
        return false;
    }
    QFile source(path);
    if (source.copy(copyPath))
        return true;
    if (error)
        *error = source.errorString();
    return false;
}

FileFingerprint fingerprint(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A rename over the file (as every atomic save does) gives it another inode; the change time is the
    // system's own and no program can set it back.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        hash.addData(QByteArray::number(quint64(status.st_dev)) + ' ' + QByteArray::number(quint64(status.st_ino)));
    hash.addData(QByteArray::number(info.size()));
    hash.addData(info.lastModified().toString(Qt::ISODateWithMs).toUtf8());
    hash.addData(info.metadataChangeTime().toString(Qt::ISODateWithMs).toUtf8());
    // Only a regular file of a sane size is read: a FIFO or a device would block or never end.
    QFile file(path);
    if (info.isFile() && info.size() <= DigestLimit && file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return {true, hash.result()};
}

} // namespace platform

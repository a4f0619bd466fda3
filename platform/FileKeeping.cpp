#include "FileKeeping.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
// Far above any real presets file; beyond it size and time stand for the contents.
constexpr qint64 DigestLimit = 64 * 1024 * 1024;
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

bool keepCopy(const QString& path, const QString& copyPath, QString* error)
{
    // Copying reads the source: a named pipe would block for ever, a device never end.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("it is a folder, a device or a named pipe, not a regular file");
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
    // Only a regular file of a sane size is read: a FIFO or a device would block or never end.
    QFile file(path);
    if (info.isFile() && info.size() <= DigestLimit && file.open(QIODevice::ReadOnly)) {
        hash.addData(&file);
    } else {
        hash.addData(QByteArray::number(info.size()));
        hash.addData(info.lastModified().toString(Qt::ISODateWithMs).toUtf8());
    }
    return {true, hash.result()};
}

} // namespace platform

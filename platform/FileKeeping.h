#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "Reason.h"

// Keeping files the app is about to replace, and noticing files changed by someone else.
namespace platform {

// A name beside path that no file has yet: "<path>.<tag>-2026-12-20T21-04-05", then "-2", "-3", ...
QString freeSideName(const QString& path, const QString& tag, const QDateTime& when = QDateTime::currentDateTime());

// Copies path to copyPath, never over an existing file. On failure error receives the reason.
bool keepCopy(const QString& path, const QString& copyPath, Reason* error);

// What stands at a path, to tell later whether another program has changed it.
struct FileFingerprint {
    bool exists = false;
    QByteArray digest;
    bool operator==(const FileFingerprint&) const = default;
};
FileFingerprint fingerprint(const QString& path);

} // namespace platform

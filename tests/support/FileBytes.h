#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <plist/plist.h>

#include <cstdlib>

// Files as raw bytes, to check that a file stayed byte for byte as it was or to plant a damaged one.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The same property list in the binary format, converted by libplist; empty when xml is none.
inline QByteArray toBinary(const QByteArray& xml)
{
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    if (!root)
        return {};
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    plist_free(root);
    QByteArray result(bin, qsizetype(length));
    free(bin);
    return result;
}

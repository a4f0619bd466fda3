#pragma once

#include <QByteArray>
#include <QList>

// Property lists that no writer makes, built byte by byte: what a damaged or hostile file holds.
namespace hostile {

// A binary property list made by hand, for what no writer makes: objects are given in order, the
// first is the top. refSize and offsetSize are in bytes.
inline QByteArray binaryPlist(const QList<QByteArray>& objects, int refSize = 1, int offsetSize = 4)
{
    QByteArray bytes("bplist00");
    QList<quint64> offsets;
    for (const QByteArray& object : objects) {
        offsets.append(quint64(bytes.size()));
        bytes += object;
    }
    const quint64 table = quint64(bytes.size());
    for (quint64 offset : offsets)
        for (int i = offsetSize - 1; i >= 0; --i)
            bytes += char((offset >> (8 * i)) & 0xFF);
    QByteArray trailer(32, '\0');
    trailer[6] = char(offsetSize);
    trailer[7] = char(refSize);
    const auto put = [&trailer](int at, quint64 value) {
        for (int i = 0; i < 8; ++i)
            trailer[at + i] = char((value >> (8 * (7 - i))) & 0xFF);
    };
    put(8, quint64(objects.size()));
    put(16, 0);
    put(24, table);
    return bytes + trailer;
}

inline QByteArray asciiString(const QByteArray& text)
{
    return char(0x50 | text.size()) + text;
}

// A dictionary of one key and one string value.
inline QByteArray binaryDictOfStrings(const QByteArray& key, const QByteArray& value)
{
    return binaryPlist({QByteArray("\xD1\x01\x02", 3), asciiString(key), asciiString(value)});
}

// count arrays, each holding the next; the last is empty. References of two bytes.
inline QByteArray binaryNestedArrays(int count)
{
    QList<QByteArray> objects;
    for (int i = 0; i < count - 1; ++i) {
        QByteArray array("\xA1");
        array += char(((i + 1) >> 8) & 0xFF);
        array += char((i + 1) & 0xFF);
        objects.append(array);
    }
    objects.append(QByteArray("\xA0"));
    return binaryPlist(objects, 2);
}

// Every array holds the next one twice: a few bytes that stand for 2^40 values.
inline QByteArray binarySharedArrays(int count)
{
    QList<QByteArray> objects;
    for (int i = 0; i < count - 1; ++i)
        objects.append(QByteArray("\xA2") + char(i + 1) + char(i + 1));
    objects.append(QByteArray("\x10\x07", 2));
    return binaryPlist(objects);
}

inline QByteArray xmlPlist(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>\n";
}

} // namespace hostile

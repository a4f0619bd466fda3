#pragma once

#include <QByteArray>

#include "PropertyList.h"

// The two property-list parsers behind parsePropertyList. Both build values with an explicit stack
// instead of recursion and stop at MaxPropertyListDepth, so no input can exhaust the stack.
namespace platform::detail {

ReadOutcome<PlistValue> parseXmlPropertyList(const QByteArray& bytes);
ReadOutcome<PlistValue> parseBinaryPropertyList(const QByteArray& bytes);

// The sentences shared by both parsers.
Reason tooDeepError();

// What a parser changed while reading, told once per file instead of once per value.
class ReadNotes {
public:
    // The text as it is kept: characters a property list cannot hold replaced by U+FFFD, and noted.
    QString safe(const QString& text);
    void clampedInteger(QByteArrayView written);
    QList<Reason> sentences() const;
    // What a later part of the same file noted, after this part's.
    void append(const ReadNotes& later);

private:
    int m_replacedTexts = 0;
    QString m_firstReplaced;
    int m_clampedIntegers = 0;
    QString m_firstClamped;
};

// UTF-8 text of a value: a leading U+FEFF stays, it is part of the value and no byte-order mark.
QString utf8Text(QByteArrayView bytes);

} // namespace platform::detail

#pragma once

#include <QByteArray>

#include "PropertyList.h"

// The two property-list parsers behind parsePropertyList. Both build values with an explicit stack
// instead of recursion and stop at MaxPropertyListDepth, so no input can exhaust the stack.
namespace platform::detail {

ReadOutcome<PlistValue> parseXmlPropertyList(const QByteArray& bytes);
ReadOutcome<PlistValue> parseBinaryPropertyList(const QByteArray& bytes);

// The sentences shared by both parsers.
QString tooDeepError();

// UTF-8 text of a value: a leading U+FEFF stays, it is part of the value and no byte-order mark.
QString utf8Text(QByteArrayView bytes);

} // namespace platform::detail

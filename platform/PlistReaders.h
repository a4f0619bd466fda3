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

} // namespace platform::detail

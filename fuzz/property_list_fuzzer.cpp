#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PropertyList.h"
#include "WholeNumbers.h"

namespace {
// Every reader of a value runs on everything that was read.
void touch(const platform::PlistValue& root)
{
    std::vector<const platform::PlistValue*> pending{&root};
    while (!pending.empty()) {
        const platform::PlistValue* value = pending.back();
        pending.pop_back();
        (void)value->toInt();
        (void)value->toDouble();
        (void)value->toString();
        (void)value->typeName();
        for (const platform::PlistValue& item : value->toArray())
            pending.push_back(&item);
        for (const auto& entry : value->toDict().entries()) {
            (void)platform::xmlSafe(entry.first);
            pending.push_back(&entry.second);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::ReadOutcome<platform::PlistValue> outcome = platform::parsePropertyList(bytes);
    if (outcome) {
        touch(*outcome.value);
        // Whatever was read is written and read back as the same value (compared in written form, as
        // NaN is not equal to itself).
        const QByteArray written = platform::toXmlPropertyList(*outcome.value);
        const platform::ReadOutcome<platform::PlistValue> back = platform::parsePropertyList(written);
        if (!back || platform::toXmlPropertyList(*back.value) != written)
            __builtin_trap();
    } else if (outcome.error.isEmpty()) {
        __builtin_trap(); // a refusal always says why
    }
    (void)platform::parseWholeNumber(QString::fromUtf8(bytes));
    return 0;
}

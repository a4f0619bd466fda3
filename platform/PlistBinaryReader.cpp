/*
 * Decodes a binary property list into a tree of PlistValue without recursion. parse() reads the
 * trailer first, because the widths and the table position in it are needed for every later
 * lookup, then walks from the top object with its own stack of open containers. object() turns a
 * reference into a type and a payload position, scalar() and string() decode the leaves, and a
 * finished container is handed to its parent. A failed check throws Failure, which parse() turns
 * into an outcome without a value; what m_notes gathers on the way goes out with a successful
 * result.
 */
#include "PlistReaders.h"

#include <QtEndian>

#include <cstring>
#include <limits>
#include <vector>

// The binary form ("bplist00"): a header, the objects, a table of their offsets and a 32-byte
// trailer. Every offset, length and reference is checked against the file before it is used.
namespace platform::detail {

namespace {

constexpr qsizetype HeaderSize = 8;
constexpr qsizetype TrailerSize = 32;

struct Failure {
    Reason what;
};

class BinaryParser {
public:
    // Keeps a pointer into the caller's bytes, which must outlive the parser.
    explicit BinaryParser(const QByteArray& bytes)
        : m_data(reinterpret_cast<const uchar*>(bytes.constData()))
        , m_size(quint64(bytes.size()))
    {
    }

    // Runs once per parser: m_tableStart must still be 0 while the trailer is read.
    ReadOutcome<PlistValue> parse();

private:
    struct Object {
        quint8 type = 0;
        quint8 info = 0;
        quint64 count = 0; // the length for strings, data and containers
        quint64 start = 0; // the first byte after the marker and the length
    };
    struct Container {
        bool isDict = false;
        Object object;
        // For a dictionary this counts pairs, not single references.
        quint64 next = 0; // the next entry to read
        PlistArray array;
        PlistDict dict;
        // The key this container gets in its parent once it closes; unset inside an array and for
        // the root.
        std::optional<QString> keyInParent;
    };

    quint64 readBigEndian(quint64 position, int width) const;
    void need(quint64 position, quint64 length) const;
    quint64 objectOffset(quint64 ref) const;
    quint64 reference(const Object& container, quint64 index) const;
    Object object(quint64 ref) const;
    PlistValue scalar(const Object& object);
    QString string(const Object& object);
    void countValue();

    const uchar* m_data;
    quint64 m_size;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    // Also tells readBigEndian which bound applies: 0 until the trailer has been checked.
    quint64 m_tableStart = 0;
    quint64 m_valueBudget = 0;
    ReadNotes m_notes;
};

// Being noreturn, it can end string() and scalar() without a value to return.
[[noreturn]] void fail(const Reason& what)
{
    throw Failure{what};
}

quint64 BinaryParser::readBigEndian(quint64 position, int width) const
{
    // The trailer lies behind the object area, so its fields are checked against the file's end
    // only; once the table start is known, each read must stay among the objects.
    if (m_tableStart != 0)
        need(position, quint64(width));
    else if (position + quint64(width) > m_size)
        fail(because("PropertyList", "it is cut off"));
    quint64 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | m_data[position + quint64(i)];
    return value;
}

// Objects lie between the header and the offset table.
void BinaryParser::need(quint64 position, quint64 length) const
{
    const quint64 end = m_tableStart;
    // The length is compared with the room left instead of being added to the position, which
    // could wrap round. With the table at 100, position 90 allows up to 10 bytes; testing position
    // > end first keeps the subtraction from going below zero.
    if (position < quint64(HeaderSize) || position > end || length > end - position)
        fail(because("PropertyList", "an object reaches beyond its part of the file"));
}

quint64 BinaryParser::objectOffset(quint64 ref) const
{
    if (ref >= m_objectCount)
        fail(because("PropertyList", "a reference points to no object"));
    // The table is outside the range need() allows, so it is read directly; parse() has already
    // made sure that all its entries fit before the trailer. With the table at 200 and 2-byte
    // offsets, reference 3 is read from bytes 206 and 207.
    const quint64 position = m_tableStart + ref * quint64(m_offsetSize);
    quint64 offset = 0;
    for (int i = 0; i < m_offsetSize; ++i)
        offset = (offset << 8) | m_data[position + quint64(i)];
    if (offset < quint64(HeaderSize) || offset >= m_tableStart)
        fail(because("PropertyList", "an object's offset lies outside the file"));
    return offset;
}

BinaryParser::Object BinaryParser::object(quint64 ref) const
{
    const quint64 offset = objectOffset(ref);
    Object result;
    const uchar marker = m_data[offset];
    // The high half of the marker is the type, the low half a short length or a subtype: 0x53 is a
    // string of 3 characters.
    result.type = marker >> 4;
    result.info = marker & 0x0F;
    result.start = offset + 1;
    result.count = result.info;
    const bool hasLength = result.type == 0x4 || result.type == 0x5 || result.type == 0x6 || result.type == 0x7 ||
                           result.type == 0xA || result.type == 0xB || result.type == 0xC || result.type == 0xD;
    // A low half of 15 means that the length follows as an integer object of its own. For 5F 10 14
    // the width is 1 << 0 = 1, the length 20, and the text starts 3 bytes after the object's
    // offset.
    if (hasLength && result.info == 0x0F) {
        need(result.start, 1);
        const uchar lengthMarker = m_data[result.start];
        const int width = 1 << (lengthMarker & 0x0F);
        if ((lengthMarker >> 4) != 0x1 || width > 8)
            fail(because("PropertyList", "an object has a damaged length"));
        result.count = readBigEndian(result.start + 1, width);
        result.start += 1 + quint64(width);
    }
    return result;
}

quint64 BinaryParser::reference(const Object& container, quint64 index) const
{
    return readBigEndian(container.start + index * quint64(m_refSize), m_refSize);
}

QString BinaryParser::string(const Object& object)
{
    switch (object.type) {
    case 0x5:
        need(object.start, object.count);
        return m_notes.safe(
            QString::fromLatin1(reinterpret_cast<const char*>(m_data + object.start), qsizetype(object.count)));
    case 0x7:
        need(object.start, object.count);
        return m_notes.safe(utf8Text(QByteArrayView(m_data + object.start, qsizetype(object.count))));
    case 0x6: {
        // The count is in 16-bit units, not bytes. This test comes before the doubling below so
        // that count * 2 cannot overflow.
        if (object.count > (m_size / 2))
            fail(because("PropertyList", "a string is longer than the file"));
        need(object.start, object.count * 2);
        QString text(qsizetype(object.count), Qt::Uninitialized);
        for (quint64 i = 0; i < object.count; ++i)
            text[qsizetype(i)] = QChar(qFromBigEndian<quint16>(m_data + object.start + 2 * i));
        return m_notes.safe(text);
    }
    // Reached only for dictionary keys, since scalar() calls this for the three string types
    // alone.
    default:
        fail(because("PropertyList", "a dictionary key is not a string"));
    }
}

PlistValue BinaryParser::scalar(const Object& object)
{
    switch (object.type) {
    case 0x0:
        if (object.info == 0x8 || object.info == 0x9)
            return PlistValue(object.info == 0x9);
        if (object.info == 0x0)
            return PlistValue::other(QStringLiteral("null"));
        break;
    case 0x1: {
        if (object.info > 4)
            break;
        const int width = 1 << object.info;
        // Integers of 1, 2 and 4 bytes are unsigned, those of 8 bytes signed: a single FF is 255,
        // eight of them are -1.
        if (width <= 4)
            return PlistValue(qint64(readBigEndian(object.start, width)));
        if (width == 8)
            return PlistValue(qint64(readBigEndian(object.start, 8)));
        // 128 bits hold the unsigned values beyond 63 bits: held at the end of the range.
        const quint64 high = readBigEndian(object.start, 8);
        const quint64 low = readBigEndian(object.start + 8, 8);
        const bool negative = (high >> 63) != 0;
        // A 128-bit value fits when its upper half merely extends the sign of the lower: all zeros
        // above a value up to the maximum, or, in the next test, all ones above a set top bit, as
        // for -2.
        if (high == 0 && low <= quint64(std::numeric_limits<qint64>::max()))
            return PlistValue(qint64(low));
        if (high == ~quint64(0) && (low >> 63) != 0)
            return PlistValue(qint64(low));
        const QByteArray written = high == 0 ? QByteArray::number(low)
                                   : negative ? QByteArray("a negative number of 128 bits")
                                              : QByteArray("a number of 128 bits");
        // The note keeps what the clamping loses: 9223372036854775808 is noted in full and held as
        // 9223372036854775807.
        m_notes.clampedInteger(written);
        return PlistValue(negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max());
    }
    case 0x2:
        if (object.info == 2) {
            const quint32 bits = quint32(readBigEndian(object.start, 4));
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return PlistValue(double(value));
        }
        if (object.info == 3) {
            const quint64 bits = readBigEndian(object.start, 8);
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return PlistValue(value);
        }
        break;
    case 0x3:
        if (object.info == 3) {
            const quint64 bits = readBigEndian(object.start, 8);
            double seconds = 0;
            std::memcpy(&seconds, &bits, sizeof seconds);
            return PlistValue::date(seconds);
        }
        break;
    case 0x4:
        need(object.start, object.count);
        return PlistValue::data(
            QByteArray(reinterpret_cast<const char*>(m_data + object.start), qsizetype(object.count)));
    case 0x5:
    case 0x6:
    case 0x7:
        return PlistValue(string(object));
    case 0x8:
    {
        // Up to 16 bytes; one beyond what the XML form's whole number holds (63 bits) is held at the end of
        // that range, so a UID is written back as it was read.
        const int width = object.info + 1;
        need(object.start, quint64(width));
        constexpr quint64 Largest = quint64(std::numeric_limits<qint64>::max());
        quint64 value = 0;
        bool beyond = false;
        for (int k = 0; k < width; ++k) {
            // A non-zero top byte would be pushed out by the next shift, so it is noted first. For
            // 01 followed by eight zero bytes, the ninth step finds 01 at the top and the result
            // becomes Largest.
            beyond = beyond || (value >> 56) != 0;
            value = (value << 8) | m_data[object.start + quint64(k)];
        }
        return PlistValue::uid(beyond || value > Largest ? Largest : value);
    }
    // Only the kind is kept; the members of a set are neither visited nor checked.
    case 0xB:
    case 0xC:
        return PlistValue::other(QStringLiteral("set"));
    default:
        break;
    }
    // Cases that break out above, such as a real number of an unsupported width, end here as well.
    fail(because("PropertyList", "it holds an object of an unknown kind"));
}

// Shared objects could otherwise expand a small file into an enormous tree.
void BinaryParser::countValue()
{
    if (m_valueBudget == 0)
        fail(because("PropertyList", "its objects refer to each other far more often than a real file does"));
    --m_valueBudget;
}

ReadOutcome<PlistValue> BinaryParser::parse()
{
    try {
        // Makes the subtraction below and the direct reads of trailer bytes stay inside the data.
        if (m_size < quint64(HeaderSize + TrailerSize))
            fail(because("PropertyList", "it is cut off"));
        const quint64 trailer = m_size - TrailerSize;
        m_offsetSize = m_data[trailer + 6];
        m_refSize = m_data[trailer + 7];
        m_objectCount = readBigEndian(trailer + 8, 8);
        const quint64 topObject = readBigEndian(trailer + 16, 8);
        const quint64 tableStart = readBigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            fail(because("PropertyList", "it is cut off or damaged"));
        if (m_objectCount == 0 || topObject >= m_objectCount)
            fail(because("PropertyList", "it is cut off or damaged"));
        // Dividing the room avoids an overflow in count times width, and relies on the width
        // having been found non-zero above: 20 bytes with 2-byte offsets hold at most 10 objects.
        if (tableStart < quint64(HeaderSize) || tableStart > trailer ||
            m_objectCount > (trailer - tableStart) / quint64(m_offsetSize))
            fail(because("PropertyList", "it is cut off or damaged"));
        // Set only after the checks, as from here on readBigEndian confines reads to the object
        // area.
        m_tableStart = tableStart;
        // Each object takes at least one byte, so a file that shares nothing never runs out. A
        // shared object costs one each time it is visited; dictionary keys are not counted.
        m_valueBudget = m_size;

        std::vector<Container> stack;
        std::optional<PlistValue> root;
        // The key must not be null when the innermost open container is a dictionary.
        const auto deliver = [&stack, &root](PlistValue value, const QString* key) {
            if (stack.empty()) {
                root = std::move(value);
            } else if (stack.back().isDict) {
                stack.back().dict.insert(*key, std::move(value));
            } else {
                stack.back().array.append(std::move(value));
            }
        };
        // Opens a container, or delivers a scalar at once.
        const auto visit = [&](quint64 ref, const QString* key) {
            countValue();
            const Object o = object(ref);
            if (o.type == 0xA || o.type == 0xD) {
                // This also stops a container that holds itself, which would otherwise go on
                // opening.
                if (stack.size() >= size_t(MaxPropertyListDepth))
                    throw Failure{tooDeepError()};
                const quint64 refs = o.type == 0xD ? 2 : 1;
                // Bounding the count first keeps the product below from overflowing: it is at most
                // 16 times the file size.
                if (o.count > m_size)
                    fail(because("PropertyList", "a container is longer than the file"));
                need(o.start, o.count * refs * quint64(m_refSize));
                Container container;
                container.isDict = o.type == 0xD;
                container.object = o;
                // Copied, because the pointer refers to a string that lives for one round of the
                // loop only.
                if (key)
                    container.keyInParent = *key;
                stack.push_back(std::move(container));
                return;
            }
            deliver(scalar(o), key);
        };

        visit(topObject, nullptr);
        while (!stack.empty()) {
            // Fetched anew in each round and not used after visit(), whose push_back may move the
            // stack's elements.
            Container& top = stack.back();
            // An empty container has a count of 0 and closes in its first round.
            if (top.next == top.object.count) {
                // Taken off the stack before delivery, so that deliver() finds the parent at the
                // back, or an empty stack for the root.
                Container done = std::move(top);
                stack.pop_back();
                deliver(done.isDict ? PlistValue(std::move(done.dict)) : PlistValue(std::move(done.array)),
                        done.keyInParent ? &*done.keyInParent : nullptr);
                continue;
            }
            const quint64 index = top.next++;
            if (!top.isDict) {
                visit(reference(top.object, index), nullptr);
                continue;
            }
            const Object keyObject = object(reference(top.object, index));
            const QString key = string(keyObject);
            // All key references come first, then all values: in a dictionary of 3, the pair at
            // index 1 has its key at 1 and its value at 4.
            visit(reference(top.object, top.object.count + index), &key);
        }
        // The loop ends only when the outermost container has been delivered, or at once for a
        // scalar, so root is set here.
        ReadOutcome<PlistValue> outcome{std::move(root), {}};
        outcome.notes = m_notes.sentences();
        return outcome;
    } catch (const Failure& failure) {
        // The depth error is passed on as it is; other reasons are placed in a sentence about a
        // damaged file.
        if (failure.what == tooDeepError())
            return {std::nullopt, failure.what};
        return {std::nullopt,
                because("PropertyList", "The file is a damaged binary property list: %1.").with({failure.what})};
    }
}

} // namespace

ReadOutcome<PlistValue> parseBinaryPropertyList(const QByteArray& bytes)
{
    BinaryParser parser(bytes);
    return parser.parse();
}

} // namespace platform::detail

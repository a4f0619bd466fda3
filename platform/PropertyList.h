#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

#include "Reason.h"
#include "WholeNumbers.h"

namespace platform {

class PlistValue;

// 2001-01-01 00:00:00 UTC, from which property lists count their dates.
QDateTime referenceDate();

// A dictionary that keeps its keys in the order they were read or inserted, with a hash index so
// that finding and inserting a key do not walk the whole list.
class PlistDict final {
public:
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool contains(const QString& key) const;
    const PlistValue* find(const QString& key) const;
    // Replaces the value of an existing key in place, otherwise appends.
    void insert(const QString& key, PlistValue value);
    void remove(const QString& key);
    void clear();
    void reserve(qsizetype size);
    QStringList keys() const;
    const QList<QPair<QString, PlistValue>>& entries() const { return m_entries; }
    // Equal when both hold the same keys with equal values in the same order.
    bool operator==(const PlistDict& other) const;

private:
    qsizetype position(const QString& key) const; // -1 when absent

    QList<QPair<QString, PlistValue>> m_entries;
    QHash<QString, qsizetype> m_index; // key -> position in m_entries, once there are many keys
};

using PlistArray = QList<PlistValue>;

// One property-list value. Integers, reals and booleans all count as numbers. Dates, data and UIDs
// are kept as read, so a file of another program's values is written back unchanged.
class PlistValue final {
public:
    enum class Type { Integer, Real, Boolean, String, Array, Dict, Date, Data, Uid, Other };

    PlistValue() : m_data(qint64(0)) {}
    PlistValue(int v) : m_data(qint64(v)) {}
    PlistValue(qint64 v) : m_data(v) {}
    PlistValue(double v) : m_data(v) {}
    PlistValue(bool v) : m_data(v) {}
    PlistValue(const QString& v) : m_data(v) {}
    PlistValue(const char* v) : m_data(QString::fromUtf8(v)) {}
    PlistValue(PlistArray v) : m_data(std::move(v)) {}
    PlistValue(PlistDict v) : m_data(std::move(v)) {}
    // A date as the files count it: seconds since 2001-01-01 00:00:00 UTC.
    static PlistValue date(double secondsSince2001);
    static PlistValue date(const QDateTime& when);
    static PlistValue data(const QByteArray& bytes);
    static PlistValue uid(quint64 uid);
    // A value that only the binary form can hold (null, set); keeps only its type name and cannot be
    // written as XML.
    static PlistValue other(const QString& typeName);

    Type type() const;
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real || type() == Type::Boolean; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isDict() const { return type() == Type::Dict; }
    // The name of the type as a property-list file spells it ("integer", "string", "date", ...).
    QString typeName() const;

    // The whole-number value: numbers truncated toward zero, strings by their leading integer, else 0.
    int toInt() const;
    qint64 toInt64() const;
    double toDouble() const;
    QString toString() const;
    // Seconds since 2001-01-01 UTC for a date, else 0.
    double dateSeconds() const;
    QDateTime toDateTime() const; // invalid unless a date
    QByteArray toData() const;    // empty unless data
    quint64 toUid() const;        // 0 unless a UID
    const PlistArray& toArray() const;
    const PlistDict& toDict() const;
    PlistDict& toDict();

    bool operator==(const PlistValue& other) const = default;

private:
    struct Date {
        double seconds = 0;
        bool operator==(const Date&) const = default;
    };
    struct Uid {
        quint64 value = 0;
        bool operator==(const Uid&) const = default;
    };
    struct Opaque {
        QString typeName;
        bool operator==(const Opaque&) const = default;
    };
    // In the order of Type.
    std::variant<qint64, double, bool, QString, PlistArray, PlistDict, Date, QByteArray, Uid, Opaque> m_data;
};

// What reading a file gave: the value, or why there is none. error is a sentence for the user
// ("The file is empty."), in English for the log as well; missing is set when nothing exists at the path.
template <typename T> struct ReadOutcome {
    ReadOutcome() = default;
    ReadOutcome(std::optional<T> read, Reason why, bool nothingThere = false)
        : value(std::move(read))
        , error(std::move(why))
        , missing(nothingThere)
    {
    }

    std::optional<T> value;
    Reason error;
    bool missing = false;
    // What reading had to change, one sentence each: texts with characters a property list cannot keep,
    // whole numbers beyond 64 bits. Empty when the value is exactly what the file holds.
    QList<Reason> notes;

    explicit operator bool() const { return value.has_value(); }
};

// Limits far above any real settings or presets file, so no file can take all memory or stack.
inline constexpr qint64 MaxPropertyListBytes = 64 * 1024 * 1024;
inline constexpr int MaxPropertyListDepth = 512;

struct WriteResult {
    bool ok = true;
    Reason error; // empty when ok
};

// Reads an XML (any encoding) or binary property list. Only regular files are opened, never more
// than MaxPropertyListBytes are read, and values nested deeper than MaxPropertyListDepth are refused,
// so no file can crash or hang the reader.
ReadOutcome<PlistValue> readPropertyListFile(const QString& path);
// As readPropertyListFile, but only a dictionary at the top level counts.
ReadOutcome<PlistDict> readDictionaryFile(const QString& path);
// The same reading for bytes already in memory.
ReadOutcome<PlistValue> parsePropertyList(const QByteArray& bytes);

// Shorter forms for callers that need no reason.
std::optional<PlistValue> readPropertyList(const QString& path);
std::optional<PlistDict> readDictionary(const QString& path);
// The XML form of a value, laid out as libplist and macOS write it. A value that only the binary form
// can hold (null, set) has no XML form and is left out (alone at the top, an empty dictionary); a UID
// is written as macOS writes it, a dictionary of one "CF$UID" integer, which the reader turns back
// into a UID.
QByteArray toXmlPropertyList(const PlistValue& value);
// Writes an XML property list atomically: a failed write leaves the previous file whole.
WriteResult writePropertyList(const QString& path, const PlistValue& value);
// Any file the app writes whole (exports): a new file renamed over the old one, never a cut-off file.
WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);

// The text with every character that an XML property list cannot hold (control characters such as
// NUL, lone surrogates) replaced by U+FFFD, so whatever was read can be written and read back.
QString xmlSafe(const QString& text);

} // namespace platform

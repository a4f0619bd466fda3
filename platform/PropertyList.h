#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>
#include <variant>

namespace platform {

class PlistValue;

// A dictionary that keeps its keys in the order they were read or inserted.
class PlistDict final {
public:
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool contains(const QString& key) const { return find(key) != nullptr; }
    const PlistValue* find(const QString& key) const;
    // Replaces the value of an existing key in place, otherwise appends.
    void insert(const QString& key, PlistValue value);
    void remove(const QString& key);
    void clear() { m_entries.clear(); }
    QStringList keys() const;
    const QList<QPair<QString, PlistValue>>& entries() const { return m_entries; }
    bool operator==(const PlistDict& other) const;

private:
    QList<QPair<QString, PlistValue>> m_entries;
};

using PlistArray = QList<PlistValue>;

// One property-list value. Integers, reals and booleans all count as numbers.
class PlistValue final {
public:
    enum class Type { Integer, Real, Boolean, String, Array, Dict, Other };

    PlistValue() : m_data(qint64(0)) {}
    PlistValue(int v) : m_data(qint64(v)) {}
    PlistValue(qint64 v) : m_data(v) {}
    PlistValue(double v) : m_data(v) {}
    PlistValue(bool v) : m_data(v) {}
    PlistValue(const QString& v) : m_data(v) {}
    PlistValue(const char* v) : m_data(QString::fromUtf8(v)) {}
    PlistValue(PlistArray v) : m_data(std::move(v)) {}
    PlistValue(PlistDict v) : m_data(std::move(v)) {}
    // A value of a type this program does not use (date, data, uid); keeps only its type name.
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
    const PlistArray& toArray() const;
    const PlistDict& toDict() const;
    PlistDict& toDict();

    bool operator==(const PlistValue& other) const = default;

private:
    struct Opaque {
        QString typeName;
        bool operator==(const Opaque&) const = default;
    };
    std::variant<qint64, double, bool, QString, PlistArray, PlistDict, Opaque> m_data;
};

// Out of line: inside PlistDict the value type is still incomplete, which clang does not accept for a
// defaulted comparison.
inline bool PlistDict::operator==(const PlistDict& other) const
{
    return m_entries == other.m_entries;
}

struct WriteResult {
    bool ok = true;
    QString error; // empty when ok
};

// Reads an XML or binary property list. Nothing when the file is missing, unreadable or no property list.
std::optional<PlistValue> readPropertyList(const QString& path);
// As readPropertyList, but only a dictionary at the top level counts.
std::optional<PlistDict> readDictionary(const QString& path);
// Writes an XML property list atomically: a failed write leaves the previous file whole.
WriteResult writePropertyList(const QString& path, const PlistValue& value);

// The leading whole number of a text ("12abc" -> 12, "abc" -> 0), as text fields are read.
int leadingInt(const QString& text);

// A number cut toward zero; values beyond the 32-bit range are held at its ends, and NaN gives 0.
int clampToInt(double value);

} // namespace platform

#include "PropertyList.h"

#include <QFile>
#include <QSaveFile>

#include <plist/plist.h>

#include <cerrno>
#include <cmath>
#include <limits>

namespace platform {

const PlistValue* PlistDict::find(const QString& key) const
{
    for (const auto& entry : m_entries)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

void PlistDict::insert(const QString& key, PlistValue value)
{
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.append({key, std::move(value)});
}

void PlistDict::remove(const QString& key)
{
    m_entries.removeIf([&key](const auto& entry) { return entry.first == key; });
}

QStringList PlistDict::keys() const
{
    QStringList result;
    for (const auto& entry : m_entries)
        result.append(entry.first);
    return result;
}

PlistValue PlistValue::other(const QString& typeName)
{
    PlistValue value;
    value.m_data = Opaque{typeName};
    return value;
}

PlistValue::Type PlistValue::type() const
{
    return static_cast<Type>(m_data.index());
}

QString PlistValue::typeName() const
{
    switch (type()) {
    case Type::Integer:
        return QStringLiteral("integer");
    case Type::Real:
        return QStringLiteral("real");
    case Type::Boolean:
        return QStringLiteral("boolean");
    case Type::String:
        return QStringLiteral("string");
    case Type::Array:
        return QStringLiteral("array");
    case Type::Dict:
        return QStringLiteral("dict");
    case Type::Other:
        return std::get<Opaque>(m_data).typeName;
    }
    return {};
}

int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v); // truncates toward zero
}

int PlistValue::toInt() const
{
    switch (type()) {
    case Type::Integer:
        return clampToInt(double(std::get<qint64>(m_data)));
    case Type::Real:
        return clampToInt(std::get<double>(m_data));
    case Type::Boolean:
        return std::get<bool>(m_data) ? 1 : 0;
    case Type::String:
        return leadingInt(std::get<QString>(m_data));
    default:
        return 0;
    }
}

qint64 PlistValue::toInt64() const
{
    return type() == Type::Integer ? std::get<qint64>(m_data) : qint64(toInt());
}

double PlistValue::toDouble() const
{
    return type() == Type::Real ? std::get<double>(m_data) : double(toInt64());
}

QString PlistValue::toString() const
{
    switch (type()) {
    case Type::String:
        return std::get<QString>(m_data);
    case Type::Integer:
        return QString::number(std::get<qint64>(m_data));
    case Type::Real:
        return QString::number(std::get<double>(m_data));
    case Type::Boolean:
        return std::get<bool>(m_data) ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return {};
    }
}

const PlistArray& PlistValue::toArray() const
{
    static const PlistArray empty;
    return isArray() ? std::get<PlistArray>(m_data) : empty;
}

const PlistDict& PlistValue::toDict() const
{
    static const PlistDict empty;
    return isDict() ? std::get<PlistDict>(m_data) : empty;
}

PlistDict& PlistValue::toDict()
{
    if (!isDict())
        m_data = PlistDict{};
    return std::get<PlistDict>(m_data);
}

int leadingInt(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i) {
        value = value * 10 + (s[i].unicode() - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            break;
    }
    if (negative)
        value = -value;
    return int(qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

namespace {

QString nodeString(plist_t node, bool key = false)
{
    char* raw = nullptr;
    if (key)
        plist_get_key_val(node, &raw);
    else
        plist_get_string_val(node, &raw);
    QString result = QString::fromUtf8(raw ? raw : "");
    free(raw);
    return result;
}

PlistValue fromNode(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return PlistValue(b != 0);
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return PlistValue(qint64(u)); // negative integers come back through the two's complement
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return PlistValue(d);
    }
    case PLIST_STRING:
        return PlistValue(nodeString(node));
    case PLIST_KEY:
        return PlistValue(nodeString(node, true));
    case PLIST_ARRAY: {
        PlistArray array;
        const uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i)
            array.append(fromNode(plist_array_get_item(node, i)));
        return PlistValue(std::move(array));
    }
    case PLIST_DICT: {
        PlistDict dict;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!value) {
                free(key);
                break;
            }
            dict.insert(QString::fromUtf8(key ? key : ""), fromNode(value));
            free(key);
        }
        free(it);
        return PlistValue(std::move(dict));
    }
    case PLIST_DATE:
        return PlistValue::other(QStringLiteral("date"));
    case PLIST_DATA:
        return PlistValue::other(QStringLiteral("data"));
    case PLIST_UID:
        return PlistValue::other(QStringLiteral("uid"));
    default:
        return PlistValue::other(QStringLiteral("unknown"));
    }
}

plist_t toNode(const PlistValue& value)
{
    switch (value.type()) {
    case PlistValue::Type::Integer:
        return plist_new_uint(uint64_t(value.toInt64()));
    case PlistValue::Type::Boolean:
        return plist_new_bool(value.toInt() != 0);
    case PlistValue::Type::Real:
        return plist_new_real(value.toDouble());
    case PlistValue::Type::String:
        return plist_new_string(value.toString().toUtf8().constData());
    case PlistValue::Type::Array: {
        plist_t array = plist_new_array();
        for (const auto& item : value.toArray())
            plist_array_append_item(array, toNode(item));
        return array;
    }
    case PlistValue::Type::Dict: {
        plist_t dict = plist_new_dict();
        for (const auto& [key, item] : value.toDict().entries())
            plist_dict_set_item(dict, key.toUtf8().constData(), toNode(item));
        return dict;
    }
    case PlistValue::Type::Other:
        break;
    }
    return plist_new_string("");
}

} // namespace

std::optional<PlistValue> readPropertyList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root)
        return std::nullopt;
    PlistValue value = fromNode(root);
    plist_free(root);
    return value;
}

std::optional<PlistDict> readDictionary(const QString& path)
{
    auto value = readPropertyList(path);
    if (!value || !value->isDict())
        return std::nullopt;
    return value->toDict();
}

WriteResult writePropertyList(const QString& path, const PlistValue& value)
{
    plist_t root = toNode(value);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    if (!xml)
        return {false, QStringLiteral("the data could not be turned into a property list")};
    const QByteArray bytes(xml, qsizetype(length));
    plist_to_xml_free(xml);

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    // Flushed here because commit() does not notice a short write (disk full, size limit) and would
    // put a cut-off file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int code = errno;
        const QString error = code != 0 ? qt_error_string(code) : file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {};
}

} // namespace platform

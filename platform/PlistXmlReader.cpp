#include "PlistReaders.h"

#include <QXmlStreamReader>

#include <limits>
#include <vector>

namespace platform::detail {

namespace {

struct Container {
    bool isDict = false;
    PlistArray array;
    PlistDict dict;
    std::optional<QString> key; // a key read in a dictionary, waiting for its value
};

class XmlParser {
public:
    explicit XmlParser(const QByteArray& bytes)
        : m_xml(bytes)
    {
    }

    ReadOutcome<PlistValue> parse();

private:
    bool startElement();
    bool endElement();
    bool deliver(PlistValue value);
    bool fail(const QString& what);
    std::optional<PlistValue> scalar(QStringView name);

    QXmlStreamReader m_xml;
    std::vector<Container> m_stack;
    std::optional<PlistValue> m_root;
    bool m_seenPlist = false;
    QString m_error;
};

std::optional<qint64> parseInteger(const QString& text)
{
    const QString s = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (s.startsWith(QLatin1String("0x")) || s.startsWith(QLatin1String("0X")))
        value = s.mid(2).toLongLong(&ok, 16);
    else
        value = s.toLongLong(&ok, 10);
    if (ok)
        return value;
    // Beyond 64 bits: the whole number is held at the end of the range.
    qsizetype i = s.startsWith(u'-') || s.startsWith(u'+') ? 1 : 0;
    if (i == s.size())
        return std::nullopt;
    for (; i < s.size(); ++i)
        if (s[i] < u'0' || s[i] > u'9')
            return std::nullopt;
    return s.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

std::optional<double> parseReal(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok)
        return value;
    return std::nullopt;
}

} // namespace

bool XmlParser::fail(const QString& what)
{
    if (m_error.isEmpty())
        m_error = what;
    return false;
}

ReadOutcome<PlistValue> XmlParser::parse()
{
    bool ok = true;
    while (ok && !m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ok = startElement();
            break;
        case QXmlStreamReader::EndElement:
            ok = endElement();
            break;
        case QXmlStreamReader::Characters:
            if (!m_xml.isWhitespace())
                ok = fail(QStringLiteral("text stands outside of any value"));
            break;
        case QXmlStreamReader::DTD:
            // The plist document type needs no entities; declared ones could expand without bound.
            if (!m_xml.entityDeclarations().isEmpty())
                ok = fail(QStringLiteral("its document type declares entities"));
            break;
        case QXmlStreamReader::EntityReference:
            ok = fail(QStringLiteral("it refers to an unknown entity"));
            break;
        default:
            break;
        }
    }
    if (ok && m_xml.hasError())
        ok = fail(m_xml.errorString());
    if (ok && !m_root)
        ok = fail(QStringLiteral("it holds no value"));
    if (!ok) {
        if (m_error == tooDeepError())
            return {std::nullopt, m_error};
        return {std::nullopt, QStringLiteral("The file is not a valid property list: %1 (line %2, column %3).")
                                  .arg(m_error, QString::number(m_xml.lineNumber()),
                                       QString::number(m_xml.columnNumber()))};
    }
    return {std::move(m_root), {}};
}

bool XmlParser::startElement()
{
    const QStringView name = m_xml.name();
    if (name == u"plist") {
        if (m_seenPlist || !m_stack.empty() || m_root)
            return fail(QStringLiteral("a <plist> element stands inside another value"));
        m_seenPlist = true;
        return true;
    }
    if (m_root)
        return fail(QStringLiteral("there is more than one value at the top"));
    Container* top = m_stack.empty() ? nullptr : &m_stack.back();
    if (name == u"key") {
        if (!top || !top->isDict || top->key)
            return fail(QStringLiteral("a <key> stands outside a dictionary"));
        const QString key = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        top->key = key;
        return true;
    }
    if (top && top->isDict && !top->key)
        return fail(QStringLiteral("a value in a dictionary has no <key>"));
    if (name == u"dict" || name == u"array") {
        if (m_stack.size() >= size_t(MaxPropertyListDepth))
            return fail(tooDeepError());
        Container container;
        container.isDict = name == u"dict";
        m_stack.push_back(std::move(container));
        return true;
    }
    std::optional<PlistValue> value = scalar(name);
    if (!value)
        return false;
    return deliver(std::move(*value));
}

std::optional<PlistValue> XmlParser::scalar(QStringView name)
{
    const QString elementName = name.toString();
    const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (m_xml.hasError()) {
        fail(m_xml.errorString());
        return std::nullopt;
    }
    if (elementName == u"string")
        return PlistValue(text);
    if (elementName == u"integer") {
        if (const auto value = parseInteger(text))
            return PlistValue(*value);
        fail(QStringLiteral("\"%1\" is not a whole number").arg(text.left(40)));
        return std::nullopt;
    }
    if (elementName == u"real") {
        if (const auto value = parseReal(text))
            return PlistValue(*value);
        fail(QStringLiteral("\"%1\" is not a number").arg(text.left(40)));
        return std::nullopt;
    }
    if (elementName == u"true" || elementName == u"false") {
        if (!text.trimmed().isEmpty()) {
            fail(QStringLiteral("<%1/> holds text").arg(elementName));
            return std::nullopt;
        }
        return PlistValue(elementName == u"true");
    }
    if (elementName == u"date" || elementName == u"data")
        return PlistValue::other(elementName);
    fail(QStringLiteral("<%1> is no property-list element").arg(elementName.left(40)));
    return std::nullopt;
}

bool XmlParser::endElement()
{
    const QStringView name = m_xml.name();
    if (name == u"plist")
        return true;
    // The stream reader has already matched start and end tags.
    if (m_stack.empty())
        return fail(QStringLiteral("</%1> closes nothing").arg(name.toString()));
    Container container = std::move(m_stack.back());
    m_stack.pop_back();
    if (container.isDict && container.key)
        return fail(QStringLiteral("the key \"%1\" has no value").arg(container.key->left(40)));
    return deliver(container.isDict ? PlistValue(std::move(container.dict)) : PlistValue(std::move(container.array)));
}

bool XmlParser::deliver(PlistValue value)
{
    if (m_stack.empty()) {
        if (m_root)
            return fail(QStringLiteral("there is more than one value at the top"));
        m_root = std::move(value);
        return true;
    }
    Container& top = m_stack.back();
    if (!top.isDict) {
        top.array.append(std::move(value));
        return true;
    }
    top.dict.insert(*top.key, std::move(value));
    top.key.reset();
    return true;
}

ReadOutcome<PlistValue> parseXmlPropertyList(const QByteArray& bytes)
{
    XmlParser parser(bytes);
    return parser.parse();
}

QString tooDeepError()
{
    return QStringLiteral("The file nests its values more than %1 levels deep, far more than any settings or presets "
                          "file does.")
        .arg(MaxPropertyListDepth);
}

} // namespace platform::detail

/*
 * Turns the bytes of an XML property list into a PlistValue, or into a Reason that tells what is
 * wrong and where. The bytes first become UTF-8, because the scanner and the positions it reports
 * work on UTF-8 bytes. A large document is then tried in pieces on several threads; when that
 * gives nothing, one XmlScanner reads it from start to end. Within a scanner, tags open and close
 * scalars and containers, and each finished value goes through deliver into the container on top
 * of the stack, or becomes the root. Errors travel as a thrown Failure, caught in this file, while
 * repairs that do not stop the reading collect in ReadNotes.
 */
#include "PlistReaders.h"

#include <QDateTime>
#include <QStringDecoder>

#include <QThread>

#include <cstring>
#include <limits>
#include <thread>
#include <vector>

// The XML form, read by a small scanner of its own: a property list uses a handful of elements and
// no namespaces, so this is several times faster than a general XML reader (a presets file of
// 100,000 presets is 37 MB), and it keeps an explicit stack instead of recursing.
namespace platform::detail {

namespace {

// Thrown to leave the scanner from whatever depth of calls it is in. A null at means that what is
// already a complete sentence; otherwise what is a fragment that parseXmlPropertyList wraps
// together with line and column. at points into the scanned buffer, so it has to be turned into a
// position while that buffer lives.
struct Failure {
    Reason what;
    const char* at = nullptr;
};

// Callers rely on this not returning: code after a failed check goes on as if the check had held.
[[noreturn]] void fail(const Reason& what, const char* at)
{
    throw Failure{what, at};
}

// The document as UTF-8, whatever it was written in.
std::optional<QByteArray> asUtf8(const QByteArray& bytes, Reason& error)
{
    // skip is the length of the byte-order mark, so the mark does not turn into a character before
    // the first tag; it is 0 where the bytes have none.
    const auto decoded = [&bytes](QStringConverter::Encoding encoding, qsizetype skip) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
        return text.toUtf8();
    };
    // The length is passed by hand because some prefixes contain zero bytes, at which strlen would
    // stop.
    const auto startsWith = [&bytes](const char* prefix, qsizetype length) {
        return bytes.size() >= length && std::memcmp(bytes.constData(), prefix, size_t(length)) == 0;
    };
    if (startsWith("\xEF\xBB\xBF", 3))
        return bytes.mid(3);
    if (startsWith("\x00\x00\xFE\xFF", 4))
        return decoded(QStringConverter::Utf32BE, 4);
    // Has to come before the UTF-16 test below: FF FE 00 00 also begins with FF FE, so the other
    // order would read UTF-32 as UTF-16.
    if (startsWith("\xFF\xFE\x00\x00", 4))
        return decoded(QStringConverter::Utf32LE, 4);
    if (startsWith("\xFE\xFF", 2))
        return decoded(QStringConverter::Utf16BE, 2);
    if (startsWith("\xFF\xFE", 2))
        return decoded(QStringConverter::Utf16LE, 2);
    // UTF-16 without a byte-order mark shows by the zero byte beside its first "<".
    if (startsWith("\x00<", 2))
        return decoded(QStringConverter::Utf16BE, 0);
    if (startsWith("<\x00", 2))
        return decoded(QStringConverter::Utf16LE, 0);

    // A one-byte encoding other than UTF-8 is named in the declaration.
    if (startsWith("<?xml", 5)) {
        const qsizetype end = bytes.indexOf("?>");
        // Without a closing "?>" the declaration counts as empty, no encoding is found in it, and
        // the bytes go on as UTF-8 for the scanner to judge.
        const QByteArray declaration = bytes.left(end < 0 ? 0 : end);
        const qsizetype at = declaration.indexOf("encoding");
        if (at >= 0) {
            const qsizetype open =
                declaration.indexOf('"', at) >= 0 ? declaration.indexOf('"', at) : declaration.indexOf('\'', at);
            const qsizetype close = open < 0 ? -1 : declaration.indexOf(declaration[open], open + 1);
            const QByteArray name = close < 0 ? QByteArray() : declaration.mid(open + 1, close - open - 1).toLower();
            // ASCII is the lower half of Latin-1, so one decoder serves all four names.
            if (name == "iso-8859-1" || name == "latin1" || name == "latin-1" || name == "us-ascii")
                return decoded(QStringConverter::Latin1, 0);
            // Names other than the UTF-8 ones are refused rather than guessed at. That includes
            // "utf-16" here, since real UTF-16 has been recognized by its first bytes and returned
            // before the declaration is looked at.
            if (!name.isEmpty() && name != "utf-8" && name != "utf8") {
                error = because("PropertyList", "its encoding \"%1\" is not one this program reads")
                            .with({QString::fromLatin1(name)});
                return std::nullopt;
            }
        }
    }
    return bytes;
}

// Reads one document, or one piece of one, in a single pass: parse moves its result out, so an
// instance serves for one call. It holds plain pointers into the text, not a copy, so the buffer
// must outlive the scanner and also a later call of where.
class XmlScanner {
public:
    explicit XmlScanner(const QByteArray& utf8)
        : XmlScanner(utf8.constData(), utf8.constData() + utf8.size())
    {
    }
    XmlScanner(const char* begin, const char* end)
        : m_begin(begin)
        , m_p(begin)
        , m_end(end)
    {
    }

    PlistValue parse();
    // For one piece of a document cut between the entries of its outermost dictionary: the piece begins within
    // that dictionary, or ends within it (parse then gives the entries of the piece as a dictionary).
    void beginInsideOutermostDictionary();
    bool endsInsideOutermostDictionary = false;
    // Line and column of a place in the document, counted from 1.
    Reason where(const char* at) const;

private:
    // None means that no scalar is open. Text is then allowed to be whitespace only, and a closing
    // tag belongs to a container or to <plist>.
    enum class Scalar { None, Key, String, Integer, Real, True, False, Date, Data };
    struct Container {
        bool isDict = false;
        PlistArray array;
        PlistDict dict;
        // In a dictionary, the key still waiting for its value. finishScalar sets it at </key>,
        // deliver clears it, and its presence decides whether a <key> or a value may come next.
        std::optional<QString> key;
    };

    bool startsWith(const char* text) const;
    // Past the terminator; without one the file ends inside what this part is.
    void skipPast(const char* terminator, const Reason& endsInside);
    QByteArrayView name();
    void skipDoctype();
    void startElement();
    void endElement();
    void text();
    void appendDecoded(const char* from, const char* to);
    void finishScalar();
    QString keyText();
    void deliver(PlistValue value);

    const char* m_begin;
    const char* m_p;
    const char* m_end;
    std::vector<Container> m_stack;
    // Filled when a value is delivered with no container open. Once it is set, a further value at
    // the top is an error.
    std::optional<PlistValue> m_root;
    bool m_plistOpen = false;
    // Stays set after </plist>, unlike m_plistOpen, so a second <plist> or a late document type
    // can still be refused.
    bool m_plistSeen = false;
    Scalar m_scalar = Scalar::None;
    // Views a name in the static table of startElement, not the document, and is what the closing
    // tag must match.
    QByteArrayView m_scalarName;
    QByteArray m_text; // the text of the open scalar, entities decoded
    // Keys read lately: dictionaries inside others mostly repeat the same few keys, which then share one string.
    static constexpr int RecentKeys = 8;
    QByteArray m_recentKeyBytes[RecentKeys];
    QString m_recentKeys[RecentKeys];
    int m_nextRecentKey = 0;

public:
    ReadNotes notes;
};

bool XmlScanner::startsWith(const char* text) const
{
    // The remaining length is compared first, so a prefix cut off by the end of the text gives
    // false instead of a read beyond m_end.
    const size_t length = std::strlen(text);
    return size_t(m_end - m_p) >= length && std::memcmp(m_p, text, length) == 0;
}

void XmlScanner::skipPast(const char* terminator, const Reason& endsInside)
{
    // The search starts at m_p itself, so the caller decides whether the opening characters are
    // part of it. On success m_p stands just behind the terminator.
    const size_t length = std::strlen(terminator);
    const char* found = nullptr;
    for (const char* q = m_p; size_t(m_end - q) >= length; ++q) {
        if (std::memcmp(q, terminator, length) == 0) {
            found = q;
            break;
        }
    }
    if (!found)
        fail(endsInside, m_end);
    m_p = found + length;
}

bool isNameChar(char c)
{
    // Bytes from 0x80 up are parts of multi-byte UTF-8 characters. Taking them as name characters
    // keeps a foreign name in one piece, so the message about it can show it whole.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':' || (static_cast<unsigned char>(c) >= 0x80);
}

QString shortName(QByteArrayView name)
{
    // Keeps error messages short however long the name is. The cut counts bytes, so a multi-byte
    // character split at the 40th byte shows as a replacement character.
    return QString::fromUtf8(name.first(std::min<qsizetype>(name.size(), 40)));
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

QByteArrayView XmlScanner::name()
{
    const char* start = m_p;
    while (m_p < m_end && isNameChar(*m_p))
        ++m_p;
    // Refusing an empty name also keeps the attribute loop of startElement moving: each round
    // consumes at least one character or fails.
    if (m_p == start)
        fail(because("PropertyList", "a tag has no name"), start);
    return QByteArrayView(start, m_p - start);
}

void XmlScanner::skipDoctype()
{
    // <!DOCTYPE plist PUBLIC "..." "..."> with, rarely, an internal subset in brackets.
    const char* start = m_p;
    // A ">" inside quotes or inside the bracketed subset does not end the document type, so the
    // quote character that is open and the bracket depth are tracked until one stands outside of
    // both.
    char quote = 0;
    int brackets = 0;
    for (; m_p < m_end; ++m_p) {
        const char c = *m_p;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            // The plist document type needs no entities; declared ones could expand without bound.
            if (QByteArrayView(start, m_p - start).indexOf("<!ENTITY") >= 0)
                fail(because("PropertyList", "its document type declares entities"), start);
            ++m_p;
            return;
        }
    }
    fail(because("PropertyList", "the file ends inside its document type"), m_end);
}

void XmlScanner::appendDecoded(const char* from, const char* to)
{
    // Each round copies the stretch up to the next & and then one decoded entity. For "a&lt;b" it
    // appends "a", then "<", and the second round finds no & and appends "b".
    while (from < to) {
        const char* amp = static_cast<const char*>(std::memchr(from, '&', size_t(to - from)));
        if (!amp) {
            m_text.append(from, to - from);
            return;
        }
        m_text.append(from, amp - from);
        // The search covers 12 bytes counted from the &, which leaves at most 10 for the entity
        // itself; "&#1114111;", the highest character in decimal, takes 10 with both ends. A bare
        // & as in "AT&T" thus fails without a search through the rest of a long text.
        const char* semicolon =
            static_cast<const char*>(std::memchr(amp, ';', size_t(std::min<qptrdiff>(to - amp, 12))));
        if (!semicolon)
            fail(because("PropertyList", "an & does not start an entity"), amp);
        const QByteArrayView entity(amp + 1, semicolon - amp - 1);
        if (entity == "lt")
            m_text.append('<');
        else if (entity == "gt")
            m_text.append('>');
        else if (entity == "amp")
            m_text.append('&');
        else if (entity == "quot")
            m_text.append('"');
        else if (entity == "apos")
            m_text.append('\'');
        else if (entity.startsWith('#')) {
            bool ok = false;
            const uint code = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X')
                                  ? entity.sliced(2).toByteArray().toUInt(&ok, 16)
                                  : entity.sliced(1).toByteArray().toUInt(&ok, 10);
            // Zero, the surrogate range and numbers above 0x10FFFF are no characters and end the
            // reading. Control characters such as &#1; do pass here; in strings and keys they are
            // left to notes.safe.
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                fail(because("PropertyList", "&%1; is no character").with({QString::fromLatin1(entity)}), amp);
            const char32_t character = char32_t(code);
            m_text.append(QString::fromUcs4(&character, 1).toUtf8());
        } else {
            fail(because("PropertyList", "it refers to an unknown entity &%1;").with({QString::fromUtf8(entity)}), amp);
        }
        from = semicolon + 1;
    }
}

void XmlScanner::text()
{
    const char* start = m_p;
    const char* next = static_cast<const char*>(std::memchr(m_p, '<', size_t(m_end - m_p)));
    m_p = next ? next : m_end;
    // The text of one scalar may arrive in several parts, since comments and CDATA sections can
    // split it. "12<!-- x -->34" inside <integer> calls this twice and leaves "1234" in m_text.
    if (m_scalar != Scalar::None) {
        appendDecoded(start, m_p);
        return;
    }
    for (const char* q = start; q < m_p; ++q)
        if (!isSpace(*q))
            fail(because("PropertyList", "text stands outside of any value"), q);
}

// Nothing means that the text is no whole number. clamped is set only when the number was too
// large or too small, so the caller has to start it at false.
std::optional<qint64> parseInteger(const QByteArray& text, bool& clamped)
{
    // The common case without a copy: plain decimal digits.
    if (!text.isEmpty() && text.size() <= 18) {
        qint64 value = 0;
        qsizetype i = text[0] == '-' ? 1 : 0;
        // A lone "-" has no digit after the sign and must not count as plain, or it would be read
        // as 0. It falls through and ends as not a number.
        bool plain = i < text.size();
        for (qsizetype k = i; k < text.size() && plain; ++k) {
            if (text[k] < '0' || text[k] > '9')
                plain = false;
            else
                value = value * 10 + (text[k] - '0');
        }
        if (plain)
            return i == 1 ? -value : value;
    }
    const QByteArray s = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (s.startsWith("0x") || s.startsWith("0X"))
        value = s.mid(2).toLongLong(&ok, 16);
    else
        value = s.toLongLong(&ok, 10);
    if (ok)
        return value;
    // Beyond 64 bits: the whole number is held at the end of the range.
    qsizetype i = s.startsWith('-') || s.startsWith('+') ? 1 : 0;
    if (i == s.size())
        return std::nullopt;
    // Only decimal digits reach the clamping: "99999999999999999999" becomes 9223372036854775807,
    // while "0xFFFFFFFFFFFFFFFF", too large for a signed 64-bit number, stops at its "x" and is
    // refused.
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
    clamped = true;
    return s.startsWith('-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

// A date as the writers spell it, "2020-01-31T12:00:00Z"; the later parts may be left out, as some
// writers do ("2020-01-31Z"). Seconds since the reference date, or nothing when it is not a date.
std::optional<double> parseDate(const QByteArray& text)
{
    const QByteArray s = text.trimmed();
    if (!s.endsWith('Z'))
        return std::nullopt;
    // The defaults stand for parts left out: the first month, the first day and midnight.
    // "2020-01-31Z" fills three parts and keeps 0:00:00. The year has no usable default, because
    // QDate knows no year 0, so a bare "Z" is refused further down.
    int parts[6] = {0, 1, 1, 0, 0, 0};
    const char separators[6] = {0, '-', '-', 'T', ':', ':'};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    qsizetype at = 0;
    const qsizetype end = s.size() - 1;
    // Every part has a fixed width, so "2020-1-31Z" fails at the second character of its month.
    // The loop may end early only between two parts, when at has reached the final Z.
    for (int part = 0; part < 6 && at < end; ++part) {
        if (part > 0) {
            if (s[at] != separators[part])
                return std::nullopt;
            ++at;
        }
        int value = 0;
        for (int k = 0; k < widths[part]; ++k, ++at) {
            if (at >= end || s[at] < '0' || s[at] > '9')
                return std::nullopt;
            value = value * 10 + (s[at] - '0');
        }
        parts[part] = value;
    }
    // Something is left over after the seconds, such as the fraction in "12:00:00.5Z"; that form
    // is not accepted.
    if (at != end)
        return std::nullopt;
    const QDate day(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return double(referenceDate().secsTo(QDateTime(day, time, Qt::UTC)));
}

// What macOS writes for a UID in the XML form: a dictionary of one "CF$UID" whole number.
std::optional<quint64> uidOf(const PlistDict& dict)
{
    // One entry exactly: a dictionary with another key beside "CF$UID" stays a dictionary, and so
    // does one whose number is negative or no Integer.
    if (dict.size() != 1)
        return std::nullopt;
    const PlistValue* value = dict.find(QStringLiteral("CF$UID"));
    if (!value || value->type() != PlistValue::Type::Integer || value->toInt64() < 0)
        return std::nullopt;
    return quint64(value->toInt64());
}

void XmlScanner::startElement()
{
    // The caller has already stepped past the "<", so this points back at it for error positions.
    const char* tag = m_p - 1;
    const QByteArrayView element = name();
    // Attributes (only <plist version="1.0"> has one) are skipped, quotes respected.
    bool empty = false;
    for (;;) {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        if (m_p == m_end)
            fail(because("PropertyList", "the file ends inside a tag"), m_end);
        if (*m_p == '>') {
            ++m_p;
            break;
        }
        if (startsWith("/>")) {
            m_p += 2;
            empty = true;
            break;
        }
        name();
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        if (m_p == m_end || *m_p != '=')
            fail(because("PropertyList", "an attribute has no value"), m_p);
        ++m_p;
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        if (m_p == m_end || (*m_p != '"' && *m_p != '\''))
            fail(because("PropertyList", "an attribute value is not quoted"), m_p);
        // Searches for the same quote character that opened the value, so a ">" or the other kind
        // of quote inside it does not end the tag.
        const char* close = static_cast<const char*>(std::memchr(m_p + 1, *m_p, size_t(m_end - m_p - 1)));
        if (!close)
            fail(because("PropertyList", "the file ends inside a tag"), m_end);
        m_p = close + 1;
    }

    if (m_scalar != Scalar::None)
        fail(because("PropertyList", "<%1> stands inside <%2>")
                 .with({shortName(element), QString::fromUtf8(m_scalarName)}),
             tag);
    if (element == "plist") {
        // A <plist> may come once and before any value. The element itself is optional: a document
        // with a bare <dict> at the top is read as well.
        if (m_plistSeen || !m_stack.empty() || m_root)
            fail(because("PropertyList", "a <plist> element stands inside another value"), tag);
        m_plistSeen = true;
        // <plist/> has no closing tag to wait for, so it is not marked open.
        m_plistOpen = !empty;
        return;
    }
    if (m_root)
        fail(because("PropertyList", "there is more than one value at the top"), tag);
    // Points into m_stack, and a push_back can move the containers. It is therefore used only for
    // the checks before the push.
    Container* top = m_stack.empty() ? nullptr : &m_stack.back();
    if (element == "key") {
        // The last condition catches two keys in a row: the first still waits for its value.
        if (!top || !top->isDict || top->key)
            fail(because("PropertyList", "a <key> stands outside a dictionary"), tag);
    } else if (top && top->isDict && !top->key) {
        fail(because("PropertyList", "a value in a dictionary has no <key>"), tag);
    }

    if (element == "dict" || element == "array") {
        // The stack size is the number of containers now open, so the check comes before this one
        // is added. It covers <dict/> and <array/> too, although they never get onto the stack.
        // The null position marks the message as complete.
        if (m_stack.size() >= size_t(MaxPropertyListDepth))
            throw Failure{tooDeepError(), nullptr};
        Container container;
        container.isDict = element == "dict";
        if (empty) {
            // An empty container needs no stack entry and no closing tag. It skips uidOf, which
            // asks for one entry and could not match.
            deliver(container.isDict ? PlistValue(PlistDict()) : PlistValue(PlistArray()));
            return;
        }
        m_stack.push_back(std::move(container));
        return;
    }
    static const std::pair<QByteArrayView, Scalar> scalars[] = {
        {"key", Scalar::Key},   {"string", Scalar::String}, {"integer", Scalar::Integer}, {"real", Scalar::Real},
        {"true", Scalar::True}, {"false", Scalar::False},   {"date", Scalar::Date},       {"data", Scalar::Data}};
    for (const auto& [scalarName, kind] : scalars) {
        if (element == scalarName) {
            m_scalar = kind;
            m_scalarName = scalarName;
            // Drops what the previous scalar left; text and CDATA only ever append to it.
            m_text.truncate(0);
            // <string/> has no closing tag, so the scalar is finished here with empty text. For a
            // string that is an empty value, while <integer/> and <date/> fail.
            if (empty)
                finishScalar();
            return;
        }
    }
    fail(because("PropertyList", "<%1> is no property-list element").with({shortName(element)}), tag);
}

void XmlScanner::finishScalar()
{
    // The scalar is closed before its value is handed on. m_p is already behind the closing tag,
    // which is the position that errors in the text are reported with.
    const Scalar kind = std::exchange(m_scalar, Scalar::None);
    const char* at = m_p;
    switch (kind) {
    case Scalar::Key:
        // startElement accepts a <key> only inside a dictionary, so the stack is not empty here.
        m_stack.back().key = keyText();
        return;
    case Scalar::String:
        deliver(PlistValue(notes.safe(utf8Text(m_text))));
        return;
    case Scalar::Integer: {
        bool clamped = false;
        if (const auto value = parseInteger(m_text, clamped)) {
            if (clamped)
                notes.clampedInteger(m_text);
            deliver(PlistValue(*value));
            return;
        }
        fail(because("PropertyList", "\"%1\" is not a whole number").with({QString::fromUtf8(m_text.left(40))}), at);
    }
    case Scalar::Real: {
        // Lowering lets "NaN" and "+Infinity" match whatever their case; the sign is then taken
        // from the first character.
        const QByteArray word = m_text.trimmed().toLower();
        if (word == "nan" || word == "+infinity" || word == "infinity" || word == "-infinity") {
            deliver(PlistValue(word == "nan"
                                   ? std::numeric_limits<double>::quiet_NaN()
                                   : (word.startsWith('-') ? -1.0 : 1.0) * std::numeric_limits<double>::infinity()));
            return;
        }
        bool ok = false;
        const double value = QString::fromUtf8(m_text).trimmed().toDouble(&ok);
        if (!ok)
            fail(because("PropertyList", "\"%1\" is not a number").with({QString::fromUtf8(m_text.left(40))}), at);
        deliver(PlistValue(value));
        return;
    }
    case Scalar::True:
    case Scalar::False:
        // <true></true> is accepted like <true/>, and so is whitespace between the tags.
        if (!m_text.trimmed().isEmpty())
            fail(because("PropertyList", "<%1/> holds text").with({QString::fromUtf8(m_scalarName)}), at);
        deliver(PlistValue(kind == Scalar::True));
        return;
    case Scalar::Date:
        if (const auto seconds = parseDate(m_text)) {
            deliver(PlistValue::date(*seconds));
            return;
        }
        fail(because("PropertyList", "\"%1\" is not a date").with({QString::fromUtf8(m_text.left(40))}), at);
    // QByteArray::fromBase64 skips characters outside its alphabet by default, so the text needs
    // no trimming first, and this case has no failure of its own.
    case Scalar::Data:
        // Whitespace and line breaks within are part of the layout, not of the data.
        deliver(PlistValue::data(QByteArray::fromBase64(m_text)));
        return;
    case Scalar::None:
        return;
    }
}

QString XmlScanner::keyText()
{
    for (int i = 0; i < RecentKeys; ++i)
        if (m_recentKeyBytes[i] == m_text && !m_recentKeys[i].isNull())
            return m_recentKeys[i];
    const QString key = notes.safe(utf8Text(m_text));
    // The outermost dictionary names each of its entries once (a preset's name); the ones inside repeat.
    if (m_stack.size() > 1 && m_text.size() <= 32) {
        m_recentKeyBytes[m_nextRecentKey] = m_text;
        m_recentKeys[m_nextRecentKey] = key;
        m_nextRecentKey = (m_nextRecentKey + 1) % RecentKeys;
    }
    return key;
}

void XmlScanner::endElement()
{
    // Points back at the "</", which the caller has already passed.
    const char* tag = m_p - 2;
    const QByteArrayView element = name();
    while (m_p < m_end && isSpace(*m_p))
        ++m_p;
    if (m_p == m_end || *m_p != '>')
        fail(because("PropertyList", "a closing tag is not closed"), m_p);
    ++m_p;
    // Ends in fail and so does not return, which is why the checks below go on without an else. An
    // empty name means that nothing was open.
    const auto mismatch = [&element, tag](QByteArrayView open) {
        fail(open.isEmpty() ? because("PropertyList", "</%1> closes nothing").with({shortName(element)})
                            : because("PropertyList", "</%1> closes <%2>").with({shortName(element), shortName(open)}),
             tag);
    };
    if (m_scalar != Scalar::None) {
        if (element != m_scalarName)
            mismatch(m_scalarName);
        finishScalar();
        return;
    }
    if (!m_stack.empty()) {
        Container& top = m_stack.back();
        if (element != (top.isDict ? "dict" : "array"))
            mismatch(top.isDict ? "dict" : "array");
        if (top.isDict && top.key)
            fail(because("PropertyList", "the key \"%1\" has no value").with({top.key->left(40)}), tag);
        // The finished container leaves the stack before it is delivered, so that deliver finds
        // its parent on top, or an empty stack for the root.
        Container done = std::move(top);
        m_stack.pop_back();
        if (!done.isDict)
            deliver(PlistValue(std::move(done.array)));
        else if (const std::optional<quint64> uid = uidOf(done.dict))
            deliver(PlistValue::uid(*uid));
        else
            deliver(PlistValue(std::move(done.dict)));
        return;
    }
    if (m_plistOpen && element == "plist") {
        m_plistOpen = false;
        return;
    }
    mismatch({});
}

void XmlScanner::deliver(PlistValue value)
{
    // Where a value ends up depends on the stack alone: none open makes it the root, an array
    // appends it, and a dictionary stores it under the waiting key.
    if (m_stack.empty()) {
        if (m_root)
            fail(because("PropertyList", "there is more than one value at the top"), m_p);
        m_root = std::move(value);
        return;
    }
    Container& top = m_stack.back();
    if (!top.isDict) {
        top.array.append(std::move(value));
        return;
    }
    // The key is present because startElement refuses a value without one, and a nested container
    // was checked when it opened. Clearing it afterwards is what lets the next <key> in.
    top.dict.insert(*top.key, std::move(value));
    top.key.reset();
}

PlistValue XmlScanner::parse()
{
    while (m_p < m_end) {
        // text runs to the next "<" and thus consumes at least this character, so the loop moves
        // on.
        if (*m_p != '<') {
            text();
            continue;
        }
        // Nearly every tag opens or closes an element: those are told by their second character alone.
        const char second = m_p + 1 < m_end ? m_p[1] : '\0';
        if (second == '/') {
            m_p += 2;
            endElement();
        } else if (second != '?' && second != '!') {
            ++m_p;
            startElement();
        } else if (startsWith("<?")) {
            skipPast("?>", because("PropertyList", "the file ends inside a processing instruction"));
        } else if (startsWith("<!--")) {
            skipPast("-->", because("PropertyList", "the file ends inside a comment"));
        } else if (startsWith("<![CDATA[")) {
            const char* start = m_p;
            // Steps over the opening so that from marks the content. After skipPast m_p is behind
            // "]]>", hence the 3 taken off. The content goes into m_text as it stands, because
            // entities are not decoded in CDATA.
            m_p += 9;
            const char* from = m_p;
            skipPast("]]>", because("PropertyList", "the file ends inside a CDATA section"));
            if (m_scalar == Scalar::None)
                fail(because("PropertyList", "text stands outside of any value"), start);
            m_text.append(from, m_p - 3 - from);
        } else if (startsWith("<!DOCTYPE")) {
            if (m_plistSeen || m_root)
                fail(because("PropertyList", "the document type stands after the first element"), m_p);
            skipDoctype();
        } else {
            ++m_p;
            startElement();
        }
    }
    if (endsInsideOutermostDictionary) {
        // A cut is good only if the outermost dictionary is the one thing open and no key waits
        // for a value. m_plistOpen is required as well, so a document without <plist> fails here
        // and is read as one.
        if (m_scalar != Scalar::None || m_stack.size() != 1 || !m_stack.back().isDict || m_stack.back().key ||
            !m_plistOpen || m_root)
            fail(because("PropertyList", "the piece does not end between two entries"), m_end);
        // Returned without the UID test of endElement, since a piece does not show whether its
        // dictionary has more entries; parseInPieces tests the joined one.
        return PlistValue(std::move(m_stack.back().dict));
    }
    if (m_scalar != Scalar::None || !m_stack.empty() || m_plistOpen)
        fail(because("PropertyList", "the file ends inside a value"), m_end);
    if (!m_root)
        fail(because("PropertyList", "it holds no value"), m_end);
    return std::move(*m_root);
}

void XmlScanner::beginInsideOutermostDictionary()
{
    // Puts the scanner in the state it would have after <plist><dict>. Must be called before
    // parse. The closing tags in the last piece then match, and a second <plist> in a piece is
    // refused.
    m_plistSeen = true;
    m_plistOpen = true;
    Container dict;
    dict.isDict = true;
    m_stack.push_back(std::move(dict));
}

Reason XmlScanner::where(const char* at) const
{
    // Counts from the beginning only when an error is reported, so the scanner need not keep a
    // line number while it reads. The column counts bytes of the UTF-8 text, so a character of two
    // bytes moves it by two.
    int line = 1;
    const char* lineStart = m_begin;
    for (const char* q = m_begin; q < at; ++q) {
        if (*q == '\n') {
            ++line;
            lineStart = q + 1;
        }
    }
    return because("PropertyList", "line %1, column %2")
        .with({QString::number(line), QString::number(at - lineStart + 1)});
}

// A large document whose outermost dictionary holds many entries (a presets file of 100,000 presets is 37 MB) is
// read in pieces at once, one thread each, cut where the usual layout starts an entry of that dictionary (a line of
// one tab and <key>). Each piece must then hold whole entries only; when any does not (another layout, a cut inside
// a comment), or anything else is amiss, nothing is taken from the pieces and the document is read as one.
std::optional<ReadOutcome<PlistValue>> parseInPieces(const QByteArray& utf8)
{
    // Four MiB; smaller documents are read by the caller in one go, as they are where fewer than
    // two threads are advised.
    constexpr qsizetype PiecesFrom = 4 * 1024 * 1024;
    const int pieces = std::min(4, QThread::idealThreadCount());
    if (utf8.size() < PiecesFrom || pieces < 2)
        return std::nullopt;
    const QByteArrayView document(utf8);
    constexpr QByteArrayView EntryStart("\n\t<key>");
    std::vector<qsizetype> cuts{0};
    for (int k = 1; k < pieces; ++k) {
        // The cuts are looked for at even distances: with 8 MiB and four pieces, from 2, 4 and 6
        // MiB on. The second term keeps each search behind the last cut, so the cuts rise strictly
        // even if one entry is longer than a whole share.
        const qsizetype from = std::max(utf8.size() / pieces * k, cuts.back() + 1);
        const qsizetype found = document.indexOf(EntryStart, from);
        if (found < 0)
            break;
        // The line break stays with the earlier piece, and the next one begins at the tab.
        cuts.push_back(found + 1);
    }
    cuts.push_back(utf8.size());
    const size_t count = cuts.size() - 1;
    if (count < 2)
        return std::nullopt;

    std::vector<std::optional<PlistValue>> values(count);
    std::vector<ReadNotes> notes(count);
    // Runs on several threads at once without a lock: each call has its own scanner, only reads
    // the shared text and cuts, and writes only the slots of its own k. The vectors got their full
    // size beforehand and do not move.
    const auto readPiece = [&](size_t k) {
        XmlScanner scanner(utf8.constData() + cuts[k], utf8.constData() + cuts[k + 1]);
        if (k > 0)
            scanner.beginInsideOutermostDictionary();
        scanner.endsInsideOutermostDictionary = k + 1 < count;
        try {
            values[k] = scanner.parse();
            notes[k] = scanner.notes;
        } catch (const Failure&) {
            values[k].reset();
        }
    };
    std::vector<std::thread> threads;
    for (size_t k = 1; k < count; ++k)
        threads.emplace_back(readPiece, k);
    // The calling thread reads the first piece itself, so one thread fewer is started.
    readPiece(0);
    // All threads are joined before the results are looked at, and before the locals they refer to
    // go away.
    for (std::thread& thread : threads)
        thread.join();

    qsizetype entries = 0;
    for (const std::optional<PlistValue>& value : values) {
        if (!value || !value->isDict())
            return std::nullopt;
        entries += value->toDict().size();
    }
    PlistDict whole = std::move(values[0]->toDict());
    whole.reserve(entries);
    // Joined in document order, so a key that occurs in two pieces meets insert in the same order
    // as in a single read, and the first text noted is the first of the file.
    for (size_t k = 1; k < count; ++k) {
        for (const auto& [key, value] : values[k]->toDict().entries())
            whole.insert(key, value);
        values[k].reset();
        notes[0].append(notes[k]);
    }
    // One entry left of several of the same key: read as one, it might have been a UID.
    if (uidOf(whole))
        return std::nullopt;
    ReadOutcome<PlistValue> outcome{PlistValue(std::move(whole)), {}};
    outcome.notes = notes[0].sentences();
    return outcome;
}

} // namespace

// The pieces are tried first and give either a complete outcome or nothing. Every error message
// about the content therefore comes from the single scanner below, whose positions count from the
// start of the document.
ReadOutcome<PlistValue> parseXmlPropertyList(const QByteArray& bytes)
{
    Reason error;
    const std::optional<QByteArray> utf8 = asUtf8(bytes, error);
    if (!utf8)
        return {std::nullopt, because("PropertyList", "The file is not a valid property list: %1.").with({error})};
    if (std::optional<ReadOutcome<PlistValue>> read = parseInPieces(*utf8))
        return std::move(*read);
    XmlScanner scanner(*utf8);
    try {
        ReadOutcome<PlistValue> outcome{scanner.parse(), {}};
        outcome.notes = scanner.notes.sentences();
        return outcome;
    } catch (const Failure& failure) {
        // The message about the depth is a sentence of its own and is passed on without the
        // wrapping.
        if (!failure.at)
            return {std::nullopt, failure.what};
        return {std::nullopt, because("PropertyList", "The file is not a valid property list: %1 (%2).")
                                  .with({failure.what, scanner.where(failure.at)})};
    }
}

QString utf8Text(QByteArrayView bytes)
{
    // QString::fromUtf8 drops a leading U+FEFF, so only texts that begin with its three bytes need
    // the decoder below, which is told to keep it.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString ReadNotes::safe(const QString& text)
{
    QString kept = xmlSafe(text);
    // A clean text comes back as the same string, without a copy.
    if (kept.constData() != text.constData()) {
        // Counts texts, not characters: a string with five replaced characters adds one. The
        // sample shows the text after the replacement, cut to 40 characters.
        if (m_replacedTexts++ == 0)
            m_firstReplaced = kept.left(40);
    }
    return kept;
}

void ReadNotes::clampedInteger(QByteArrayView written)
{
    // Keeps the number as it was written, since the value read no longer shows it. Only the first
    // is kept, and at most 40 characters of it.
    if (m_clampedIntegers++ == 0)
        m_firstClamped = QString::fromLatin1(written.trimmed().first(std::min<qsizetype>(written.trimmed().size(), 40)));
}

void ReadNotes::append(const ReadNotes& later)
{
    // Has to be tested before the counts are added: the later sample is taken only when this part
    // noted none, so the sample remains the first in the order of the file.
    if (m_replacedTexts == 0)
        m_firstReplaced = later.m_firstReplaced;
    m_replacedTexts += later.m_replacedTexts;
    if (m_clampedIntegers == 0)
        m_firstClamped = later.m_firstClamped;
    m_clampedIntegers += later.m_clampedIntegers;
}

QList<Reason> ReadNotes::sentences() const
{
    // The two kinds of note are independent, so the list holds none, one or two sentences. A count
    // of one has a wording of its own.
    QList<Reason> result;
    if (m_replacedTexts == 1)
        result << because("PropertyList", "One text held control characters or other characters that a property list "
                                          "cannot keep (the first: \"%1\"); each of them is read as the replacement "
                                          "character \uFFFD.")
                      .with({m_firstReplaced});
    else if (m_replacedTexts > 1)
        result << because("PropertyList", "%1 texts held control characters or other characters that a property list "
                                          "cannot keep (the first: \"%2\"); each of them is read as the replacement "
                                          "character \uFFFD.")
                      .with({QString::number(m_replacedTexts), m_firstReplaced});
    if (m_clampedIntegers == 1)
        result << because("PropertyList", "One whole number lies beyond the range of 64 bits (the first: %1); each is "
                                          "read as the nearest end of that range, 9223372036854775807 or "
                                          "-9223372036854775808.")
                      .with({m_firstClamped});
    else if (m_clampedIntegers > 1)
        result << because("PropertyList", "%1 whole numbers lie beyond the range of 64 bits (the first: %2); each is "
                                          "read as the nearest end of that range, 9223372036854775807 or "
                                          "-9223372036854775808.")
                      .with({QString::number(m_clampedIntegers), m_firstClamped});
    return result;
}

Reason tooDeepError()
{
    // A complete sentence, unlike the fragments given to fail; it is therefore thrown with a null
    // position.
    return because("PropertyList",
                   "The file nests its values more than %1 levels deep, far more than any settings or presets "
                   "file does.")
        .with({QString::number(MaxPropertyListDepth)});
}

} // namespace platform::detail

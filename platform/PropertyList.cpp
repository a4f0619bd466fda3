/*
 * Reads property lists in XML or binary form into a tree of PlistValue and writes such a tree back
 * as XML. A read goes through readRegularFile, which enforces the file type and size, then
 * parsePropertyList, which picks the reader by the first bytes; the dictionary and optional forms
 * narrow that result. A write builds the complete XML in memory through the recursive appendXml
 * and hands it to writeFileAtomically. PlistDict keeps its entries in an ordered list and adds a
 * hash index only when it is large enough, so each change to the list has to keep the two in step.
 */
#include "PropertyList.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include "Log.h"
#include "PlistReaders.h"

namespace platform {

QDateTime referenceDate()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference;
}

// Small dictionaries (a preset has five keys) are searched in place: a hash for each of them would
// cost more than it saves. The index is built once a dictionary grows past this size.
constexpr qsizetype IndexedFrom = 8;

// Below IndexedFrom entries m_index holds nothing, so the list itself must be scanned. From that
// size on the index is complete, and a key it lacks is absent.
qsizetype PlistDict::position(const QString& key) const
{
    if (m_entries.size() < IndexedFrom) {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first == key)
                return i;
        return -1;
    }
    return m_index.value(key, -1);
}

bool PlistDict::contains(const QString& key) const
{
    return position(key) >= 0;
}

const PlistValue* PlistDict::find(const QString& key) const
{
    const qsizetype i = position(key);
    return i < 0 ? nullptr : &m_entries[i].second;
}

void PlistDict::insert(const QString& key, PlistValue value)
{
    // Replacing a value does not move its entry, so the index stays right untouched.
    if (const qsizetype i = position(key); i >= 0) {
        m_entries[i].second = std::move(value);
        return;
    }
    m_entries.append({key, std::move(value)});
    // The eighth entry brings the index into use, so all eight keys are entered at once. From the
    // ninth on only the new key is added, at the last position.
    if (m_entries.size() == IndexedFrom) {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_index.insert(m_entries[i].first, i);
    } else if (m_entries.size() > IndexedFrom) {
        m_index.insert(key, m_entries.size() - 1);
    }
}

void PlistDict::remove(const QString& key)
{
    const qsizetype position = this->position(key);
    if (position < 0)
        return;
    m_entries.removeAt(position);
    // Going from eight entries to seven ends the use of the index. It must be emptied: insert()
    // only adds keys when it rebuilds at eight, so a removed key left here would come back with a
    // stale position.
    if (m_entries.size() < IndexedFrom) {
        m_index.clear();
        return;
    }
    m_index.remove(key);
    // Entries behind the removed one have moved down by one. Removing position 3 of 10 leaves nine
    // entries, and positions 3 to 8 are numbered again.
    for (qsizetype i = position; i < m_entries.size(); ++i)
        m_index[m_entries[i].first] = i;
}

void PlistDict::clear()
{
    m_entries.clear();
    m_index.clear();
}

void PlistDict::reserve(qsizetype size)
{
    m_entries.reserve(size);
    if (size >= IndexedFrom)
        m_index.reserve(size);
}

QStringList PlistDict::keys() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        result.append(entry.first);
    return result;
}

bool PlistDict::operator==(const PlistDict& other) const
{
    // The index is derived from the entries, so comparing the entries is enough.
    return m_entries == other.m_entries;
}

PlistValue PlistValue::date(double secondsSince2001)
{
    PlistValue value;
    value.m_data = Date{secondsSince2001};
    return value;
}

PlistValue PlistValue::date(const QDateTime& when)
{
    // Milliseconds become the fraction: a moment 1500 ms after the reference date is stored as
    // 1.5. An invalid QDateTime gives 0, the reference date itself, since msecsTo returns 0 for
    // it.
    return date(double(referenceDate().msecsTo(when)) / 1000.0);
}

PlistValue PlistValue::data(const QByteArray& bytes)
{
    PlistValue value;
    value.m_data = bytes;
    return value;
}

PlistValue PlistValue::uid(quint64 uid)
{
    PlistValue value;
    value.m_data = Uid{uid};
    return value;
}

PlistValue PlistValue::other(const QString& typeName)
{
    PlistValue value;
    value.m_data = Opaque{typeName};
    return value;
}

PlistValue::Type PlistValue::type() const
{
    // The variant's index is cast straight to Type, so the alternatives of m_data and the
    // enumerators must stay in the same order. A new kind has to be added at the same place in
    // both.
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
    case Type::Date:
        return QStringLiteral("date");
    case Type::Data:
        return QStringLiteral("data");
    case Type::Uid:
        return QStringLiteral("uid");
    case Type::Other:
        // This kind has no fixed spelling; it reports the name that was given to other().
        return std::get<Opaque>(m_data).typeName;
    }
    return {};
}

int PlistValue::toInt() const
{
    // Dates, data, UIDs, arrays and dictionaries have no whole-number value and give 0.
    switch (type()) {
    case Type::Integer:
        return saturated(std::get<qint64>(m_data));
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
    // Only a stored integer keeps its full 64 bits. Everything else passes through toInt() and is
    // limited to the range of int, so 5000000000 survives as an Integer but not as a Real.
    return type() == Type::Integer ? std::get<qint64>(m_data) : qint64(toInt());
}

double PlistValue::toDouble() const
{
    // Values that are not reals come through toInt64(), so a string contributes only its leading
    // integer and never a fraction. Integers beyond 2^53 may be rounded, as a double cannot hold
    // them all.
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

double PlistValue::dateSeconds() const
{
    return type() == Type::Date ? std::get<Date>(m_data).seconds : 0.0;
}

QDateTime PlistValue::toDateTime() const
{
    if (type() != Type::Date || !std::isfinite(dateSeconds()))
        return {};
    // The clamp keeps the conversion to qint64 defined: 1e15 seconds are 1e18 milliseconds, still
    // below the limit of about 9.2e18. NaN and infinities have already been turned away above.
    return referenceDate().addMSecs(qint64(std::clamp(dateSeconds(), -1e15, 1e15) * 1000.0));
}

QByteArray PlistValue::toData() const
{
    return type() == Type::Data ? std::get<QByteArray>(m_data) : QByteArray();
}

quint64 PlistValue::toUid() const
{
    return type() == Type::Uid ? std::get<Uid>(m_data).value : 0;
}

const PlistArray& PlistValue::toArray() const
{
    // A shared empty array lets the method return a reference even for other types. For an actual
    // array the reference points into this value and lasts only as long as the value keeps it.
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
    // Unlike the const overload, this one changes the value: anything that is not a dictionary is
    // discarded and replaced by an empty one. Check isDict() first if the old content matters.
    if (!isDict())
        m_data = PlistDict{};
    return std::get<PlistDict>(m_data);
}

namespace {

void appendEscaped(QByteArray& out, const QString& text)
{
    // Escaping works byte by byte on UTF-8. That cannot split a character, because the bytes of
    // multi-byte characters are all 0x80 or above and match none of the cases.
    const QByteArray utf8 = xmlSafe(text).toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\r':
            // Every XML reader turns a raw carriage return into a line feed.
            out += "&#13;";
            break;
        default:
            out += c;
        }
    }
}

// Reals as the property-list writers spell them: 17 significant digits, and a few special words.
QByteArray realText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "+infinity" : "-infinity";
    // Negative zero compares equal to 0 as well, so it is also written without a sign.
    if (value == 0)
        return "0.0";
    // Seventeen digits are enough to read back the identical double: 0.1 is written as
    // 0.10000000000000001.
    return QByteArray::number(value, 'g', 17);
}

// A date in the one form every reader takes: whole seconds, UTC. Years beyond four digits are held
// at the ends of that range, as no reader could take them.
QByteArray dateText(const PlistValue& value)
{
    static const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    static const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    const double seconds = value.dateSeconds();
    QDateTime when = referenceDate();
    // NaN has to be tested first, as it fails both range comparisons and would reach the cast to
    // qint64, which is undefined for it. It is written as the reference date. Infinities end up at
    // the first or last date. Other values are floored, so -0.5 becomes 2000-12-31T23:59:59Z.
    if (std::isnan(seconds))
        when = referenceDate();
    else if (seconds <= double(referenceDate().secsTo(first)))
        when = first;
    else if (seconds >= double(referenceDate().secsTo(last)))
        when = last;
    else
        when = referenceDate().addSecs(qint64(std::floor(seconds)));
    return when.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1();
}

// Base64 in lines of 68 characters at the element's depth, as libplist writes it.
void appendData(QByteArray& out, const QByteArray& bytes, const QByteArray& indent)
{
    out += "<data>\n";
    const QByteArray base64 = bytes.toBase64();
    // A line of 68 characters holds 51 bytes: 100 bytes give 136 characters, hence two full lines.
    // Empty data gives no line at all between the tags.
    for (qsizetype at = 0; at < base64.size(); at += 68)
        out += indent + base64.mid(at, 68) + '\n';
    out += indent + "</data>\n";
}

// Only the binary form has these.
bool hasXmlForm(const PlistValue& value)
{
    return value.type() != PlistValue::Type::Other;
}

// The XML form, laid out as libplist and macOS lay it out: one element per line, tabs for depth.
void appendXml(QByteArray& out, const PlistValue& value, int depth)
{
    // The indent is written once for the opening tag, whatever the type. Each case ends its own
    // line, and the containers repeat the indent before their closing tag.
    const QByteArray indent(depth, '\t');
    out += indent;
    switch (value.type()) {
    case PlistValue::Type::Integer:
        out += "<integer>" + QByteArray::number(value.toInt64()) + "</integer>\n";
        return;
    case PlistValue::Type::Boolean:
        out += value.toInt() != 0 ? "<true/>\n" : "<false/>\n";
        return;
    case PlistValue::Type::Real:
        out += "<real>" + realText(value.toDouble()) + "</real>\n";
        return;
    case PlistValue::Type::String:
        out += "<string>";
        appendEscaped(out, value.toString());
        out += "</string>\n";
        return;
    case PlistValue::Type::Array:
        // none_of is also true for an empty array, so an array with no items and one whose items
        // all lack an XML form are both written as the short element.
        if (std::none_of(value.toArray().cbegin(), value.toArray().cend(), hasXmlForm)) {
            out += "<array/>\n";
            return;
        }
        out += "<array>\n";
        for (const PlistValue& item : value.toArray())
            if (hasXmlForm(item))
                appendXml(out, item, depth + 1);
        out += indent + "</array>\n";
        return;
    case PlistValue::Type::Dict:
        if (std::none_of(value.toDict().entries().cbegin(), value.toDict().entries().cend(),
                         [](const auto& entry) { return hasXmlForm(entry.second); })) {
            out += "<dict/>\n";
            return;
        }
        out += "<dict>\n";
        for (const auto& [key, item] : value.toDict().entries()) {
            // The key is skipped together with its value; a key without a value after it would
            // break the pairing of the dictionary.
            if (!hasXmlForm(item))
                continue;
            out += indent + "\t<key>";
            appendEscaped(out, key);
            out += "</key>\n";
            appendXml(out, item, depth + 1);
        }
        out += indent + "</dict>\n";
        return;
    case PlistValue::Type::Date:
        out += "<date>" + dateText(value) + "</date>\n";
        return;
    case PlistValue::Type::Data:
        appendData(out, value.toData(), indent);
        return;
    case PlistValue::Type::Uid:
        out += "<dict>\n" + indent + "\t<key>CF$UID</key>\n" + indent + "\t<integer>" +
               QByteArray::number(value.toUid()) + "</integer>\n" + indent + "</dict>\n";
        return;
    case PlistValue::Type::Other:
        // Left out by the containers. Alone at the top it stands for nothing, as an empty dictionary.
        out += "<dict/>\n";
        return;
    }
}

} // namespace

namespace {

Reason tooLarge(qint64 size)
{
    // The size is shown with one decimal and the limit as a whole number: 73400320 bytes read as
    // 70.0 MiB against 64 MiB.
    return because("PropertyList", "The file is %1 MiB, more than the %2 MiB a settings or presets file may have.")
        .with({QString::number(double(size) / (1024 * 1024), 'f', 1),
               QString::number(MaxPropertyListBytes / (1024 * 1024))});
}

Reason notRegular()
{
    return because("PropertyList",
                   "The file is a folder, a device or a named pipe, not a regular file, so it was not read.");
}

// The bytes of a regular file of at most MaxPropertyListBytes. Special files are never opened for
// reading (a named pipe would block for ever, /dev/zero never ends), and the file is opened without
// blocking in case it is swapped for one between the check and the opening.
ReadOutcome<QByteArray> readRegularFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        // errno is copied at once, before later calls can overwrite it. Only ENOENT and ENOTDIR
        // set the missing flag; after other errors, such as a denied permission, something may
        // well exist at the path.
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            return {std::nullopt, because("PropertyList", "There is no file at this path."), true};
        return {std::nullopt,
                because("PropertyList", "The file could not be examined: %1.").with({qt_error_string(code)})};
    }
    if (!S_ISREG(info.st_mode))
        return {std::nullopt, notRegular()};
    if (info.st_size > MaxPropertyListBytes)
        return {std::nullopt, tooLarge(info.st_size)};

    // O_CLOEXEC keeps the descriptor from being inherited by programs the process starts.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt,
                because("PropertyList", "The file could not be opened: %1.").with({qt_error_string(errno)})};
    ReadOutcome<QByteArray> result;
    // fstat examines the file that was actually opened, whatever the path named at the earlier
    // stat, and refreshes the size used for the buffer.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = notRegular();
    } else {
        QByteArray bytes;
        // The spare byte lets the end of the file be seen without growing the buffer. For 100
        // bytes the buffer has 101: the first read can fill 100, and the next still has room for
        // one and returns 0.
        bytes.resize(qsizetype(std::min<qint64>(info.st_size, MaxPropertyListBytes)) + 1);
        qsizetype filled = 0;
        for (;;) {
            // A full buffer means the file holds more than its stated size, so the buffer doubles,
            // up to one byte past the limit. Filling that last byte proves the file too large and
            // ends the loop, even if the file never ends.
            if (filled == bytes.size()) {
                if (filled > MaxPropertyListBytes)
                    break;
                bytes.resize(std::min<qsizetype>(bytes.size() * 2, MaxPropertyListBytes + 1));
            }
            const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            // A signal interrupted the read before any byte arrived, so it is simply tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.error =
                    because("PropertyList", "The file could not be read: %1.").with({qt_error_string(errno)});
                // Leaving the loop rather than returning lets the descriptor be closed below.
                break;
            }
            if (n == 0)
                break;
            filled += n;
        }
        if (result.error.isEmpty()) {
            // The file may have grown since it was examined.
            if (filled > MaxPropertyListBytes) {
                result.error = tooLarge(filled);
            } else {
                // Cuts off the unused tail, including the spare byte, so the parser sees only what
                // was read.
                bytes.resize(filled);
                result.value = std::move(bytes);
            }
        }
    }
    ::close(fd);
    return result;
}

} // namespace

ReadOutcome<PlistValue> parsePropertyList(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {std::nullopt, because("PropertyList", "The file is empty.")};
    // Only the binary signature is tested; everything else goes to the XML reader.
    if (bytes.startsWith("bplist"))
        return detail::parseBinaryPropertyList(bytes);
    return detail::parseXmlPropertyList(bytes);
}

ReadOutcome<PlistValue> readPropertyListFile(const QString& path)
{
    ReadOutcome<QByteArray> file = readRegularFile(path);
    // The missing flag is passed on, so callers can still tell an absent file from an unreadable
    // one.
    if (!file)
        return {std::nullopt, file.error, file.missing};
    ReadOutcome<PlistValue> read = parsePropertyList(*file.value);
    // Notes do not make the read a failure: they are logged here and also stay in the returned
    // outcome.
    if (!read.notes.isEmpty())
        logLine(QStringLiteral("Reading %1 changed what it holds: %2")
                    .arg(path, englishOf(read.notes).join(QLatin1Char(' '))));
    return read;
}

ReadOutcome<PlistDict> readDictionaryFile(const QString& path)
{
    ReadOutcome<PlistValue> read = readPropertyListFile(path);
    if (!read)
        return {std::nullopt, read.error, read.missing};
    if (!read.value->isDict())
        return {std::nullopt, because("PropertyList",
                                      "The file holds a property list of the type %1 where a dictionary was expected.")
                                  .with({read.value->typeName()})};
    // This calls the non-const toDict(), so the dictionary can be moved out instead of copied. The
    // isDict() check above has to come first, since this overload would turn another type into an
    // empty dictionary. The constructor does not take notes, so they are moved over separately.
    ReadOutcome<PlistDict> result{std::move(read.value->toDict()), {}};
    result.notes = std::move(read.notes);
    return result;
}

std::optional<PlistValue> readPropertyList(const QString& path)
{
    // The reason and the missing flag are dropped: an absent file and a broken one both give
    // nullopt.
    return readPropertyListFile(path).value;
}

std::optional<PlistDict> readDictionary(const QString& path)
{
    return readDictionaryFile(path).value;
}

namespace {
// Tells whether the character at i may stand in XML and sets width to the number of UTF-16 units
// to step over: 2 for a surrogate pair, otherwise 1, also for a refused character.
bool xmlAllows(const QString& text, qsizetype i, qsizetype& width)
{
    const char16_t c = text[i].unicode();
    width = 1;
    if (QChar::isHighSurrogate(c)) {
        // U+1F600, for example, is stored as D83D DE00 and passes as one character of width 2. A
        // high surrogate at the end of the text, or before anything but a low one, is refused.
        if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            width = 2;
            return true;
        }
        return false;
    }
    // A low surrogate seen here has no partner, because a valid pair is stepped over whole.
    if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
        return false;
    return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
}
} // namespace

QString xmlSafe(const QString& text)
{
    // Nearly every text is clean already: it is handed back without a copy.
    qsizetype width = 1;
    qsizetype i = 0;
    while (i < text.size() && xmlAllows(text, i, width))
        i += width;
    if (i == text.size())
        return text;
    // Work goes on from the first refused character, as everything before it has passed. One unit
    // replaces one unit, so the length and the positions stay the same: A, NUL, B becomes A,
    // U+FFFD, B.
    QString result = text;
    for (; i < result.size(); i += width)
        if (!xmlAllows(result, i, width))
            result[i] = QChar::ReplacementCharacter;
    return result;
}

QByteArray toXmlPropertyList(const PlistValue& value)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                       "<plist version=\"1.0\">\n";
    appendXml(bytes, value, 0);
    bytes += "</plist>\n";
    return bytes;
}

WriteResult writePropertyList(const QString& path, const PlistValue& value)
{
    // The XML is complete in memory before the file is opened.
    return writeFileAtomically(path, toXmlPropertyList(value));
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // A save renames a new file over the old one, through a link to its target: never over a device, a
    // pipe or a folder (as root, a link to /dev/zero would replace the device itself).
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return {false, because("Files", "it is a folder, a device or a named pipe, not a regular file")};
    QSaveFile file(path);
    // Cleared so that a code found after a failed write or flush is not left over from earlier
    // work.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    // Flushed here because commit() does not notice a short write (disk full, size limit) and would
    // put a cut-off file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // errno is saved before other calls can change it; if it is still 0, the file's own
        // message is used. That message has to be fetched before cancelWriting(), which sets
        // another error.
        const int code = errno;
        const QString error = code != 0 ? qt_error_string(code) : file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    // Only this step puts the new content at the path; every earlier return leaves the previous
    // file as it was.
    if (!file.commit())
        return {false, file.errorString()};
    return {};
}

} // namespace platform

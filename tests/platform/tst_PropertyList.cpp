/*
 * Checks reading and writing of property lists against libplist as a second reader and writer.
 * Values are built in memory, written or encoded, read back, and compared as values, as bytes or
 * as the one-line text of describe(). Damaged, oversized, deeply nested and special files must end
 * in a refusal with its reason, while characters and numbers that cannot be kept are replaced and
 * reported in notes. The tests share a temporary directory that is made anew before each of them,
 * and path() leads into it.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <memory>

#include "FailingWrites.h"
#include "FileBytes.h"
#include "HostileFiles.h"
#include "LogCapture.h"
#include "PropertyList.h"

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

// Registered with Qt's meta-type system so that both types can stand in test table columns and be
// fetched by QFETCH.
Q_DECLARE_METATYPE(FailingWrites::Kind)
Q_DECLARE_METATYPE(platform::PlistValue)

using namespace hostile;

namespace {
// The same value written by libplist, the reference for the layout of the XML form.
plist_t libplistNode(const PlistValue& value)
{
    switch (value.type()) {
    case PlistValue::Type::Integer:
        // A negative number is passed as its 64-bit pattern: -250 becomes 2^64 - 250, and the XML
        // expected from it still reads -250.
        return plist_new_uint(uint64_t(value.toInt64()));
    case PlistValue::Type::Boolean:
        return plist_new_bool(value.toInt() != 0);
    case PlistValue::Type::Real:
        return plist_new_real(value.toDouble());
    case PlistValue::Type::String:
        return plist_new_string(value.toString().toUtf8().constData());
    case PlistValue::Type::Array: {
        plist_t array = plist_new_array();
        // An appended node belongs to its array, as a set item does to its dictionary, so freeing
        // the root frees the whole tree.
        for (const auto& item : value.toArray())
            plist_array_append_item(array, libplistNode(item));
        return array;
    }
    case PlistValue::Type::Dict: {
        plist_t dict = plist_new_dict();
        for (const auto& [key, item] : value.toDict().entries())
            plist_dict_set_item(dict, key.toUtf8().constData(), libplistNode(item));
        return dict;
    }
    case PlistValue::Type::Date: {
        // The date is split into whole seconds and microseconds. floor() keeps the fraction from
        // going negative: -1.25 s becomes -2 s and 750000 microseconds. The seconds must fit 32
        // bits, about 68 years to either side of the start of 2001.
        const double seconds = value.dateSeconds();
        const double whole = std::floor(seconds);
        return plist_new_date(int32_t(whole), int32_t(std::lround((seconds - whole) * 1e6)));
    }
    case PlistValue::Type::Data: {
        const QByteArray bytes = value.toData();
        // The length goes along, so zero bytes inside the data do not end it.
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case PlistValue::Type::Uid:
        return plist_new_uid(value.toUid());
    case PlistValue::Type::Other:
        break;
    }
    // Reached for a value of type Other alone, which has no node of its own here.
    return plist_new_string("");
}

// The binary form of a value as libplist writes it, UIDs included.
QByteArray libplistBinary(const PlistValue& value)
{
    // The tree can be freed before the bytes are copied, because plist_to_bin() has put them into
    // a buffer of their own; that buffer is freed last.
    plist_t root = libplistNode(value);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    plist_free(root);
    QByteArray bytes(bin, qsizetype(length));
    free(bin);
    return bytes;
}

// A file as libplist reads it, in its own XML form: another reader's view of what was written.
QByteArray libplistReading(const QByteArray& bytes)
{
    plist_t root = nullptr;
    // Takes either form, XML or binary. On failure the root stays null and the result is empty,
    // which no expected XML equals.
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root)
        return {};
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    QByteArray result(xml, qsizetype(length));
    plist_to_xml_free(xml);
    return result;
}

// Values of the kinds other programs keep in their settings, beside ours.
PlistDict othersValues()
{
    PlistDict window;
    // Whole numbers and a real side by side: each must keep its own type on the way through.
    window.insert(QStringLiteral("Frame"), PlistArray{10, 20, 300.5, 200});
    window.insert(QStringLiteral("Zoomed"), false);
    // Dates count seconds from the start of 2001, so 1970 is negative: 11323 days of 86400 s make
    // 978307200.
    window.insert(QStringLiteral("Opened"), PlistValue::date(-978307200.0)); // 1970-01-01
    PlistDict dict;
    dict.insert(QStringLiteral("LastRun"), PlistValue::date(788918400.0)); // 2026-01-01
    // The length 14 takes in the literal's closing NUL after 13 written bytes, so the data begins
    // and ends with a zero byte.
    dict.insert(QStringLiteral("Bookmark"), PlistValue::data(QByteArray("\x00\x01\xff binary \r\n", 14)));
    // 200 bytes make 268 Base64 characters, enough for libplist to break them over several lines,
    // so the line breaks are compared as well.
    dict.insert(QStringLiteral("Long data"), PlistValue::data(QByteArray(200, '\xa5')));
    dict.insert(QStringLiteral("No data"), PlistValue::data(QByteArray()));
    dict.insert(QStringLiteral("Archive root"), PlistValue::uid(7));
    dict.insert(QStringLiteral("Ratio"), 0.1);
    // Must come back as a real and not as the whole number 3.
    dict.insert(QStringLiteral("Whole real"), 3.0);
    dict.insert(QStringLiteral("Enabled"), true);
    dict.insert(QStringLiteral("Window"), window);
    // Puts UIDs, a date, data and an empty dictionary inside arrays, so that nesting is covered
    // for these types and not just the top level.
    dict.insert(QStringLiteral("Objects"),
                PlistArray{PlistValue::uid(0), PlistValue::date(0.0), PlistValue::data("ab"), PlistArray{PlistDict{}}});
    return dict;
}

QByteArray libplistXml(const PlistValue& value)
{
    // The same steps as for the binary form, except that this buffer goes back through libplist's
    // own plist_to_xml_free().
    plist_t root = libplistNode(value);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    QByteArray bytes(xml, qsizetype(length));
    plist_to_xml_free(xml);
    return bytes;
}

// A value in one line: dictionaries as {key=value,...}, arrays as [..], strings as they are.
QString describe(const PlistValue& value)
{
    // Recurses without a depth limit of its own, so it relies on the reader's limit for values
    // from a file. Strings carry no quotes: the text "12" and the number 12 look alike, and tests
    // that care about types compare values instead.
    if (value.isDict()) {
        QStringList parts;
        for (const auto& [key, item] : value.toDict().entries())
            parts << key + u'=' + describe(item);
        return u'{' + parts.join(u',') + u'}';
    }
    if (value.isArray()) {
        QStringList parts;
        for (const auto& item : value.toArray())
            parts << describe(item);
        return u'[' + parts.join(u',') + u']';
    }
    if (value.type() == PlistValue::Type::Other)
        return value.typeName();
    return value.toString();
}

PlistDict sample()
{
    // "zeta" goes in before "alpha", so a writer or reader that sorts its keys is caught.
    PlistDict inner;
    inner.insert(QStringLiteral("zeta"), 1);
    inner.insert(QStringLiteral("alpha"), 2);
    PlistDict dict;
    dict.insert(QStringLiteral("negative"), -250);
    // 2^40 does not fit 32 bits and shows a number cut short on the way.
    dict.insert(QStringLiteral("big"), qint64(1) << 40);
    dict.insert(QStringLiteral("real"), 2.5);
    dict.insert(QStringLiteral("yes"), true);
    dict.insert(QStringLiteral("no"), false);
    // Key and text mix format marks, the characters XML must escape, and letters beyond ASCII.
    dict.insert(QStringLiteral("awkward 50% %1 %@ %d & < > \" ' é ☃"), QStringLiteral("<&>\"' %s %@ ü"));
    dict.insert(QStringLiteral("list"), PlistArray{1, -2, QStringLiteral("three"), PlistArray{}});
    dict.insert(QStringLiteral("nested"), inner);
    dict.insert(QStringLiteral("empty"), PlistDict{});
    return dict;
}
} // namespace

class TestPropertyList : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and before each row of a table. Replacing the pointer
    // deletes the previous directory with its files. A data function runs before this call for its
    // own rows, so the tables must not use path().
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void writtenFileReadsBackInOrder();
    void writtenFileIsXml();
    void writtenLayoutIsLibplists_data();
    void writtenLayoutIsLibplists();
    void binaryFileIsRead();
    void othersValuesSurviveAWrite_data();
    void othersValuesSurviveAWrite();
    void datesAndDataAreRead_data();
    void datesAndDataAreRead();
    void unusableFiles_data();
    void unusableFiles();
    void numbersOfEveryKind();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void leadingInt_data();
    void leadingInt();
    void hostileFiles_data();
    void hostileFiles();
    void specialFilesAreNeverOpened_data();
    void specialFilesAreNeverOpened();
    void tooLargeFileIsRefusedBeforeReading();
    void fuzzerFindings_data();
    void fuzzerFindings();
    void wholeNumbers_data();
    void wholeNumbers();
    void saturatingArithmetic();
    void dictionaryKeepsOrderAndFindsByHash();
    void writtenStringsStayReadable();
    void carriageReturnIsWrittenEscaped();
    void readingSaysWhatItChanged_data();
    void readingSaysWhatItChanged();
    void largeDictionaryReadsAsOne_data();
    void largeDictionaryReadsAsOne();

private:
    QString path(const QString& name = QStringLiteral("test.plist")) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPropertyList::writtenFileReadsBackInOrder()
{
    const PlistDict dict = sample();
    QVERIFY(platform::writePropertyList(path(), PlistValue(dict)).ok);
    const auto read = platform::readDictionary(path());
    QVERIFY(read);
    // The keys are compared on their own first, so a wrong order is reported as such and not as
    // unequal dictionaries.
    QCOMPARE(read->keys(), dict.keys());
    QVERIFY(*read == dict);
    QCOMPARE(read->find(QStringLiteral("negative"))->toInt(), -250);
    QCOMPARE(read->find(QStringLiteral("nested"))->toDict().keys(), (QStringList{"zeta", "alpha"}));
}

void TestPropertyList::writtenFileIsXml()
{
    QVERIFY(platform::writePropertyList(path(), PlistValue(sample())).ok);
    const QByteArray bytes = readAll(path());
    // Looks at the raw bytes, because a reader that takes both forms would not notice if the file
    // were binary.
    QVERIFY(bytes.startsWith("<?xml"));
    QVERIFY(bytes.contains("<!DOCTYPE plist"));
    QVERIFY(bytes.contains("<integer>-250</integer>"));
    QVERIFY(bytes.contains("&lt;&amp;&gt;"));
    // A strict XML reader (libplist's own) accepts it.
    plist_t root = nullptr;
    plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    QVERIFY(root);
    plist_free(root);
}

void TestPropertyList::writtenLayoutIsLibplists_data()
{
    QTest::addColumn<PlistValue>("value");
    QTest::newRow("every kind") << PlistValue(sample());
    // Holds the edges of a double: negative zero, the smallest (5e-324) and the largest finite
    // value, NaN and both infinities, besides numbers such as 0.1 that have no exact binary form.
    QTest::newRow("reals") << PlistValue(PlistArray{15.0, 1e20, 0.1, -1.5, 1e-7, 123456789.125, 1e16, 1e17, -0.0,
                                                    5e-324, 1.7976931348623157e308, std::nan(""), INFINITY, -INFINITY});
    QTest::newRow("empty top") << PlistValue(PlistDict{});
    QTest::newRow("strings") << PlistValue(
        PlistArray{QString(), QStringLiteral("tab\tnl\n"), QStringLiteral("]]>&amp;")});
    // The smallest and the largest 64-bit numbers; the smallest has no positive counterpart, so a
    // writer that negates first would go wrong.
    QTest::newRow("integers") << PlistValue(
        PlistArray{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0});
}

// Files written by earlier versions (through libplist) and now stay byte for byte the same.
void TestPropertyList::writtenLayoutIsLibplists()
{
    QFETCH(PlistValue, value);
    // Compares whole files, indentation and line breaks included, so any change to the writer's
    // layout fails here.
    QCOMPARE(platform::toXmlPropertyList(value), libplistXml(value));
    QVERIFY(platform::writePropertyList(path(), value).ok);
    const auto read = platform::readPropertyList(path());
    QVERIFY(read);
    // Text also works for the NaN among the reals, which as a double is not equal to itself.
    QCOMPARE(describe(*read), describe(value));
}

void TestPropertyList::binaryFileIsRead()
{
    // The file is written as XML and then converted, so both readers start from the same content.
    QVERIFY(platform::writePropertyList(path(), PlistValue(sample())).ok);
    const QByteArray binary = toBinary(readAll(path()));
    QVERIFY(binary.startsWith("bplist00"));
    QVERIFY(writeBytes(path(QStringLiteral("binary.plist")), binary));
    const auto read = platform::readDictionary(path(QStringLiteral("binary.plist")));
    QVERIFY(read);
    QVERIFY(*read == sample());
}

// The same values in three encodings; all must read as equal, whichever program wrote them.
void TestPropertyList::othersValuesSurviveAWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const PlistValue values(othersValues());
    QTest::newRow("XML") << platform::toXmlPropertyList(values);
    QTest::newRow("XML written by libplist") << libplistXml(values);
    QTest::newRow("binary written by libplist") << libplistBinary(values);
}

// Dates, data, UIDs, reals and nesting are read as they are and written back with their type and value.
void TestPropertyList::othersValuesSurviveAWrite()
{
    QFETCH(QByteArray, bytes);
    const PlistValue expected(othersValues());
    QVERIFY(writeBytes(path(), bytes));
    const auto read = platform::readPropertyList(path());
    QVERIFY(read);
    // Compares values and not their description, so a real that came back as a whole number does
    // not slip through.
    QVERIFY2(*read == expected, qPrintable(describe(*read)));

    QVERIFY(platform::writePropertyList(path(), *read).ok);
    const QByteArray written = readAll(path());
    const auto back = platform::readPropertyList(path());
    QVERIFY(back);
    QVERIFY2(*back == expected, qPrintable(describe(*back)));
    // Another reader sees the same values in the same types.
    QCOMPARE(libplistReading(written), libplistXml(expected));
    // Holds for the binary row too: whatever form was read, the file is written as XML.
    QCOMPARE(written, libplistXml(expected));
}

void TestPropertyList::datesAndDataAreRead_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("read"); // the value's type and its content; empty: the file is refused
    QTest::newRow("date") << QByteArray("<date>2020-02-29T23:59:58Z</date>") << "date 2020-02-29T23:59:58Z";
    // A day without a time is read as midnight UTC.
    QTest::newRow("date without time") << QByteArray("<date>2020-02-29Z</date>") << "date 2020-02-29T00:00:00Z";
    // Lies before 2001 and is therefore a negative number of seconds.
    QTest::newRow("date before 2001") << QByteArray("<date>1904-01-01T00:00:00Z</date>")
                                      << "date 1904-01-01T00:00:00Z";
    // 2021 has no 29 February, whereas 2020 in the rows above has one: the day is checked against
    // the calendar and not moved to 1 March.
    QTest::newRow("date of no day") << QByteArray("<date>2021-02-29T00:00:00Z</date>") << QString();
    // The closing Z is required; a time without a zone is refused instead of being taken as local
    // or as UTC.
    QTest::newRow("date without zone") << QByteArray("<date>2020-01-01T00:00:00</date>") << QString();
    QTest::newRow("date as words") << QByteArray("<date>yesterday</date>") << QString();
    // Line breaks and tabs inside the Base64 are skipped: AAEC gives 00 01 02 and Aw== gives 03.
    QTest::newRow("data over lines") << QByteArray("<data>\n\tAAEC\n\tAw==\n\t</data>") << "data 00010203";
    QTest::newRow("empty data") << QByteArray("<data/>") << "data ";
    // A dictionary stands for a UID when CF$UID is its single key and holds a whole number. The
    // two rows after this one break one condition each and stay dictionaries.
    QTest::newRow("uid") << QByteArray("<dict><key>CF$UID</key><integer>12</integer></dict>") << "uid 12";
    QTest::newRow("CF$UID beside another key")
        << QByteArray("<dict><key>CF$UID</key><integer>12</integer><key>x</key><true/></dict>") << "dict";
    QTest::newRow("CF$UID of text") << QByteArray("<dict><key>CF$UID</key><string>12</string></dict>") << "dict";
}

void TestPropertyList::datesAndDataAreRead()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, read);
    const auto outcome = platform::parsePropertyList("<?xml version=\"1.0\"?><plist version=\"1.0\">" + element +
                                                     "</plist>");
    QCOMPARE(bool(outcome), !read.isEmpty());
    if (!outcome) {
        // The rows that expect a refusal are all dates, so one reason is enough; a refused element
        // of another type would need its own.
        QVERIFY2(outcome.error.english().contains(QStringLiteral("is not a date")),
                 qPrintable(outcome.error.english()));
        return;
    }
    const PlistValue& value = *outcome.value;
    QString content;
    if (value.type() == PlistValue::Type::Date)
        content = value.toDateTime().toString(Qt::ISODate);
    else if (value.type() == PlistValue::Type::Data)
        content = QString::fromLatin1(value.toData().toHex());
    else if (value.type() == PlistValue::Type::Uid)
        content = QString::number(value.toUid());
    // Both sides are trimmed because empty data and dictionaries have no content and leave a blank
    // after the type name.
    QCOMPARE((value.typeName() + u' ' + content).trimmed(), read.trimmed());
}

void TestPropertyList::unusableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isPropertyList");
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("plain text") << QByteArray("not a property list\n") << false;
    QTest::newRow("truncated xml") << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>")
                                   << false;
    // A valid property list, yet no dictionary: it separates the two reading functions tested
    // below.
    QTest::newRow("array at the top")
        << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>")
        << true;
}

void TestPropertyList::unusableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isPropertyList);
    QVERIFY(writeBytes(path(), bytes));
    QCOMPARE(platform::readPropertyList(path()).has_value(), isPropertyList);
    // Applies to all rows, as none holds a complete dictionary at the top; a missing file fails in
    // the same way.
    QVERIFY(!platform::readDictionary(path()));
    QVERIFY(!platform::readDictionary(path(QStringLiteral("missing.plist"))));
}

void TestPropertyList::numbersOfEveryKind()
{
    QVERIFY(writeBytes(path(), "<?xml version=\"1.0\"?><plist version=\"1.0\"><array>"
                               "<integer>-7</integer><real>3.9</real><true/><false/><string>12 apples</string>"
                               "<date>2020-01-01T00:00:00Z</date></array></plist>"));
    const auto value = platform::readPropertyList(path());
    QVERIFY(value);
    const PlistArray& array = value->toArray();
    QCOMPARE(array.size(), 6);
    // Booleans count as numbers, a string that starts with digits does not.
    QVERIFY(array[0].isNumber() && array[1].isNumber() && array[2].isNumber() && array[3].isNumber());
    QVERIFY(!array[4].isNumber());
    QCOMPARE(array[0].toInt(), -7);
    // The fraction is cut off, not rounded: 3.9 gives 3.
    QCOMPARE(array[1].toInt(), 3);
    QCOMPARE(array[2].toInt(), 1);
    QCOMPARE(array[3].toInt(), 0);
    // toInt() still takes the leading digits of a string, so isNumber() has to be asked first
    // where the difference matters.
    QCOMPARE(array[4].toInt(), 12);
    QCOMPARE(array[4].typeName(), QStringLiteral("string"));
    QCOMPARE(array[5].typeName(), QStringLiteral("date"));
}

void TestPropertyList::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<FailingWrites::Kind>("kind");
    QTest::newRow("read-only directory") << FailingWrites::Kind::ReadOnlyDirectory;
    QTest::newRow("file size limit") << FailingWrites::Kind::FileSizeLimit;
}

void TestPropertyList::failedWriteKeepsOldFile()
{
    QFETCH(FailingWrites::Kind, kind);
    // Tried beforehand, since some users, such as root, may write into a read-only directory, and
    // the test would then prove nothing.
    if (!FailingWrites::works(kind))
        QSKIP("a read-only directory does not stop this user from writing");
    QVERIFY(platform::writePropertyList(path(), PlistValue(sample())).ok);
    const QByteArray before = readAll(path());

    PlistDict other;
    other.insert(QStringLiteral("replacement"), QString(1000, u'x'));
    platform::WriteResult result;
    {
        // The obstacle lives in this block alone, so that the checks after it run once it is gone.
        FailingWrites failing(kind, m_dir->path());
        result = platform::writePropertyList(path(), PlistValue(other));
    }
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    // The earlier contents must be whole, which rules out a writer that empties the file first and
    // then fails.
    QCOMPARE(readAll(path()), before);
    // No temporary file may be left beside the old one either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"test.plist"});
}

void TestPropertyList::leadingInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "15" << 15;
    QTest::newRow("trailing text") << "12abc" << 12;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit.
    QTest::newRow("negative") << " -3 min" << -3;
    // Stops at the largest int instead of wrapping around.
    QTest::newRow("too large") << "99999999999" << 2147483647;
}

void TestPropertyList::leadingInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(platform::leadingInt(text), value);
}

void TestPropertyList::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("outcome"); // the value read, or "refused: " and a part of the reason

    // The limit is tested from both sides: 512 levels are read, anything beyond them is refused
    // with this reason.
    const QString tooDeep = QStringLiteral("refused: more than 512 levels deep");
    // The lengths are given because the literals would otherwise end at their NUL. Each NUL is
    // read as U+FFFD, the replacement character, and the letters around it stay.
    QTest::newRow("NUL in a binary string and key")
        << binaryDictOfStrings(QByteArray("a\0b", 3), QByteArray("x\0y", 3)) << QStringLiteral("{a\uFFFDb=x\uFFFDy}");
    QTest::newRow("50,000 nested arrays")
        << xmlPlist(QByteArray("<array>").repeated(50000) + QByteArray("</array>").repeated(50000)) << tooDeep;
    // Expected are 511 opening brackets, the innermost empty array and 511 closing ones, 512 pairs
    // in all.
    QTest::newRow("512 nested arrays") << xmlPlist(QByteArray("<array>").repeated(512) +
                                                   QByteArray("</array>").repeated(512))
                                       << QString("[").repeated(511) + QString("[]") + QString("]").repeated(511);
    // The reason must be the depth and not the missing end tags, so reading has to stop at the
    // limit instead of running through the rest.
    QTest::newRow("a million unclosed arrays") << "<plist>" + QByteArray("<array>").repeated(1000000) << tooDeep;
    QTest::newRow("50,000 nested binary arrays") << binaryNestedArrays(50000) << tooDeep;
    // Depth alone does not describe this fault: a few bytes that refer back to themselves would
    // unfold for ever, hence a reason of its own.
    QTest::newRow("binary array that holds itself")
        << binaryPlist({QByteArray("\xA1\x00", 2)}) << QStringLiteral("refused: refer to each other far more often");
    // A small file in which arrays share their contents over 40 levels. Unfolding it would visit
    // 2^40 elements, about a million million, so the reader has to count references and give up
    // early.
    QTest::newRow("binary arrays shared 2^40 times")
        << binarySharedArrays(40) << QStringLiteral("refused: refer to each other far more often");
    QTest::newRow("0 bytes") << QByteArray() << QStringLiteral("refused: The file is empty.");
    const QByteArray binary = toBinary(xmlPlist("<dict><key>Times</key><array><integer>15</integer></array></dict>"));
    QTest::newRow("whole binary") << binary << QStringLiteral("{Times=[15]}");
    // The last 7 bytes belong to the trailer that tells where everything else lies, so the objects
    // before it cannot be found any more.
    QTest::newRow("truncated binary") << binary.left(binary.size() - 7)
                                      << QStringLiteral("refused: damaged binary property list");
    QTest::newRow("binary cut after the header") << binary.left(12) << QStringLiteral("refused: it is cut off");
    QByteArray wildOffset = binary;
    // Changes the lowest byte of the position of the offset table, which closes the file, to 240:
    // more than this small file has.
    wildOffset[wildOffset.size() - 1] = char(0xF0);
    QTest::newRow("binary offset table beyond the end")
        << wildOffset << QStringLiteral("refused: damaged binary property list");
    const QString utf8 = QString::fromUtf8(xmlPlist("<dict><key>Name é ☃</key><string>Ünïcødé</string></dict>"));
    // The mark is copied from memory, so it has the byte order of the machine, as do the
    // characters added after it.
    QByteArray utf16(reinterpret_cast<const char*>(u"\uFEFF"), 2);
    // The declaration has to be changed along with the bytes, or it would contradict them.
    const QString declared = QString(utf8).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
    // size() counts 16-bit units, so the number of bytes is twice that.
    utf16 += QByteArray(reinterpret_cast<const char*>(declared.utf16()), declared.size() * 2);
    QTest::newRow("UTF-16") << utf16 << QStringLiteral("{Name é ☃=Ünïcødé}");
    const QString undeclared = QStringLiteral("<plist><dict><key>k</key><string>ü</string></dict></plist>");
    QByteArray bigEndian;
    // Writes the high byte of every unit first, whatever order the machine uses. With neither a
    // mark nor a declaration, the reader has to work out the encoding from the bytes.
    for (const QChar c : undeclared)
        bigEndian += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xFF));
    QTest::newRow("UTF-16 big-endian, no mark, no declaration") << bigEndian << QStringLiteral("{k=ü}");
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + utf8.toUtf8() << QStringLiteral("{Name é ☃=Ünïcødé}");
    QTest::newRow("duplicate keys: the last value at the first place")
        << xmlPlist("<dict><key>a</key><integer>1</integer><key>b</key><true/><key>a</key><integer>2</integer></dict>")
        << QStringLiteral("{a=2,b=1}");
    // Numbers too large for 64 bits end at the nearest limit, on either side; the file is not
    // refused for them.
    QTest::newRow("integers beyond 64 bits")
        << xmlPlist("<array><integer>99999999999999999999</integer><integer>-99999999999999999999</integer></array>")
        << QStringLiteral("[9223372036854775807,-9223372036854775808]");
    // Refused at the declaration, before an entity is unfolded: such entities can be nested until
    // a small file grows without bound.
    QTest::newRow("entities declared")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                      "<plist><string>&b;&b;</string></plist>")
        << QStringLiteral("refused: declares entities");
    QTest::newRow("key outside a dictionary")
        << xmlPlist("<array><key>a</key></array>") << QStringLiteral("refused: a <key> stands outside a dictionary");
    QTest::newRow("key without value") << xmlPlist("<dict><key>a</key></dict>")
                                       << QStringLiteral("refused: the key \"a\" has no value");
    // Stricter than toInt(), which would make 12 of this text: an <integer> element with a
    // fraction is a fault in the file.
    QTest::newRow("integer that is no number")
        << xmlPlist("<integer>12.5</integer>") << QStringLiteral("refused: \"12.5\" is not a whole number");
    QTest::newRow("unknown element") << xmlPlist("<html/>")
                                     << QStringLiteral("refused: <html> is no property-list element");
    QTest::newRow("not XML at all") << QByteArray("\x89PNG\r\n\x1a\n")
                                    << QStringLiteral("refused: not a valid property list");
}

void TestPropertyList::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, outcome);
    QVERIFY(writeBytes(path(), bytes));

    // An outcome holds either a value or an error; a refused file must not be reported as missing,
    // because it is there.
    const platform::ReadOutcome<PlistValue> read = platform::readPropertyListFile(path());
    if (outcome.startsWith(QStringLiteral("refused: "))) {
        QVERIFY2(!read, qPrintable(read ? describe(*read.value) : QString()));
        // Skips the 9 characters of "refused: " and looks for the rest anywhere in the reason.
        QVERIFY2(read.error.english().contains(outcome.mid(9)), qPrintable(read.error.english()));
        QVERIFY(!read.missing);
    } else {
        QVERIFY2(read, qPrintable(read.error.english()));
        QCOMPARE(describe(*read.value), outcome);
    }
    // Reading must leave the file as it was, even one that it refuses.
    QCOMPARE(readAll(path()), bytes);
    // The same bytes from memory give the same outcome.
    QCOMPARE(platform::parsePropertyList(bytes).error.english(), read.error.english());
}

void TestPropertyList::specialFilesAreNeverOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("symbolic link to /dev/zero") << "zero";
    QTest::newRow("folder") << "folder";
    QTest::newRow("nothing") << "missing";
}

void TestPropertyList::specialFilesAreNeverOpened()
{
    QFETCH(QString, kind);
    const QString file = path(QStringLiteral("special"));
    // Each kind is created under the same name; for "missing" nothing is made.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("special")));

    // A pipe without a writer would block an opening for ever, /dev/zero never ends.
    QElapsedTimer timer;
    timer.start();
    const platform::ReadOutcome<PlistDict> read = platform::readDictionaryFile(file);
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(!read);
    // A file that is not there is set apart by its own flag, so a caller can start afresh without
    // mistaking an unreadable file for an absent one. Writing is not tried for it, as it would
    // succeed.
    if (kind == QLatin1String("missing")) {
        QVERIFY(read.missing);
        return;
    }
    QVERIFY(!read.missing);
    QCOMPARE(read.error.english(),
             QStringLiteral("The file is a folder, a device or a named pipe, not a regular file, so it "
                            "was not read."));
    // Nor is one replaced by a save.
    const platform::WriteResult written = platform::writePropertyList(file, PlistValue(sample()));
    QVERIFY(!written.ok);
    QCOMPARE(written.error.english(), QStringLiteral("it is a folder, a device or a named pipe, not a regular file"));
    const QFileInfo after(file);
    QVERIFY(after.exists());
    // What stood at the path must still be there and still be no regular file, so the save may not
    // have replaced it by renaming.
    QVERIFY(!after.isFile());
    // The link itself has to survive, pointing where it did.
    if (kind == QLatin1String("zero"))
        QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/zero"));
}

void TestPropertyList::tooLargeFileIsRefusedBeforeReading()
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Starts like a real property list, so that the size is the first thing wrong with the file.
    QVERIFY(file.write(xmlPlist("<string>")));
    // One byte over the limit, which is why the message below shows 64.0 MiB against 64 MiB.
    QVERIFY(file.resize(platform::MaxPropertyListBytes + 1)); // sparse: no disk needed
    file.close();
    const platform::ReadOutcome<PlistValue> read = platform::readPropertyListFile(path());
    QVERIFY(!read);
    QCOMPARE(read.error.english(),
             QStringLiteral("The file is 64.0 MiB, more than the 64 MiB a settings or presets file may have."));
    QCOMPARE(QFileInfo(path()).size(), platform::MaxPropertyListBytes + 1);
}

// Inputs that once crashed or hung a reader (the first ones found by hand, the rest by the fuzzer
// under fuzz/): each must give its outcome and nothing worse.
void TestPropertyList::fuzzerFindings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    // Read and not refused: the NUL becomes a replacement character, so a key remains.
    QTest::newRow("libplist assert: NUL in a key") << binaryDictOfStrings(QByteArray("\0", 1), "v") << true;
    QTest::newRow("libplist assert: NUL in a string") << binaryDictOfStrings("k", QByteArray("\0", 1)) << true;
    // Uses parsing from memory, where the depth limit has to hold as it does for files.
    QTest::newRow("stack overflow: deep XML") << QByteArray("<array>").repeated(40000) << false;
    QTest::newRow("dictionary key that is a number")
        << binaryPlist({QByteArray("\xD1\x01\x01"), QByteArray("\x10\x01")}) << false;
    // This count and the one in the next row are far larger than the file. They have to be checked
    // against the bytes at hand before memory is reserved or a size is multiplied.
    QTest::newRow("UTF-16 string longer than the file")
        << binaryPlist({QByteArray("\x6F\x13\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF")}) << false;
    QTest::newRow("container count beyond the file")
        << binaryPlist({QByteArray("\xAF\x13\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF")}) << false;
    // The fuzzer's own findings, kept as files.
    const QDir findings(QStringLiteral(VARNELLO_FUZZ_REGRESSIONS_DIR));
    // Every file in the folder becomes a row that expects a successful read. An input that must be
    // refused therefore needs a row of its own here, and an empty folder adds no rows and no
    // failure.
    for (const QString& name : findings.entryList(QDir::Files))
        QTest::newRow(qPrintable(QStringLiteral("fuzz/regressions/") + name))
            << readAll(findings.filePath(name)) << true;
    QTest::newRow("a null alone at the top") << binaryPlist({QByteArray("\x00", 1)}) << true;
    QTest::newRow("an array of nothing but a null") << binaryPlist({QByteArray("\xA1\x01", 2), QByteArray("\x00", 1)})
                                                    << true;
    QTest::newRow("reference size 0") << QByteArray("bplist00\x08") + QByteArray(6, '\0') + "\x01\x00" +
                                             QByteArray(7, '\0') + "\x01" + QByteArray(15, '\0') + "\x08"
                                      << false;
}

void TestPropertyList::fuzzerFindings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    const platform::ReadOutcome<PlistValue> outcome = platform::parsePropertyList(bytes);
    QCOMPARE(bool(outcome), read);
    // The error is empty exactly when a value was read, so callers may test either.
    QCOMPARE(outcome.error.isEmpty(), read);
    if (!outcome)
        return;
    // What was read is written and read back the same, as the fuzzer checks.
    const QByteArray written = platform::toXmlPropertyList(*outcome.value);
    const platform::ReadOutcome<PlistValue> back = platform::parsePropertyList(written);
    QVERIFY2(back, qPrintable(back.error.english()));
    // Compares the two written forms, which have to be equal byte for byte: after one round the
    // text no longer changes.
    QCOMPARE(platform::toXmlPropertyList(*back.value), written);
}

void TestPropertyList::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("value"); // -1 with valid false: not a whole number
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << "1500"
                           << "C" << 1500 << true;
    QTest::newRow("spaces around") << "  42 "
                                   << "C" << 42 << true;
    // The separator is accepted where the locale puts it, in front of a group of three digits;
    // "2,5" and "1,500," further down break that rule.
    QTest::newRow("group separator") << "1,500"
                                     << "C" << 1500 << true;
    QTest::newRow("two groups") << "12,345,678"
                                << "C" << 12345678 << true;
    QTest::newRow("German groups") << "1.500"
                                   << "de_DE" << 1500 << true;
    // The same character has another meaning by locale: a comma is the German decimal sign, so
    // this is a fraction and no whole number.
    QTest::newRow("German decimal comma") << "1,5"
                                          << "de_DE" << -1 << false;
    QTest::newRow("French space") << "1 500"
                                  << "fr_FR" << 1500 << true;
    QTest::newRow("misplaced separator") << "2,5"
                                         << "C" << -1 << false;
    QTest::newRow("trailing separator") << "1,500,"
                                        << "C" << -1 << false;
    QTest::newRow("negative") << "-50"
                              << "C" << -50 << true;
    QTest::newRow("plus") << "+7"
                          << "C" << 7 << true;
    QTest::newRow("fraction") << "12.7"
                              << "C" << -1 << false;
    // Neither an exponent nor a unit is tolerated, in contrast to leadingInt(), which would take
    // the leading 1 or 10.
    QTest::newRow("exponent") << "1e3"
                              << "C" << -1 << false;
    QTest::newRow("unit") << "10 min"
                          << "C" << -1 << false;
    QTest::newRow("text") << "abc"
                          << "C" << -1 << false;
    QTest::newRow("empty") << ""
                           << "C" << -1 << false;
    QTest::newRow("sign alone") << "-"
                                << "C" << -1 << false;
    QTest::newRow("largest") << "2147483647"
                             << "C" << 2147483647 << true;
    QTest::newRow("beyond the largest") << "99999999999"
                                        << "C" << 2147483647 << true;
    // 400 digits go beyond the range of a double as well, about 1.8e308, so the result must not
    // depend on a conversion that overflows.
    QTest::newRow("far beyond the largest") << QString(400, u'9') << "C" << 2147483647 << true;
    // Written as a subtraction because 2147483648 does not fit an int and could not simply be
    // negated.
    QTest::newRow("beyond the smallest") << "-99999999999"
                                         << "C" << -2147483647 - 1 << true;
    QTest::newRow("other digits") << "١٢"
                                  << "C" << -1 << false;
}

void TestPropertyList::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(int, value);
    QFETCH(bool, valid);
    const std::optional<int> parsed = platform::parseWholeNumber(text, QLocale(locale));
    QCOMPARE(parsed.has_value(), valid);
    // For a refused text the -1 in the table is a filler and is not compared.
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestPropertyList::saturatingArithmetic()
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    QCOMPARE(platform::doubledSaturated(2147483647), Max);
    // 1073741824 is 2^30; doubled it is 2^31, one more than an int holds. The number just below
    // it, in the next line, still doubles exactly to 2^31 - 2.
    QCOMPARE(platform::doubledSaturated(1073741824), Max);
    QCOMPARE(platform::doubledSaturated(1073741823), 2147483646);
    QCOMPARE(platform::doubledSaturated(Min), Min);
    QCOMPARE(platform::addSaturated(2000000000, 2000000000), Max);
    QCOMPARE(platform::addSaturated(-2000000000, -2000000000), Min);
    // Taking away a negative number can overflow upwards, so subtraction needs both limits as
    // addition does.
    QCOMPARE(platform::subtractSaturated(Max, -5), Max);
    QCOMPARE(platform::subtractSaturated(Min, 1), Min);
    QCOMPARE(platform::clampToInt(1e300), Max);
    QCOMPARE(platform::clampToInt(-1e300), Min);
    // NaN has no nearest int and gives 0; converting it directly would be undefined in C++.
    QCOMPARE(platform::clampToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // Cut towards zero, not rounded down to -13.
    QCOMPARE(platform::clampToInt(-12.7), -12);
    QCOMPARE(PlistValue(qint64(1) << 40).toInt(), Max);
    QCOMPARE(PlistValue(-(qint64(1) << 40)).toInt(), Min);
}

void TestPropertyList::dictionaryKeepsOrderAndFindsByHash()
{
    // Keys run from 999 down to 0 while the values run up, so "key N" holds 999 - N and a mix-up
    // of position and value shows.
    PlistDict dict;
    for (int i = 0; i < 1000; ++i)
        dict.insert(QStringLiteral("key %1").arg(999 - i), i);
    QCOMPARE(dict.size(), 1000);
    QCOMPARE(dict.keys().first(), QStringLiteral("key 999"));
    QCOMPARE(dict.find(QStringLiteral("key 0"))->toInt(), 999);
    // Setting an existing key changes its value and keeps its place: index 999 - 500 = 499.
    dict.insert(QStringLiteral("key 500"), -1);
    QCOMPARE(dict.size(), 1000);
    QCOMPARE(dict.keys()[499], QStringLiteral("key 500"));
    dict.remove(QStringLiteral("key 999"));
    // Removing a key that is not there does nothing, so the size falls by one for the two calls.
    dict.remove(QStringLiteral("not there"));
    QCOMPARE(dict.size(), 999);
    QCOMPARE(dict.keys().first(), QStringLiteral("key 998"));
    // Positions after a removal still lead to their own values.
    QCOMPARE(dict.find(QStringLiteral("key 500"))->toInt(), -1);
    // The last entry has moved up by one position; a lookup table not adjusted after the removal
    // would miss it.
    QCOMPARE(dict.find(QStringLiteral("key 0"))->toInt(), 999);
    QVERIFY(!dict.contains(QStringLiteral("key 999")));

    PlistDict reordered;
    reordered.insert(QStringLiteral("b"), 2);
    reordered.insert(QStringLiteral("a"), 1);
    PlistDict ordered;
    ordered.insert(QStringLiteral("a"), 1);
    ordered.insert(QStringLiteral("b"), 2);
    // Equality takes the order into account: the same pairs in another order are not equal.
    QVERIFY(!(ordered == reordered));
    // A key that is removed and inserted again goes to the end, which gives the order b, a of the
    // other dictionary.
    ordered.remove(QStringLiteral("a"));
    ordered.insert(QStringLiteral("a"), 1);
    QVERIFY(ordered == reordered);
    ordered.clear();
    QVERIFY(ordered.isEmpty() && !ordered.contains(QStringLiteral("b")));
}

// Names and strings may hold characters that XML cannot (a NUL read from a binary file, a control
// character pasted into a field): the written file must still read back.
void TestPropertyList::writtenStringsStayReadable()
{
    PlistDict dict;
    // The key's NUL, the bell and half of a surrogate pair are characters that XML 1.0 does not
    // allow, even escaped.
    dict.insert(QStringLiteral("nul\u0000 key"), QStringLiteral("bell \u0007 and lone \xD800 surrogate"));
    // The emoji is a surrogate pair in UTF-16 and must not be mistaken for lone halves; tab and
    // line feed are allowed and stay.
    dict.insert(QStringLiteral("emoji 🂡"), QStringLiteral("tab\tnew\nline"));
    QVERIFY(platform::writePropertyList(path(), PlistValue(dict)).ok);
    const platform::ReadOutcome<PlistDict> read = platform::readDictionaryFile(path());
    QVERIFY2(read, qPrintable(read.error.english()));
    // Each forbidden character is replaced by one other, so the key changes and has to be looked
    // up under its new name.
    QCOMPARE(read.value->keys(), (QStringList{QStringLiteral("nul\uFFFD key"), QStringLiteral("emoji 🂡")}));
    QCOMPARE(read.value->find(QStringLiteral("nul\uFFFD key"))->toString(),
             QStringLiteral("bell \uFFFD and lone \uFFFD surrogate"));
    QCOMPARE(read.value->find(QStringLiteral("emoji 🂡"))->toString(), QStringLiteral("tab\tnew\nline"));
}

void TestPropertyList::carriageReturnIsWrittenEscaped()
{
    // Has a carriage return alone and one before a line feed, the two cases that XML readers turn
    // into a plain line feed when they are not escaped.
    const QString name = QStringLiteral("Friday\rLate\r\nShort");
    PlistDict dict;
    dict.insert(name, name);
    const QByteArray bytes = platform::toXmlPropertyList(PlistValue(dict));
    QVERIFY(!bytes.contains('\r'));
    // Found twice, once as the key and once as its value; the line feed itself stays as it is.
    QCOMPARE(bytes.count("Friday&#13;Late&#13;\nShort"), 2);
    // A strict reader keeps the carriage returns, as this one does.
    plist_t root = nullptr;
    plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    QVERIFY(root);
    char* text = nullptr;
    // The item still belongs to the tree, whereas the text is a copy that has to be freed here.
    plist_get_string_val(plist_dict_get_item(root, name.toUtf8().constData()), &text);
    QVERIFY(text);
    QCOMPARE(QString::fromUtf8(text), name);
    free(text);
    plist_free(root);
    const platform::ReadOutcome<PlistValue> read = platform::parsePropertyList(bytes);
    QVERIFY(read);
    QCOMPARE(read.value->toDict().find(name)->toString(), name);
    // Nothing was replaced, so there is nothing to report.
    QVERIFY(read.notes.isEmpty());
}

void TestPropertyList::readingSaysWhatItChanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // An empty list means that reading must report nothing at all, as in the first row.
    QTest::addColumn<QStringList>("said"); // a part of each sentence, in order
    QTest::addColumn<QString>("value");    // the value read, described
    const auto xml = [](const char* body) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">") + body +
               "</plist>\n";
    };
    QTest::newRow("clean") << xml("<array><string>tab\tnl\n</string><integer>9223372036854775807</integer></array>")
                           << QStringList() << "[tab\tnl\n,9223372036854775807]";
    QTest::newRow("control character in XML")
        << xml("<dict><key>bell&#7;key</key><string>ok</string></dict>")
        << QStringList{"One text held control characters or other characters that a property list cannot keep (the "
                       "first: \"bell\uFFFDkey\")"}
        << "{bell\uFFFDkey=ok}";
    // One sentence covers both numbers: it gives the count and quotes the first as it stood in the
    // file. 2^64 - 1 ends at 2^63 - 1, the negative one at -2^63.
    QTest::newRow("integer beyond 64 bits in XML")
        << xml("<array><integer>18446744073709551615</integer><integer>-99999999999999999999</integer></array>")
        << QStringList{"2 whole numbers lie beyond the range of 64 bits (the first: 18446744073709551615)"}
        << "[9223372036854775807,-9223372036854775808]";

    // Binary files hold any character and 128-bit whole numbers.
    plist_t root = plist_new_array();
    // The literal is split because the a of "and" is a hexadecimal digit and would otherwise be
    // read as part of \x01.
    plist_array_append_item(root, plist_new_string("nul\x01" "and\x1f"));
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    plist_free(root);
    const QByteArray binary(bin, qsizetype(length));
    free(bin);
    QTest::newRow("binary control characters") << binary << QStringList{"One text held control characters"}
                                               << "[nul\uFFFDand\uFFFD]";
    // One object: a whole number of 16 bytes, 2^64 - 1, as other writers store the unsigned ones.
    QByteArray wide("bplist00\x14", 9);
    wide += QByteArray(8, '\0') + QByteArray(8, '\xff');
    wide += QByteArray("\x08", 1); // the offset table
    wide += QByteArray(6, '\0') + QByteArray("\x01\x01", 2);
    // The closing byte 0x19 is 25, the position of the offset table: 8 bytes of header, 1 marker
    // byte and 16 bytes of number stand before it.
    wide += QByteArray(7, '\0') + QByteArray("\x01", 1) + QByteArray(8, '\0') + QByteArray(7, '\0') +
            QByteArray("\x19", 1);
    QTest::newRow("binary 128-bit integer")
        << wide << QStringList{"One whole number lies beyond the range of 64 bits (the first: 18446744073709551615)"}
        << "9223372036854775807";
}

void TestPropertyList::readingSaysWhatItChanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, said);
    QFETCH(QString, value);
    QVERIFY(writeBytes(path(), bytes));
    // Has to exist before the reading, or the log line would be missed.
    LogCapture log;
    const platform::ReadOutcome<PlistValue> read = platform::readPropertyListFile(path());
    QVERIFY2(read, qPrintable(read.error.english()));
    QCOMPARE(describe(*read.value), value);
    // The count is checked before the loop, which uses the same index for both lists.
    QCOMPARE(read.notes.size(), said.size());
    for (qsizetype i = 0; i < said.size(); ++i)
        QVERIFY2(read.notes[i].english().contains(said[i]), qPrintable(read.notes[i].english()));
    // The log names the file once, with every sentence.
    QCOMPARE(log.lines().size(), said.isEmpty() ? 0 : 1);
    // One line takes up all the notes, joined by blanks, so the expected text is built from the
    // notes themselves.
    if (!said.isEmpty())
        QCOMPARE(log.lines()[0], QStringLiteral("Reading %1 changed what it holds: %2")
                                     .arg(path(), platform::englishOf(read.notes).join(' ')));
}

namespace {
// A dictionary of many entries, each a dictionary of arrays as a presets file holds: a file of several MiB.
PlistDict manyEntries(int count)
{
    // The names carry their index, so an entry lost, doubled or out of order changes the
    // description.
    PlistDict whole;
    for (int i = 0; i < count; ++i) {
        PlistDict entry;
        entry.insert(QStringLiteral("Times"), PlistArray{PlistValue(i), PlistValue(15)});
        entry.insert(QStringLiteral("Names"), PlistArray{PlistValue(QStringLiteral("entry %1").arg(i))});
        entry.insert(QStringLiteral("Nested"), PlistDict());
        whole.insert(QStringLiteral("Entry %1").arg(i), PlistValue(entry));
    }
    return whole;
}
} // namespace

// A large file is read in pieces at once; whatever its layout, it must read as if read whole.
void TestPropertyList::largeDictionaryReadsAsOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // describe() of the value, or the start of the error
    QTest::addColumn<int>("notes");

    // 40000 entries bring the file above 5 MiB, which the check below confirms; a smaller file
    // might be read in one go and prove nothing about pieces.
    const int count = 40000;
    const PlistDict whole = manyEntries(count);
    const QByteArray written = platform::toXmlPropertyList(PlistValue(whole));
    QVERIFY(written.size() > 5 * 1024 * 1024);
    // Described once from memory and shared by the rows whose changes must not alter the value.
    const QString same = describe(PlistValue(whole));
    QTest::newRow("as written") << written << same << 0;
    // Every line of one tab: cuts land inside the entries too, so the pieces cannot be used.
    QByteArray flat = written;
    // Three tabs are replaced before two. The other way round, three would first become two and no
    // longer match, and those lines would keep two tabs.
    flat.replace("\n\t\t\t", "\n\t").replace("\n\t\t", "\n\t");
    QTest::newRow("nested keys at one tab") << flat << same << 0;
    // A cut inside a comment.
    QByteArray comment = written;
    // Looks for an entry near the middle of the file. The comment put in front of it holds a line
    // that looks just like the start of an entry.
    const qsizetype middle = comment.indexOf("\n\t<key>", comment.size() / 2);
    comment.insert(middle, "\n<!-- \n\t<key>not read</key>\n\t<dict/> -->");
    QTest::newRow("entry in a comment") << comment << same << 0;

    // The same key early and late: the later value, at the first place, as any dictionary read takes it.
    PlistDict twice = whole;
    // Overwrites the first entry in place, which is what the repeated key at the end of the file
    // has to amount to.
    twice.insert(QStringLiteral("Entry 0"), PlistValue(QStringLiteral("last")));
    QByteArray duplicate = written;
    // The pattern occurs once, at the very end, so the extra entry becomes the last one.
    duplicate.replace("</dict>\n</plist>", "\t<key>Entry 0</key>\n\t<string>last</string>\n</dict>\n</plist>");
    QTest::newRow("key early and late") << duplicate << describe(PlistValue(twice)) << 0;

    // What was changed is told once for the file, counting every piece, naming the first.
    QByteArray control = written;
    // The '<' in the pattern keeps "entry 1" from matching "entry 10". The second name is the last
    // one, 39999, so the two marks lie at opposite ends of the file.
    control.replace("entry 1<", "entry 1\x01<").replace(QByteArray("entry %1<").replace("%1", QByteArray::number(count - 1)),
                                                       QByteArray("entry %1\x02<").replace("%1", QByteArray::number(count - 1)));
    PlistDict replaced = whole;
    // Takes a copy of the entry, changes its names and puts it back; setting an existing key keeps
    // its place, so the order still matches the file.
    const auto withName = [&replaced](int i, const QString& name) {
        PlistDict entry = replaced.find(QStringLiteral("Entry %1").arg(i))->toDict();
        entry.insert(QStringLiteral("Names"), PlistArray{PlistValue(name)});
        replaced.insert(QStringLiteral("Entry %1").arg(i), PlistValue(entry));
    };
    withName(1, QStringLiteral("entry 1\uFFFD"));
    withName(count - 1, QStringLiteral("entry %1\uFFFD").arg(count - 1));
    // Two texts were changed but one note is expected: the counts of the pieces have to be added
    // up.
    QTest::newRow("control characters in two pieces") << control << describe(PlistValue(replaced)) << 1;

    // A fault in a late piece is told where it stands in the whole file.
    QByteArray broken = written;
    // Starts at seven eighths of the file, where a line number counted from the start of a piece
    // would be far too small.
    const qsizetype late = broken.indexOf("<integer>", broken.size() * 7 / 8);
    // "<integer>" has 9 characters, so the x lands directly in front of the digits and spoils the
    // number.
    broken.insert(late + 9, "x");
    // Lines count from 1: the line breaks before the element, plus one. The comma after the number
    // in the expected text stops a longer number with the same beginning from matching.
    const int line = int(broken.left(late).count('\n')) + 1;
    QTest::newRow("fault late in the file") << broken << QStringLiteral("ERROR line %1,").arg(line) << 0;
}

void TestPropertyList::largeDictionaryReadsAsOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(int, notes);
    const platform::ReadOutcome<PlistValue> read = platform::parsePropertyList(bytes);
    if (expected.startsWith(QLatin1String("ERROR "))) {
        QVERIFY(!read);
        // Skips the 6 characters of "ERROR " and searches for the line in the message.
        QVERIFY2(read.error.english().contains(expected.mid(6)), qPrintable(read.error.english()));
        return;
    }
    QVERIFY2(read, qPrintable(read.error.english()));
    QVERIFY(describe(*read.value) == expected);
    QCOMPARE(read.notes.size(), notes);
    // The count must cover both ends of the file, and the text quoted must be the earlier one,
    // even if a later piece was finished first.
    if (notes > 0)
        QVERIFY2(read.notes[0].english().startsWith(QLatin1String("2 texts")) &&
                     read.notes[0].english().contains(QLatin1String("entry 1")),
                 qPrintable(read.notes[0].english()));
}

QTEST_GUILESS_MAIN(TestPropertyList)
#include "tst_PropertyList.moc"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "FailingWrites.h"
#include "FileBytes.h"
#include "PropertyList.h"

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

Q_DECLARE_METATYPE(FailingWrites::Kind)

namespace {
PlistDict sample()
{
    PlistDict inner;
    inner.insert(QStringLiteral("zeta"), 1);
    inner.insert(QStringLiteral("alpha"), 2);
    PlistDict dict;
    dict.insert(QStringLiteral("negative"), -250);
    dict.insert(QStringLiteral("big"), qint64(1) << 40);
    dict.insert(QStringLiteral("real"), 2.5);
    dict.insert(QStringLiteral("yes"), true);
    dict.insert(QStringLiteral("no"), false);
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
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void writtenFileReadsBackInOrder();
    void writtenFileIsXml();
    void binaryFileIsRead();
    void unusableFiles_data();
    void unusableFiles();
    void numbersOfEveryKind();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void leadingInt_data();
    void leadingInt();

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
    QCOMPARE(read->keys(), dict.keys());
    QVERIFY(*read == dict);
    QCOMPARE(read->find(QStringLiteral("negative"))->toInt(), -250);
    QCOMPARE(read->find(QStringLiteral("nested"))->toDict().keys(), (QStringList{"zeta", "alpha"}));
}

void TestPropertyList::writtenFileIsXml()
{
    QVERIFY(platform::writePropertyList(path(), PlistValue(sample())).ok);
    const QByteArray bytes = readAll(path());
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

void TestPropertyList::binaryFileIsRead()
{
    QVERIFY(platform::writePropertyList(path(), PlistValue(sample())).ok);
    const QByteArray binary = toBinary(readAll(path()));
    QVERIFY(binary.startsWith("bplist00"));
    QVERIFY(writeBytes(path(QStringLiteral("binary.plist")), binary));
    const auto read = platform::readDictionary(path(QStringLiteral("binary.plist")));
    QVERIFY(read);
    QVERIFY(*read == sample());
}

void TestPropertyList::unusableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isPropertyList");
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("plain text") << QByteArray("not a property list\n") << false;
    QTest::newRow("truncated xml") << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>")
                                   << false;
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
    QVERIFY(array[0].isNumber() && array[1].isNumber() && array[2].isNumber() && array[3].isNumber());
    QVERIFY(!array[4].isNumber());
    QCOMPARE(array[0].toInt(), -7);
    QCOMPARE(array[1].toInt(), 3);
    QCOMPARE(array[2].toInt(), 1);
    QCOMPARE(array[3].toInt(), 0);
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
    if (!FailingWrites::works(kind))
        QSKIP("a read-only directory does not stop this user from writing");
    QVERIFY(platform::writePropertyList(path(), PlistValue(sample())).ok);
    const QByteArray before = readAll(path());

    PlistDict other;
    other.insert(QStringLiteral("replacement"), QString(1000, u'x'));
    platform::WriteResult result;
    {
        FailingWrites failing(kind, m_dir->path());
        result = platform::writePropertyList(path(), PlistValue(other));
    }
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(readAll(path()), before);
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
    QTest::newRow("negative") << " -3 min" << -3;
    QTest::newRow("too large") << "99999999999" << 2147483647;
}

void TestPropertyList::leadingInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(platform::leadingInt(text), value);
}

QTEST_GUILESS_MAIN(TestPropertyList)
#include "tst_PropertyList.moc"

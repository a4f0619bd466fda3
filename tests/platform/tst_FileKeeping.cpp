/*
 * Checks how files are set aside, copied and watched for changes, with real files in a temporary
 * directory per test. Side names are taken in turn as earlier ones become occupied, a copy must
 * refuse an existing target, and a fingerprint taken before a change is compared with one taken
 * after it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "FileBytes.h"
#include "FileKeeping.h"

class TestFileKeeping : public QObject {
    Q_OBJECT
private slots:
    void sideNamesNeverClash();
    void copyNeverOverwrites();
    void fingerprintTellsChanges();
};

void TestFileKeeping::sideNamesNeverClash()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Varnello.Levels.plist"));
    // A fixed time makes the name predictable, and the same time for all three calls forces the
    // clash.
    const QDateTime when(QDate(2026, 12, 20), QTime(21, 4, 5));
    const QString first = platform::freeSideName(file, QStringLiteral("unreadable"), when);
    QCOMPARE(first, file + QStringLiteral(".unreadable-2026-12-20T21-04-05"));
    QVERIFY(writeBytes(first, "taken"));
    // The name is free until a file stands there: writing the first one is what turns the next
    // answer into "-2", then "-3".
    const QString second = platform::freeSideName(file, QStringLiteral("unreadable"), when);
    QCOMPARE(second, first + QStringLiteral("-2"));
    QVERIFY(writeBytes(second, "taken"));
    QCOMPARE(platform::freeSideName(file, QStringLiteral("unreadable"), when), first + QStringLiteral("-3"));
}

void TestFileKeeping::copyNeverOverwrites()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a"));
    const QString copy = dir.filePath(QStringLiteral("b"));
    QVERIFY(writeBytes(file, "mine"));
    QVERIFY(writeBytes(copy, "already here"));
    platform::Reason error;
    // A refusal has to give a reason and leave the target's old contents whole.
    QVERIFY(!platform::keepCopy(file, copy, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(copy), QByteArray("already here"));
    QVERIFY(platform::keepCopy(file, dir.filePath(QStringLiteral("c")), &error));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("c"))), QByteArray("mine"));
}

void TestFileKeeping::fingerprintTellsChanges()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f"));
    // A file that is not there gives the default fingerprint, not an error.
    QCOMPARE(platform::fingerprint(file), platform::FileFingerprint{});
    QVERIFY(writeBytes(file, "one"));
    const platform::FileFingerprint one = platform::fingerprint(file);
    QVERIFY(one.exists);
    QCOMPARE(platform::fingerprint(file), one);
    // The same size and, on a coarse clock, the same time: only the contents tell.
    QVERIFY(writeBytes(file, "two"));
    // "one" and "two" are both 3 bytes long, so size cannot tell them apart.
    QVERIFY(platform::fingerprint(file) != one);
    QVERIFY(QFile::remove(file));
    QVERIFY(!platform::fingerprint(file).exists);

    // A large file is told by what stands at the path: another program's save, a new file renamed over it
    // with the same size, changes it.
    const QByteArray large(3 * 1024 * 1024, 'a');
    // 3 MiB of one letter; the file renamed over it has the same size and another letter.
    QVERIFY(writeBytes(file, large));
    const platform::FileFingerprint big = platform::fingerprint(file);
    QCOMPARE(platform::fingerprint(file), big);
    const QString other = dir.filePath(QStringLiteral("other"));
    QVERIFY(writeBytes(other, QByteArray(large.size(), 'b')));
    // The C function replaces an existing target in one step; QFile::rename would refuse it.
    QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    QVERIFY(platform::fingerprint(file) != big);
}

QTEST_GUILESS_MAIN(TestFileKeeping)
#include "tst_FileKeeping.moc"

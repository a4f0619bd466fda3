#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>

#include "SingleInstance.h"

using Role = SingleInstance::Role;

namespace {
// The real app, started on its own preferences directory.
void startApp(QProcess& process, const QTemporaryDir& preferences)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), preferences.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(VARNELLO_EXECUTABLE), QStringList{});
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondObjectActivatesTheFirst();
    void directoriesNeverMeet();
    void secondProcessActivatesAndExits();
    void lockOfACrashedRunIsTakenOver();
    void heldLockWithoutAnAnswerIsNotTaken();
    void lockNamingNoLiveVarnelloIsStale_data();
    void lockNamingNoLiveVarnelloIsStale();
    void garbledLockStillHeldIsNotTaken();
};

void TestSingleInstance::secondObjectActivatesTheFirst()
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QCOMPARE(first.start(), Role::Primary);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    Role role = Role::Primary;
    std::thread second([&role, &dir] {
        SingleInstance instance(dir.path());
        role = instance.start();
    });
    QTRY_COMPARE(activated.count(), 1);
    second.join();
    QCOMPARE(role, Role::Secondary);
    QVERIFY(QFile::exists(first.lockFilePath()));
}

void TestSingleInstance::directoriesNeverMeet()
{
    QTemporaryDir one;
    QTemporaryDir two;
    SingleInstance first(one.path());
    SingleInstance second(two.path());
    QCOMPARE(first.start(), Role::Primary);
    QCOMPARE(second.start(), Role::Primary);
    QVERIFY(first.serverName() != second.serverName());
}

void TestSingleInstance::secondProcessActivatesAndExits()
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QCOMPARE(first.start(), Role::Primary);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    QProcess second;
    startApp(second, dir);
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(activated.count(), 1);
    // It ended before it read or wrote anything.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Varnello.Levels.plist"))));
}

void TestSingleInstance::lockOfACrashedRunIsTakenOver()
{
    QTemporaryDir dir;
    QProcess crashed;
    startApp(crashed, dir);
    const QString presets = dir.filePath(QStringLiteral("Varnello.Levels.plist"));
    // The presets file is written once the app holds the lock and has started up.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(presets), 10000);
    ::kill(pid_t(crashed.processId()), SIGKILL);
    QVERIFY(crashed.waitForFinished(5000));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Varnello.lock"))));

    SingleInstance next(dir.path());
    QCOMPARE(next.start(), Role::Primary);
    // And it answers later starts, although the crashed run left its socket behind.
    QSignalSpy activated(&next, &SingleInstance::activationRequested);
    QProcess later;
    startApp(later, dir);
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 10000);
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(activated.count(), 1);
}

void TestSingleInstance::heldLockWithoutAnAnswerIsNotTaken()
{
    QTemporaryDir dir;
    SingleInstance holder(dir.path());
    QCOMPARE(holder.start(), Role::Primary);
    // The holder is alive but never gets to answer: its event loop does not run while this one asks.
    SingleInstance second(dir.path(), std::chrono::milliseconds(300));
    QCOMPARE(second.start(), Role::Hung);
    QVERIFY(QFile::exists(holder.lockFilePath()));
    // The holder still has it: nobody took it over.
    SingleInstance third(dir.path(), std::chrono::milliseconds(0));
    QCOMPARE(third.start(), Role::Hung);
}

void TestSingleInstance::lockNamingNoLiveVarnelloIsStale_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbled text") << QByteArray("x9#!\n\n");
    QTest::newRow("zeros") << QByteArray(64, '\0');
    QTest::newRow("no number for the process") << QByteArray("abc\nvarnello\nhost\n");
    // This test's own process is alive but is not the program the lock names.
    QTest::newRow("a live process of another program")
        << QByteArray::number(QCoreApplication::applicationPid()) + "\nvarnello\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

void TestSingleInstance::lockNamingNoLiveVarnelloIsStale()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    SingleInstance next(dir.path(), std::chrono::milliseconds(0));
    QFile lock(next.lockFilePath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QCOMPARE(lock.write(contents), contents.size());
    lock.close();

    QCOMPARE(next.start(), Role::Primary);
    // The lock is this run's now, so a later start is asked to wait for it.
    SingleInstance later(dir.path(), std::chrono::milliseconds(0));
    QCOMPARE(later.start(), Role::Hung);
}

void TestSingleInstance::garbledLockStillHeldIsNotTaken()
{
    QTemporaryDir dir;
    SingleInstance holder(dir.path());
    QCOMPARE(holder.start(), Role::Primary);
    // Its contents become unreadable while its run still holds it.
    QFile lock(holder.lockFilePath());
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.close();

    SingleInstance second(dir.path(), std::chrono::milliseconds(0));
    QCOMPARE(second.start(), Role::Hung);
    QVERIFY(QFile::exists(holder.lockFilePath()));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"

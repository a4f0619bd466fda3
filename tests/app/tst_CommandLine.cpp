// What the command line is answered with, and that wrong options are refused without a display.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "CommandLine.h"

// The decision function is called directly for many argument lists, then the executable itself is
// run for a few of them to check exit code and text. QtTest pairs each slot with the one of the
// same name ending in _data and runs it once per row.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutWindow_data();
    void answersWithoutWindow();
    void theProgramAnswersWithoutADisplay_data();
    void theProgramAnswersWithoutADisplay();
};

void TestCommandLine::answersWithoutWindow_data()
{
    // withoutWindow is the expected verdict: true where text alone settles the matter, refusals
    // included, false where the program goes on to its window.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withoutWindow");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("serve") << QStringList{QStringLiteral("--serve")} << false;
    QTest::newRow("serve on a port") << QStringList{QStringLiteral("--serve=9000")} << false;
    QTest::newRow("serve on port 0") << QStringList{QStringLiteral("--serve=0")} << true;
    QTest::newRow("serve on no number") << QStringList{QStringLiteral("--serve=abc")} << true;
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << true;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << true;
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << true;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true;
    QTest::newRow("help-all") << QStringList{QStringLiteral("--help-all")} << true;
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--bogus")} << true;
    QTest::newRow("unknown short option") << QStringList{QStringLiteral("-x")} << true;
    // A valid --serve must not end the search: the mistake after it still counts.
    QTest::newRow("unknown after serve") << QStringList{QStringLiteral("--serve"), QStringLiteral("--bogus")} << true;
    // This option takes the next argument as its value, so "offscreen" must not be judged on its
    // own.
    QTest::newRow("toolkit's platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << false;
    QTest::newRow("toolkit's style and serve")
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--serve")} << false;
    QTest::newRow("toolkit's reverse") << QStringList{QStringLiteral("-reverse")} << false;
    QTest::newRow("unknown beside the toolkit's")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")} << true;
}

void TestCommandLine::answersWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withoutWindow);
    // The rows hold options only; the program name comes first, as in
    // QCoreApplication::arguments().
    arguments.prepend(QStringLiteral("varnello"));
    // The leading :: is needed because this slot has the same name and would hide the function
    // under test.
    QCOMPARE(::answersWithoutWindow(arguments), withoutWindow);
}

void TestCommandLine::theProgramAnswersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 1
                                    << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("bad port") << QStringList{QStringLiteral("--serve=0")} << 1
                              << QStringLiteral("--serve takes a port number from 1 to 65535");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("Varnello " VARNELLO_VERSION);
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--serve");
}

void TestCommandLine::theProgramAnswersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run under "offscreen" would pass it on, and the child could
    // then open a window unnoticed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess app;
    app.setProcessEnvironment(environment);
    // Errors and ordinary output arrive in one stream, so a single readAll() serves every row.
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(VARNELLO_EXECUTABLE), arguments);
    // The limit is in milliseconds. A program that enters its event loop instead of exiting fails
    // here.
    QVERIFY(app.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(app.readAll());
    // Checked before the exit code, which means nothing after a crash.
    QVERIFY2(app.exitStatus() == QProcess::NormalExit, qPrintable(said));
    QCOMPARE(app.exitCode(), exitCode);
    QVERIFY2(said.contains(output), qPrintable(said));
}

// The test itself needs no display either: this main creates a QCoreApplication.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"

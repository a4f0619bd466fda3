// Builds the Debian package and the source package from this build and checks what they hold:
// lintian accepts the .deb without error or warning, and the sources are the checked-in tree only.
#include <QtTest>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// The code stays at -1 unless the program ended normally, so a comparison with 0 covers programs
// that did not start, hung or crashed as well as those that reported an error.
struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, const QString& directory = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!directory.isEmpty())
        process.setWorkingDirectory(directory);
    process.start(program, arguments);
    // Waiting returns false when the program could not be started as well as after five minutes,
    // so both cases end in the same message.
    if (!process.waitForFinished(300000))
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Runs CPack on one of the build's configurations into the directory and returns the file it wrote.
QString makePackage(const QString& config, const QString& generator, const QString& suffix, const QString& into)
{
    const Run cpack = run(QStringLiteral(VARNELLO_CPACK_COMMAND),
                          {QStringLiteral("--config"), QStringLiteral(VARNELLO_BUILD_DIR "/") + config,
                           QStringLiteral("-G"), generator, QStringLiteral("-B"), into});
    if (cpack.exitCode != 0) {
        qWarning().noquote() << cpack.output;
        return {};
    }
    // CPack also leaves a working directory beside its result, which the filter for files and
    // suffix passes over. Exactly one match is required: with none or several it would be unclear
    // which file to check, and the caller gets an empty string.
    const QStringList made = QDir(into).entryList({QStringLiteral("*") + suffix}, QDir::Files);
    return made.size() == 1 ? QDir(into).filePath(made.first()) : QString();
}
} // namespace

// The tests share one Debian package through debianPackage(), while the source package is made by
// the one test that needs it. Everything is written below m_work, which is removed at the end.
class PackageTest final : public QObject {
    Q_OBJECT
private slots:
    void lintianFindsNothingInTheDebianPackage();
    void debianPackageHoldsTheProgramUnderUsr();
    void sourcePackageHoldsOnlyTheSources();

private:
    QString debianPackage();

    QTemporaryDir m_work;
    QString m_deb;
};

// Builds the package on the first call and hands out the stored path afterwards, so either test
// can run first or alone. A failed build leaves the path empty, and the next call tries again.
QString PackageTest::debianPackage()
{
    if (m_deb.isEmpty())
        m_deb = makePackage(QStringLiteral("CPackConfig.cmake"), QStringLiteral("DEB"), QStringLiteral(".deb"),
                            m_work.filePath(QStringLiteral("deb")));
    return m_deb;
}

void PackageTest::lintianFindsNothingInTheDebianPackage()
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    // Checked before debianPackage() is called, so a machine without lintian does not build a
    // package just for this test.
    if (lintian.isEmpty())
        QSKIP("lintian is not installed (scripts/install-deps.sh --tests brings it)");
    const QString deb = debianPackage();
    QVERIFY2(!deb.isEmpty(), "cpack made no .deb");
    // Without this option, warnings alone would not make lintian exit with an error, and the check
    // of the exit code would miss them.
    const Run check = run(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), deb});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

void PackageTest::debianPackageHoldsTheProgramUnderUsr()
{
    const QString deb = debianPackage();
    QVERIFY2(!deb.isEmpty(), "cpack made no .deb");
    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    QCOMPARE(contents.exitCode, 0);
    // dpkg-deb lists the members with a leading "./", so the expected paths are written that way
    // too.
    for (const char* path : {"./usr/bin/varnello", "./usr/share/applications/app.varnello.Varnello.desktop",
                             "./usr/share/man/man1/varnello.1.gz", "./usr/share/doc/varnello/copyright",
                             "./usr/share/doc/varnello/changelog.gz"})
        QVERIFY2(contents.output.contains(QLatin1String(path)), path);
    const Run section = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Section")});
    QCOMPARE(section.output.trimmed(), QStringLiteral("utils"));
}

void PackageTest::sourcePackageHoldsOnlyTheSources()
{
    const QString tarball = makePackage(QStringLiteral("CPackSourceConfig.cmake"), QStringLiteral("TGZ"),
                                        QStringLiteral(".tar.gz"), m_work.filePath(QStringLiteral("source")));
    QVERIFY2(!tarball.isEmpty(), "cpack made no source package");
    const Run list = run(QStringLiteral("tar"), {QStringLiteral("-tzf"), tarball});
    QCOMPARE(list.exitCode, 0);
    const QStringList entries = list.output.split(u'\n', Qt::SkipEmptyParts);
    // The archive's top directory is taken from its first entry: "name-1/app/" gives "name-1/". An
    // empty listing gives just "/", and the two checks below then fail.
    const QString top = entries.value(0).section(u'/', 0, 0) + u'/';
    QVERIFY2(entries.contains(top + QStringLiteral("CMakeLists.txt")), qPrintable(top));
    QVERIFY2(entries.contains(top + QStringLiteral("app/main.cpp")), qPrintable(top));
    for (const QString& entry : entries) {
        const QString relative = entry.mid(top.size());
        // Only the start of the path below the top directory counts. This refuses "build/" and
        // "build-debug/", but not a directory called build further down.
        QVERIFY2(!relative.startsWith(QStringLiteral("build")), qPrintable(entry));
        QVERIFY2(!relative.startsWith(QStringLiteral("usr/")), qPrintable(entry));
        // The two conditions catch .git as a plain file and as a directory, yet let names such as
        // .gitignore through.
        QVERIFY2(relative != QStringLiteral(".git") && !relative.startsWith(QStringLiteral(".git/")), qPrintable(entry));
    }
}

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_Package.moc"

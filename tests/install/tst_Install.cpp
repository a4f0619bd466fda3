// Installs the build into a temporary prefix and checks what lands where and that it runs.
#include <QtTest>

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
// Relative to the install prefix, like the path below. Its file name is also compared with the
// launchable field of the metainfo, so renaming the entry means changing the metainfo as well.
const QString kDesktopEntry = QStringLiteral("share/applications/app.varnello.Varnello.desktop");
const QString kMetainfo = QStringLiteral("share/metainfo/app.varnello.Varnello.metainfo.xml");

// Splits each line at its first equals sign only, so a line Exec=a --b=c would give the key Exec
// and the value "a --b=c". A key that occurs twice keeps its later value. A file that cannot be
// opened gives an empty map, on which the caller's comparisons fail.
QMap<QString, QString> readDesktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> entries;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header sets the flag anew. Without that, a later group with a Name or Exec of
        // its own would overwrite the values of the main group.
        if (line.startsWith(u'['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.contains(u'='))
            entries.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return entries;
}
} // namespace

// Qt Test calls initTestCase() first and runs no other test if it fails, so the tests can count on
// a filled prefix. A slot whose name ends in _data supplies the rows for the slot it is named
// after.
class InstallTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void filesAreInTheirPlaces_data();
    void filesAreInTheirPlaces();
    void iconSizes_data();
    void iconSizes();
    void appDataIsInstalledAsInTheBuildTree();
    void desktopEntryAndMetainfoAgree();
    void validatorsAcceptDesktopEntryAndMetainfo_data();
    void validatorsAcceptDesktopEntryAndMetainfo();
    void installedBinaryAnswersVersion();
    void installedBinaryStarts();

private:
    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }
    QProcessEnvironment appEnvironment() const;

    // Both directories are deleted together with the test object, and with them the installed tree
    // and whatever the started app wrote under its home.
    QTemporaryDir m_prefix;
    QTemporaryDir m_home;
};

// Runs the install step of the existing build once for all tests. The prefix given on the command
// line overrides the configured one, so nothing is written to the real install location.
void InstallTest::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QVERIFY(m_home.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(
        QStringLiteral(VARNELLO_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(VARNELLO_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(60000));
    // An exit code means something only after a normal exit, so a crash is ruled out first. With
    // the channels merged, the failure message shows both the output and the errors of cmake.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void InstallTest::filesAreInTheirPlaces_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("executable") << QStringLiteral("bin/varnello");
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/varnello.svg");
    QTest::newRow("desktop entry") << kDesktopEntry;
    QTest::newRow("metainfo") << kMetainfo;
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/varnello.1.gz");
    QTest::newRow("copyright") << QStringLiteral("share/doc/varnello/copyright");
    QTest::newRow("changelog") << QStringLiteral("share/doc/varnello/changelog.gz");
}

// An empty file fails just as a missing one does. The check of the executable bit applies only to
// paths under bin/, since the other rows are plain data.
void InstallTest::filesAreInTheirPlaces()
{
    QFETCH(QString, path);
    const QFileInfo info(installed(path));
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(info.filePath()));
    if (path.startsWith(QStringLiteral("bin/")))
        QVERIFY(info.isExecutable());
}

void InstallTest::iconSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        QTest::addRow("%dx%d", size, size) << size;
}

void InstallTest::iconSizes()
{
    QFETCH(int, size);
    // One arg() call replaces both %1 markers, so a size of 48 gives the directory 48x48.
    const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/varnello.png").arg(size));
    const QImage image(path);
    // A missing file and one that cannot be decoded both give a null image. This must come before
    // the checks of size and pixels, which need a loaded picture.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // Not an empty canvas: the middle of the icon is painted.
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void InstallTest::appDataIsInstalledAsInTheBuildTree()
{
    // The app looks for its data (the bundled sounds) at ../share/varnello beside its executable,
    // in the build tree and after installation alike; the two trees must hold the same files.
    const QDir buildData(QStringLiteral(VARNELLO_BUILD_DIR "/share/varnello"));
    // The walk descends into subdirectories but yields files only. Each path is made relative to
    // the build's data directory and then looked up at the same place under the prefix.
    QDirIterator it(buildData.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = buildData.relativeFilePath(it.next());
        QVERIFY2(QFileInfo::exists(installed(QStringLiteral("share/varnello/") + relative)), qPrintable(relative));
    }
}

void InstallTest::desktopEntryAndMetainfoAgree()
{
    const QMap<QString, QString> entry = readDesktopEntry(installed(kDesktopEntry));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Varnello"));
    QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
    // Exec may carry arguments after the program, so only its first word is compared. The next
    // check resolves that same word under bin/, which proves that the entry names a program that
    // was really installed.
    QCOMPARE(entry.value(QStringLiteral("Exec")).section(u' ', 0, 0), QStringLiteral("varnello"));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + entry.value(QStringLiteral("Exec")).section(u' ', 0, 0)))
                .isExecutable());
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("varnello"));
    // The desktop ties the running window to this entry: on X11 by the window's class, which is the
    // application's name; on Wayland by the app id, which is the entry's file name.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QStringLiteral("Varnello"));

    QFile metainfo(installed(kMetainfo));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    QMap<QString, QString> fields;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // A release carries its version in an attribute, while the other three elements carry
        // their value as text. readElementText() also moves the reader on to the closing tag of
        // the element.
        if (name == QStringLiteral("release"))
            fields.insert(name, xml.attributes().value(QStringLiteral("version")).toString());
        else if (name == QStringLiteral("id") || name == QStringLiteral("launchable") ||
                 name == QStringLiteral("binary"))
            fields.insert(name, xml.readElementText());
    }
    // atEnd() also becomes true on a parse error, so the loop ends quietly on a malformed file.
    // Only this check tells such a file from one read to its end.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(fields.value(QStringLiteral("id")), QStringLiteral("app.varnello.Varnello"));
    QCOMPARE(fields.value(QStringLiteral("launchable")), QFileInfo(kDesktopEntry).fileName());
    QCOMPARE(fields.value(QStringLiteral("binary")), QStringLiteral("varnello"));
    // The same build constant is expected from the program's --version output, so metainfo and
    // binary cannot drift apart unnoticed.
    QCOMPARE(fields.value(QStringLiteral("release")), QStringLiteral(VARNELLO_VERSION));
}

// Each row is a tool with its full argument list, so another validator needs only another row. The
// option --no-net keeps appstreamcli from looking up the links in the metainfo, so the result does
// not depend on a connection.
void InstallTest::validatorsAcceptDesktopEntryAndMetainfo_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList{installed(kDesktopEntry)};
    QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             installed(kMetainfo)};
}

void InstallTest::validatorsAcceptDesktopEntryAndMetainfo()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(tool);
    // A validator that is not on the PATH skips its row instead of failing it, as that says
    // nothing about the installed files.
    if (program.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed (scripts/install-deps.sh brings it)")));
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(program, arguments);
    QVERIFY(validator.waitForFinished(30000));
    QVERIFY2(validator.exitCode() == 0, validator.readAll().constData());
}

// Starts from the environment of the test itself, so PATH and library paths stay as they are, and
// replaces only what ties the app to a display or to the user's home.
QProcessEnvironment InstallTest::appEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The started app writes its settings and presets here, never into the user's configuration.
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // This variable takes precedence over .config under HOME. Setting HOME alone would not be
    // enough when the user's session already exports it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
    return environment;
}

void InstallTest::installedBinaryAnswersVersion()
{
    QProcess app;
    app.setProcessEnvironment(appEnvironment());
    app.start(installed(QStringLiteral("bin/varnello")), {QStringLiteral("--version")});
    QVERIFY(app.waitForFinished(10000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    // The two output channels stay separate here, so a warning on the error channel does not
    // disturb the comparison. Trimming removes the line end.
    QCOMPARE(QString::fromUtf8(app.readAllStandardOutput()).trimmed(), QStringLiteral("Varnello " VARNELLO_VERSION));
}

void InstallTest::installedBinaryStarts()
{
    QProcess app;
    app.setProcessEnvironment(appEnvironment());
    // Passes the app's error output straight on to that of the test, where it helps to explain an
    // early exit.
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(installed(QStringLiteral("bin/varnello")));
    QVERIFY(app.waitForStarted(10000));
    // Still running after its windows are up: it started, built its windows and waits for the user.
    QVERIFY2(!app.waitForFinished(500), qPrintable(QStringLiteral("exited with %1").arg(app.exitCode())));
    // The app does not end by itself, so it is killed and then waited for; the QProcess must not
    // be destroyed while its process still runs.
    app.kill();
    app.waitForFinished(10000);
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_Install.moc"

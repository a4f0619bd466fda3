#include <QSignalSpy>
#include <QTest>

#include "Paths.h"
#include "Sound.h"

// The real player: made ready once per sound file, ahead of the first sound.
class TestSound : public QObject {
    Q_OBJECT
private slots:
    void preparedOncePerFile();
};

void TestSound::preparedOncePerFile()
{
    const QString glass = platform::defaultSoundPath(QStringLiteral("Glass"));
    const QString blow = platform::defaultSoundPath(QStringLiteral("Blow"));
    const QString missing = QStringLiteral("/no/such/sound.wav");
    QVERIFY2(QFileInfo::exists(glass), qPrintable(glass));
    QVERIFY(!platform::isSoundPrepared(glass));
    platform::prepareSounds({glass, missing});
    QVERIFY(platform::isSoundPrepared(glass));
    QVERIFY(!platform::isSoundPrepared(blow));
    QVERIFY(!platform::isSoundPrepared(missing));
    // Playing a sound not prepared readies it for the next time; a missing file plays nothing.
    platform::playSound(blow, 30);
    platform::playSound(missing, 30);
    QVERIFY(platform::isSoundPrepared(blow));
    QVERIFY(!platform::isSoundPrepared(missing));
    platform::playSound(glass, 100);
    platform::playSound(glass, 100);
    QVERIFY(platform::isSoundPrepared(glass));
}

QTEST_MAIN(TestSound)
#include "tst_Sound.moc"

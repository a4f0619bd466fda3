#include <QSignalSpy>
#include <QTest>

#include "AudioActivity.h"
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
    QTRY_VERIFY(platform::isSoundPrepared(glass));
    QVERIFY(!platform::isSoundPrepared(blow));
    QVERIFY(!platform::isSoundPrepared(missing));
    // Playing a sound not prepared readies it for the next time; a missing file plays nothing.
    platform::playSound(blow, 30);
    platform::playSound(missing, 30);
    QTRY_VERIFY(platform::isSoundPrepared(blow));
    QVERIFY(!platform::isSoundPrepared(missing));
    platform::playSound(glass, 100);
    platform::playSound(glass, 100);
    QVERIFY(platform::isSoundPrepared(glass));
    // Each sound asked for ends, however it ends, so speech never waits for ever.
    QTRY_VERIFY_WITH_TIMEOUT(platform::AudioActivity::instance().isQuiet(), 10000);
}

QTEST_MAIN(TestSound)
#include "tst_Sound.moc"

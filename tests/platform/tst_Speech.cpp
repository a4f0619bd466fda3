#include <QElapsedTimer>
#include <QTest>

#include "AudioActivity.h"
#include "LogCapture.h"
#include "Speech.h"

using platform::AudioActivity;
using platform::SpeechOptions;
using platform::SpeechRecorder;

class SpeechTest final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void speaksOnceTheSoundHasPlayed();
    void aWaitingSentenceGivesWayToTheNewest();
    void sentencesApartAreAllSpokenInOrder();
    void recordsTheVoiceRateAndVolume();
    void recorderStandsInForTheEngines();
    void realEngineListsVoicesAndNeverHoldsUpTheLoop();
};

void SpeechTest::init()
{
    SpeechRecorder::enable();
}

void SpeechTest::cleanup()
{
    while (!AudioActivity::instance().isQuiet())
        AudioActivity::instance().soundFinished();
    SpeechRecorder::disable();
}

void SpeechTest::speaksOnceTheSoundHasPlayed()
{
    AudioActivity::instance().soundStarted();
    AudioActivity::instance().soundStarted();
    platform::say(QStringLiteral("Level two."));
    QCoreApplication::processEvents();
    QVERIFY(SpeechRecorder::spoken().isEmpty());
    AudioActivity::instance().soundFinished();
    QCoreApplication::processEvents();
    QVERIFY(SpeechRecorder::spoken().isEmpty());
    AudioActivity::instance().soundFinished();
    QTRY_COMPARE(SpeechRecorder::spokenTexts(), QStringList{"Level two."});
}

void SpeechTest::aWaitingSentenceGivesWayToTheNewest()
{
    AudioActivity::instance().soundStarted();
    platform::say(QStringLiteral("Level two."));
    QCoreApplication::processEvents();
    platform::say(QStringLiteral("Level three."));
    AudioActivity::instance().soundFinished();
    QTRY_COMPARE(SpeechRecorder::spokenTexts(), QStringList{"Level three."});
    QCoreApplication::processEvents();
    QCOMPARE(SpeechRecorder::spokenTexts(), QStringList{"Level three."});
}

void SpeechTest::sentencesApartAreAllSpokenInOrder()
{
    platform::say(QStringLiteral("One minute left in this level."));
    QTRY_COMPARE(SpeechRecorder::spoken().size(), 1);
    platform::say(QStringLiteral("Level two."));
    QTRY_COMPARE(SpeechRecorder::spokenTexts(), (QStringList{"One minute left in this level.", "Level two."}));
}

void SpeechTest::recordsTheVoiceRateAndVolume()
{
    const SpeechOptions options{QStringLiteral("test"), QStringLiteral("Bob"), -3, 40};
    platform::say(QStringLiteral("Break, ten minutes."), options);
    QTRY_COMPARE(SpeechRecorder::spoken(),
                 (QList<platform::SpokenSentence>{{QStringLiteral("Break, ten minutes."), options}}));
}

void SpeechTest::recorderStandsInForTheEngines()
{
    QCOMPARE(platform::speechEngines(), QStringList{"test"});
    QCOMPARE(platform::speechVoices(QStringLiteral("test")), (QStringList{"Alice", "Bob"}));
    QCOMPARE(platform::speechVoices(QStringLiteral("other")), QStringList{});
    SpeechRecorder::setEngines({});
    QCOMPARE(platform::speechEngines(), QStringList{});
}

// The real engine (flite where installed). Here there may be no audio device at all: the sentence is
// logged, any failure is logged once, and the loop goes on at once.
void SpeechTest::realEngineListsVoicesAndNeverHoldsUpTheLoop()
{
    SpeechRecorder::disable();
    const QStringList engines = platform::speechEngines();
    if (engines.isEmpty())
        QSKIP("no speech engine installed (Debian: qt6-speech-flite-plugin)");
    QVERIFY(!platform::speechVoices(engines.first()).isEmpty());

    LogCapture log;
    QElapsedTimer elapsed;
    elapsed.start();
    platform::say(QStringLiteral("Level one."), {QString(), QString(), 0, 0});
    QVERIFY2(elapsed.elapsed() < 50, qPrintable(QString::number(elapsed.elapsed())));
    QTRY_VERIFY(log.lines().contains(QStringLiteral("Speaking: Level one.")));
    // Heard or not, the queue moves on to the next sentence.
    platform::say(QStringLiteral("Level two."), {QString(), QString(), 0, 0});
    QTRY_VERIFY_WITH_TIMEOUT(log.lines().contains(QStringLiteral("Speaking: Level two.")), 10000);
}

QTEST_GUILESS_MAIN(SpeechTest)
#include "tst_Speech.moc"

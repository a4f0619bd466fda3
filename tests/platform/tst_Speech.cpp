/*
 * Checks the path of an announcement from say() to an engine: waiting for sounds to end, giving
 * way to a newer sentence, being repeated after a break-off, moving on to another engine, and
 * being worded for the voice. SpeechRecorder takes the engines' place for nearly all tests and
 * keeps what it was handed, while SpeechStatus signals report how each announcement ended. Speech
 * runs through the event loop, so results are waited for with QTRY macros. Recorder and
 * AudioActivity are shared by the process; init() and cleanup() set them back around each test.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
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
    void brokenAnnouncementsAreSaidAgain_data();
    void brokenAnnouncementsAreSaidAgain();
    void anEngineThatCannotStartIsTold();
    void theNextEngineSpeaksWhenOneCannotStart();
    void voicesAreListedOnRequest();
    void announcementsAreWordedForTheVoice_data();
    void announcementsAreWordedForTheVoice();
    void realEngineListsVoicesAndNeverHoldsUpTheLoop();
};

void SpeechTest::init()
{
    SpeechRecorder::enable();
}

void SpeechTest::cleanup()
{
    // AudioActivity counts sounds for the whole process. A test that failed halfway may leave some
    // unfinished, and the next test's sentences would then wait for them, so the count is run down
    // to quiet.
    while (!AudioActivity::instance().isQuiet())
        AudioActivity::instance().soundFinished();
    SpeechRecorder::disable();
}

void SpeechTest::speaksOnceTheSoundHasPlayed()
{
    // Two sounds overlap. The sentence has to wait for both: after the first soundFinished() one
    // is still playing and nothing may be spoken.
    AudioActivity::instance().soundStarted();
    AudioActivity::instance().soundStarted();
    platform::say(QStringLiteral("Level two."));
    // Gives the sentence its chance to be spoken too early; without it the empty list would prove
    // nothing.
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
    // Lets the first sentence settle into waiting for the sound, so that the second really
    // replaces a waiting one.
    QCoreApplication::processEvents();
    platform::say(QStringLiteral("Level three."));
    AudioActivity::instance().soundFinished();
    QTRY_COMPARE(SpeechRecorder::spokenTexts(), QStringList{"Level three."});
    // One more turn of the loop, to show that "Level two." was dropped and does not follow late.
    QCoreApplication::processEvents();
    QCOMPARE(SpeechRecorder::spokenTexts(), QStringList{"Level three."});
}

void SpeechTest::sentencesApartAreAllSpokenInOrder()
{
    platform::say(QStringLiteral("One minute left in this level."));
    // Waits until the first sentence has been handed over. It is then no longer waiting, so the
    // next one cannot take its place as in the test above.
    QTRY_COMPARE(SpeechRecorder::spoken().size(), 1);
    platform::say(QStringLiteral("Level two."));
    QTRY_COMPARE(SpeechRecorder::spokenTexts(), (QStringList{"One minute left in this level.", "Level two."}));
}

void SpeechTest::recordsTheVoiceRateAndVolume()
{
    // In order: engine, voice, rate and volume. Values unlike the defaults used elsewhere, such as
    // rate 0 and volume 100, show that they are passed on.
    const SpeechOptions options{QStringLiteral("test"), QStringLiteral("Bob"), -3, 40};
    platform::say(QStringLiteral("Break, ten minutes."), options);
    QTRY_COMPARE(SpeechRecorder::spoken(),
                 (QList<platform::SpokenSentence>{{QStringLiteral("Break, ten minutes."), options}}));
}

void SpeechTest::recorderStandsInForTheEngines()
{
    QCOMPARE(platform::speechEngines(), QStringList{"test"});
    // An empty list stands for a machine with no engine installed.
    SpeechRecorder::setEngines({});
    QCOMPARE(platform::speechEngines(), QStringList{});
}

using BreakOffs = QList<QPair<QString, int>>;
// Needed for the data column. The alias also keeps the comma inside QPair out of the macro's
// argument, which the preprocessor would split there.
Q_DECLARE_METATYPE(BreakOffs)

// The test engine breaks off on chosen texts, as flite does on some outputs: each announcement is handed over
// whole, said again whole when it broke off, then a sentence at a time; what was never said is told.
void SpeechTest::brokenAnnouncementsAreSaidAgain_data()
{
    QTest::addColumn<QString>("announcement");
    QTest::addColumn<BreakOffs>("breakOffs"); // text, times (-1: always)
    // The three lists differ when speech breaks off: handedOver has each attempt in order, heard
    // has those that reached their end, and unsaid has the sentences given up.
    QTest::addColumn<QStringList>("handedOver");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("unsaid");

    // Must be exactly the three sentences below joined by spaces, since the break-offs and the
    // expected lists match on the text.
    const QString level = QStringLiteral("Level three. Blinds one thousand five hundred, three thousand. Ante two "
                                         "hundred.");
    const QString first = QStringLiteral("Level three.");
    const QString second = QStringLiteral("Blinds one thousand five hundred, three thousand.");
    const QString third = QStringLiteral("Ante two hundred.");
    using Breaks = BreakOffs;
    QTest::newRow("said whole, once") << level << Breaks{} << QStringList{level} << QStringList{level}
                                      << QStringList{};
    QTest::newRow("broke off once: said again whole")
        << level << Breaks{{level, 1}} << QStringList{level, level} << QStringList{level} << QStringList{};
    // Both attempts at the whole text use up the two break-offs; then the three sentences follow,
    // making five texts handed over and three heard.
    QTest::newRow("broke off twice: a sentence at a time")
        << level << Breaks{{level, 2}} << QStringList{level, level, first, second, third}
        << QStringList{first, second, third} << QStringList{};
    // The whole text would break off for ever, yet is tried just twice. The second sentence then
    // fails once and is repeated before the third is begun, so the order is kept.
    QTest::newRow("a sentence breaks off once more")
        << level << Breaks{{level, -1}, {second, 1}} << QStringList{level, level, first, second, second, third}
        << QStringList{first, second, third} << QStringList{};
    // A sentence gets two attempts like the whole text. When both fail it goes into the unsaid
    // list, and the sentences already heard are not repeated.
    QTest::newRow("a sentence that never gets through is told, the rest said")
        << level << Breaks{{level, -1}, {third, -1}} << QStringList{level, level, first, second, third, third}
        << QStringList{first, second} << QStringList{third};
    // Nothing is left to split here, so there is no second round: two attempts, then it is
    // reported.
    QTest::newRow("one sentence that never gets through")
        << first << Breaks{{first, -1}} << QStringList{first, first} << QStringList{} << QStringList{first};
}

void SpeechTest::brokenAnnouncementsAreSaidAgain()
{
    QFETCH(QString, announcement);
    QFETCH(BreakOffs, breakOffs);
    QFETCH(QStringList, handedOver);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, unsaid);

    // The break-offs have to be in place before say(), as the first attempt already counts against
    // them.
    for (const auto& [text, times] : breakOffs)
        SpeechRecorder::breakOffOn(text, times);
    QSignalSpy spoken(&platform::SpeechStatus::instance(), &platform::SpeechStatus::spoken);
    QSignalSpy notSaid(&platform::SpeechStatus::instance(), &platform::SpeechStatus::notSaid);
    platform::say(announcement, {QStringLiteral("test"), QStringLiteral("Bob"), 2, 80});
    // An announcement ends in one signal, spoken or notSaid, however many attempts it took.
    // Waiting for the sum means a wrong outcome shows up in the checks below and not as a timeout.
    QTRY_COMPARE(spoken.size() + notSaid.size(), 1);
    QCOMPARE(SpeechRecorder::spokenTexts(), handedOver);
    QCOMPARE(SpeechRecorder::heardTexts(), heard);
    // Repeats and single sentences must keep the engine, voice, rate and volume of the original
    // request.
    for (const platform::SpokenSentence& sentence : SpeechRecorder::spoken())
        QCOMPARE(sentence.options, (SpeechOptions{QStringLiteral("test"), QStringLiteral("Bob"), 2, 80}));
    if (unsaid.isEmpty()) {
        QCOMPARE(spoken.size(), 1);
        QCOMPARE(spoken.first().at(2).toString(), announcement);
        // The last argument tells whether more than one attempt was needed: false for a text
        // handed over once, true for a list of two or more.
        QCOMPARE(spoken.first().at(3).toBool(), handedOver.size() > 1);
    } else {
        QCOMPARE(notSaid.size(), 1);
        QCOMPARE(notSaid.first().at(0).toString(), QStringLiteral("test"));
        QCOMPARE(notSaid.first().at(1).toString(), QStringLiteral("Bob"));
        // Just the sentences that were lost are reported, not the whole announcement: for the row
        // with the failing third sentence, "Ante two hundred." alone.
        QCOMPARE(notSaid.first().at(2).toStringList(), unsaid);
        QCOMPARE(notSaid.first().at(3).value<platform::Reason>().english(), QStringLiteral("Audio streaming error."));
    }
    // The next announcement is said as usual.
    SpeechRecorder::clear();
    platform::say(QStringLiteral("Break, ten minutes."));
    QTRY_COMPARE(SpeechRecorder::heardTexts(), QStringList{"Break, ten minutes."});
}

void SpeechTest::anEngineThatCannotStartIsTold()
{
    // With no engine named, this applies to the recorder's one engine, so there is nothing to fall
    // back on and the announcement is lost.
    SpeechRecorder::setCannotStart(QStringLiteral("No audio device"));
    QSignalSpy cannotStart(&platform::SpeechStatus::instance(), &platform::SpeechStatus::cannotStart);
    platform::say(QStringLiteral("Level two."));
    QTRY_COMPARE(cannotStart.size(), 1);
    QCOMPARE(cannotStart.first().at(0).toString(), QStringLiteral("test"));
    QCOMPARE(cannotStart.first().at(1).value<platform::Reason>().english(), QStringLiteral("No audio device"));
    QVERIFY(SpeechRecorder::spoken().isEmpty());
    // Told at every announcement, and nothing else held up.
    platform::say(QStringLiteral("Level three."));
    // The count rises to two: a failure to start is reported again for the next announcement, not
    // remembered in silence.
    QTRY_COMPARE(cannotStart.size(), 2);
}

// The first engine cannot start (speech-dispatcher without a dispatcher): the next one says it, and goes on saying.
void SpeechTest::theNextEngineSpeaksWhenOneCannotStart()
{
    // The order matters: the engine listed first is tried first, and the one after it is the
    // fallback.
    SpeechRecorder::setEngines({{QStringLiteral("speechd"), {QStringLiteral("English (America)")}},
                                {QStringLiteral("flite"), {QStringLiteral("awb")}}});
    // The second argument limits the failure to the engine named, so flite can still start.
    SpeechRecorder::setCannotStart(QStringLiteral("it did not answer within 15 seconds"), QStringLiteral("speechd"));
    QSignalSpy cannotStart(&platform::SpeechStatus::instance(), &platform::SpeechStatus::cannotStart);
    platform::say(QStringLiteral("Level two."));
    QTRY_COMPARE(SpeechRecorder::heardTexts(), QStringList{"Level two."});
    QCOMPARE(SpeechRecorder::spoken().first().options.engine, QStringLiteral("flite"));
    // The failure is reported although the sentence was heard, so the user learns which engine was
    // passed over.
    QCOMPARE(cannotStart.size(), 1);
    QCOMPARE(cannotStart.first().at(0).toString(), QStringLiteral("speechd"));
    // Here speechd is asked for by name, which must not bring back the failure: flite still
    // speaks.
    platform::say(QStringLiteral("Level three."), {QStringLiteral("speechd"), QString(), 0, 100});
    QTRY_COMPARE(SpeechRecorder::heardTexts(), (QStringList{"Level two.", "Level three."}));
    QCOMPARE(SpeechRecorder::spoken().last().options.engine, QStringLiteral("flite"));
}

void SpeechTest::voicesAreListedOnRequest()
{
    SpeechRecorder::setEngines({{QStringLiteral("test"), {QStringLiteral("Alice"), QStringLiteral("Bob")}},
                                {QStringLiteral("other"), {QStringLiteral("Carol")}}});
    QSignalSpy listed(&platform::SpeechStatus::instance(), &platform::SpeechStatus::voicesListed);
    QCoreApplication::processEvents();
    QVERIFY(listed.isEmpty()); // nothing is started before it is needed
    platform::listSpeechVoices(QStringLiteral("other"));
    QTRY_COMPARE(listed.size(), 1);
    // The signal carries the engine, its voices, the default voice and the language. The default
    // is the first voice listed, here the sole one, Carol.
    QCOMPARE(listed.first(),
             (QVariantList{QStringLiteral("other"), QStringList{"Carol"}, QStringLiteral("Carol"), QStringLiteral("en")}));
    // A second request answers from what is known.
    platform::listSpeechVoices(QStringLiteral("other"));
    // Compared without waiting: the second answer has to be given within the call itself, with no
    // trip through the event loop.
    QCOMPARE(listed.size(), 2);
    // An engine not installed is the first one's stand-in.
    platform::listSpeechVoices(QStringLiteral("gone"));
    QTRY_COMPARE(listed.size(), 3);
    // The signal names the engine that answered, not the one asked for, so a listener can tell
    // that "gone" was replaced.
    QCOMPARE(listed.last().at(0).toString(), QStringLiteral("test"));
}

// The room's language where the engine has a voice for it, else English, said so; digits only for an engine
// that reads them well. A voice chosen for another language gives way to the language's default.
void SpeechTest::announcementsAreWordedForTheVoice_data()
{
    QTest::addColumn<QStringList>("germanVoices");
    QTest::addColumn<bool>("readsDigits");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("chosenVoice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QStringList>("listed"); // voicesListed: its voices, default and language
    const QStringList anna{"Anna", "Bernd"};
    // Laid out like the columns checked at the end: the voices joined with commas, the default
    // voice, and the language they speak.
    const QStringList german{"Anna, Bernd", "Anna", "de"};
    const QStringList english{"Alice, Bob", "Alice", "en"};
    QTest::newRow("a voice of the language, digits") << anna << true << "de" << "" << "de 1500" << "Anna" << german;
    QTest::newRow("a voice of the language, words") << anna << false << "de" << "" << "de words" << "Anna" << german;
    QTest::newRow("the chosen voice of the language") << anna << true << "de" << "Bernd" << "de 1500" << "Bernd"
                                                      << german;
    // Bob exists in the engine but speaks English, so German wins over the chosen voice and its
    // default, Anna, is used.
    QTest::newRow("a chosen English voice gives way") << anna << true << "de" << "Bob" << "de 1500" << "Anna" << german;
    // With no German voice the language falls back to English. Bob then fits again and is kept,
    // instead of giving way to the English default, Alice.
    QTest::newRow("no voice of the language: English") << QStringList() << false << "de" << "Bob" << "en words"
                                                       << "Bob" << english;
    QTest::newRow("English wanted") << anna << false << "en" << "" << "en words" << "Alice" << english;
}

void SpeechTest::announcementsAreWordedForTheVoice()
{
    QFETCH(QStringList, germanVoices);
    QFETCH(bool, readsDigits);
    QFETCH(QString, wanted);
    QFETCH(QString, chosenVoice);
    QFETCH(QString, text);
    QFETCH(QString, voice);
    QFETCH(QStringList, listed);
    // Adds German voices beside the engine's English ones; an empty list leaves it without German.
    SpeechRecorder::setVoices(QStringLiteral("test"), QStringLiteral("de"), germanVoices);
    SpeechRecorder::setReadsDigits(QStringLiteral("test"), readsDigits);
    QSignalSpy voices(&platform::SpeechStatus::instance(), &platform::SpeechStatus::voicesListed);
    LogCapture log;
    SpeechOptions options{QStringLiteral("test"), chosenVoice, 0, 100, wanted};
    // The announcement is passed as a function, because its words depend on the voice found: it is
    // called with the language and digit setting really used, and gives "de 1500" or "en words".
    platform::say(
        [](const platform::SpeechWording& wording) {
            return wording.language + (wording.digits ? QStringLiteral(" 1500") : QStringLiteral(" words"));
        },
        options);
    QTRY_COMPARE(SpeechRecorder::heardTexts(), QStringList{text});
    // The options handed to the engine are those asked for, save that voice and language are
    // replaced by the ones settled on. Engine, rate and volume must be unchanged.
    options.voice = voice;
    options.language = listed.at(2);
    QCOMPARE(SpeechRecorder::spoken().first().options, options);
    // No list was asked for here: speaking makes the engine's voices known by itself, and does so
    // once.
    QCOMPARE(voices.size(), 1);
    QCOMPARE(voices.first().at(1).toStringList().join(QStringLiteral(", ")), listed.at(0));
    QCOMPARE(voices.first().at(2).toString(), listed.at(1));
    QCOMPARE(voices.first().at(3).toString(), listed.at(2));
    // The director's log says why the room hears English.
    QCOMPARE(log.lines().contains(QStringLiteral("The speech engine test has no voice for the language de; "
                                                 "announcements are spoken in English.")),
             wanted != listed.at(2));
}

// The real engine (speech-dispatcher or flite, where installed). Here there may be no audio device at all: an
// engine that cannot start says why, and every announcement ends one way or another without holding up the loop.
void SpeechTest::realEngineListsVoicesAndNeverHoldsUpTheLoop()
{
    // init() has put the recorder in place; while it is on, speechEngines() would name its engines
    // instead of the installed ones.
    SpeechRecorder::disable();
    const QStringList engines = platform::speechEngines();
    if (engines.isEmpty())
        QSKIP("no speech engine installed (Debian: qt6-speech-flite-plugin)");
    // An engine that hangs is given up on in seconds here, not in the half minute a room's machine waits.
    platform::setSpeechPatience({3000, 5000});
    platform::SpeechStatus& status = platform::SpeechStatus::instance();
    QSignalSpy listed(&status, &platform::SpeechStatus::voicesListed);
    QSignalSpy cannotStart(&status, &platform::SpeechStatus::cannotStart);
    QSignalSpy spoken(&status, &platform::SpeechStatus::spoken);
    QSignalSpy notSaid(&status, &platform::SpeechStatus::notSaid);
    platform::listSpeechVoices(engines.first());
    // Either outcome will do: the engine lists its voices or says that it cannot start. Silence
    // for 20 seconds is the failure.
    QTRY_VERIFY_WITH_TIMEOUT(listed.size() + cannotStart.size() > 0, 20000);
    if (!listed.isEmpty())
        QVERIFY(!listed.first().at(1).toStringList().isEmpty());

    LogCapture log;
    // Counts the endings seen so far across all three signals, so the checks need not know which
    // way an announcement ended.
    const auto ended = [&] { return spoken.size() + notSaid.size() + cannotStart.size(); };
    // Taken after the listing, which may itself have raised cannotStart; counting from zero would
    // mistake that for the end of the first announcement.
    const qsizetype before = ended();
    // Volume 0 keeps the test silent on a machine that does have a working audio device.
    platform::say(QStringLiteral("Level one."), {QString(), QString(), 0, 0});
    QTRY_VERIFY_WITH_TIMEOUT(ended() > before, 20000);
    if (!listed.isEmpty())
        QVERIFY(log.lines().contains(QStringLiteral("Speaking: Level one.")));
    // Heard or not, the queue moves on to the next announcement.
    platform::say(QStringLiteral("Level two."), {QString(), QString(), 0, 0});
    // One ending more than the first announcement needed.
    QTRY_VERIFY_WITH_TIMEOUT(ended() > before + 1, 40000);
}

QTEST_GUILESS_MAIN(SpeechTest)
#include "tst_Speech.moc"

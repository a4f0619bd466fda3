/*
 * Drives the whole clock app through crashes, restarts and quits, and checks that a running or
 * paused tournament comes back from its state file with the right level, time, players and preset.
 * The usual path is to begin a tournament, let the recorder write the file, restart, script the
 * answers to the alerts and call offerToResumeTournament(). Answers have to be scripted before the
 * call that shows the alert. The recorder writes on a thread of its own, so tests ask for the file
 * through statePath(), which waits for those writes. Time moves when a test moves the fixture's
 * clock, which makes exact comparisons possible.
 */
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "Alerts.h"
#include "Children.h"
#include "ClockFixture.h"
#include "FileBytes.h"
#include "LevelDataContainer.h"
#include "LevelTableModel.h"
#include "Paths.h"
#include "PresetNamePanel.h"
#include "PropertyList.h"
#include "RoomTexts.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Sound.h"
#include "TournamentClock.h"
#include "TournamentState.h"
#include "TourneyController.h"
#include "Varnello.h"

using namespace std::chrono;
using platform::AlertScript;

namespace {
QList<TestLevel> structure()
{
    // The values are small blind, big blind, ante, break after the level, and minutes. Levels of
    // 15 minutes let the expected times be worked out by hand: 3:20 into level 1 leaves 11:40. The
    // 1 in the second row is the break that stateFileFollowsTheTournament() reads back with
    // getBreakAt(1).
    return {{25, 50, 0, 0, 15}, {50, 100, 0, 1, 15}, {100, 200, 25, 0, 15}, {200, 400, 50, 0, 15}};
}

// Finds the files in the same folder whose names begin with the name of the given file, itself
// included, sorted by name. This catches longer names too, such as a state file set aside as
// unreadable, so an empty list means that no copy was left behind.
QStringList filesBeside(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + QStringLiteral("*")}, QDir::Files, QDir::Name);
}
} // namespace

// A tournament left running by a crash or a restart is offered back at the next start.
class TestResume : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init() before and cleanup() after each test function, and again for each data
    // row, so no row runs in the fixture of the row before.
    void init();
    void cleanup();

    void stateFileFollowsTheTournament();
    // A slot ending in _data fills the table for the test of the same name. QFETCH and QTEST look
    // values up by column name, so a column has to be renamed in both places.
    void resumeAfterACrash_data();
    void resumeAfterACrash();
    void quittingKeepsTheTournament();
    void writeUnderWay_data();
    void writeUnderWay();
    void unreadableStateFile_data();
    void unreadableStateFile();
    void failedSaveIsReportedOnce();
    void savedCenturiesAway_data();
    void savedCenturiesAway();
    void resumedLevelsKeepTheirPreset_data();
    void resumedLevelsKeepTheirPreset();

private:
    // The state file as the app has written it: its writes under way are finished first.
    QString statePath() const
    {
        // Without this wait a test could look at the file before a write still under way has
        // landed, and see an older state or no file at all.
        if (f)
            f->app().tournamentRecorder().finishWrites();
        return platform::tournamentStateFilePath();
    }
    // The clock's own figures, read past the fields of the tab, so that a wrong state can be told
    // from a wrong display.
    RoundData shown() const { return f->app().tournamentClock().snapshot(); }
    // Begins the structure with 20 players of 5000 chips, runs 3:20 into level 1, knocks out two.
    void beginAndPlay();
    // The app dies without a word: the state file stays as it was last written. Meanwhile runs in a start
    // of the app between the crash and the start that finds the state file.
    void crashAndRestartAfter(nanoseconds away, const std::function<void()>& meanwhile = {});

    // Built anew in init(). A restart happens inside the same fixture, and the tests fetch app(),
    // setup() and engine() again afterwards instead of keeping references across it.
    std::unique_ptr<ClockFixture> f;
};

void TestResume::init()
{
    f = std::make_unique<ClockFixture>();
}

void TestResume::cleanup()
{
    // cleanup() also runs after a failed check has made the test return early, so the app is
    // closed before the next row begins.
    f.reset();
}

void TestResume::beginAndPlay()
{
    // The figures other tests rely on come from here: 15:00 less 3:20 leaves 11:40, and 20 players
    // less two leave 18. The knock-outs come after the stall, so the save that follows them holds
    // 11:40 and not 15:00.
    f->setLevels(structure());
    f->setPlayers(20, 5000);
    f->begin();
    f->stall(minutes(3) + seconds(20));
    f->engine().knockoutPlayer();
    f->engine().knockoutPlayer();
}

void TestResume::crashAndRestartAfter(nanoseconds away, const std::function<void()>& meanwhile)
{
    // The bytes have to be taken before the tournament is ended, because ending it removes the
    // file.
    const QByteArray lastWritten = readAll(statePath());
    QVERIFY(!lastWritten.isEmpty());
    f->app().tournamentClock().endTournament(); // only to stop the recorder from saving on the way out
    f->restart();
    if (meanwhile)
        meanwhile();
    // The bytes go back after the start in between has done its part, as the file is gone by then.
    // The clock moves next, so that the second restart finds a file older by the time given in
    // away.
    QVERIFY(writeBytes(statePath(), lastWritten));
    f->time().advance(away);
    f->restart();
}

void TestResume::stateFileFollowsTheTournament()
{
    // No file may exist before a tournament begins, since a file found at the start is what brings
    // up the offer.
    QVERIFY(!QFileInfo::exists(statePath()));
    beginAndPlay();
    tournamentstate::ReadResult saved = tournamentstate::read(statePath());
    QCOMPARE(saved.status, tournamentstate::ReadResult::Status::Readable);
    QCOMPARE(saved.tournament.level, 0);
    QVERIFY(saved.tournament.running);
    QCOMPARE(saved.tournament.playersRemaining, 18);
    QCOMPARE(saved.tournament.playersTotal, 20);
    QCOMPARE(saved.tournament.startingStack, 5000);
    QCOMPARE(saved.tournament.timeLeft, minutes(11) + seconds(40));
    // Equal to the moment, because no time passes on the fixture's clock between the last
    // knock-out and this check.
    QCOMPARE(saved.tournament.savedAtUtc, f->time().wallNowUtc());
    QCOMPARE(saved.tournament.structure.numberOfLevels(), 4);
    QCOMPARE(saved.tournament.structure.getBreakAt(1), 1);

    // Every 30 s while running; a pause writes the exact time left and stops the periodic saves.
    const QTimer& periodic = f->app().tournamentRecorder().saveTimer();
    QVERIFY(periodic.isActive());
    QCOMPARE(periodic.interval(), 30000);
    // Seven ticks of 100 ms take 0.7 s off, so 11:40 becomes 11:39.3. The tenths checked below
    // would be lost if the time were saved in whole seconds.
    f->ticks(7);
    f->engine().pauseResumeTournament();
    QVERIFY(!periodic.isActive());
    saved = tournamentstate::read(statePath());
    QVERIFY(!saved.tournament.running);
    QCOMPARE(saved.tournament.timeLeft, minutes(11) + seconds(39) + milliseconds(300));
    f->engine().pauseResumeTournament();
    // The clock runs again before the skip. Levels count from 0 in the file, so 1 is the second
    // level.
    f->clock().skipLevel();
    QCOMPARE(tournamentstate::read(statePath()).tournament.level, 1);

    // The end of the tournament removes it.
    AlertScript::answer({1});
    // With a tournament in session this call ends it, once the alert has been given the scripted
    // answer 1.
    f->clock().beginTournament(EndMode::Confirm);
    QVERIFY(!QFileInfo::exists(statePath()));
    QVERIFY(filesBeside(statePath()).isEmpty());
}

void TestResume::resumeAfterACrash_data()
{
    // Rows with resumed false leave the test before round, levelTime, running and sounds are
    // compared, so those cells merely complete the row.
    QTest::addColumn<bool>("pausedWhenSaved");
    QTest::addColumn<int>("minutesAway");
    QTest::addColumn<int>("answer"); // 1 Resume; running: -1 Resume Paused, 0 Discard; paused: -1 Discard
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("sounds");

    // All rows are saved with 11:40 left in level 1. Resuming a running tournament takes off the
    // time away, 11:40 less 5:00 being 6:40, while Resume Paused goes back to the 11:40 as saved.
    QTest::newRow("running, 5 min away, resume") << false << 5 << 1 << true << 0 << "6:40" << true << "";
    QTest::newRow("running, 5 min away, resume paused") << false << 5 << -1 << true << 0 << "11:40" << false << "";
    QTest::newRow("running, 5 min away, discard") << false << 5 << 0 << false << 0 << "" << false << "";
    // Of the 20 minutes away, 11:40 finish level 1 and 8:20 are played in level 2, which leaves
    // 15:00 less 8:20, or 6:40. One sound is expected for it.
    QTest::newRow("running, 20 min away: the next level") << false << 20 << 1 << true << 1 << "6:40" << true << "R";
    // Three hours are longer than the 11:40 and the three levels of 15 minutes still to play, so
    // the answer Resume finds nothing left to resume.
    QTest::newRow("running, 3 h away: over meanwhile") << false << 180 << 1 << false << 3 << "0:00" << false << "";
    // A paused clock does not count the time away: 11:40 stays 11:40, and the tournament comes
    // back paused.
    QTest::newRow("paused, 5 min away, resume") << true << 5 << 1 << true << 0 << "11:40" << false << "";
    QTest::newRow("paused, 5 min away, discard") << true << 5 << -1 << false << 0 << "" << false << "";
}

void TestResume::resumeAfterACrash()
{
    QFETCH(bool, pausedWhenSaved);
    QFETCH(int, minutesAway);
    QFETCH(int, answer);
    QFETCH(bool, resumed);
    beginAndPlay();
    if (pausedWhenSaved)
        f->engine().pauseResumeTournament();
    crashAndRestartAfter(minutes(minutesAway));

    // The players field shows the default of a fresh start, not what the tournament had.
    child<QLineEdit>(f->setup().page(), "numberOfPlayers")->setText(QStringLiteral("9"));
    // Read before the offer is made, because discarding the tournament, or finding it over,
    // removes the file.
    const QDateTime savedAt = tournamentstate::read(statePath()).tournament.savedAtUtc;
    const bool overMeanwhile = answer == 1 && !resumed;
    // When the time ran out meanwhile, a second alert follows the offer and needs an answer of its
    // own. The check of pendingAnswers() then proves that no scripted answer was left over.
    AlertScript::answer(overMeanwhile ? QList<int>{answer, 1} : QList<int>{answer});
    f->app().offerToResumeTournament();
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    QCOMPARE(AlertScript::shown().size(), overMeanwhile ? 2 : 1);
    if (overMeanwhile)
        QCOMPARE(AlertScript::shown()[1].title, "Tournament Over");
    QCOMPARE(AlertScript::shown()[0].title, "Resume Tournament");
    // The offer describes the state as saved, not as it would be after the time away. It counts
    // rounds from 1, while the file holds level 0.
    QVERIFY2(AlertScript::shown()[0].message.contains("round 1 with 11:40 left, 18 of 20 players"),
             qPrintable(AlertScript::shown()[0].message));
    // The time of the save is checked for a running tournament, where the minutes away decide what
    // Resume leads to.
    if (!pausedWhenSaved)
        QVERIFY2(AlertScript::shown()[0].message.contains(
                     QStringLiteral("last saved at %1, %2 min ago")
                         .arg(QLocale().toString(savedAt.toLocalTime().time(), QLocale::ShortFormat))
                         .arg(minutesAway)),
                 qPrintable(AlertScript::shown()[0].message));
    QCOMPARE(AlertScript::shown()[0].buttons, pausedWhenSaved ? QStringList({"Resume", "Discard"})
                                                              : QStringList({"Resume", "Discard", "Resume Paused"}));
    // A stray Escape keeps the tournament.
    QCOMPARE(AlertScript::shown()[0].escapeAnswer, pausedWhenSaved ? std::nullopt : std::optional<int>(-1));

    QCOMPARE(f->engine().tourneyInSession(), resumed);
    // The file stays exactly when the tournament goes on. Left behind after a discard, it would
    // bring up the same offer at the next start.
    QCOMPARE(QFileInfo::exists(statePath()), resumed);
    if (!resumed) {
        // Resumed after its last level ran out, the tournament shows as over.
        if (answer == 1)
            QCOMPARE(f->field("tabRoundInfo"), roomtexts::overTitle());
        return;
    }
    QTEST(shown().currentRound, "round");
    QTEST(f->field("tabTimeTextField"), "levelTime");
    QTEST(shown().running, "running");
    QCOMPARE(f->field("tabPlayersRemaining"), "18/20");
    QCOMPARE(f->field("tabCurBlindsLevel"), shown().currentRound == 0 ? "25/50" : "50/100");
    // The 9 typed in before the offer must have given way to the 20 of the saved tournament.
    QCOMPARE(child<QLineEdit>(f->setup().page(), "numberOfPlayers")->text(), "20");
    QCOMPARE(child<QLineEdit>(f->setup().page(), "initialStack")->text(), "5000");
    QVERIFY(!child<QLineEdit>(f->setup().page(), "initialStack")->isEnabled());
    // This compares addresses, not contents: the engine has to play the very container that the
    // setup tab edits, or an edit during play would not reach it.
    QCOMPARE(f->engine().levels(), &f->setup().getMyLevels());
    QCOMPARE(f->setup().getMyLevels().numberOfLevels(), 4);
    QString sounds;
    // Each sound adds an R, whichever sound it was, so the string counts the sounds without
    // telling them apart.
    for (int i = 0; i < platform::SoundRecorder::played().size(); ++i)
        sounds += QLatin1Char('R');
    QTEST(sounds, "sounds");
    // It goes on as any tournament does.
    f->engine().knockoutPlayer();
    QCOMPARE(f->field("tabPlayersRemaining"), "17/20");
}

void TestResume::quittingKeepsTheTournament()
{
    beginAndPlay();
    // The knock-outs were saved with 11:40 left. Another 25 s make it 11:15, a figure that a file
    // left from the knock-outs would not hold.
    f->stall(seconds(25));
    f->restart();
    // Quitting saved the time left as it was at the moment of quitting.
    const tournamentstate::ReadResult saved = tournamentstate::read(statePath());
    QCOMPARE(saved.status, tournamentstate::ReadResult::Status::Readable);
    QCOMPARE(saved.tournament.timeLeft, minutes(11) + seconds(15));
    AlertScript::answer({1});
    f->app().offerToResumeTournament();
    QCOMPARE(f->field("tabTimeTextField"), "11:15");
}

// The file is written by a thread of its own: what comes while a write is under way is never lost nor undone.
void TestResume::writeUnderWay_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("the app quits: the last state is on disk") << true;
    QTest::newRow("the tournament ends: the file stays removed") << false;
}

void TestResume::writeUnderWay()
{
    QFETCH(bool, quit);
    f->setLevels(structure());
    f->setPlayers(20, 5000);
    f->begin();
    // The first save is finished here, so the writes that matter below are those of the two
    // knock-outs. Nothing waits for these before the app quits or the tournament ends, so one may
    // still be under way.
    f->app().tournamentRecorder().finishWrites();
    f->engine().knockoutPlayer();
    f->engine().knockoutPlayer();
    if (quit) {
        f->restart();
        const tournamentstate::ReadResult saved = tournamentstate::read(statePath());
        QCOMPARE(saved.status, tournamentstate::ReadResult::Status::Readable);
        QCOMPARE(saved.tournament.playersRemaining, 18);
    } else {
        AlertScript::answer({1});
        f->clock().beginTournament(EndMode::Confirm);
        QVERIFY(!f->engine().tourneyInSession());
        // statePath() waits for the writes before the check, so a late write that brought the file
        // back after its removal would be noticed.
        QVERIFY(!QFileInfo::exists(statePath()));
        QVERIFY(filesBeside(statePath()).isEmpty());
    }
}

void TestResume::unreadableStateFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // The length is given because the data begins with a zero byte, at which a QByteArray built
    // from the bare literal would end. The reason is a part of the message that the alert must
    // contain.
    QTest::newRow("garbage") << QByteArray("\x00\x01garbage{{{", 12) << "not a property list";
    QTest::newRow("cut short") << QByteArray("<?xml version=\"1.0\"?><plist><dict><key>Version</key>")
                               << "not a property list";
    // Wraps the body in a well-formed property list, so that the rows using it get past the parser
    // and fail on what the dictionary holds.
    const auto plist = [](const QString& body) {
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>%1</dict></plist>")
            .arg(body)
            .toUtf8();
    };
    QTest::newRow("a later format") << plist("<key>Version</key><integer>7</integer>") << "format 7";
    // Version and time are in order here, so reading gets as far as the structure.
    QTest::newRow("no structure") << plist("<key>Version</key><integer>1</integer><key>SavedAt</key>"
                                           "<string>2026-03-14T18:00:00.000Z</string>")
                                  << "blind structure";
    // The structure is missing as well, so the expected reason also fixes the order of the checks:
    // the time comes first.
    QTest::newRow("saved time missing") << plist("<key>Version</key><integer>1</integer>") << "time it was saved is missing";
    // A property list has a date type of its own, but the time is expected as a string, so even a
    // correct date is refused.
    QTest::newRow("saved time a date") << plist("<key>Version</key><integer>1</integer><key>SavedAt</key>"
                                                "<date>2026-03-14T18:00:00Z</date>")
                                       << "time it was saved is of the type date";
    QTest::newRow("saved time no time") << plist("<key>Version</key><integer>1</integer><key>SavedAt</key>"
                                                 "<string>teatime</string>")
                                        << "\"teatime\", is not a date";
    // A whole saved tournament with one value out of range.
    const auto saved = [](const std::function<void(SavedTournament&)>& spoil) {
        // A sound tournament of two levels, 10 minutes left and 8 of 10 players. The spoil
        // function changes one value before it is written, so the refusal can be traced to that
        // value.
        SavedTournament tournament;
        tournament.structure.addRowWithSmallBlind(25, 50, 0, 0, 15);
        tournament.structure.addRowWithSmallBlind(50, 100, 0, 0, 15);
        tournament.timeLeft = minutes(10);
        tournament.playersRemaining = 8;
        tournament.playersTotal = 10;
        tournament.savedAtUtc = QDateTime(QDate(2026, 3, 14), QTime(18, 0), Qt::UTC);
        spoil(tournament);
        // The folder is deleted when dir goes out of scope, so the bytes are read back before the
        // function returns.
        QTemporaryDir dir;
        const QString path = dir.filePath("t.plist");
        platform::writePropertyList(path, platform::PlistValue(tournament.toDictionary()));
        return readAll(path);
    };
    // With two levels the valid indexes are 0 and 1. Index 2 is the first one beyond them, and the
    // message counts it as level 3.
    QTest::newRow("level beyond the structure") << saved([](SavedTournament& t) { t.level = 2; }) << "level 3";
    QTest::newRow("negative time left") << saved([](SavedTournament& t) { t.timeLeft = -seconds(1); }) << "time left";
    QTest::newRow("more players left than entered")
        << saved([](SavedTournament& t) { t.playersRemaining = 11; }) << "players";
    // Shown 1-based, from the largest level a file can name.
    QTest::newRow("the largest level there is")
        << saved([](SavedTournament& t) { t.level = std::numeric_limits<int>::max(); }) << "level 2147483648 is not";
    // More players than any tournament has would only freeze the start working out their payouts.
    const auto players = [](const platform::PlistValue& count) {
        // The count goes into the dictionary and not into the SavedTournament, because some rows
        // pass a real number that no integer field could hold. Both counts get the same value, so
        // the row cannot fail for having more players left than entered.
        SavedTournament tournament;
        tournament.structure.addRowWithSmallBlind(25, 50, 0, 0, 15);
        tournament.timeLeft = minutes(10);
        tournament.savedAtUtc = QDateTime(QDate(2026, 3, 14), QTime(18, 0), Qt::UTC);
        platform::PlistDict dict = tournament.toDictionary();
        dict.insert(QStringLiteral("PlayersTotal"), count);
        dict.insert(QStringLiteral("PlayersRemaining"), count);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.plist");
        platform::writePropertyList(path, platform::PlistValue(dict));
        return readAll(path);
    };
    // The limit is 1000000, so this is the smallest count refused.
    QTest::newRow("one player more than the most")
        << players(1000001) << "its 1000001 players are more than the 1000000";
    QTest::newRow("the largest count there is") << players(std::numeric_limits<int>::max()) << "more than the 1000000";
    // Real numbers this large fit no integer type, and in C++ converting them to one is undefined,
    // so the limit has to be applied before any such conversion.
    QTest::newRow("a count beyond 64 bits") << players(1e308) << "more than the 1000000";
    QTest::newRow("an endless count") << players(std::numeric_limits<double>::infinity()) << "more than the 1000000";
}

void TestResume::unreadableStateFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Written while no tournament is in session, then found by the restart as a file left over
    // from before.
    QVERIFY(writeBytes(statePath(), bytes));
    f->restart();
    AlertScript::answer({1});
    f->app().offerToResumeTournament();
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].title, "Saved Tournament Unreadable");
    const QString message = AlertScript::shown()[0].message;
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(statePath()), qPrintable(message));
    QVERIFY(!f->engine().tourneyInSession());
    // Set aside beside itself, byte for byte; the next start asks nothing.
    QVERIFY(!QFileInfo::exists(statePath()));
    // The new name is the old one with an ending, which is why the search beside the path finds
    // it. One file in the list means the original was renamed and not copied.
    const QStringList aside = filesBeside(statePath());
    QCOMPARE(aside.size(), 1);
    QVERIFY(aside[0].startsWith("Varnello.Tournament.plist.unreadable-"));
    QVERIFY(message.contains(aside[0]));
    QCOMPARE(readAll(QFileInfo(statePath()).dir().filePath(aside[0])), bytes);
    AlertScript::clear();
    // With the file out of the way there is nothing to offer, so the same complaint does not come
    // back at each start.
    f->app().offerToResumeTournament();
    QVERIFY(AlertScript::shown().isEmpty());
}

void TestResume::failedSaveIsReportedOnce()
{
    f->setLevels(structure());
    f->begin();
    // A directory where the file should be makes every write fail.
    QFile::remove(statePath());
    // statePath() finishes the writes before the old file is removed, so the save made at the
    // beginning cannot put a file back where the directory goes.
    QVERIFY(QDir().mkpath(statePath()));
    AlertScript::clear();
    AlertScript::answer({1});
    // Three changes in a row, each with a state to save, while one alert is expected for all of
    // them.
    f->engine().knockoutPlayer();
    f->engine().knockoutPlayer();
    f->engine().pauseResumeTournament();
    // Failures come from the writing thread, so the writes must be finished before the alerts are
    // counted.
    f->app().tournamentRecorder().finishWrites();
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].title, "Tournament Not Saved");
    QVERIFY(AlertScript::shown()[0].message.contains(statePath()));
    QVERIFY(f->engine().tourneyInSession());
    // With the directory gone the next save can succeed. Resuming brings it about, which shows
    // that a failure does not stop later saves.
    QDir(statePath()).removeRecursively();
    f->engine().pauseResumeTournament();
    QCOMPARE(tournamentstate::read(statePath()).status, tournamentstate::ReadResult::Status::Readable);
}

void TestResume::savedCenturiesAway_data()
{
    // A signed 64-bit count of nanoseconds reaches about 292 years. The rows at 300 years lie just
    // beyond that in either direction, where a plain subtraction would overflow.
    QTest::addColumn<QDateTime>("savedAt");
    QTest::addColumn<bool>("over");
    QTest::addColumn<QString>("levelTime");
    // Further than nanoseconds reach: the time away is as long as any structure lasts, and more.
    QTest::newRow("300 years ago") << QDateTime(QDate(1726, 3, 14), QTime(18, 0), Qt::UTC) << true << "Ended";
    QTest::newRow("2000 years ago") << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC) << true << "Ended";
    // A clock set wrong at the save: no time away at all.
    QTest::newRow("300 years ahead") << QDateTime(QDate(2326, 3, 14), QTime(18, 0), Qt::UTC) << false << "10:00";
}

void TestResume::savedCenturiesAway()
{
    QFETCH(QDateTime, savedAt);
    QFETCH(bool, over);
    SavedTournament tournament;
    for (const TestLevel& level : structure())
        tournament.structure.addRowWithSmallBlind(level.small, level.big, level.ante, qint8(level.breakAfter),
                                                  level.minutes);
    tournament.timeLeft = minutes(10);
    tournament.running = true;
    tournament.playersRemaining = 8;
    tournament.playersTotal = 10;
    tournament.savedAtUtc = savedAt;
    // Written directly and not through the recorder, since a clock moved by the fixture could not
    // stand this far from the save.
    QVERIFY(tournamentstate::write(statePath(), tournament).ok);
    f->restart();
    // The second answer is for the alert that the tournament is over. The row saved in the future
    // does not need it, so the answers left are not counted here.
    AlertScript::answer({1, 1});
    f->app().offerToResumeTournament();
    QCOMPARE(AlertScript::shown()[0].title, "Resume Tournament");
    QCOMPARE(f->engine().tourneyInSession(), !over);
    if (over)
        QCOMPARE(AlertScript::shown()[1].title, "Tournament Over");
    QFETCH(QString, levelTime);
    // A time still running has to match exactly. Once the tournament is over the field goes on
    // after the word, so the comparison takes the word and the space behind it.
    QVERIFY2(over ? f->field("tabTimeTextField").startsWith(levelTime + ' ') : f->field("tabTimeTextField") == levelTime,
             qPrintable(f->field("tabTimeTextField")));
}

namespace {
const QString FridayShort = QStringLiteral("Friday Short");
const QString Builtin2550 = QStringLiteral("Builtin 25/50 Blinds");

// What happens to the levels or to their preset between saving the preset and the resume. The
// first change is made during play, the other two in the start between the crash and the resume.
enum class Meanwhile { Nothing, LevelEditedInPlay, PresetChanged, PresetDeleted };

QComboBox* presetSelector(ClockFixture& f)
{
    return child<QComboBox>(f.setup().page(), "PresetLevelSelector");
}

// setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user, so
// the signal is emitted by hand to make the setup tab load the preset. QVERIFY needs a function
// returning void, and on failure it leaves this helper, not the calling test.
void choosePreset(ClockFixture& f, const QString& name)
{
    QComboBox* selector = presetSelector(f);
    const int index = selector->findText(name);
    QVERIFY(index >= 0);
    selector->setCurrentIndex(index);
    emit selector->activated(index);
}

// Types a name and presses OK as a user would. The panel must be open already, so this comes after
// savePresetAs(), or after a savePreset() that had to ask for a name.
void answerNamePanel(ClockFixture& f, const QString& name)
{
    PresetNamePanel& panel = f.setup().presetPanel();
    QVERIFY(panel.isVisible());
    panel.PresetNameTitle()->setText(name);
    child<QPushButton>(panel, "presetNameOkButton")->click();
}

// Goes through the table model, the way an edit in the table does, and not into the container
// behind it.
void editFirstSmallBlind(ClockFixture& f, int value)
{
    LevelTableModel& table = f.setup().levelTableModel();
    QVERIFY(table.setData(table.index(0, LevelTableModel::SmallBlindTableColumn), value));
}

// Reads the presets from the file and not from the app, so it shows what was really saved. It
// returns nothing when there is no file or no preset of that name, which lets two results be
// compared even after a deletion.
std::optional<platform::PlistValue> presetInFile(const QString& name)
{
    const std::optional<platform::PlistDict> file = platform::readDictionary(platform::presetsFilePath());
    if (!file || !file->contains(name))
        return std::nullopt;
    return *file->find(name);
}
} // namespace

// After a resume the setup tab says which preset the levels are: their own while it holds them as they are,
// else none, so that Save asks for a name instead of writing them into the preset the selector last showed.
void TestResume::resumedLevelsKeepTheirPreset_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<QString>("shown"); // the selector's preset after the resume; empty: none
    QTest::newRow("preset as it was") << Meanwhile::Nothing << FridayShort;
    QTest::newRow("a level edited during play") << Meanwhile::LevelEditedInPlay << QString();
    QTest::newRow("preset changed before the restart") << Meanwhile::PresetChanged << QString();
    QTest::newRow("preset deleted before the restart") << Meanwhile::PresetDeleted << QString();
}

void TestResume::resumedLevelsKeepTheirPreset()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(QString, shown);
    f->setLevels(structure());
    // The levels become a preset before play begins, so the tournament is saved with levels that
    // belong to Friday Short.
    f->setup().savePresetAs();
    answerNamePanel(*f, FridayShort);
    QCOMPARE(presetSelector(*f)->currentText(), FridayShort);
    f->setPlayers(20, 5000);
    f->begin();
    f->stall(minutes(2));
    if (meanwhile == Meanwhile::LevelEditedInPlay)
        editFirstSmallBlind(*f, 30);
    // Longer than the 30 s between the periodic saves, so a save can take in the edit made just
    // before.
    f->stall(seconds(40));
    const LevelDataContainer played = f->setup().getMyLevels();

    crashAndRestartAfter(minutes(1), [this, meanwhile] {
        // Lowers nothing in the saved tournament: the preset's first small blind goes from 25 to
        // 35, while the state file still holds 25, so the two no longer match.
        if (meanwhile == Meanwhile::PresetChanged) {
            choosePreset(*f, FridayShort);
            editFirstSmallBlind(*f, 35);
            f->setup().savePreset();
        } else if (meanwhile == Meanwhile::PresetDeleted) {
            choosePreset(*f, FridayShort);
            AlertScript::answer({1});
            f->setup().deletePreset();
            QVERIFY(!presetInFile(FridayShort));
        }
        // The next start shows the first preset, as any start does.
        choosePreset(*f, Builtin2550);
    });
    // Taken before the resume, to prove at the end that neither preset was written to by mistake.
    // For the deleted preset fridayBefore is empty.
    const std::optional<platform::PlistValue> builtinBefore = presetInFile(Builtin2550);
    const std::optional<platform::PlistValue> fridayBefore = presetInFile(FridayShort);
    QVERIFY(builtinBefore);
    AlertScript::answer({1});
    f->app().offerToResumeTournament();
    QVERIFY(f->engine().tourneyInSession());
    LevelDataContainer resumed = f->setup().getMyLevels();
    QCOMPARE(resumed.packagedDict(), LevelDataContainer(played).packagedDict());

    QCOMPARE(presetSelector(*f)->currentText(), shown);
    QCOMPARE(f->setup().currentHasPreset(), !shown.isEmpty());
    // Levels of no preset are unsaved: quitting would ask.
    QCOMPARE(f->setup().presetsAltered(), shown.isEmpty());

    AlertScript::answer({1});
    f->clock().beginTournament(EndMode::Confirm); // ends it: Save is there again
    QVERIFY(!f->engine().tourneyInSession());
    // Levels that belong to a preset are saved into it without a question, and the others open the
    // name panel.
    f->setup().savePreset();
    QCOMPARE(f->setup().presetPanel().isVisible(), shown.isEmpty());
    QString savedAs = shown;
    // Friday Short is still in the file after an edit or a change, so no name is offered. After
    // the deletion the name is free again and is offered.
    if (shown.isEmpty()) {
        // The name offered is the levels' own unless another preset has it.
        QCOMPARE(f->setup().presetPanel().PresetNameTitle()->text(), fridayBefore ? QString() : FridayShort);
        savedAs = QStringLiteral("Friday Short, as played");
        answerNamePanel(*f, savedAs);
    }
    QVERIFY(AlertScript::shown().size() <= 2); // the offer and the end; no overwrite question
    QCOMPARE(presetSelector(*f)->currentText(), savedAs);
    QVERIFY(!f->setup().presetsAltered());
    QCOMPARE(presetInFile(Builtin2550), builtinBefore);
    // When the levels got a new name, Friday Short must be as it was, or still missing if it was
    // deleted.
    if (savedAs != FridayShort)
        QCOMPARE(presetInFile(FridayShort), fridayBefore);
    // Read back from the file, the preset must hold the levels as resumed, whatever name they were
    // saved under.
    const std::optional<platform::PlistValue> saved = presetInFile(savedAs);
    QVERIFY(saved && saved->isDict());
    QCOMPARE(LevelDataContainer(saved->toDict(), savedAs).packagedDict(), resumed.packagedDict());
}

// QTEST_MAIN creates the QApplication that the line edits, buttons and the selector need. The moc
// file is included because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestResume)
#include "tst_Resume.moc"

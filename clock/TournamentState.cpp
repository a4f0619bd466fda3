/*
 * Turns a running tournament into a property list on disk and back, and keeps that file current. A
 * SavedTournament is captured from the clock, converted to a dictionary and written; reading goes
 * the other way, with checks, and ends in a TournamentStart for the clock. The recorder reacts to
 * the clock's state changes and to a timer, and hands each record to a worker thread. One write
 * runs at a time and one more can wait, so the pair m_running and m_next decides what reaches the
 * disk.
 */
#include "TournamentState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

#include <algorithm>

#include "Log.h"
#include "PresetsFile.h"
#include "Seating.h"
#include "TimeSource.h"
#include "TournamentClock.h"
#include "TournamentLimits.h"

using namespace std::chrono;
using platform::PlistDict;
using platform::PlistValue;

namespace {
const QString VersionKey = QStringLiteral("Version");
const QString SavedAtKey = QStringLiteral("SavedAt");
const QString StructureKey = QStringLiteral("Structure");
const QString StructureNameKey = QStringLiteral("StructureName");
const QString LevelKey = QStringLiteral("Level");
const QString OnBreakKey = QStringLiteral("OnBreak");
const QString TimeLeftKey = QStringLiteral("TimeLeftMilliseconds");
const QString RunningKey = QStringLiteral("Running");
const QString PlayersRemainingKey = QStringLiteral("PlayersRemaining");
const QString PlayersTotalKey = QStringLiteral("PlayersTotal");
const QString StartingStackKey = QStringLiteral("StartingStack");
const QString MoneyKey = QStringLiteral("Money");
const QString CurrencyKey = QStringLiteral("Currency");
const QString SeatingKey = QStringLiteral("Seating");

// A state file is a few kilobytes; anything far larger is not one.
constexpr qint64 MaxStateFileSize = 4 * 1024 * 1024;

// Writes the reason only on failure. After several lookups in a row it therefore names the last
// key that failed, not the first.
const PlistValue* number(const PlistDict& dict, const QString& key, platform::Reason* reason)
{
    const PlistValue* value = dict.find(key);
    if (!value || !value->isNumber()) {
        *reason = platform::because("TournamentState", "“%1” is missing or not a number").with({key});
        return nullptr;
    }
    return value;
}
} // namespace

SavedTournament SavedTournament::capture(const TournamentClock& clock, const QDateTime& wallNowUtc,
                                         const Seating* seating)
{
    // Level, time left and counts come from this one snapshot, so they belong to the same moment.
    const RoundData data = clock.snapshot();
    SavedTournament saved;
    if (clock.levels())
        saved.structure = *clock.levels();
    saved.level = data.currentRound;
    saved.onBreak = data.onBreak();
    saved.timeLeft = data.timeLeft;
    saved.running = data.running;
    saved.playersRemaining = data.playersRemaining;
    saved.playersTotal = data.playersTotal;
    saved.startingStack = data.startingStack;
    saved.money = clock.money();
    saved.currency = clock.currency();
    // A seating without entries is treated like none, and its key is then absent from the file.
    if (seating && !seating->entries().isEmpty())
        saved.seating = seating->toDictionary();
    saved.savedAtUtc = wallNowUtc.toUTC();
    return saved;
}

PlistDict SavedTournament::toDictionary() const
{
    // Packaging works on a copy, which leaves the captured structure as it is in this const
    // method.
    LevelDataContainer copy(structure);
    PlistDict dict;
    dict.insert(VersionKey, Version);
    // fromDictionary parses with the same format, so the two must change together.
    dict.insert(SavedAtKey, savedAtUtc.toUTC().toString(Qt::ISODateWithMs));
    dict.insert(StructureNameKey, structure.getName());
    dict.insert(StructureKey, PlistValue(copy.packagedDict()));
    dict.insert(LevelKey, level);
    dict.insert(OnBreakKey, onBreak);
    // The type behind count() differs between platforms; the cast settles on 64 bits.
    dict.insert(TimeLeftKey, qint64(timeLeft.count()));
    dict.insert(RunningKey, running);
    dict.insert(PlayersRemainingKey, playersRemaining);
    dict.insert(PlayersTotalKey, playersTotal);
    dict.insert(StartingStackKey, startingStack);
    dict.insert(MoneyKey, money.toDictionary());
    dict.insert(CurrencyKey, currency);
    if (seating)
        dict.insert(SeatingKey, *seating);
    return dict;
}

// Checks in order and gives up at the first failure: version, time of the save, structure,
// numbers, then ranges. The version comes first because the other keys are read as that format
// defines them. Money, currency and seats cannot make it fail.
std::optional<SavedTournament> SavedTournament::fromDictionary(const PlistDict& dict, platform::Reason* reason)
{
    // Stands in for a null reason, so the code below can write through the pointer without testing
    // it.
    platform::Reason ignored;
    if (!reason)
        reason = &ignored;
    const PlistValue* version = number(dict, VersionKey, reason);
    if (!version)
        return std::nullopt;
    if (version->toInt() != Version) {
        *reason = platform::because("TournamentState", "it was written in format %1, not %2")
                      .with({QString::number(version->toInt()), QString::number(Version)});
        return std::nullopt;
    }
    SavedTournament saved;
    const PlistValue* savedAt = dict.find(SavedAtKey);
    if (!savedAt) {
        *reason = platform::because("TournamentState", "the time it was saved is missing");
        return std::nullopt;
    }
    if (!savedAt->isString()) {
        *reason = platform::because("TournamentState", "the time it was saved is of the type %1 where a text such as "
                                                       "2026-03-14T18:00:00.000Z was expected")
                      .with({savedAt->typeName()});
        return std::nullopt;
    }
    saved.savedAtUtc = QDateTime::fromString(savedAt->toString(), Qt::ISODateWithMs);
    if (!saved.savedAtUtc.isValid()) {
        *reason = platform::because("TournamentState", "the time it was saved, \"%1\", is not a date and time")
                      .with({savedAt->toString()});
        return std::nullopt;
    }
    saved.savedAtUtc = saved.savedAtUtc.toUTC();

    const PlistValue* name = dict.find(StructureNameKey);
    const QString structureName = name && name->isString() ? name->toString() : QString();
    const PlistValue* structure = dict.find(StructureKey);
    // The preset check takes a dictionary of named structures, so the single one is wrapped under
    // its name. An unnamed one is called "Levels" for the check only and keeps its empty name in
    // the result.
    PlistDict check;
    if (structure)
        check.insert(structureName.isEmpty() ? QStringLiteral("Levels") : structureName, *structure);
    if (!structure || !structure->isDict() || !presets::isValidPresets(&check)) {
        *reason = platform::because("TournamentState", "its blind structure is missing or damaged");
        return std::nullopt;
    }
    saved.structure = LevelDataContainer(structure->toDict(), structureName);
    // Without this, the range check further down would refuse every level, and the reason would
    // blame the level instead of the structure.
    if (saved.structure.numberOfLevels() == 0) {
        *reason = platform::because("TournamentState", "its blind structure has no level");
        return std::nullopt;
    }

    const PlistValue* level = number(dict, LevelKey, reason);
    const PlistValue* timeLeft = number(dict, TimeLeftKey, reason);
    const PlistValue* remaining = number(dict, PlayersRemainingKey, reason);
    const PlistValue* total = number(dict, PlayersTotalKey, reason);
    const PlistValue* stack = number(dict, StartingStackKey, reason);
    const PlistValue* running = number(dict, RunningKey, reason);
    const PlistValue* onBreak = number(dict, OnBreakKey, reason);
    if (!level || !timeLeft || !remaining || !total || !stack || !running || !onBreak)
        return std::nullopt;
    saved.level = level->toInt();
    saved.timeLeft = milliseconds(timeLeft->toInt64());
    saved.playersRemaining = remaining->toInt();
    saved.playersTotal = total->toInt();
    saved.startingStack = stack->toInt64();
    saved.running = running->toInt() != 0;
    saved.onBreak = onBreak->toInt() != 0;
    // Levels count from 0: with 10 levels, 0 to 9 pass, and 10 is refused and reported as level
    // 11. Widening to qint64 before the + 1 keeps 2147483647 from overflowing.
    if (saved.level < 0 || saved.level >= saved.structure.numberOfLevels()) {
        // Shown 1-based; the level read may be the largest int there is.
        *reason = platform::because("TournamentState", "level %1 is not in its blind structure")
                      .with({QString::number(qint64(saved.level) + 1)});
        return std::nullopt;
    }
    if (saved.timeLeft < milliseconds::zero() || saved.timeLeft > TournamentClock::MaxTimeLeft) {
        *reason = platform::because("TournamentState", "its time left is out of range");
        return std::nullopt;
    }
    // Money is optional, and read value by value: a damaged amount counts as none rather than losing the clock.
    if (const PlistValue* money = dict.find(MoneyKey); money && money->isDict())
        saved.money = MoneyLedger::fromDictionary(money->toDict()).value_or(MoneyLedger());
    if (const PlistValue* currency = dict.find(CurrencyKey); currency && currency->isString())
        saved.currency = currency->toString();
    // Seats are optional too: damaged ones are left out and the clock resumes on its counts.
    if (const PlistValue* seating = dict.find(SeatingKey); seating && seating->isDict()) {
        // This restore is only a trial on a throwaway Seating. What is kept is the dictionary
        // itself, to be restored again into the seating that will be used.
        platform::SeededRandom scratchRandom(0);
        Seating check(scratchRandom);
        platform::Reason why;
        if (check.restore(seating->toDict(), &why))
            saved.seating = seating->toDict();
        else
            qCWarning(lcVarnello).noquote() << QStringLiteral("the saved seats are left out: %1").arg(why.english());
    }
    // A count no tournament has would only cost time and memory to resume.
    if (saved.playersTotal > TournamentLimits::MaxPlayers) {
        *reason = platform::because("TournamentState", "its %1 players are more than the %2 a tournament can have")
                      .with({QLocale().toString(saved.playersTotal), QLocale().toString(TournamentLimits::MaxPlayers)});
        return std::nullopt;
    }
    // The remaining players need no upper limit of their own, as the total was capped just above:
    // 12 of 20 passes, 21 of 20 does not. Nobody remaining, or a total of 0, is accepted.
    if (saved.playersTotal < 0 || saved.playersRemaining < 0 || saved.playersRemaining > saved.playersTotal ||
        saved.startingStack < 0) {
        *reason = platform::because("TournamentState", "its players or starting stack are out of range");
        return std::nullopt;
    }
    return saved;
}

milliseconds SavedTournament::timeAway(const QDateTime& wallNowUtc) const
{
    // Saved at 18:00 and resumed at 18:05, this gives 300000 ms. With the machine's clock set back
    // to 17:59 the difference is -60000 ms and becomes 0. Long absences are cut to MaxTimeAway.
    const milliseconds away(std::max<qint64>(0, savedAtUtc.msecsTo(wallNowUtc)));
    return std::min<milliseconds>(away, TournamentClock::MaxTimeAway);
}

TournamentStart SavedTournament::resumeStart(const QDateTime& wallNowUtc, bool countTimeAway) const
{
    TournamentStart start;
    start.players = playersTotal;
    start.playersRemaining = playersRemaining;
    start.startingStack = startingStack;
    start.money = money;
    start.currency = currency;
    start.level = level;
    start.onBreak = onBreak;
    start.timeLeft = timeLeft;
    // Runs on only if it was running at the save and the time away is to count. Otherwise it
    // starts paused with the saved time left, and timeAway keeps its default.
    start.running = running && countTimeAway;
    start.announced = false;
    if (start.running)
        start.timeAway = timeAway(wallNowUtc);
    return start;
}

namespace tournamentstate {

ReadResult read(const QString& path)
{
    ReadResult result;
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone looks absent. The second test sends
    // it on to be reported as unreadable rather than as no file.
    if (!info.exists() && !info.isSymLink())
        return result;
    // Assumed from here on, so that each early return below reports a failure; only the end of the
    // function turns it into Readable.
    result.status = ReadResult::Status::Unreadable;
    if (!info.isFile()) {
        result.reason = platform::because("TournamentState", "it is not a regular file");
        return result;
    }
    // Tested before parsing, so an oversized file is never loaded. Exactly 4194304 bytes still
    // passes.
    if (info.size() > MaxStateFileSize) {
        result.reason = platform::because("TournamentState", "it is far too large");
        return result;
    }
    const std::optional<PlistDict> dict = platform::readDictionary(path);
    if (!dict) {
        result.reason = platform::because("TournamentState", "it is not a property list");
        return result;
    }
    std::optional<SavedTournament> saved = SavedTournament::fromDictionary(*dict, &result.reason);
    if (!saved)
        return result;
    result.status = ReadResult::Status::Readable;
    result.tournament = std::move(*saved);
    return result;
}

platform::WriteResult write(const QString& path, const SavedTournament& tournament)
{
    return platform::writePropertyList(path, PlistValue(tournament.toDictionary()));
}

QString setAside(const QString& path, const QDateTime& wallNowUtc)
{
    // QFile::rename does not overwrite, so a free name is looked for first: a second file set
    // aside within the same second ends in -2, the next in -3. Filling all places in one arg()
    // call keeps a path that contains %2 intact.
    const QString stamp = wallNowUtc.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.unreadable-%2").arg(path, stamp);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.unreadable-%2-%3").arg(path, stamp, QString::number(n));
    return QFile::rename(path, target) ? target : QString();
}

bool remove(const QString& path)
{
    // A file that is not there counts as removed, so ending a tournament that was never saved
    // gives no warning.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace tournamentstate

// One job, shared by the recorder and its worker thread. The thread fills in the result, and the
// recorder reads it only after wait() has returned, which is why no lock is needed.
struct TournamentRecorder::Write {
    std::optional<SavedTournament> tournament; // none: the file is removed
    platform::WriteResult result;
};

TournamentRecorder::TournamentRecorder(TournamentClock& clock, QString path, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_path(std::move(path))
{
    // Only the interval is set here; onStateChanged starts and stops the timer with the clock.
    m_timer.setInterval(SaveInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { saveNow(); });
    connect(&m_clock, &TournamentClock::stateChanged, this, [this](const RoundData& data) { onStateChanged(data); });
}

// Quitting during a tournament keeps it, to be resumed at the next start; nothing is left half written.
TournamentRecorder::~TournamentRecorder()
{
    if (m_clock.tourneyInSession())
        saveNow();
    // Needed without a tournament in session too, as a removal may still be under way. The thread
    // object has no parent, so nothing else would wait for it.
    finishWrites();
}

void TournamentRecorder::onStateChanged(const RoundData& data)
{
    // The end queues an empty job, which means removal. Any other state outside a session leaves
    // the file alone, so a tournament saved earlier stays on disk.
    if (data.phase == RoundData::Phase::Over) {
        m_timer.stop();
        queue(std::make_shared<Write>());
        return;
    }
    if (!data.inSession())
        return;
    saveNow();
    // Starting an active timer would restart its interval, so it is left to run when already
    // active.
    if (data.running && !m_timer.isActive())
        m_timer.start();
    else if (!data.running)
        m_timer.stop();
}

// The worker gets a finished record and does not touch the clock or the seating. Doing nothing
// outside a session keeps a late call from writing the file again after its removal.
void TournamentRecorder::saveNow()
{
    if (!m_clock.tourneyInSession())
        return;
    auto write = std::make_shared<Write>();
    write->tournament = SavedTournament::capture(m_clock, m_clock.timeSource().wallNowUtc(), m_seating);
    queue(std::move(write));
}

void TournamentRecorder::finishWrites()
{
    // writeEnded starts the waiting job, if there is one, and so sets m_thread again; the loop
    // ends when nothing runs or waits. It blocks on the thread itself and needs no event loop.
    while (m_thread)
        writeEnded();
}

// Overwriting m_next drops the job that was waiting. If A is being written when B and then C are
// asked for, the disk gets A and C. A removal replaces a waiting save in the same way.
void TournamentRecorder::queue(std::shared_ptr<Write> write)
{
    if (m_thread)
        m_next = std::move(write);
    else
        start(std::move(write));
}

void TournamentRecorder::start(std::shared_ptr<Write> write)
{
    m_running = write;
    // The thread has its own copy of the path and a share in the job, so it does not reach into
    // the recorder.
    m_thread = QThread::create([path = m_path, write] {
        if (write->tournament)
            write->result = tournamentstate::write(path, *write->tournament);
        else
            write->result.ok = tournamentstate::remove(path);
    });
    // This signal arrives through the event loop and may come after finishWrites has already dealt
    // with the job. The comparison then ignores it; otherwise writeEnded would block on the next
    // job's thread or use a null one. Holding the job here also keeps its address from being
    // reused by a later one.
    connect(m_thread, &QThread::finished, this, [this, write] {
        if (m_running == write)
            writeEnded();
    });
    m_thread->start();
}

void TournamentRecorder::writeEnded()
{
    // Called from finishWrites, this blocks until the write is done; after the finished signal it
    // hardly waits. m_thread must not be null.
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    // The local share keeps the job alive for the report, as start() may put another one into
    // m_running first.
    const std::shared_ptr<Write> write = std::exchange(m_running, nullptr);
    // What was asked for meanwhile goes to the disk before anyone hears how this one went.
    if (m_next)
        start(std::exchange(m_next, nullptr));
    report(*write);
}

// Each failed save is logged, but the signal comes once per row: fail, fail, success, fail emits
// at the first and the last. A removal neither emits nor changes m_failing.
void TournamentRecorder::report(const Write& write)
{
    if (!write.tournament) {
        if (!write.result.ok)
            qCWarning(lcVarnello).noquote()
                << QStringLiteral("could not remove the finished tournament's file %1").arg(m_path);
        return;
    }
    if (write.result.ok) {
        m_failing = false;
        return;
    }
    qCWarning(lcVarnello).noquote()
        << QStringLiteral("could not save the running tournament to %1: %2")
               .arg(m_path, write.result.error.english());
    if (!m_failing)
        emit saveFailed(m_path, write.result.error.text());
    m_failing = true;
}

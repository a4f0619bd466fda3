/*
 * Keeps the list of presets in memory and carries it between the presets file, imported files and
 * exported files. Loading remembers a fingerprint of the presets file; saving compares it, so that
 * a file changed elsewhere, or one that could not be used, is copied aside before it is replaced.
 * Long lists are written by a worker thread, one write at a time, and both direct and threaded
 * writes end in completeWrite. The list, the flags and the alerts stay on the store's own thread,
 * while workers get copies. Loading and importing append to the list, so a reload has to call
 * forgetPresets first.
 */
#include "PresetStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include "Alerts.h"
#include "FileDialogs.h"
#include "Log.h"
#include "PresetsFile.h"

using platform::PlistDict;
using platform::PlistValue;

namespace {
// These texts are functions rather than constants, so each is translated when it is asked for.
// They name the context PresetStore themselves because free functions have no tr() of the class.
QString LoadAlertTitle()
{
    return QCoreApplication::translate("PresetStore", "Invalid filename or access error");
}
QString MessageA()
{
    return QCoreApplication::translate("PresetStore", "The presets data file %1 was invalid or there was a file access error.  "
                                        "Overwrite file with default settings?");
}
QString MessageB()
{
    return QCoreApplication::translate("PresetStore", "The presets data file %1 does not contain a valid set of presets.  "
                                        "Overwrite file with default settings?");
}
QString InvalidTitle()
{
    return QCoreApplication::translate("PresetStore", "Invalid presets file");
}
QString EmptyTitle()
{
    return QCoreApplication::translate("PresetStore", "No presets in the presets file");
}
QString EmptyMessage()
{
    return QCoreApplication::translate("PresetStore", "The presets data file %1 holds no presets.  "
                                            "Overwrite file with default settings?");
}
QString NotReadDetails()
{
    return QCoreApplication::translate("PresetStore", "The file could not be read, or it is not a property list with a "
                                              "dictionary of presets at its top.");
}
QString OK()
{
    return QCoreApplication::translate("PresetStore", "OK");
}

QString rejectionDetails(const presets::Rejection& rejection)
{
    // A null preset name stands for a rejection that concerns no single entry.
    if (rejection.preset.isNull())
        return QCoreApplication::translate("PresetStore", "The file holds no presets.");
    // Both values go into one arg() call, which fills the places in a single pass: a preset name
    // that itself contains "%2" is left as it is.
    return QCoreApplication::translate("PresetStore", "Preset: %1\nProblem: %2")
        .arg(rejection.preset, rejection.reason.text());
}
} // namespace

PresetStore::PresetStore(QObject* parent)
    : QObject(parent)
{
}

PresetStore::~PresetStore()
{
    // Comes first, while the list and the flags still exist: ending a write may start the one
    // queued behind it and may show an alert.
    finishWrites();
    if (m_prefetchThread) {
        // Destroying a QThread that still runs aborts the program, so a prefetch that nobody
        // collected is waited for here.
        m_prefetchThread->wait();
        delete m_prefetchThread;
    }
}

// Uses nothing of the store, so it can run on the prefetch thread as well as directly. The result
// goes to deliver once on each path, a missing file included, because takePrefetched waits for
// that delivery.
void PresetStore::readPresets(const QString& path, bool withFingerprint,
                              const std::function<void(PresetsRead&&)>& deliver)
{
    PresetsRead outcome;
    // Taken before the contents are read: if another program writes the file in between, the
    // fingerprint no longer matches and the next comparison notices. Taken afterwards, it would
    // stand for contents that were not read.
    if (withFingerprint)
        outcome.seen = platform::fingerprint(path);
    outcome.exists = QFileInfo::exists(path);
    if (!outcome.exists) {
        deliver(std::move(outcome));
        return;
    }
    platform::ReadOutcome<PlistDict> read = platform::readDictionaryFile(path);
    outcome.read = read.value.has_value();
    outcome.error = read.error;
    outcome.notes = read.notes;
    // Tells apart a file that was not read, one that was read but is empty, and one whose entries
    // fail the check. An empty dictionary skips the check and so is not valid either.
    outcome.empty = outcome.read && read.value->isEmpty();
    outcome.valid = !outcome.empty && presets::isValidPresets(outcome.read ? &*read.value : nullptr, &outcome.rejection);
    if (outcome.valid)
        outcome.presets = presets::presetsFromDictionary(*read.value);
    deliver(std::move(outcome));
}

void PresetStore::prefetchPresetsFile()
{
    // The thread pointer stays set until the destructor, so there is at most one prefetch per
    // store. A file smaller than PrefetchFrom is left to the direct read.
    if (m_prefetchThread || QFileInfo(m_levelPresetsFile).size() < PrefetchFrom)
        return;
    // Shared with the thread's function, which still needs the promise after this call has
    // returned.
    auto promise = std::make_shared<std::promise<PresetsRead>>();
    m_prefetched = promise->get_future();
    m_prefetchPath = m_levelPresetsFile;
    m_prefetchThread = QThread::create([path = m_levelPresetsFile, promise] {
        readPresets(path, true, [&promise](PresetsRead&& read) { promise->set_value(std::move(read)); });
    });
    m_prefetchThread->start();
}

std::optional<PresetStore::PresetsRead> PresetStore::takePrefetched(const QString& path)
{
    // The future is invalid before a prefetch and again after get(), so a prefetched result is
    // used once at most; a later load reads the file directly.
    if (!m_prefetched.valid() || path != m_prefetchPath)
        return std::nullopt;
    // Waits for the thread if it is still reading.
    PresetsRead read = m_prefetched.get();
    // Changed since: read again, as if nothing had been read before.
    if (platform::fingerprint(path) != read.seen)
        return std::nullopt;
    return read;
}

// Appends the file's presets to the list, or asks what to do when the file cannot be used. A
// missing file means starting afresh without a question. Nothing on disk is changed here, even
// after Yes: the old file is copied and replaced at the next save.
PresetStore::LoadOutcome PresetStore::addLevelsFromPresetsFile(const QString& path)
{
    const bool isPresetsFile = path == m_levelPresetsFile;
    std::optional<PresetsRead> prefetched = isPresetsFile ? takePrefetched(path) : std::nullopt;
    PresetsRead outcome;
    if (prefetched)
        outcome = std::move(*prefetched);
    else
        readPresets(path, isPresetsFile, [&outcome](PresetsRead&& read) { outcome = std::move(read); });
    if (isPresetsFile) {
        // Recorded for a missing file too. If a file has appeared there by the time of saving, it
        // differs from this fingerprint and is treated as another program's.
        m_seenPresetsFile = outcome.seen;
        m_seenUnusable = false;
    }
    if (!outcome.exists)
        return LoadOutcome::StartAfresh;

    QString title = LoadAlertTitle();
    QString message;
    QString details;
    if (!outcome.read && isPresetsFile) {
        message = MessageA().arg(path);
        details = NotReadDetails();
    } else if (outcome.empty) {
        // Read without fault: the file is there and readable, it merely lists no preset.
        title = EmptyTitle();
        message = EmptyMessage().arg(path);
    } else if (!outcome.valid) {
        if (outcome.read)
            title = InvalidTitle();
        message = MessageB().arg(path);
        details = outcome.read ? rejectionDetails(outcome.rejection) : NotReadDetails();
    } else {
        // Presets from here on are the new ones; the report on changed values leaves out those
        // that were in the list before.
        const qsizetype first = m_levelPresetsArray.size();
        m_levelPresetsArray.append(std::move(outcome.presets));
        reportReadChanges(path, first, platform::textsOf(outcome.notes));
        return LoadOutcome::Loaded;
    }
    // What made the file unreadable, in the reader's words.
    if (!outcome.read)
        message += QStringLiteral("\n\n") + outcome.error.text();

    // Makes the next save keep a copy of the file first. The details are stored because the alert
    // that tells of the copy appears only after that save, long after this outcome is gone.
    if (isPresetsFile) {
        m_seenUnusable = true;
        m_unusableDetails = details;
    }
    const int answer = platform::runAlertPanelWithDetails(title, message, details, tr("Yes"),
                                                          tr("No"));
    return answer == 1 ? LoadOutcome::StartAfresh : LoadOutcome::KeepUnusable;
}

// Empties the list for a reload. Until the file is loaded or written again there is no
// fingerprint, so an existing file counts as changed by someone else when saving.
void PresetStore::forgetPresets()
{
    m_levelPresetsArray.clear();
    m_seenPresetsFile.reset();
    m_seenUnusable = false;
}

// Decides whether the presets file may be replaced; here Written means "go ahead", not that
// anything was saved. The name of a copy made of an unusable file is returned in keptUnreadable,
// for completeWrite to report. If a copy is needed and cannot be made, the save is given up, since
// replacing the file would lose its contents.
PresetStore::WriteOutcome PresetStore::checkBeforeReplacing(const QString& path, QString& keptUnreadable)
{
    const platform::FileFingerprint now = platform::fingerprint(path);
    if (!now.exists)
        return WriteOutcome::Written;
    // Unchanged since it was last read or written here, so no question is needed. What remains is
    // whether its contents were usable.
    if (m_seenPresetsFile && now == *m_seenPresetsFile) {
        if (!m_seenUnusable)
            return WriteOutcome::Written;
        // The file could not be read: it is kept before anything replaces it.
        const QString copy = platform::freeSideName(path, QStringLiteral("unreadable"));
        platform::Reason error;
        if (!platform::keepCopy(path, copy, &error)) {
            reportNotSaved(
                path, tr("it could not be read, and no copy of it could be kept as %1 (%2)").arg(copy, error.text()));
            return WriteOutcome::NotWritten;
        }
        platform::logLine(QStringLiteral("The unreadable presets file %1 was kept as %2").arg(path, copy));
        keptUnreadable = copy;
        return WriteOutcome::Written;
    }

    // Another program has written the file since it was read or written here.
    const QString copy = platform::freeSideName(path, QStringLiteral("other"));
    // The copy's name is chosen before the question because the question mentions it. The copy
    // itself is made only after Keep Mine.
    const int answer = platform::runAlertPanel(
        tr("Presets file changed"),
        tr("The presets file %1 was changed by another program after Varnello read it.  Reload it to "
                       "use the presets it holds now (your unsaved changes stay in the level table), or keep "
                       "yours: Varnello then saves your presets and keeps the other file as %2.")
            .arg(path, copy),
        tr("Reload"), tr("Keep Mine"));
    if (answer == 1)
        return WriteOutcome::ReloadWanted;
    platform::Reason error;
    if (!platform::keepCopy(path, copy, &error)) {
        reportNotSaved(path, tr("the other program's version could not be kept as %1 (%2)").arg(copy, error.text()));
        return WriteOutcome::NotWritten;
    }
    platform::logLine(
        QStringLiteral("The presets file %1, changed by another program, was kept as %2").arg(path, copy));
    return WriteOutcome::Written;
}

// The reason is set into the middle of a sentence, after a colon and before a full stop, so
// callers pass a phrase rather than a sentence.
void PresetStore::reportNotSaved(const QString& path, const QString& reason)
{
    platform::runAlertPanel(
        tr("Presets not saved"),
        tr("The presets file %1 could not be written: %2.  Your presets are still here and the file "
                       "keeps its previous contents. Check that you may write to its folder, then save again.")
            .arg(path, reason),
        OK());
}

// Saves the whole list. Written can also mean that the save was queued or handed to the thread;
// how it really ended is told by writeFinished. ReloadWanted leaves the file untouched and the
// reload to the caller.
PresetStore::WriteOutcome PresetStore::writeLevelsToPresetsFile(const QString& path)
{
    if (m_thread) {
        // One write at a time, in order: this one follows the one under way, with the list as it is then.
        m_writeAgain = true;
        m_writeAgainPath = path;
        return WriteOutcome::Written;
    }
    const bool isPresetsFile = path == m_levelPresetsFile;
    QString keptUnreadable;
    // Checked before a thread is started, because the check may show an alert and alerts belong on
    // the store's thread. Files other than the presets file have no fingerprint to compare.
    if (isPresetsFile) {
        if (const WriteOutcome check = checkBeforeReplacing(path, keptUnreadable); check != WriteOutcome::Written)
            return check;
    }
    // The preferences directory may not exist yet on a new account.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // While finishing, even a long list is written directly; otherwise the queued write would
    // start a new thread that finishWrites does not wait for.
    if (m_levelPresetsArray.size() >= BackgroundWriteFrom && !m_finishing) {
        startBackgroundWrite(path, keptUnreadable);
        return WriteOutcome::Written;
    }
    const PlistDict outputDict = presets::dictionaryFromPresets(m_levelPresetsArray);
    const platform::WriteResult result = platform::writePropertyList(path, PlistValue(outputDict));
    return completeWrite(path, result, keptUnreadable) ? WriteOutcome::Written : WriteOutcome::NotWritten;
}

void PresetStore::startBackgroundWrite(const QString& path, const QString& keptUnreadable)
{
    // The thread writes a copy of the list: its presets share their arrays with the list until either changes.
    auto job = std::make_shared<BackgroundWrite>();
    job->path = path;
    job->keptUnreadable = keptUnreadable;
    job->presets = m_levelPresetsArray;
    m_background = job;
    m_thread = QThread::create([job] {
        job->result = platform::writePropertyList(job->path, PlistValue(presets::dictionaryFromPresets(job->presets)));
        // Lets go of the shared arrays at the end of the work, so that later edits of the list
        // need not copy them on account of this job.
        job->presets.clear();
    });
    // The signal comes from the worker and is delivered through the event loop of the store's
    // thread. By then finishWrites may have dealt with this job and another may be under way, so
    // the handler acts only if the job is still the current one.
    connect(m_thread, &QThread::finished, this, [this, job] {
        if (m_background == job)
            backgroundWriteEnded();
    });
    m_thread->start();
}

void PresetStore::backgroundWriteEnded()
{
    // The result in the job may be read only once the thread has ended. From finishWrites the
    // thread can still be writing, and this is where it is waited for.
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    // Thread and job are both cleared before completeWrite, which may show an alert and emits a
    // signal: a save made from there must find no write under way.
    const std::shared_ptr<BackgroundWrite> job = std::exchange(m_background, nullptr);
    completeWrite(job->path, job->result, job->keptUnreadable);
    // Saved again while the thread wrote: the list as it is now follows.
    if (!std::exchange(m_writeAgain, false))
        return;
    // The save that asked for this write returned long ago, so a wish to reload goes out as a
    // signal. A failure has already been shown to the user.
    if (writeLevelsToPresetsFile(m_writeAgainPath) == WriteOutcome::ReloadWanted)
        emit reloadWanted();
}

bool PresetStore::finishWrites()
{
    // At quit nothing may be left half done: what is under way ends, and what follows it is written at once.
    m_finishing = true;
    // Called directly instead of through the finished signal, which needs a running event loop. It
    // also performs a queued save, on this thread because m_finishing is set.
    if (m_thread)
        backgroundWriteEnded();
    m_finishing = false;
    return !m_lastWriteFailed;
}

// The common end of direct and threaded writes: updates what is known of the presets file, tells
// the user and emits writeFinished. After a failure the old fingerprint and the unusable mark
// stay, so the next save makes the same checks again.
bool PresetStore::completeWrite(const QString& path, const platform::WriteResult& result,
                                const QString& keptUnreadable)
{
    const bool isPresetsFile = path == m_levelPresetsFile;
    if (!result.ok) {
        if (isPresetsFile)
            m_lastWriteFailed = true;
        reportNotSaved(path, result.error.text());
        emit writeFinished(false);
        return false;
    }
    if (isPresetsFile) {
        m_lastWriteFailed = false;
        // Without the new fingerprint the next save would take this very write for another
        // program's change.
        m_seenPresetsFile = platform::fingerprint(path);
        m_seenUnusable = false;
        // The file now holds what the presets hold.
        for (LevelDataContainer& preset : m_levelPresetsArray)
            preset.forgetReadChanges();
    }
    // Told after the write has succeeded, since the text says that the file was replaced. The
    // details are those stored when loading failed.
    if (!keptUnreadable.isEmpty()) {
        platform::runAlertPanelWithDetails(
            tr("Unreadable presets kept"),
            tr("The presets file %1 could not be read, so Varnello kept it as %2 before replacing it.  "
                           "To get those presets back, repair that copy (Show Details names the problem) and "
                           "import it with Import Preset in the Presets menu.")
                .arg(path, keptUnreadable),
            m_unusableDetails, OK());
    }
    emit writeFinished(true);
    return true;
}

void PresetStore::exportPreset(LevelDataContainer& myLevels, QWidget* parent)
{
    platform::SaveDialogOptions options;
    options.title = tr("Export Levels to File");
    options.nameFieldLabel = tr("Export:");
    options.directory = QDir::homePath();
    const QString path = platform::chooseSaveFile(parent, options);
    // An empty path means that the chooser was cancelled.
    if (path.isEmpty())
        return;
    // One preset written over the presets file would take every other preset with it.
    if (!m_levelPresetsFile.isEmpty() &&
        QFileInfo(path).absoluteFilePath() == QFileInfo(m_levelPresetsFile).absoluteFilePath()) {
        platform::runAlertPanel(tr("Preset not exported"),
                                tr("%1 is the file that holds all your presets.  No file was changed. "
                                               "Export to a file of another name.")
                                    .arg(path),
                                OK());
        return;
    }

    PlistDict exported;
    // A dictionary with the preset's name as its one key, so the export is laid out like a presets
    // file with a single entry.
    exported.insert(myLevels.getName(), PlistValue(myLevels.packagedDict()));
    const platform::WriteResult result = platform::writePropertyList(path, PlistValue(exported));
    if (result.ok)
        return;
    platform::runAlertPanel(
        tr("Preset not exported"),
        tr("The preset could not be written to %1: %2.  No file was changed. Choose a folder you may "
           "write to and export again.")
            .arg(path, result.error.text()),
        OK());
}

// Returns before any file is chosen; work that depends on the imported presets belongs in
// onImported.
void PresetStore::importPreset(QWidget* parent, std::function<void()> onImported)
{
    // The chooser outlives this call; the store may be gone by the time it closes.
    QPointer<PresetStore> self(this);
    platform::chooseOpenFilesLater(parent, tr("Import Levels from File"),
                                   [self, onImported = std::move(onImported)](const QStringList& filenames) {
                                       if (self)
                                           self->importChosenFiles(filenames, onImported);
                                   });
}

// Takes all presets of a file or none: the list is touched only after the whole file has passed
// the check. Names already in the list are not looked at here; importChosenFiles renames them
// afterwards.
bool PresetStore::importLevelsFromFile(const QString& path)
{
    const platform::ReadOutcome<PlistDict> read = platform::readDictionaryFile(path);
    presets::Rejection rejection;
    QString problem;
    QString details;
    if (!read) {
        problem = read.error.text();
    } else if (read.value->isEmpty()) {
        problem = tr("It is a property list, but it holds no presets.");
    } else if (!presets::isValidPresets(&*read.value, &rejection)) {
        problem = tr("It is a property list, but its entry \"%1\" is not a blind structure of five "
                                 "arrays of numbers (Show Details says what is wrong with it).")
                      .arg(rejection.preset);
        details = rejectionDetails(rejection);
    } else {
        // The report runs before any renaming, so it calls the presets by the names they have in
        // the file.
        const qsizetype first = m_levelPresetsArray.size();
        m_levelPresetsArray.append(presets::presetsFromDictionary(*read.value));
        reportReadChanges(path, first, platform::textsOf(read.notes));
        return true;
    }
    platform::runAlertPanelWithDetails(
        tr("Presets not imported"),
        tr("%1 is not a presets file that Varnello can import.  %2  Nothing was imported and no file was "
                       "changed.")
            .arg(path, problem),
        details, OK());
    return false;
}

// Imports the chosen files one after another and gives presets with a taken name a new one. A file
// that is refused is skipped, and the others are still imported.
void PresetStore::importChosenFiles(const QStringList& filenames, const std::function<void()>& onImported)
{
    if (filenames.isEmpty())
        return;
    // The list is keyed by name in the presets file and in the selector: a name must not come twice.
    QSet<QString> taken;
    taken.reserve(m_levelPresetsArray.size());
    for (const LevelDataContainer& preset : m_levelPresetsArray)
        taken.insert(preset.getName());
    // Kept across all files, so that numbering goes on where it stopped: if one file's "A" became
    // "A (2)", the next file's "A" starts its search at 3.
    QHash<QString, int> nextNumber;
    QStringList renamed;
    for (const QString& path : filenames) {
        const qsizetype before = m_levelPresetsArray.size();
        if (!importLevelsFromFile(path))
            continue;
        // Names of the file that are free stay as they are; only those already in the list are renamed, to
        // names that neither the list nor the file has.
        QList<qsizetype> clashing;
        // Collects the clashes first and renames afterwards. With "A" in the list and a file
        // holding "A" and "A (2)", this pass reserves "A (2)", so the clashing "A" becomes "A (3)"
        // and the file's own "A (2)" keeps its name.
        for (qsizetype i = before; i < m_levelPresetsArray.size(); ++i) {
            const QString name = m_levelPresetsArray[i].getName();
            if (taken.contains(name))
                clashing.append(i);
            else
                taken.insert(name);
        }
        for (const qsizetype i : clashing) {
            LevelDataContainer& preset = m_levelPresetsArray[i];
            const QString name = preset.getName();
            const QString unique = uniqueName(name, taken, &nextNumber);
            preset.setName(unique);
            renamed.append(tr("\"%1\" is now \"%2\"").arg(name, unique));
            taken.insert(unique);
        }
    }
    if (!renamed.isEmpty())
        reportRenamed(renamed);
    // Also called when no file could be used; only an empty choice returns without it.
    if (onImported)
        onImported();
}

// Tells the user which values were altered in reading, for the presets from index first to the end
// of the list, along with the reader's own notes. Without either, no alert appears.
void PresetStore::reportReadChanges(const QString& path, qsizetype first, const QStringList& readerNotes)
{
    constexpr qsizetype Shown = 10;
    QStringList changes;
    for (qsizetype i = first; i < m_levelPresetsArray.size(); ++i) {
        const LevelDataContainer& preset = m_levelPresetsArray[i];
        // Levels count from 0 in the data and from 1 in the text. Numbers are turned into strings
        // because the arg() that fills all places in one pass takes strings.
        for (const ReadChange& change : preset.readChanges())
            changes << tr("\"%1\", level %2, %3: %4 is read as %5")
                           .arg(preset.getName(), QString::number(change.level + 1), change.key, change.written,
                                QString::number(change.kept));
    }
    if (changes.isEmpty() && readerNotes.isEmpty())
        return;
    QString message = tr("%1 was read, but not every value in it as it stands.").arg(path);
    if (!changes.isEmpty()) {
        // With 14 changes the message lists 10 and says "and 4 more", and the details hold all 14.
        // With 10 or fewer the message is complete and the details stay empty.
        QString list = changes.mid(0, Shown).join(QLatin1Char('\n'));
        if (changes.size() > Shown)
            list += tr("\n... and %1 more (Show Details lists them all).")
                        .arg(QString::number(changes.size() - Shown));
        message += tr("  A level holds whole numbers of 32 bits, so fractions are cut and numbers "
                                  "beyond that range held at its end:\n\n%1\n\nThe level table marks these cells.")
                       .arg(list);
    }
    if (!readerNotes.isEmpty())
        message += QStringLiteral("\n\n") + readerNotes.join(QLatin1Char(' '));
    // The presets file will be overwritten with the altered values at the next save, so the user
    // is advised to copy it; an imported file is not written to.
    message += path == m_levelPresetsFile
                   ? tr("\n\nThe file holds the values as Varnello reads them once presets are next "
                                    "saved; keep a copy of it first if you need the values as they were.")
                   : tr("\n\nThat file is left as it is; your presets file holds these presets as "
                                    "Varnello reads them once presets are next saved.");
    platform::runAlertPanelWithDetails(tr("Presets read with changes"), message,
                                       changes.size() > Shown ? changes.join(QLatin1Char('\n')) : QString(), OK());
}

// One alert covers all files of an import. Long lists are shortened as in reportReadChanges, with
// the full list in the details.
void PresetStore::reportRenamed(const QStringList& renamed)
{
    constexpr qsizetype Shown = 10;
    QString list = renamed.mid(0, Shown).join(QLatin1Char('\n'));
    if (renamed.size() > Shown)
        list += tr("\n... and %1 more (Show Details lists them all).")
                    .arg(QString::number(renamed.size() - Shown));
    platform::runAlertPanelWithDetails(
        tr("Imported presets renamed"),
        tr("%1 of the imported presets had the name of a preset already in the list, so they were "
                       "renamed:\n\n%2\n\nThe presets you had keep their names and levels.")
            .arg(QString::number(renamed.size()), list),
        renamed.size() > Shown ? renamed.join(QLatin1Char('\n')) : QString(), OK());
}

// Returns base if it is free, otherwise base with the first free number from 2 on: with "A" and "A
// (2)" taken, "A" gives "A (3)". The caller has to add the result to taken itself. Without
// nextNumber the search begins at 2 each time.
QString PresetStore::uniqueName(const QString& base, const QSet<QString>& taken, QHash<QString, int>* nextNumber)
{
    if (!taken.contains(base))
        return base;
    // Names are only ever added, so a number once found taken stays taken: the search goes on from there.
    int n = nextNumber ? nextNumber->value(base, 2) : 2;
    // Ends because taken is finite, so some number is free.
    for (;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(base, QString::number(n));
        if (!taken.contains(candidate)) {
            if (nextNumber)
                nextNumber->insert(base, n + 1);
            return candidate;
        }
    }
}

#pragma once

#include <QList>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "FileKeeping.h"
#include "LevelDataContainer.h"
#include "PresetsFile.h"
#include "PropertyList.h"

class QThread;
class QWidget;

// The list of presets and the files it lives in: the presets file, exported and imported preset files.
class PresetStore final : public QObject {
    Q_OBJECT
public:
    explicit PresetStore(QObject* parent = nullptr);
    ~PresetStore() override;

    QList<LevelDataContainer>& presets() { return m_levelPresetsArray; }
    const QList<LevelDataContainer>& presets() const { return m_levelPresetsArray; }

    // Full path of the presets file; a file at this path that cannot be read gets its own question.
    const QString& levelPresetsFile() const { return m_levelPresetsFile; }
    void setLevelPresetsFile(const QString& path) { m_levelPresetsFile = path; }

    enum class LoadOutcome {
        Loaded,         // valid, its presets appended in file order
        StartAfresh,    // nothing at the path, or unusable and the user answered "Yes"
        KeepUnusable,   // unusable and the user answered "No": the file stays as it is
    };
    // Never writes a file.
    LoadOutcome addLevelsFromPresetsFile(const QString& path);
    // Starts reading a large presets file (levelPresetsFile) on a thread of its own, so the window is built
    // meanwhile; the next addLevelsFromPresetsFile of that path takes what it read, unless the file has changed.
    // Files smaller than PrefetchFrom are read when asked for.
    void prefetchPresetsFile();
    static constexpr qint64 PrefetchFrom = 1024 * 1024;

    enum class WriteOutcome {
        Written,
        NotWritten,   // the user has been told why; the old file is whole
        ReloadWanted, // another program changed the presets file and the user chose its version
    };
    // Writes the whole list atomically. Before it replaces the presets file it keeps a copy of a file it
    // could not read (and says where), and asks when another program has changed the file since it was
    // read or written here. A failure is reported to the user and leaves the old file whole.
    WriteOutcome writeLevelsToPresetsFile(const QString& path);
    // Lists of at least this many presets are written by a thread of their own: turning them into a file takes
    // longer than the window may stand still. Smaller ones are written at once (a few milliseconds), so their
    // outcome is known when the call returns; a large one's failure is reported when the thread ends.
    static constexpr qsizetype BackgroundWriteFrom = 2000;
    // Ends the write under way, and writes at once what was saved meanwhile. False when the latest write of the
    // presets file failed: the file then lacks what the list holds (the user has been told why).
    bool finishWrites();
    bool writing() const { return m_thread != nullptr; }

    // Forgets the list and the presets file as it was seen, before the file is read again.
    void forgetPresets();

    // Lets the user choose a file and writes myLevels, as it stands, to it as a one-entry presets file.
    void exportPreset(LevelDataContainer& myLevels, QWidget* parent);
    // Opens a non-modal chooser and returns at once; importChosenFiles runs when the chooser closes.
    void importPreset(QWidget* parent, std::function<void()> onImported);
    // Appends the presets of every chosen file (none: the chooser was cancelled), renaming any whose name is
    // taken and saying which, then calls onImported so the caller can refill its selector. A file that cannot
    // be used is refused with the reason; nothing of it is added.
    void importChosenFiles(const QStringList& filenames, const std::function<void()>& onImported);

    // base itself when no preset is called so, else "base (2)", "base (3)", ... the first that is free.
    // nextNumber, kept across calls on a growing taken, lets each search start where the last one for base ended.
    static QString uniqueName(const QString& base, const QSet<QString>& taken,
                              QHash<QString, int>* nextNumber = nullptr);

signals:
    // A write ended; ok false: it failed and the user was told.
    void writeFinished(bool ok);
    // A save that followed a write under way found the file changed by another program, and the user chose to
    // reload it.
    void reloadWanted();

private:
    // A presets file as read, validated and turned into structures, away from the GUI thread if need be.
    struct PresetsRead {
        platform::FileFingerprint seen; // taken before reading
        bool exists = false;
        bool read = false; // a dictionary was read
        bool empty = false;
        bool valid = false;
        presets::Rejection rejection;
        platform::Reason error;
        QList<platform::Reason> notes;
        QList<LevelDataContainer> presets;
    };
    // The file's tree of values goes only after deliver has the outcome, so freeing it can follow a handover.
    static void readPresets(const QString& path, bool withFingerprint,
                            const std::function<void(PresetsRead&&)>& deliver);
    std::optional<PresetsRead> takePrefetched(const QString& path);

    struct BackgroundWrite {
        QString path;
        QString keptUnreadable;
        QList<LevelDataContainer> presets;
        platform::WriteResult result;
    };
    void startBackgroundWrite(const QString& path, const QString& keptUnreadable);
    void backgroundWriteEnded();
    // What follows a write: the file as now seen, the kept copy named, a failure reported. True when written.
    bool completeWrite(const QString& path, const platform::WriteResult& result, const QString& keptUnreadable);

    // Appends the presets of an imported file; when it holds none that can be used, says why and adds nothing.
    bool importLevelsFromFile(const QString& path);
    void reportRenamed(const QStringList& renamed);
    // Says, once for the file, which values of the presets read from path (from first on) are not held as written.
    void reportReadChanges(const QString& path, qsizetype first, const QStringList& readerNotes);
    // Whether the presets file may be replaced now; keeps the copies that replacing it needs.
    WriteOutcome checkBeforeReplacing(const QString& path, QString& keptUnreadable);
    void reportNotSaved(const QString& path, const QString& reason); // reason as the user reads it

    QList<LevelDataContainer> m_levelPresetsArray;
    QString m_levelPresetsFile;
    // The presets file as last read or written here, and whether what was read could not be used.
    std::optional<platform::FileFingerprint> m_seenPresetsFile;
    bool m_seenUnusable = false;
    QString m_unusableDetails;
    QThread* m_prefetchThread = nullptr;
    QString m_prefetchPath;
    std::future<PresetsRead> m_prefetched;
    QThread* m_thread = nullptr;
    std::shared_ptr<BackgroundWrite> m_background;
    bool m_writeAgain = false;
    QString m_writeAgainPath;
    bool m_finishing = false;
    bool m_lastWriteFailed = false;
};

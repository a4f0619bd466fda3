#pragma once

#include <QList>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "FileKeeping.h"
#include "LevelDataContainer.h"

class QWidget;

// The list of presets and the files it lives in: the presets file, exported and imported preset files.
class PresetStore final : public QObject {
    Q_OBJECT
public:
    explicit PresetStore(QObject* parent = nullptr);
    ~PresetStore() override;

    QList<LevelDataContainer>& LevelPresetsArray() { return m_levelPresetsArray; }
    const QList<LevelDataContainer>& LevelPresetsArray() const { return m_levelPresetsArray; }

    // Full path of the presets file; a file at this path that cannot be read gets its own question.
    QString levelPresetsFile;

    enum class LoadOutcome {
        Loaded,         // valid, its presets appended in file order
        StartAfresh,    // nothing at the path, or unusable and the user answered "Yes"
        KeepUnusable,   // unusable and the user answered "No": the file stays as it is
    };
    // Never writes a file.
    LoadOutcome addLevelsFromPresetsFile(const QString& path);

    enum class WriteOutcome {
        Written,
        NotWritten,   // the user has been told why; the old file is whole
        ReloadWanted, // another program changed the presets file and the user chose its version
    };
    // Writes the whole list atomically. Before it replaces the presets file it keeps a copy of a file it
    // could not read (and says where), and asks when another program has changed the file since it was
    // read or written here. A failure is reported to the user and leaves the old file whole.
    WriteOutcome writeLevelsToPresetsFile(const QString& path);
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

private:
    // Appends the presets of an imported file; when it holds none that can be used, says why and adds nothing.
    bool importLevelsFromFile(const QString& path);
    void reportRenamed(const QStringList& renamed);
    // Says, once for the file, which values of the presets read from path (from first on) are not held as written.
    void reportReadChanges(const QString& path, qsizetype first, const QStringList& readerNotes);
    // Whether the presets file may be replaced now; keeps the copies that replacing it needs.
    WriteOutcome checkBeforeReplacing(const QString& path, QString& keptUnreadable);
    void reportNotSaved(const QString& path, const QString& reason);

    QList<LevelDataContainer> m_levelPresetsArray;
    // The presets file as last read or written here, and whether what was read could not be used.
    std::optional<platform::FileFingerprint> m_seenPresetsFile;
    bool m_seenUnusable = false;
    QString m_unusableDetails;
};

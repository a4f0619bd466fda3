#include "PresetStore.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "Alerts.h"
#include "FileDialogs.h"
#include "PresetsFile.h"

using platform::PlistDict;
using platform::PlistValue;

namespace {
const QString LoadAlertTitle = QStringLiteral("Invalid filename or access error");
const QString MessageA = QStringLiteral("The presets data file %1 was invalid or there was a file access error.  "
                                        "Overwrite file with default settings?");
const QString MessageB = QStringLiteral("The presets data file %1 does not contain a valid set of presets.  "
                                        "Overwrite file with default settings?");
} // namespace

PresetStore::PresetStore(QObject* parent)
    : QObject(parent)
{
}

PresetStore::~PresetStore() = default;

int PresetStore::addLevelsFromPresetsFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return 1;

    const platform::ReadOutcome<PlistDict> read = platform::readDictionaryFile(path);
    const std::optional<PlistDict>& inputDict = read.value;
    QString message;
    if (!inputDict && path == levelPresetsFile) {
        message = MessageA.arg(path);
    } else if (!presets::isValidPresets(inputDict ? &*inputDict : nullptr)) {
        message = MessageB.arg(path);
    } else {
        m_levelPresetsArray.append(presets::presetsFromDictionary(*inputDict));
        return 0;
    }
    // What made the file unreadable, in the reader's words.
    if (!inputDict)
        message += QStringLiteral("\n\n") + read.error;

    const int answer = platform::runAlertPanel(LoadAlertTitle, message, QStringLiteral("Yes"), QStringLiteral("No"));
    return answer == 1 ? 1 : 2;
}

bool PresetStore::writeLevelsToPresetsFile(const QString& path)
{
    // The preferences directory may not exist yet on a new account.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const PlistDict outputDict = presets::dictionaryFromPresets(m_levelPresetsArray);
    const platform::WriteResult result = platform::writePropertyList(path, PlistValue(outputDict));
    if (result.ok)
        return true;
    platform::runAlertPanel(
        QStringLiteral("Presets not saved"),
        QStringLiteral("The presets file %1 could not be written: %2.  Your presets are still here and the file "
                       "keeps its previous contents. Check that you may write to its folder, then save again.")
            .arg(path, result.error),
        QStringLiteral("OK"));
    return false;
}

void PresetStore::exportPreset(LevelDataContainer& myLevels, QWidget* parent)
{
    platform::SaveDialogOptions options;
    options.title = QStringLiteral("Export Levels to File");
    options.nameFieldLabel = QStringLiteral("Export:");
    options.directory = QDir::homePath();
    const QString path = platform::chooseSaveFile(parent, options);
    if (path.isEmpty())
        return;

    PlistDict exported;
    exported.insert(myLevels.getName(), PlistValue(myLevels.packagedDict()));
    const platform::WriteResult result = platform::writePropertyList(path, PlistValue(exported));
    if (result.ok)
        return;
    platform::runAlertPanel(
        QStringLiteral("Preset not exported"),
        QStringLiteral("The preset could not be written to %1: %2.  No file was changed. Choose a folder you may "
                       "write to and export again.")
            .arg(path, result.error),
        QStringLiteral("OK"));
}

void PresetStore::importPreset(QWidget* parent, std::function<void()> onImported)
{
    // The chooser outlives this call; the store may be gone by the time it closes.
    QPointer<PresetStore> self(this);
    platform::chooseOpenFilesLater(parent, QStringLiteral("Import Levels from File"),
                                   [self, onImported = std::move(onImported)](const QStringList& filenames) {
                                       if (self)
                                           self->openPanelDidEnd(filenames, filenames.isEmpty() ? 0 : 1, onImported);
                                   });
}

void PresetStore::openPanelDidEnd(const QStringList& filenames, int returnCode, const std::function<void()>& onImported)
{
    if (returnCode != 1)
        return;
    for (const QString& path : filenames) {
        const qsizetype before = m_levelPresetsArray.size();
        addLevelsFromPresetsFile(path);
        // The list is keyed by name in the presets file and in the selector: a name must not come twice.
        QStringList taken = names().mid(0, before);
        for (qsizetype i = before; i < m_levelPresetsArray.size(); ++i) {
            LevelDataContainer& preset = m_levelPresetsArray[i];
            const QString name = uniqueName(preset.getName(), taken);
            preset.setName(name);
            taken.append(name);
        }
    }
    if (onImported)
        onImported();
}

QString PresetStore::uniqueName(const QString& base, const QStringList& taken)
{
    if (!taken.contains(base))
        return base;
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(base, QString::number(n));
        if (!taken.contains(candidate))
            return candidate;
    }
}

QStringList PresetStore::names() const
{
    QStringList result;
    for (const LevelDataContainer& preset : m_levelPresetsArray)
        result.append(preset.getName());
    return result;
}

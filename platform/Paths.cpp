/*
 * Builds the paths of the app's preference files and sounds. The file paths are worked out from
 * preferencesDirectory() at each call, so a directory set by setPreferencesDirectory counts from
 * the next call on, and an empty one brings back the system's. The platform section supplies the
 * folders and the sound suffix that the common functions below it use.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString& preferencesOverride()
{
    static QString directory;
    return directory;
}

// What differs between the systems: where preferences live, and where the default sounds come from.
#ifdef Q_OS_MACOS
QString systemPreferencesDirectory()
{
    return QDir::homePath() + QStringLiteral("/Library/Preferences");
}
QString platformSoundsDirectory()
{
    return QStringLiteral("/System/Library/Sounds");
}
const QString DefaultSoundSuffix = QStringLiteral(".aiff");
#else
QString systemPreferencesDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
QString platformSoundsDirectory()
{
    return bundledSoundsDirectory();
}
// Must agree with the files in platformSoundsDirectory(), here the bundled .wav ones.
const QString DefaultSoundSuffix = QStringLiteral(".wav");
#endif
} // namespace

QString preferencesDirectory()
{
    return preferencesOverride().isEmpty() ? systemPreferencesDirectory() : preferencesOverride();
}

void setPreferencesDirectory(const QString& directory)
{
    preferencesOverride() = directory;
}

QString settingsFilePath()
{
    return QDir(preferencesDirectory()).filePath(QStringLiteral("Varnello.plist"));
}

QString presetsFilePath()
{
    return QDir(preferencesDirectory()).filePath(QStringLiteral("Varnello.Levels.plist"));
}

QString tournamentStateFilePath()
{
    return QDir(preferencesDirectory()).filePath(QStringLiteral("Varnello.Tournament.plist"));
}

QString bundledSoundsDirectory()
{
    // The executable sits in bin/; its data in share/varnello/, both in the build tree and installed.
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        appDir.filePath(QStringLiteral("../share/varnello/sounds")),
        QStringLiteral(VARNELLO_INSTALLED_DATA_DIR "/sounds"),
    };
    // Glass.wav marks a folder that really holds the sounds. If neither has it, the first
    // candidate is returned all the same, so a result is no proof that the folder exists.
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate + QStringLiteral("/Glass.wav")))
            return QDir::cleanPath(candidate);
    return QDir::cleanPath(candidates.first());
}

QString systemSoundsDirectory()
{
    return platformSoundsDirectory();
}

// "Glass" becomes /System/Library/Sounds/Glass.aiff on macOS; whether the file exists is not
// checked.
QString defaultSoundPath(const QString& name)
{
    return systemSoundsDirectory() + QLatin1Char('/') + name + DefaultSoundSuffix;
}

} // namespace platform

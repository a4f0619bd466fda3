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
} // namespace

QString preferencesDirectory()
{
    if (!preferencesOverride().isEmpty())
        return preferencesOverride();
#ifdef Q_OS_MACOS
    return QDir::homePath() + QStringLiteral("/Library/Preferences");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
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

QString bundledSoundsDirectory()
{
    // The executable sits in bin/; its data in share/varnello/, both in the build tree and installed.
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        appDir.filePath(QStringLiteral("../share/varnello/sounds")),
        QStringLiteral(VARNELLO_INSTALLED_DATA_DIR "/sounds"),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate + QStringLiteral("/Glass.wav")))
            return QDir::cleanPath(candidate);
    return QDir::cleanPath(candidates.first());
}

QString systemSoundsDirectory()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("/System/Library/Sounds");
#else
    return bundledSoundsDirectory();
#endif
}

QString defaultSoundPath(const QString& name)
{
#ifdef Q_OS_MACOS
    return QStringLiteral("/System/Library/Sounds/") + name + QStringLiteral(".aiff");
#else
    return bundledSoundsDirectory() + QLatin1Char('/') + name + QStringLiteral(".wav");
#endif
}

} // namespace platform

#pragma once

#include <QString>

namespace platform {

// The directory that holds the settings and presets files ("~/.config" on Linux,
// "~/Library/Preferences" on macOS). Tests point it at a temporary directory.
QString preferencesDirectory();
void setPreferencesDirectory(const QString& directory);

QString settingsFilePath(); // Varnello.plist
QString presetsFilePath();  // Varnello.Levels.plist
QString tournamentStateFilePath(); // Varnello.Tournament.plist: the running tournament

// Where the sound chooser starts, and the two default sounds (a new level: Glass, a break: Blow).
QString systemSoundsDirectory();
QString defaultSoundPath(const QString& name); // "Glass" or "Blow"

// The directory of the sounds that ship with the app, in the build tree or after installation.
QString bundledSoundsDirectory();

} // namespace platform

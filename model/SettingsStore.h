#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "PropertyList.h"
#include "Settings.h"

// The settings of the run and the settings file that keeps them. Owned by the application; the
// preferences panel and the setup tab change the settings through it, and everyone else reads them and
// hears what changed.
//
// The file is another program's too: keys this program does not know stay in it as they are, and a
// value that could not be used stays as it is until the user replaces it in the preferences.
class SettingsStore final : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(const QString& path, QObject* parent = nullptr);

    QString path() const { return m_path; }
    // How to tell that a sound file is there; without one every sound counts as there.
    void setSoundCheck(settingsfile::SoundCheck soundExists);

    // Reads the settings file: the defaults when there is none or it cannot be read. Returns why it
    // could not be read; empty when it was read or there is none.
    platform::Reason load();
    const Settings& settings() const { return m_settings; }
    // The file's values that could not be used, while the file still holds them.
    const QList<SettingsProblem>& problems() const { return m_problems; }

    // The settings the user chose in the preferences: every setting is written as it now is, replacing
    // the values that could not be used.
    platform::WriteResult replaceAll(const Settings& settings);
    // A change made elsewhere (the money of the setup tab): only what changed is written; the rest of the
    // file stays as it is.
    platform::WriteResult change(const Settings& settings);

signals:
    // The settings in force changed; which says what.
    void changed(SettingSet which);
    // A write failed; the new settings hold for this run all the same.
    void writeFailed(const QString& path, const platform::Reason& error);

private:
    platform::WriteResult take(const Settings& settings, SettingSet written);

    QString m_path;
    settingsfile::SoundCheck m_soundExists;
    Settings m_settings;
    // The file as read or last written, with every key of other programs in its place.
    platform::PlistDict m_file;
    // Without a readable file the first write writes every setting; one that could not be read is kept
    // beside it first.
    bool m_haveFile = false;
    bool m_unreadable = false;
    SettingSet m_unsaved; // changed, but a write failed
    QList<SettingsProblem> m_problems;
};

/*
 * Keeps the settings in force together with the dictionary of the file they came from, so that a
 * write can alter some keys and carry the rest along. load() fills both without emitting a signal.
 * replaceAll() and change() choose what to write and which problems to drop, then hand over to
 * take(), which writes the file and emits the signals. A sound check has to be set before load(),
 * which passes it to the reading.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include "FileKeeping.h"
#include "Log.h"

using platform::PlistDict;
using platform::WriteResult;

SettingsStore::SettingsStore(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_settings(Settings::defaults())
{
}

void SettingsStore::setSoundCheck(settingsfile::SoundCheck soundExists)
{
    m_soundExists = std::move(soundExists);
}

platform::Reason SettingsStore::load()
{
    platform::ReadOutcome<PlistDict> read = platform::readDictionaryFile(m_path);
    m_haveFile = bool(read);
    // A missing file is no error; one that is there but failed to read makes take() copy it aside
    // before writing.
    m_unreadable = !read && !read.missing;
    m_file = read.value.value_or(PlistDict());
    if (!read) {
        m_settings = Settings::defaults();
        m_problems.clear();
        return m_unreadable ? read.error : platform::Reason();
    }
    settingsfile::Reading reading = settingsfile::read(m_file, m_soundExists);
    m_settings = reading.settings;
    m_problems = reading.problems;
    return {};
}

WriteResult SettingsStore::replaceAll(const Settings& settings)
{
    m_problems.clear();
    return take(settings, settingsfile::all());
}

WriteResult SettingsStore::change(const Settings& settings)
{
    const SettingSet which = settings.differences(m_settings);
    if (!which)
        return {};
    // What the user changed is no longer the file's unusable value.
    m_problems.removeIf([which](const SettingsProblem& problem) { return which.testFlag(problem.setting); });
    return take(settings, which);
}

WriteResult SettingsStore::take(const Settings& settings, SettingSet written)
{
    // Compared before m_settings is overwritten. It can be narrower than written: replaceAll()
    // with unchanged settings still writes, but does not emit changed.
    const SettingSet which = settings.differences(m_settings);
    m_settings = settings;

    // Edits a copy, so that a failed write leaves m_file as it was.
    PlistDict file = m_file;
    // Bits stay until a write succeeds: if writing Currency fails and Language changes next, that
    // write carries both.
    m_unsaved |= written;
    settingsfile::write(file, m_settings, m_haveFile ? m_unsaved : settingsfile::all());
    WriteResult result;
    if (m_unreadable) {
        // Nothing the user had is lost: the file that could not be read stays beside the new one.
        const QString aside = platform::freeSideName(m_path, QStringLiteral("unreadable"));
        platform::Reason error;
        if (!platform::keepCopy(m_path, aside, &error))
            result = {false,
                      platform::because("SettingsStore", "the unreadable file could not be kept beside it first: %1")
                          .with({error})};
        else
            platform::logLine(
                QStringLiteral("The settings file %1 could not be read; it is kept as %2").arg(m_path, aside));
    }
    if (result.ok) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        result = platform::writePropertyList(m_path, platform::PlistValue(file));
    }
    if (result.ok) {
        m_file = std::move(file);
        m_unsaved = {};
        m_haveFile = true;
        m_unreadable = false;
    }
    if (which)
        emit changed(which);
    if (!result.ok)
        emit writeFailed(m_path, result.error);
    return result;
}

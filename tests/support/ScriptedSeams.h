#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "Alerts.h"
#include "FileDialogs.h"
#include "Network.h"
#include "Paths.h"
#include "Printing.h"
#include "Sound.h"
#include "Speech.h"

// For as long as it lives: a new temporary preferences directory, and alerts, file choosers and
// sounds, speech and printing answered by script, so no test touches the user's files or waits for a real window.
class ScriptedSeams final {
public:
    // name: the start of the directory's name; awkward characters in it show that paths reach
    // every message unchanged.
    explicit ScriptedSeams(const QString& name = QStringLiteral("varnello"))
        : m_dir(QDir::temp().filePath(name + QStringLiteral("-XXXXXX")))
    {
        platform::setPreferencesDirectory(m_dir.path());
        platform::AlertScript::enable();
        platform::FileDialogScript::enable();
        platform::SoundRecorder::enable();
        platform::SpeechRecorder::enable();
        platform::NetworkScript::enable();
        platform::PrintScript::enable();
    }
    ~ScriptedSeams()
    {
        platform::AlertScript::disable();
        platform::FileDialogScript::disable();
        platform::SoundRecorder::disable();
        platform::SpeechRecorder::disable();
        platform::NetworkScript::disable();
        platform::PrintScript::disable();
        platform::setPreferencesDirectory({});
    }
    ScriptedSeams(const ScriptedSeams&) = delete;
    ScriptedSeams& operator=(const ScriptedSeams&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include "Settings.h"

class QWidget;
class SettingsStore;
class SpeechPreferences;

namespace Ui {
class PreferencesPanel;
}

// The non-modal preferences panel: shows the store's settings in its controls and hands what the user
// chose back to the store when it closes. A value of the settings file that could not be used is marked
// until then.
class PreferencesController final : public QObject {
    Q_OBJECT
public:
    PreferencesController(SettingsStore& store, QWidget* parentWindow, QObject* parent = nullptr);
    ~PreferencesController() override;

    // Reads the settings file through the store, says so when it cannot be read, and shows the settings.
    void loadPrefs();
    const Settings& settings() const;

    // Brings the panel to the front.
    void editPrefs();
    // Hands the panel's settings to the store, which keeps and writes them. Always lets the panel close.
    bool windowShouldClose();
    void browseSounds(SoundKind kind);
    void previewSound(SoundKind kind);
    // Copies a volume slider's value into its number field.
    void adjustVolume(SoundKind kind);

    QDialog* prefsPanel() const { return m_prefsPanel; }
    // The sounds chosen in the panel; the clock plays them once the panel closes.
    QString roundSound() const { return m_roundSound; }
    QString breakSound() const { return m_breakSound; }
    SpeechPreferences& speech() const { return *m_speech; }

private:
    void show(const Settings& settings);
    Settings chosen() const;
    void showSoundName(SoundKind kind);
    void fillCurrencies();
    void fillLanguages();
    void showLanguageNote();
    // Marks the controls of the values that could not be used, and says what is used instead.
    void markProblems();
    QWidget* control(Setting setting) const;
    void reportWriteFailure(const QString& path, const platform::Reason& error);
    // Said once per file and run, in the log and in the panel.
    void tellNoAudioOutput(const platform::Reason& reason);
    void tellSoundProblem(const QString& path, const platform::Reason& problem);

    SettingsStore& m_store;
    QPointer<QDialog> m_prefsPanel; // a child of the main window, which may go first
    std::unique_ptr<Ui::PreferencesPanel> m_ui;
    QString m_roundSound;
    QString m_breakSound;
    QString m_languageAtStart; // the language the windows speak in this run
    bool m_writeFailureShown = false; // one alert for a run of failed writes, not one per edit
    QSet<QString> m_toldSoundProblems;
    QStringList m_soundProblemLines;
    QList<QPointer<QWidget>> m_marked;
    SpeechPreferences* m_speech = nullptr; // a child of this controller
};

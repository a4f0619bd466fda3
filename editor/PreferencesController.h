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
// until then. The panel is built when it is first asked for, with the settings then in force and what went
// wrong with the sounds and the settings until then.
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

    // Built on first use; null once its window is gone.
    QDialog* prefsPanel();
    // Closes the panel if it shows, which keeps its settings.
    void closePanel();
    // The sounds chosen in the panel; the clock plays them once the panel closes.
    QString roundSound() const { return m_roundSound; }
    QString breakSound() const { return m_breakSound; }
    SpeechPreferences& speech() const { return *m_speech; }

private:
    // The panel's controls, built on first use.
    Ui::PreferencesPanel& ui();
    void buildPanel();
    void show(const Settings& settings);
    Settings chosen() const;
    void showSoundName(SoundKind kind);
    void fillCurrencies();
    void fillLanguages();
    void showLanguageNote();
    // The values of the file that could not be used, in the log and among the sound problems, when read.
    void noteProblems();
    // Marks the panel's controls of those values, and says what is used instead.
    void markProblems();
    void showSoundProblems();
    QWidget* control(Setting setting) const;
    void reportWriteFailure(const QString& path, const platform::Reason& error);
    // Said once per file and run, in the log and in the panel.
    void tellNoAudioOutput(const platform::Reason& reason);
    void tellSoundProblem(const QString& path, const platform::Reason& problem);

    SettingsStore& m_store;
    QWidget* m_parentWindow;
    QPointer<QDialog> m_prefsPanel; // a child of the main window, which may go first
    std::unique_ptr<Ui::PreferencesPanel> m_ui; // null until the panel is built
    QString m_roundSound;
    QString m_breakSound;
    QString m_languageAtStart; // the language the windows speak in this run
    bool m_writeFailureShown = false; // one alert for a run of failed writes, not one per edit
    QSet<QString> m_toldSoundProblems;
    QStringList m_soundProblemLines;
    QList<QPointer<QWidget>> m_marked;
    SpeechPreferences* m_speech = nullptr; // a child of this controller
};

#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include "PropertyList.h"
#include "Settings.h"
#include "TournamentMoney.h"

class QWidget;
class SpeechPreferences;

namespace Ui {
class PreferencesPanel;
}

// The settings: the SettingsDictionary the clock reads, the settings file that keeps it, and the
// non-modal preferences panel that edits it. A change reaches the clock and the file when the panel closes.
class PreferencesController final : public QObject {
    Q_OBJECT
public:
    explicit PreferencesController(QWidget* parentWindow, QObject* parent = nullptr);
    ~PreferencesController() override;

    // Full path of the settings file.
    QString mainSettingsFile;

    // Reads the settings file (defaults when there is none that can be read), fills in missing keys,
    // sets the panel's controls, keeps the result as the current settings and returns it.
    const platform::PlistDict& loadPrefs();
    // The current settings; replaced when the panel closes.
    const platform::PlistDict& settingsDict() const { return m_settingsDict; }

    // Brings the panel to the front.
    void editPrefs();
    // Takes the settings from the panel, keeps them and writes the settings file. Always lets the panel close.
    bool windowShouldClose();
    void browseSounds(SoundKind kind);
    void previewSound(SoundKind kind);
    // Copies a volume slider's value into its number field.
    void adjustVolume(SoundKind kind);

    QDialog* prefsPanel() const { return m_prefsPanel; }
    Ui::PreferencesPanel* ui() const { return m_ui.get(); }
    QString roundSound() const { return m_roundSound; }
    QString breakSound() const { return m_breakSound; }
    SpeechPreferences& speech() const { return *m_speech; }

    // The money preferences: the currency code (empty: the system locale's), the payout rounding unit,
    // and the money settings of the last tournament set up.
    QString currency() const;
    qint64 payoutRounding() const;
    TournamentMoney tournamentDefaults() const;
    // The room view's switch flipped elsewhere than in the panel: kept, written, and in the panel too.
    void setLiveViewOn(bool on);
    // Keeps a tournament's money settings as the defaults of the next one and writes the settings file.
    void storeTournamentDefaults(const TournamentMoney& money);

signals:
    // The panel has closed and the clock now sees the new settings.
    void settingsChanged();

private:
    void showSoundName(SoundKind kind);
    void loadMoneyPrefs(platform::PlistDict& dict);
    void takeMoneyPrefs(platform::PlistDict& dict) const;
    void writeSettingsFile();
    // A stored sound: a bare file name lies in the app's sounds folder; a file that is gone gives the default.
    QString resolveSound(const platform::PlistValue* stored, SoundKind kind, const QString& missingDefault);
    // Said once per file and run, in the log and in the panel.
    void tellSoundProblem(const QString& path, const QString& problem);

    QPointer<QDialog> m_prefsPanel; // a child of the main window, which may go first
    std::unique_ptr<Ui::PreferencesPanel> m_ui;
    platform::PlistDict m_settingsDict;
    QString m_roundSound;
    QString m_breakSound;
    bool m_writeFailureShown = false; // one alert for a run of failed writes, not one per edit
    QSet<QString> m_toldSoundProblems;
    QStringList m_soundProblemLines;
    SpeechPreferences* m_speech = nullptr; // a child of this controller
};

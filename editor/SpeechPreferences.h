#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "Settings.h"
#include "SpeechWording.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// The announcements group of the preferences panel: lists the voices installed for the app's language once the
// panel is shown (not at start: an engine takes time to start), shows the stored choices, says which engine and
// voice speak and in which language, says so when speech cannot work here or an engine broke off, speaks a
// sample, and hands the choices back. It hears the engines from the start; the panel's controls come when the
// panel is built.
class SpeechPreferences final : public QObject {
    Q_OBJECT
public:
    // The announcements group's controls in the preferences panel.
    struct Controls {
        QGroupBox* speechGroup = nullptr;
        QCheckBox* speakAnnouncementsButton = nullptr;
        QComboBox* speechVoiceMenu = nullptr;
        QPushButton* testVoiceButton = nullptr;
        QSlider* speechRateSlider = nullptr;
        QSlider* speechVolumeSlider = nullptr;
        QComboBox* warningMenu = nullptr;
        QLabel* speechStatus = nullptr;
        QLabel* speechEngineLine = nullptr;
    };

    explicit SpeechPreferences(QObject* parent = nullptr);
    // The panel's controls, once it is built; show() then fills them.
    void attach(const Controls& controls);

    void show(const Settings::Speech& speech);
    Settings::Speech chosen() const;
    void testVoice();

    static QString sampleSentence(const platform::SpeechWording& wording = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct EngineVoices {
        QStringList voices;
        QString defaultVoice;
        QString language; // the language they speak: the app's, or English when the engine has none for it
    };

    void requestVoices();
    void listVoices();
    void enableControls();
    void showStatus();
    QString engineOf(const QStringList& data) const;
    QString advice(const QString& engine) const;
    QString languageNote(const QString& engine) const;

    Controls m_ui;
    Settings::Speech m_stored;
    QString m_language;                      // the app's language, which the announcements are spoken in
    QStringList m_engines;                   // installed, as the speech seam orders them
    QHash<QString, EngineVoices> m_listed;   // engines that have started
    QHash<QString, QString> m_cannotStart;   // engine -> why it cannot start
    QString m_problem;                       // why nothing can be spoken here; empty when speech works
    QString m_unheard;                       // what went wrong with the last announcement
    int m_missingVoice = -1;                 // the menu item of a stored voice this computer does not have
};

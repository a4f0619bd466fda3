#pragma once

#include <QObject>

#include "Settings.h"

namespace Ui {
class PreferencesPanel;
}

// The announcements group of the preferences panel: lists the voices installed, shows the stored choices,
// says so when speech cannot work here, speaks a sample, and hands the choices back for the settings file.
class SpeechPreferences final : public QObject {
    Q_OBJECT
public:
    SpeechPreferences(Ui::PreferencesPanel& ui, QObject* parent = nullptr);

    void show(const Settings::Speech& speech);
    Settings::Speech chosen() const;
    void testVoice();

    static QString sampleSentence();

private:
    void listVoices(const Settings::Speech& speech);
    void showStatus();

    Ui::PreferencesPanel& m_ui;
    QString m_problem;       // why nothing can be spoken here; empty when speech works
    QString m_unheard;       // why the last sentence was not heard
    int m_missingVoice = -1; // the menu item of a stored voice this computer does not have
};

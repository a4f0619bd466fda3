#include "SpeechPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <iterator>

#include "Speech.h"
#include "ui_PreferencesPanel.h"

namespace {
// A voice menu item's data: the engine and the voice's name; both empty for the default voice.
QStringList voiceData(const QString& engine, const QString& voice)
{
    return {engine, voice};
}

int warningIndex(int minutes)
{
    const auto* found = std::find(std::begin(Settings::WarningChoices), std::end(Settings::WarningChoices), minutes);
    return found == std::end(Settings::WarningChoices) ? 0 : int(found - std::begin(Settings::WarningChoices));
}
} // namespace

SpeechPreferences::SpeechPreferences(Ui::PreferencesPanel& ui, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
{
    connect(m_ui.testVoiceButton, &QPushButton::clicked, this, [this] { testVoice(); });
    connect(m_ui.speechVoiceMenu, &QComboBox::currentIndexChanged, this, [this] { showStatus(); });
    // The clock's announcements as well as the test: speech that stays silent is said, not swallowed.
    connect(&platform::SpeechProblems::instance(), &platform::SpeechProblems::cannotSpeak, this,
            [this](const QString& engine, QString reason) {
                while (reason.endsWith(QLatin1Char('.')))
                    reason.chop(1);
                m_unheard = tr("The speech engine %1 could not speak: %2. Check that this computer's sound output "
                               "works and is not muted, then press Test Voice again.")
                                .arg(engine, reason);
                showStatus();
            });
    connect(&platform::SpeechProblems::instance(), &platform::SpeechProblems::voiceFailed, this,
            [this](const QString& /*engine*/, const QString& voice) {
                m_unheard = tr("The voice %1 broke off on this computer and the default voice spoke instead. If "
                               "that happens again, choose another voice and press Test Voice.")
                                .arg(voice);
                showStatus();
            });
}

QString SpeechPreferences::sampleSentence()
{
    return QStringLiteral("Level five. Blinds one hundred and two hundred. Ante twenty-five.");
}

void SpeechPreferences::show(const Settings::Speech& speech)
{
    listVoices(speech);
    m_ui.speakAnnouncementsButton->setChecked(speech.speak);
    m_ui.speechRateSlider->setValue(speech.rate);
    m_ui.speechVolumeSlider->setValue(speech.volume);
    m_ui.warningMenu->setCurrentIndex(warningIndex(speech.warningMinutes));

    const bool usable = m_problem.isEmpty();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui.speakAnnouncementsButton, m_ui.speechVoiceMenu, m_ui.testVoiceButton,
                                         m_ui.speechRateSlider, m_ui.speechVolumeSlider, m_ui.warningMenu})
        control->setEnabled(usable);
    showStatus();
}

void SpeechPreferences::listVoices(const Settings::Speech& speech)
{
    QComboBox* menu = m_ui.speechVoiceMenu;
    const QSignalBlocker quiet(menu);
    menu->clear();
    m_problem.clear();
    m_missingVoice = -1;

    const QStringList engines = platform::speechEngines();
    QStringList silentEngines;
    for (const QString& engine : engines) {
        const QStringList voices = platform::speechVoices(engine);
        if (voices.isEmpty())
            silentEngines.append(engine);
        for (const QString& voice : voices)
            menu->addItem(engines.size() > 1 ? QStringLiteral("%1 (%2)").arg(voice, engine) : voice,
                          voiceData(engine, voice));
    }
    if (engines.isEmpty()) {
        m_problem = tr("No speech engine is installed, so announcements cannot be spoken. Install the package "
                       "qt6-speech-flite-plugin (or speech-dispatcher), then start Varnello again.");
    } else if (menu->count() == 0) {
        m_problem = tr("The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. "
                       "Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello "
                       "again.")
                        .arg(silentEngines.join(QStringLiteral(", ")));
    }
    menu->insertItem(0, tr("Default voice"), voiceData(QString(), QString()));

    int index = 0;
    if (!speech.voice.isEmpty()) {
        index = menu->findData(voiceData(speech.engine, speech.voice));
        if (index < 0) {
            // Kept as chosen, for a machine that has it; the engine's default voice speaks meanwhile.
            menu->addItem(tr("%1 (not installed)").arg(speech.voice), voiceData(speech.engine, speech.voice));
            index = m_missingVoice = menu->count() - 1;
        }
    }
    menu->setCurrentIndex(index);
}

void SpeechPreferences::showStatus()
{
    QString status = m_problem.isEmpty() ? m_unheard : m_problem;
    if (status.isEmpty() && m_missingVoice >= 0 && m_ui.speechVoiceMenu->currentIndex() == m_missingVoice)
        status = tr("The voice %1 is not installed on this computer; the default voice speaks instead. Choose "
                    "another voice to replace it.")
                     .arg(m_ui.speechVoiceMenu->currentData().toStringList().value(1));
    if (m_ui.speechStatus->text() == status && m_ui.speechStatus->isVisibleTo(m_ui.speechGroup) == !status.isEmpty())
        return;
    m_ui.speechStatus->setText(status);
    m_ui.speechStatus->setVisible(!status.isEmpty());
    // A wrapped message needs the panel to grow in height, or its last lines are cut off.
    if (QWidget* panel = m_ui.speechGroup->window()) {
        panel->layout()->activate();
        panel->resize(panel->width(), std::max(panel->height(), panel->layout()->totalHeightForWidth(panel->width())));
    }
}

Settings::Speech SpeechPreferences::chosen() const
{
    Settings::Speech speech;
    const QStringList data = m_ui.speechVoiceMenu->currentData().toStringList();
    speech.speak = m_ui.speakAnnouncementsButton->isChecked();
    speech.engine = data.value(0);
    speech.voice = data.value(1);
    speech.rate = m_ui.speechRateSlider->value();
    speech.volume = m_ui.speechVolumeSlider->value();
    speech.warningMinutes = Settings::WarningChoices[std::clamp(m_ui.warningMenu->currentIndex(), 0,
                                                                int(std::size(Settings::WarningChoices)) - 1)];
    return speech;
}

void SpeechPreferences::testVoice()
{
    m_unheard.clear();
    showStatus();
    const Settings::Speech speech = chosen();
    platform::say(sampleSentence(), {speech.engine, speech.voice, speech.rate, speech.volume});
}

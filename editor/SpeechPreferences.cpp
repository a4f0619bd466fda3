#include "SpeechPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <iterator>

#include "Languages.h"
#include "Speech.h"
#include "SpokenText.h"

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

// An engine's reason, to be set inside a sentence of ours.
QString reasonText(QString reason)
{
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

const QString SpeechDispatcher = QStringLiteral("speechd");
} // namespace

SpeechPreferences::SpeechPreferences(QObject* parent)
    : QObject(parent)
{
    platform::SpeechStatus& status = platform::SpeechStatus::instance();
    connect(&status, &platform::SpeechStatus::voicesListed, this,
            [this](const QString& engine, const QStringList& voices, const QString& defaultVoice,
                   const QString& language) {
                m_listed.insert(engine, {voices, defaultVoice, language});
                m_cannotStart.remove(engine);
                listVoices();
            });
    // The clock's announcements as well as the test: speech that stays silent is said, not swallowed.
    connect(&status, &platform::SpeechStatus::cannotStart, this,
            [this](const QString& engine, const platform::Reason& reason) {
                if (engine.isEmpty())
                    return; // none installed: the panel says so already
                m_cannotStart.insert(engine, reason.text());
                m_unheard = tr("The speech engine %1 cannot start: %2. %3")
                                .arg(platform::speechEngineTitle(engine), reasonText(reason.text()), advice(engine));
                listVoices();
            });
    connect(&status, &platform::SpeechStatus::spoken, this,
            [this](const QString& engine, const QString& /*voice*/, const QString& /*text*/, bool brokeOff) {
                m_unheard = brokeOff ? tr("The speech engine %1 broke off at first, then said it in full. %2")
                                           .arg(platform::speechEngineTitle(engine), advice(engine))
                                     : QString();
                showStatus();
            });
    connect(&status, &platform::SpeechStatus::notSaid, this,
            [this](const QString& engine, const QString& /*voice*/, const QStringList& unsaid,
                   const platform::Reason& reason) {
                m_unheard = tr("The speech engine %1 broke off (%2) and did not say “%3”, even when tried again. "
                               "Sounds are not affected. %4")
                                .arg(platform::speechEngineTitle(engine), reasonText(reason.text()),
                                     unsaid.join(QLatin1Char(' ')), advice(engine));
                showStatus();
            });
}

void SpeechPreferences::attach(const Controls& controls)
{
    m_ui = controls;
    connect(m_ui.testVoiceButton, &QPushButton::clicked, this, [this] { testVoice(); });
    connect(m_ui.speechVoiceMenu, &QComboBox::currentIndexChanged, this, [this] { showStatus(); });
    // The engines start when the panel is first shown, not when the app starts.
    if (QWidget* panel = m_ui.speechGroup->window())
        panel->installEventFilter(this);
}

QString SpeechPreferences::sampleSentence(const platform::SpeechWording& wording)
{
    return spoken::levelStarted(5, 150, 300, 25, wording);
}

bool SpeechPreferences::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        requestVoices();
    return QObject::eventFilter(watched, event);
}

void SpeechPreferences::requestVoices()
{
    for (const QString& engine : std::as_const(m_engines))
        if (!m_listed.contains(engine) && !m_cannotStart.contains(engine))
            platform::listSpeechVoices(engine, m_language);
}

void SpeechPreferences::show(const Settings::Speech& speech)
{
    m_stored = speech;
    m_language = platform::languageInUse();
    m_engines = platform::speechEngines();
    m_ui.speakAnnouncementsButton->setChecked(speech.speak);
    m_ui.speechRateSlider->setValue(speech.rate);
    m_ui.speechVolumeSlider->setValue(speech.volume);
    m_ui.warningMenu->setCurrentIndex(warningIndex(speech.warningMinutes));
    {
        // The stored choice, not what was picked before the panel was last closed.
        const QSignalBlocker quiet(m_ui.speechVoiceMenu);
        m_ui.speechVoiceMenu->clear();
    }
    listVoices();
}

void SpeechPreferences::listVoices()
{
    if (!m_ui.speechVoiceMenu)
        return; // the panel is not built yet: it lists what was heard when it is
    QComboBox* menu = m_ui.speechVoiceMenu;
    const QStringList current = menu->count() > 0 ? menu->currentData().toStringList()
                                                  : voiceData(m_stored.engine, m_stored.voice);
    {
        const QSignalBlocker quiet(menu);
        menu->clear();
        m_missingVoice = -1;
        menu->addItem(tr("Default voice"), voiceData(QString(), QString()));
        const auto label = [this](const QString& voice, const QString& engine) {
            return m_engines.size() > 1 ? QStringLiteral("%1 (%2)").arg(voice, platform::speechEngineTitle(engine))
                                        : voice;
        };
        for (const QString& engine : std::as_const(m_engines))
            for (const QString& voice : m_listed.value(engine).voices)
                menu->addItem(label(voice, engine), voiceData(engine, voice));

        int index = current.value(1).isEmpty() ? 0 : menu->findData(current);
        if (index < 0) {
            const QString engine = engineOf(current);
            // Until its engine has started, a stored voice is shown as it is; a machine that lacks it keeps it
            // for one that has it, and the engine's default voice speaks meanwhile.
            const bool known = m_listed.contains(engine) || m_cannotStart.contains(engine);
            menu->addItem(known ? tr("%1 (not installed)").arg(current.value(1)) : label(current.value(1), engine),
                          current);
            index = menu->count() - 1;
            if (known)
                m_missingVoice = index;
        }
        menu->setCurrentIndex(index);
    }

    m_problem.clear();
    if (m_engines.isEmpty()) {
        m_problem = tr("No speech engine is installed, so announcements cannot be spoken. Install the packages "
                       "qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or qt6-speech-flite-plugin), then "
                       "start Varnello again.");
    } else if (std::all_of(m_engines.begin(), m_engines.end(), [this](const QString& engine) {
                   return m_listed.contains(engine) && m_listed.value(engine).voices.isEmpty();
               })) {
        QStringList titles;
        for (const QString& engine : std::as_const(m_engines))
            titles.append(platform::speechEngineTitle(engine));
        m_problem = tr("The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. "
                       "Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello "
                       "again.")
                        .arg(titles.join(QStringLiteral(", ")));
    }
    enableControls();
    showStatus();
}

void SpeechPreferences::enableControls()
{
    const bool usable = m_problem.isEmpty();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui.speakAnnouncementsButton, m_ui.speechVoiceMenu, m_ui.testVoiceButton,
                                         m_ui.speechRateSlider, m_ui.speechVolumeSlider, m_ui.warningMenu})
        control->setEnabled(usable);
}

// The engine that speaks for a menu choice: the one named when it is installed, else the first.
QString SpeechPreferences::engineOf(const QStringList& data) const
{
    const QString engine = data.value(0);
    return m_engines.contains(engine) ? engine : m_engines.value(0);
}

QString SpeechPreferences::advice(const QString& engine) const
{
    if (engine != SpeechDispatcher && m_engines.contains(SpeechDispatcher))
        return tr("Choose a voice of speech-dispatcher above, then press Test Voice.");
    if (!m_engines.contains(SpeechDispatcher))
        return tr("The speech-dispatcher engine speaks more steadily: install the packages qt6-speech-speechd-plugin "
                  "and speech-dispatcher-espeak-ng, then start Varnello again.");
    return tr("Choose another voice above, then press Test Voice.");
}

// An engine without a voice for the app's language speaks English sentences instead; the director is told how to
// have them in the room's language.
QString SpeechPreferences::languageNote(const QString& engine) const
{
    const QString note = tr("The speech engine %1 has no voice for the language of the windows, so the announcements "
                            "are spoken in English.")
                             .arg(platform::speechEngineTitle(engine));
    if (engine != SpeechDispatcher && m_engines.contains(SpeechDispatcher))
        return note + QLatin1Char(' ') + tr("Choose a voice of speech-dispatcher above, then press Test Voice.");
    if (!m_engines.contains(SpeechDispatcher))
        return note + QLatin1Char(' ') +
               tr("To hear them in the language of the windows, install the packages qt6-speech-speechd-plugin and "
                  "speech-dispatcher-espeak-ng, then start Varnello again.");
    return note + QLatin1Char(' ') +
           tr("To hear them in the language of the windows, install the package speech-dispatcher-espeak-ng, then "
              "start Varnello again.");
}

void SpeechPreferences::showStatus()
{
    if (!m_ui.speechVoiceMenu)
        return;
    QString status = m_problem.isEmpty() ? m_unheard : m_problem;
    if (status.isEmpty() && m_missingVoice >= 0 && m_ui.speechVoiceMenu->currentIndex() == m_missingVoice)
        status = tr("The voice %1 is not installed on this computer; the default voice speaks instead. Choose "
                    "another voice to replace it.")
                     .arg(m_ui.speechVoiceMenu->currentData().toStringList().value(1));

    // Which engine and voice speak, so the director knows what to change when it sounds wrong.
    QString line;
    if (m_problem.isEmpty()) {
        const QStringList data = m_ui.speechVoiceMenu->currentData().toStringList();
        const QString engine = engineOf(data);
        const QString title = platform::speechEngineTitle(engine);
        const auto listed = m_listed.find(engine);
        if (listed == m_listed.end())
            line = tr("Announcements are spoken by %1.").arg(title);
        else if (listed->voices.contains(data.value(1)))
            line = tr("Announcements are spoken by %1 with the voice %2.").arg(title, data.value(1));
        else
            line = tr("Announcements are spoken by %1 with its default voice, %2.").arg(title, listed->defaultVoice);
        if (status.isEmpty() && listed != m_listed.end() && listed->language != m_language &&
            !listed->voices.isEmpty())
            status = languageNote(engine);
    }
    m_ui.speechEngineLine->setText(line);
    m_ui.speechEngineLine->setVisible(!line.isEmpty());

    if (m_ui.speechStatus->text() == status && m_ui.speechStatus->isVisibleTo(m_ui.speechGroup) == !status.isEmpty())
        return;
    m_ui.speechStatus->setText(status);
    m_ui.speechStatus->setVisible(!status.isEmpty());
    // A wrapped message needs the panel to grow in height, or its last lines are cut off. Its height for its width
    // is no part of the panel's minimum size: at the panel's narrowest the label is as much narrower, and it keeps
    // the height it needs there, so the panel never shrinks to cut it off.
    if (QWidget* panel = m_ui.speechGroup->window()) {
        panel->layout()->activate();
        const int narrowest = std::max(1, m_ui.speechStatus->width() - (panel->width() - panel->minimumWidth()));
        m_ui.speechStatus->setMinimumHeight(status.isEmpty() ? 0 : m_ui.speechStatus->heightForWidth(narrowest));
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
    platform::say([](const platform::SpeechWording& wording) { return sampleSentence(wording); },
                  {speech.engine, speech.voice, speech.rate, speech.volume, m_language});
}

/*
 * Carries the settings between the store and the preferences dialog. The dialog is built when ui()
 * or prefsPanel() first needs it, so code that can run earlier tests m_ui. Nothing is saved while
 * the user edits: closing the dialog in whatever way runs windowShouldClose(), which reads the
 * controls through chosen() and hands the whole set to the store. The sound paths are kept in
 * members, because their fields show only a short name. Sound problems are collected from
 * construction on and shown as soon as there is a panel.
 */
#include "PreferencesController.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "Alerts.h"
#include "FileDialogs.h"
#include "Languages.h"
#include "Log.h"
#include "MoneyFormat.h"
#include "Paths.h"
#include "SettingsStore.h"
#include "Sound.h"
#include "SpeechPreferences.h"
#include "WholeNumberField.h"
#include "ui_PreferencesPanel.h"

namespace {
// The name shown for a sound: the file name without its extension.
QString soundName(const QString& path)
{
    // Only the last extension goes: "bell.old.wav" becomes "bell.old". A name that merely begins
    // with a dot stays whole, or nothing would be left to show.
    const QString file = path.section(QLatin1Char('/'), -1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.left(dot) : file;
}

// The names of dynamic properties on marked controls. The first also stands in the style sheet set
// by buildPanel(), so the two must change together.
const char* const UnusableProperty = "unusableSetting";
const char* const ToolTipBeforeMark = "toolTipBeforeMark";
} // namespace

PreferencesController::PreferencesController(SettingsStore& store, QWidget* parentWindow, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_parentWindow(parentWindow)
{
    // Hears what the engines say from the start, so the panel tells it whenever it is first opened.
    m_speech = new SpeechPreferences(this);
    // The clock's sounds as well as the previews: a sound that stays silent is said, not swallowed.
    connect(&platform::SoundProblems::instance(), &platform::SoundProblems::cannotPlay, this,
            [this](const QString& path, const platform::Reason& reason) { tellSoundProblem(path, reason); });
    connect(&platform::SoundProblems::instance(), &platform::SoundProblems::noAudioOutput, this,
            [this](const platform::Reason& reason) { tellNoAudioOutput(reason); });
    // The output may have failed before the connection above was made, and that signal is not sent
    // again for a late listener, so the reason is asked for here.
    if (!platform::SoundProblems::instance().noAudioOutputReason().isEmpty())
        tellNoAudioOutput(platform::SoundProblems::instance().noAudioOutputReason());
    connect(&m_store, &SettingsStore::writeFailed, this,
            [this](const QString& path, const platform::Reason& error) { reportWriteFailure(path, error); });
    // The room view's switch is also in the Room View window: the panel shows where it stands.
    connect(&m_store, &SettingsStore::changed, this, [this](SettingSet which) {
        // Without a panel there is nothing to correct, as buildPanel() reads the store when it
        // fills the controls.
        if (!m_ui)
            return;
        // Only the switch that changed is set. Calling show() here would throw away the other
        // edits the user has not yet saved.
        if (which & Setting::LiveView)
            m_ui->liveViewButton->setChecked(m_store.settings().liveView);
        if (which & Setting::RemoteControl)
            m_ui->remoteControlButton->setChecked(m_store.settings().remoteControl);
    });
}

QDialog* PreferencesController::prefsPanel()
{
    if (!m_ui)
        buildPanel();
    return m_prefsPanel;
}

Ui::PreferencesPanel& PreferencesController::ui()
{
    if (!m_ui)
        buildPanel();
    return *m_ui;
}

void PreferencesController::closePanel()
{
    // Closing this way saves as well, since it ends in finished() like the others.
    if (m_prefsPanel && m_prefsPanel->isVisible())
        m_prefsPanel->close();
}

void PreferencesController::buildPanel()
{
    m_prefsPanel = new QDialog(m_parentWindow);
    // Must be set before fillLanguages() and show() run. They reach the controls through ui(),
    // which would call buildPanel() again without end while m_ui is empty.
    m_ui = std::make_unique<Ui::PreferencesPanel>();
    m_ui->setupUi(m_prefsPanel.data());
    m_prefsPanel->setModal(false);
    // A control that shows a stand-in for a value of the file that could not be used.
    m_prefsPanel->setStyleSheet(QStringLiteral("*[unusableSetting=\"true\"] { border: 2px solid #c62828; }"));
    numberField::install(m_ui->breakLength, Settings::MinBreakLength,
                         tr("Type the length of a break in whole minutes, 1 or more."));
    m_ui->payoutRounding->setRange(1, int(Settings::MaxPayoutRounding));
    m_speech->attach({m_ui->speechGroup, m_ui->speakAnnouncementsButton, m_ui->speechVoiceMenu, m_ui->testVoiceButton,
                      m_ui->speechRateSlider, m_ui->speechVolumeSlider, m_ui->warningMenu, m_ui->speechStatus,
                      m_ui->speechEngineLine});
    // Filled before show(), which looks for the saved language among the entries.
    fillLanguages();
    m_ui->settingsProblemBox->setVisible(false);
    // Brings in the problems told before the panel existed.
    showSoundProblems();

    // Every way of closing the panel (Close, Escape, the title bar) ends in finished().
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, m_prefsPanel.data(), &QDialog::reject);
    // The result code is ignored, so Escape saves just as Close does; the panel has no way to
    // discard edits.
    connect(m_prefsPanel.data(), &QDialog::finished, this, [this] { windowShouldClose(); });

    connect(m_ui->soundForRoundsButton, &QPushButton::clicked, this, [this] { browseSounds(SoundKind::Round); });
    connect(m_ui->soundForBreaksButton, &QPushButton::clicked, this, [this] { browseSounds(SoundKind::Break); });
    connect(m_ui->previewRoundButton, &QPushButton::clicked, this, [this] { previewSound(SoundKind::Round); });
    connect(m_ui->previewBreakButton, &QPushButton::clicked, this, [this] { previewSound(SoundKind::Break); });
    connect(m_ui->roundVolumeSlider, &QSlider::valueChanged, this, [this] { adjustVolume(SoundKind::Round); });
    connect(m_ui->breakVolumeSlider, &QSlider::valueChanged, this, [this] { adjustVolume(SoundKind::Break); });
    // Typing a volume moves its slider too, so the two never disagree.
    connect(m_ui->volumeAdjustRound, &QSpinBox::valueChanged, m_ui->roundVolumeSlider, &QSlider::setValue);
    // Slider and number field set each other, but this does not go round in circles: setting a
    // value that is already there sends no valueChanged.
    connect(m_ui->volumeAdjustBreak, &QSpinBox::valueChanged, m_ui->breakVolumeSlider, &QSlider::setValue);

    // The order matters: show() writes the tool tips of the sound fields, and markProblems() then
    // puts them aside before it replaces them.
    show(m_store.settings());
    markProblems();
}

PreferencesController::~PreferencesController()
{
    // Without a parent window nothing else would delete the dialog.
    delete m_prefsPanel.data();
}

const Settings& PreferencesController::settings() const
{
    return m_store.settings();
}

void PreferencesController::loadPrefs()
{
    const platform::Reason error = m_store.load();
    // An empty reason means the file was read. The log gets the English wording, the alert the
    // translated one.
    if (!error.isEmpty()) {
        const QString path = m_store.path();
        platform::logLine(QStringLiteral("The settings file %1 could not be read: %2").arg(path, error.english()));
        platform::runAlertPanel(
            tr("Settings not read"),
            tr("The settings file %1 could not be read. %2  Varnello uses the default settings and leaves "
               "the file as it is until it next saves its settings; it then keeps a copy of the file "
               "beside it.")
                .arg(path, error.text()),
            tr("OK"));
    }
    // showLanguageNote() compares the menu with this value, so the note goes away again when the
    // user returns to the language in use.
    m_languageAtStart = m_store.settings().language;
    // Both sounds must be set before noteProblems(), which compares them with the missing files to
    // tell whether another sound took their place.
    m_roundSound = m_store.settings().roundSound;
    m_breakSound = m_store.settings().breakSound;
    noteProblems();
    // A panel not yet built does these two steps itself in buildPanel().
    if (m_ui) {
        show(m_store.settings());
        markProblems();
    }
}

void PreferencesController::show(const Settings& settings)
{
    // The number field is set from the slider rather than from the settings, so both show the
    // value that the slider's range let through. It is set explicitly because a slider that
    // already had this value sends no signal.
    ui().breakVolumeSlider->setValue(settings.breakVolume);
    ui().volumeAdjustBreak->setValue(ui().breakVolumeSlider->value());
    ui().roundVolumeSlider->setValue(settings.roundVolume);
    ui().volumeAdjustRound->setValue(ui().roundVolumeSlider->value());
    m_roundSound = settings.roundSound;
    m_breakSound = settings.breakSound;
    showSoundName(SoundKind::Round);
    showSoundName(SoundKind::Break);
    ui().breakLength->setText(QString::number(settings.breakLength));
    ui().playSoundsButton->setChecked(settings.playSounds);
    ui().liveViewButton->setChecked(settings.liveView);
    ui().liveViewPort->setValue(settings.liveViewPort);
    ui().roomViewNamesButton->setChecked(settings.roomViewNames);
    ui().expectedEndInRoomButton->setChecked(settings.expectedEndInRoom);
    ui().remoteControlButton->setChecked(settings.remoteControl);
    m_speech->show(settings.speech);

    // The entries must be there before the search below, or each code would look unknown.
    fillCurrencies();
    QComboBox* selector = ui().currencySelector;
    int index = selector->findData(settings.currency);
    // The added entry stays in the list, so a later show() with the same code finds it and adds no
    // second one.
    if (index < 0) {
        // A code this program does not know is kept and shown as it is.
        selector->addItem(settings.currency, settings.currency);
        index = selector->count() - 1;
    }
    selector->setCurrentIndex(index);
    // Limited before the cast, as a 64-bit value too large for an int would otherwise turn into
    // some other number.
    ui().payoutRounding->setValue(int(std::clamp<qint64>(settings.payoutRounding, 1, Settings::MaxPayoutRounding)));
    // A language not in the menu gives -1, which becomes 0, the entry for the system's language.
    ui().languageMenu->setCurrentIndex(std::max(0, ui().languageMenu->findData(settings.language)));
    // Called directly, because the menu sends no signal when its index stays the same.
    showLanguageNote();
}

void PreferencesController::fillLanguages()
{
    QComboBox* menu = ui().languageMenu;
    //: The language choice that follows the system's; %1 is the language that gives, in its own name.
    menu->addItem(tr("System (%1)").arg(platform::languageFor(QString()).nativeName), QString());
    for (const platform::Language& language : platform::languages())
        menu->addItem(language.nativeName, language.code);
    // Connected after the entries are in: adding the first one already changes the current index
    // and would run the slot during filling.
    connect(menu, &QComboBox::currentIndexChanged, this, [this] { showLanguageNote(); });
}

void PreferencesController::showLanguageNote()
{
    // The windows are built in one language; a new one needs a new start.
    ui().languageNote->setVisible(ui().languageMenu->currentData().toString() != m_languageAtStart);
}

// Reads m_ui directly, as a const method cannot build the panel, so the panel must exist before
// the call.
Settings PreferencesController::chosen() const
{
    // What the panel does not show (the money of the setup tab) stays as it is.
    Settings settings = m_store.settings();
    // Text that is no usable length keeps the stored one; windowShouldClose() then tells the user.
    settings.breakLength = numberField::value(m_ui->breakLength).value_or(settings.breakLength);
    settings.playSounds = m_ui->playSoundsButton->isChecked();
    settings.roundVolume = m_ui->volumeAdjustRound->value();
    settings.breakVolume = m_ui->volumeAdjustBreak->value();
    // Taken from the member, since the field holds only the file name without folder and
    // extension.
    settings.roundSound = m_roundSound;
    settings.breakSound = m_breakSound;
    settings.liveView = m_ui->liveViewButton->isChecked();
    settings.liveViewPort = m_ui->liveViewPort->value();
    settings.roomViewNames = m_ui->roomViewNamesButton->isChecked();
    settings.expectedEndInRoom = m_ui->expectedEndInRoomButton->isChecked();
    settings.remoteControl = m_ui->remoteControlButton->isChecked();
    settings.speech = m_speech->chosen();
    // The entry's data is the bare code; its text also carries the symbol.
    settings.currency = m_ui->currencySelector->currentData().toString();
    settings.payoutRounding = m_ui->payoutRounding->value();
    settings.language = m_ui->languageMenu->currentData().toString();
    return settings;
}

void PreferencesController::editPrefs()
{
    if (!prefsPanel())
        return;
    // The controls are not filled again here. They still stand as the last close left them, and
    // the live view and remote control switches follow the store.
    m_prefsPanel->show();
    m_prefsPanel->raise();
    m_prefsPanel->activateWindow();
}

bool PreferencesController::windowShouldClose()
{
    // The text and its check are taken before the field is overwritten below. With "abc" typed and
    // 10 stored, chosen() gives 10, the field shows 10 again and the alert can still quote "abc".
    const QString typed = ui().breakLength->text();
    const bool lengthUsable = numberField::value(ui().breakLength).has_value();
    const Settings settings = chosen();
    ui().breakLength->setText(QString::number(settings.breakLength));
    // The panel's values replace the file's unusable ones now: the user has seen them marked.
    for (const QPointer<QWidget>& widget : std::as_const(m_marked)) {
        // The list does not own the widgets, so an entry may have become null. A control can be
        // listed twice when two settings share it; restoring it twice gives the same result.
        if (!widget)
            continue;
        widget->setProperty(UnusableProperty, false);
        widget->setToolTip(widget->property(ToolTipBeforeMark).toString());
        // A style sheet rule that depends on a property is not looked at again when the property
        // changes. Taking the style off and putting it on makes the red border go.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    m_marked.clear();
    // The tool tip put back above is the one from before the mark. The user may have chosen
    // another sound since, so both fields are written again from the current paths.
    showSoundName(SoundKind::Round);
    showSoundName(SoundKind::Break);
    ui().settingsProblemBox->setVisible(false);
    // Cleared before saving, so a failure of this save is told even if an earlier one already was.
    m_writeFailureShown = false;
    m_store.replaceAll(settings);
    // Told after the store has the rest: one bad length does not hold back the other settings.
    if (!lengthUsable) {
        platform::runAlertPanel(tr("Break length not changed"),
                                tr("The break length \"%1\" is not a whole number of minutes, so breaks "
                                               "stay %2 minutes long. Type a whole number such as 10 in the "
                                               "preferences to change it.")
                                    .arg(typed, QString::number(settings.breakLength)),
                                tr("OK"));
    }
    // Closing is never refused, even with an unusable length.
    return true;
}

void PreferencesController::reportWriteFailure(const QString& path, const platform::Reason& error)
{
    // After one alert further failures stay silent until the panel is next closed, so repeated
    // saves to the same unwritable folder do not bring an alert each.
    if (m_writeFailureShown)
        return;
    // Set before the alert, so that a failure arriving while it is open does not open a second
    // one.
    m_writeFailureShown = true;
    platform::runAlertPanel(tr("Settings not saved"),
                            tr("The settings file %1 could not be written: %2.  The new settings apply until Varnello "
                               "quits; the file keeps its previous contents. Check that you may write to its folder, "
                               "then open and close the preferences again.")
                                .arg(path, error.text()),
                            tr("OK"));
}

// Finds the control to mark for a setting. It needs a built panel. The switch has no default, so a
// compiler that checks enum switches can point out a new setting that is not handled here.
QWidget* PreferencesController::control(Setting setting) const
{
    switch (setting) {
    case Setting::BreakLength:
        return m_ui->breakLength;
    case Setting::PlaySounds:
        return m_ui->playSoundsButton;
    case Setting::RoundVolume:
        return m_ui->volumeAdjustRound;
    case Setting::BreakVolume:
        return m_ui->volumeAdjustBreak;
    case Setting::RoundSound:
        return m_ui->roundSoundText;
    case Setting::BreakSound:
        return m_ui->breakSoundText;
    case Setting::LiveView:
        return m_ui->liveViewButton;
    case Setting::LiveViewPort:
        return m_ui->liveViewPort;
    case Setting::RoomViewNames:
        return m_ui->roomViewNamesButton;
    case Setting::ExpectedEndInRoom:
        return m_ui->expectedEndInRoomButton;
    case Setting::RemoteControl:
        return m_ui->remoteControlButton;
    case Setting::SpeakAnnouncements:
        return m_ui->speakAnnouncementsButton;
    // One menu serves both settings, so markProblems() can meet the same widget twice.
    case Setting::SpeechEngine:
    case Setting::SpeechVoice:
        return m_ui->speechVoiceMenu;
    case Setting::SpeechRate:
        return m_ui->speechRateSlider;
    case Setting::SpeechVolume:
        return m_ui->speechVolumeSlider;
    case Setting::WarningMinutes:
        return m_ui->warningMenu;
    case Setting::Currency:
        return m_ui->currencySelector;
    case Setting::PayoutRounding:
        return m_ui->payoutRounding;
    case Setting::Language:
        return m_ui->languageMenu;
    // These have no control in the panel. With the null result markProblems() marks nothing for
    // them.
    case Setting::TimerVersion:
    case Setting::TournamentMoney:
    case Setting::RemoteDevices:
        break;
    }
    return nullptr;
}

// Works without a panel, so problems are logged at loading even if the preferences are never
// opened.
void PreferencesController::noteProblems()
{
    for (const SettingsProblem& problem : m_store.problems()) {
        if (!problem.file.isEmpty()) {
            // Of the problems that name a file, those not about the round sound are taken to be
            // about the break sound.
            const QString used = problem.setting == Setting::RoundSound ? m_roundSound : m_breakSound;
            // If the setting still names the missing file, nothing replaced it. If gong.wav is
            // missing and the setting now holds bell.wav, the text ends with "bell is used
            // instead".
            tellSoundProblem(problem.file, used == problem.file
                                               ? platform::because("PreferencesController", "the file does not exist")
                                               : platform::because("PreferencesController",
                                                                   "the file does not exist; %1 is used instead")
                                                     .with({soundName(used)}));
        } else {
            platform::logLine(problem.sentence().english());
        }
    }
}

void PreferencesController::markProblems()
{
    QStringList lines;
    for (const SettingsProblem& problem : m_store.problems()) {
        // Problems with a file are left out of this box, because noteProblems() has already put
        // them in the one for sounds. Their fields are still marked below.
        if (problem.file.isEmpty())
            lines << problem.sentence().text();
        if (QWidget* widget = control(problem.setting)) {
            // Only the first mark puts the tool tip aside. On a second problem for the same
            // control it is already a problem text, and saving that would lose the original.
            if (!widget->property(UnusableProperty).toBool())
                widget->setProperty(ToolTipBeforeMark, widget->toolTip());
            widget->setProperty(UnusableProperty, true);
            widget->setToolTip(problem.sentence().text());
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
            m_marked << widget;
        }
    }
    // With sound problems alone there is nothing to list, so the box stays hidden.
    if (lines.isEmpty())
        return;
    ui().settingsProblemText->setText(
        lines.join(u'\n') + tr("\nThe settings file keeps these values until you close the preferences, "
                                           "which saves the settings shown here."));
    ui().settingsProblemBox->setVisible(true);
    // The wrapped sentences need the panel to grow in height, or their last lines are cut off.
    QDialog* panel = m_prefsPanel.data();
    // The box has only just become visible; the layout must take it in before it is asked for a
    // height.
    panel->layout()->activate();
    // The width stays and the height only grows, so a panel the user made taller does not shrink.
    panel->resize(panel->width(), std::max(panel->height(), panel->layout()->totalHeightForWidth(panel->width())));
}

void PreferencesController::browseSounds(SoundKind kind)
{
    const QString path =
        platform::chooseOpenFile(m_prefsPanel.data(),
                                 kind == SoundKind::Round ? tr("Choose the Sound for a New Level")
                                                          : tr("Choose the Sound for a Break"),
                                 platform::systemSoundsDirectory(), platform::playableSoundFilters());
    // An empty path means that nothing was chosen, and the old sound stays. A chosen one is kept
    // in the member, where a preview can already play it, and reaches the store when the panel
    // closes.
    if (path.isEmpty())
        return;
    (kind == SoundKind::Round ? m_roundSound : m_breakSound) = path;
    showSoundName(kind);
}

void PreferencesController::previewSound(SoundKind kind)
{
    // Plays what the panel shows now, saved or not. If it cannot be played, cannotPlay leads to
    // tellSoundProblem().
    if (kind == SoundKind::Round)
        platform::playSound(m_roundSound, ui().roundVolumeSlider->value());
    else
        platform::playSound(m_breakSound, ui().breakVolumeSlider->value());
}

void PreferencesController::adjustVolume(SoundKind kind)
{
    if (kind == SoundKind::Round)
        ui().volumeAdjustRound->setValue(ui().roundVolumeSlider->value());
    else
        ui().volumeAdjustBreak->setValue(ui().breakVolumeSlider->value());
}

void PreferencesController::tellSoundProblem(const QString& path, const platform::Reason& problem)
{
    // Each path is told once, so a sound that fails at every level, or was already reported
    // missing at loading, adds no further lines.
    if (m_toldSoundProblems.contains(path))
        return;
    m_toldSoundProblems.insert(path);
    const QString line = tr("Cannot play the sound %1: %2").arg(path, problem.text());
    platform::logLine(QStringLiteral("Cannot play the sound %1: %2").arg(path, problem.english()));
    m_soundProblemLines.append(line + u'.');
    showSoundProblems();
}

// Not one sound can be heard here, whichever is chosen: said above the others, once.
void PreferencesController::tellNoAudioOutput(const platform::Reason& reason)
{
    const QString line = tr("Sounds cannot be played on this computer: %1. Start the sound server or "
                            "connect a sound device, then start Varnello again.")
                             .arg(reason.text());
    // The whole sentence serves as the key: the same reason from the constructor and from the
    // signal gives one line, while a different reason gets its own.
    if (m_soundProblemLines.contains(line))
        return;
    platform::logLine(QStringLiteral("Sounds cannot be played on this computer: %1. Start the sound server or "
                                     "connect a sound device, then start Varnello again.")
                          .arg(reason.english()));
    m_soundProblemLines.prepend(line);
    showSoundProblems();
}

void PreferencesController::showSoundProblems()
{
    if (!m_ui)
        return;
    // The advice to choose another sound fits only problems with a particular file. Their paths
    // are in m_toldSoundProblems; the line about missing audio output is not counted there, so
    // alone it appears without the advice.
    m_ui->soundProblemText->setText(
        m_soundProblemLines.join(u'\n') +
        (m_toldSoundProblems.isEmpty() ? QString() : tr("\nChoose another sound above, or put the file back.")));
    m_ui->soundProblemBox->setVisible(!m_soundProblemLines.isEmpty());
}

void PreferencesController::showSoundName(SoundKind kind)
{
    const QString& path = kind == SoundKind::Round ? m_roundSound : m_breakSound;
    QLineEdit* field = kind == SoundKind::Round ? ui().roundSoundText : ui().breakSoundText;
    field->setText(soundName(path));
    field->setToolTip(path);
    // Puts the start of a long name in view rather than its end.
    field->setCursorPosition(0);
}

void PreferencesController::fillCurrencies()
{
    QComboBox* selector = ui().currencySelector;
    // show() comes here each time, so the list is filled only once. Filling it again would double
    // the entries.
    if (selector->count() > 0)
        return;
    const QLocale system;
    const QString own = system.currencySymbol(QLocale::CurrencyIsoCode);
    // The first entry carries an empty code as its data, and chosen() stores that when it is
    // selected. A locale without a currency of its own is shown as having none.
    selector->addItem(own.isEmpty()
                          ? tr("The system's (none)")
                          : tr("The system's (%1 \u2014 %2)").arg(own, system.currencySymbol(QLocale::CurrencySymbol)),
                      QString());
    // The code is kept as data beside the readable text, because show() searches by it and
    // chosen() saves it.
    for (const QString& code : MoneyFormat::knownCurrencies())
        selector->addItem(QStringLiteral("%1 \u2014 %2").arg(code, MoneyFormat::nativeSymbol(code)), code);
}

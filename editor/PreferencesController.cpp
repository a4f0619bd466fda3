#include "PreferencesController.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>
#include <optional>

#include "Alerts.h"
#include "FileDialogs.h"
#include "Log.h"
#include "MoneyFormat.h"
#include "Paths.h"
#include "Sound.h"
#include "SpeechPreferences.h"
#include "WholeNumberField.h"
#include "WholeNumbers.h"
#include "ui_PreferencesPanel.h"

using platform::PlistDict;
using platform::PlistValue;

namespace {
// The name shown for a sound: the file name without its extension.
QString soundName(const QString& path)
{
    const QString file = path.section(QLatin1Char('/'), -1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.left(dot) : file;
}

const QString DefaultBreakLength = QStringLiteral("5");

// A break length is a whole number of minutes, 1 or more.
std::optional<int> breakMinutes(const QString& text)
{
    const std::optional<int> minutes = platform::parseWholeNumber(text);
    return minutes && *minutes >= 1 ? minutes : std::nullopt;
}

QString defaultSoundName(SoundKind kind)
{
    return kind == SoundKind::Round ? QStringLiteral("Glass") : QStringLiteral("Blow");
}

// A sound of the app's own folder is stored by its file name, so it is found again after the app has moved.
QString storedSound(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(platform::systemSoundsDirectory());
    const bool inFolder = file.absolutePath() == folder.absoluteFilePath() ||
                          (!folder.canonicalFilePath().isEmpty() &&
                           QFileInfo(file.absolutePath()).canonicalFilePath() == folder.canonicalFilePath());
    return inFolder ? file.fileName() : path;
}

// A volume as a whole number, or nothing when the value cannot be one.
std::optional<int> wholeNumber(const PlistValue* value)
{
    if (value && (value->isNumber() || value->isString()))
        return value->toInt();
    return std::nullopt;
}
} // namespace

PreferencesController::PreferencesController(QWidget* parentWindow, QObject* parent)
    : QObject(parent)
    , mainSettingsFile(platform::settingsFilePath())
    , m_prefsPanel(new QDialog(parentWindow))
    , m_ui(std::make_unique<Ui::PreferencesPanel>())
{
    m_ui->setupUi(m_prefsPanel.data());
    m_prefsPanel->setModal(false);
    numberField::install(m_ui->breakLength, 1, tr("Type the length of a break in whole minutes, 1 or more."));
    m_speech = new SpeechPreferences(*m_ui, this);
    m_ui->soundProblemBox->setVisible(false);
    // The clock's sounds as well as the previews: a sound that stays silent is said, not swallowed.
    connect(&platform::SoundProblems::instance(), &platform::SoundProblems::cannotPlay, this,
            [this](const QString& path, const QString& reason) { tellSoundProblem(path, reason); });

    // Every way of closing the panel (Close, Escape, the title bar) ends in finished().
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, m_prefsPanel.data(), &QDialog::reject);
    connect(m_prefsPanel.data(), &QDialog::finished, this, [this] { windowShouldClose(); });

    connect(m_ui->soundForRoundsButton, &QPushButton::clicked, this, [this] { browseSounds(SoundKind::Round); });
    connect(m_ui->soundForBreaksButton, &QPushButton::clicked, this, [this] { browseSounds(SoundKind::Break); });
    connect(m_ui->previewRoundButton, &QPushButton::clicked, this, [this] { previewSound(SoundKind::Round); });
    connect(m_ui->previewBreakButton, &QPushButton::clicked, this, [this] { previewSound(SoundKind::Break); });
    connect(m_ui->roundVolumeSlider, &QSlider::valueChanged, this, [this] { adjustVolume(SoundKind::Round); });
    connect(m_ui->breakVolumeSlider, &QSlider::valueChanged, this, [this] { adjustVolume(SoundKind::Break); });
    // Typing a volume moves its slider too, so the two never disagree.
    connect(m_ui->volumeAdjustRound, &QSpinBox::valueChanged, m_ui->roundVolumeSlider, &QSlider::setValue);
    connect(m_ui->volumeAdjustBreak, &QSpinBox::valueChanged, m_ui->breakVolumeSlider, &QSlider::setValue);
}

PreferencesController::~PreferencesController()
{
    delete m_prefsPanel.data();
}

const PlistDict& PreferencesController::loadPrefs()
{
    platform::ReadOutcome<PlistDict> read = platform::readDictionaryFile(mainSettingsFile);
    if (!read && !read.missing) {
        // The file stays as it is until the panel is next closed.
        platform::logLine(
            QStringLiteral("The settings file %1 could not be read: %2").arg(mainSettingsFile, read.error));
        platform::runAlertPanel(
            QStringLiteral("Settings not read"),
            QStringLiteral("The settings file %1 could not be read. %2  Varnello uses the default settings and leaves "
                           "the file as it is until you close the preferences, which saves the settings shown there.")
                .arg(mainSettingsFile, read.error),
            QStringLiteral("OK"));
    }
    PlistDict dict = read.value.value_or(settings::defaults());

    // Values of a type that makes no sense for their key count as missing.
    const int breakVolume = wholeNumber(dict.find(settings::BreakVolume)).value_or(100);
    dict.insert(settings::BreakVolume, breakVolume);
    m_ui->breakVolumeSlider->setValue(breakVolume);
    m_ui->volumeAdjustBreak->setValue(m_ui->breakVolumeSlider->value());

    const int roundVolume = wholeNumber(dict.find(settings::RoundVolume)).value_or(100);
    dict.insert(settings::RoundVolume, roundVolume);
    m_ui->roundVolumeSlider->setValue(roundVolume);
    m_ui->volumeAdjustRound->setValue(m_ui->roundVolumeSlider->value());

    // A missing round sound becomes Blow and a missing break sound Glass: the reverse of the defaults.
    m_roundSound = resolveSound(dict.find(settings::RoundSound), SoundKind::Round, QStringLiteral("Blow"));
    dict.insert(settings::RoundSound, m_roundSound);
    showSoundName(SoundKind::Round);

    m_breakSound = resolveSound(dict.find(settings::BreakSound), SoundKind::Break, QStringLiteral("Glass"));
    dict.insert(settings::BreakSound, m_breakSound);
    showSoundName(SoundKind::Break);

    // The break length is kept as text, a whole number of minutes; a number stands for its digits.
    const PlistValue* length = dict.find(settings::BreakLength);
    QString breakLength =
        length && (length->isString() || length->isNumber()) ? length->toString() : DefaultBreakLength;
    if (const std::optional<int> minutes = breakMinutes(breakLength)) {
        breakLength = QString::number(*minutes);
    } else {
        platform::logLine(QStringLiteral("The break length \"%1\" in %2 is not a whole number of minutes; %3 is used")
                              .arg(breakLength, mainSettingsFile, DefaultBreakLength));
        breakLength = DefaultBreakLength;
    }
    dict.insert(settings::BreakLength, breakLength);
    m_ui->breakLength->setText(breakLength);

    const int playSounds = wholeNumber(dict.find(settings::PlaySounds)).value_or(0);
    dict.insert(settings::PlaySounds, playSounds);
    m_ui->playSoundsButton->setChecked(playSounds != 0);

    const int liveView = wholeNumber(dict.find(settings::LiveView)).value_or(0);
    dict.insert(settings::LiveView, liveView != 0 ? 1 : 0);
    m_ui->liveViewButton->setChecked(liveView != 0);
    // A port out of range is the default one, as the field cannot show it.
    int port = wholeNumber(dict.find(settings::LiveViewPort)).value_or(settings::DefaultLiveViewPort);
    if (port < m_ui->liveViewPort->minimum() || port > m_ui->liveViewPort->maximum())
        port = settings::DefaultLiveViewPort;
    dict.insert(settings::LiveViewPort, port);
    m_ui->liveViewPort->setValue(port);

    const settings::Speech speech = settings::speech(dict);
    settings::insertSpeech(dict, speech);
    m_speech->show(speech);

    loadMoneyPrefs(dict);
    m_settingsDict = std::move(dict);
    return m_settingsDict;
}

void PreferencesController::editPrefs()
{
    m_prefsPanel->show();
    m_prefsPanel->raise();
    m_prefsPanel->activateWindow();
}

bool PreferencesController::windowShouldClose()
{
    PlistDict dict;
    dict.insert(settings::TimerVersion, settings::CurrentTimerVersion);
    dict.insert(settings::BreakSound, m_breakSound);
    dict.insert(settings::RoundSound, m_roundSound);
    dict.insert(settings::BreakVolume, m_ui->volumeAdjustBreak->value());
    dict.insert(settings::RoundVolume, m_ui->volumeAdjustRound->value());
    dict.insert(settings::PlaySounds, m_ui->playSoundsButton->isChecked() ? 1 : 0);
    // A break length that cannot be used keeps the one in force, and the user is told.
    const QString typed = m_ui->breakLength->text();
    const QString previous = m_settingsDict.find(settings::BreakLength)
                                 ? m_settingsDict.find(settings::BreakLength)->toString()
                                 : DefaultBreakLength;
    const std::optional<int> minutes = breakMinutes(typed);
    const QString breakLength = minutes ? QString::number(*minutes) : previous;
    dict.insert(settings::BreakLength, breakLength);
    m_ui->breakLength->setText(breakLength);
    dict.insert(settings::LiveView, m_ui->liveViewButton->isChecked() ? 1 : 0);
    dict.insert(settings::LiveViewPort, m_ui->liveViewPort->value());
    settings::insertSpeech(dict, m_speech->chosen());
    takeMoneyPrefs(dict);
    m_settingsDict = dict;
    emit settingsChanged();
    if (!minutes) {
        platform::runAlertPanel(QStringLiteral("Break length not changed"),
                                QStringLiteral("The break length \"%1\" is not a whole number of minutes, so breaks "
                                               "stay %2 minutes long. Type a whole number such as 10 in the "
                                               "preferences to change it.")
                                    .arg(typed, breakLength),
                                QStringLiteral("OK"));
    }
    m_writeFailureShown = false;
    writeSettingsFile();
    return true;
}

void PreferencesController::writeSettingsFile()
{
    // The new settings hold for this run even when they cannot be kept. The clock plays full paths; the file
    // keeps the app's own sounds by name.
    PlistDict dict = m_settingsDict;
    for (const QString& key : {settings::BreakSound, settings::RoundSound})
        if (const PlistValue* sound = m_settingsDict.find(key))
            dict.insert(key, storedSound(sound->toString()));
    QDir().mkpath(QFileInfo(mainSettingsFile).absolutePath());
    const platform::WriteResult result = platform::writePropertyList(mainSettingsFile, PlistValue(dict));
    if (result.ok) {
        m_writeFailureShown = false;
        return;
    }
    if (m_writeFailureShown)
        return;
    m_writeFailureShown = true;
    platform::runAlertPanel(
        QStringLiteral("Settings not saved"),
        QStringLiteral("The settings file %1 could not be written: %2.  The new settings apply until Varnello "
                       "quits; the file keeps its previous contents. Check that you may write to its folder, "
                       "then open and close the preferences again.")
            .arg(mainSettingsFile, result.error),
        QStringLiteral("OK"));
}

void PreferencesController::browseSounds(SoundKind kind)
{
    const QString path =
        platform::chooseOpenFile(m_prefsPanel.data(),
                                 kind == SoundKind::Round ? QStringLiteral("Choose the Sound for a New Level")
                                                          : QStringLiteral("Choose the Sound for a Break"),
                                 platform::systemSoundsDirectory(), platform::playableSoundFilters());
    if (path.isEmpty())
        return;
    (kind == SoundKind::Round ? m_roundSound : m_breakSound) = path;
    showSoundName(kind);
}

void PreferencesController::previewSound(SoundKind kind)
{
    if (kind == SoundKind::Round)
        platform::playSound(m_roundSound, m_ui->roundVolumeSlider->value());
    else
        platform::playSound(m_breakSound, m_ui->breakVolumeSlider->value());
}

void PreferencesController::adjustVolume(SoundKind kind)
{
    if (kind == SoundKind::Round)
        m_ui->volumeAdjustRound->setValue(m_ui->roundVolumeSlider->value());
    else
        m_ui->volumeAdjustBreak->setValue(m_ui->breakVolumeSlider->value());
}

QString PreferencesController::resolveSound(const PlistValue* stored, SoundKind kind, const QString& missingDefault)
{
    if (!stored || !stored->isString())
        return platform::defaultSoundPath(missingDefault);
    const QString value = stored->toString();
    const QString path =
        value.contains(QLatin1Char('/')) ? value : QDir(platform::systemSoundsDirectory()).filePath(value);
    if (platform::soundFileExists(path))
        return path;
    const QString fallback = platform::defaultSoundPath(defaultSoundName(kind));
    tellSoundProblem(path,
                     fallback == path
                         ? QStringLiteral("the file does not exist")
                         : QStringLiteral("the file does not exist; %1 is used instead").arg(soundName(fallback)));
    return fallback;
}

void PreferencesController::tellSoundProblem(const QString& path, const QString& problem)
{
    if (m_toldSoundProblems.contains(path))
        return;
    m_toldSoundProblems.insert(path);
    const QString line = QStringLiteral("Cannot play the sound %1: %2").arg(path, problem);
    platform::logLine(line);
    m_soundProblemLines.append(line + u'.');
    m_ui->soundProblemText->setText(m_soundProblemLines.join(u'\n') +
                                    QStringLiteral("\nChoose another sound above, or put the file back."));
    m_ui->soundProblemBox->setVisible(true);
}

void PreferencesController::showSoundName(SoundKind kind)
{
    const QString& path = kind == SoundKind::Round ? m_roundSound : m_breakSound;
    QLineEdit* field = kind == SoundKind::Round ? m_ui->roundSoundText : m_ui->breakSoundText;
    field->setText(soundName(path));
    field->setToolTip(path);
    field->setCursorPosition(0);
}

// ---- Money ----

void PreferencesController::loadMoneyPrefs(PlistDict& dict)
{
    QComboBox* selector = m_ui->currencySelector;
    if (selector->count() == 0) {
        const QLocale system;
        const QString own = system.currencySymbol(QLocale::CurrencyIsoCode);
        selector->addItem(
            own.isEmpty() ? tr("The system's (none)")
                          : tr("The system's (%1 \u2014 %2)").arg(own, system.currencySymbol(QLocale::CurrencySymbol)),
            QString());
        for (const QString& code : MoneyFormat::knownCurrencies())
            selector->addItem(QStringLiteral("%1 \u2014 %2").arg(code, MoneyFormat::nativeSymbol(code)), code);
    }
    // Only a text counts as a currency; a code this program does not know is kept and shown as it is.
    const PlistValue* currency = dict.find(settings::Currency);
    const QString code = currency && currency->isString() ? currency->toString().trimmed().toUpper() : QString();
    int index = selector->findData(code);
    if (index < 0) {
        selector->addItem(code, code);
        index = selector->count() - 1;
    }
    selector->setCurrentIndex(index);
    dict.remove(settings::Currency);
    if (!code.isEmpty())
        dict.insert(settings::Currency, code);

    const PlistValue* rounding = dict.find(settings::PayoutRounding);
    const int unit =
        rounding && rounding->isNumber() ? std::clamp(rounding->toInt(), 1, m_ui->payoutRounding->maximum()) : 1;
    m_ui->payoutRounding->setValue(unit);
    dict.remove(settings::PayoutRounding);
    if (unit != 1)
        dict.insert(settings::PayoutRounding, unit);

    const PlistValue* money = dict.find(settings::TournamentMoney);
    if (money && !money->isDict())
        dict.remove(settings::TournamentMoney);
}

// Keys at their default values stay out of the file; reading treats a missing key as its default.
void PreferencesController::takeMoneyPrefs(PlistDict& dict) const
{
    if (const QString code = m_ui->currencySelector->currentData().toString(); !code.isEmpty())
        dict.insert(settings::Currency, code);
    if (m_ui->payoutRounding->value() != 1)
        dict.insert(settings::PayoutRounding, m_ui->payoutRounding->value());
    // The tournament defaults are set on the setup tab, not in the panel: a later write keeps them.
    if (const PlistValue* money = m_settingsDict.find(settings::TournamentMoney))
        dict.insert(settings::TournamentMoney, *money);
}

QString PreferencesController::currency() const
{
    const PlistValue* value = m_settingsDict.find(settings::Currency);
    return value ? value->toString() : QString();
}

qint64 PreferencesController::payoutRounding() const
{
    const PlistValue* value = m_settingsDict.find(settings::PayoutRounding);
    return value ? std::max<qint64>(1, value->toInt64()) : 1;
}

TournamentMoney PreferencesController::tournamentDefaults() const
{
    const PlistValue* value = m_settingsDict.find(settings::TournamentMoney);
    return value && value->isDict() ? TournamentMoney::fromDictionary(value->toDict()) : TournamentMoney{};
}

void PreferencesController::setLiveViewOn(bool on)
{
    m_ui->liveViewButton->setChecked(on);
    if (const PlistValue* held = m_settingsDict.find(settings::LiveView); held && (held->toInt() != 0) == on)
        return;
    m_settingsDict.insert(settings::LiveView, on ? 1 : 0);
    writeSettingsFile();
    emit settingsChanged();
}

void PreferencesController::storeTournamentDefaults(const TournamentMoney& money)
{
    // The rounding unit is a preference of its own; the defaults keep only the tournament's settings.
    TournamentMoney stored = money;
    stored.roundingUnit = 1;
    const PlistValue value(stored.toDictionary());
    if (const PlistValue* held = m_settingsDict.find(settings::TournamentMoney); held && *held == value)
        return;
    m_settingsDict.insert(settings::TournamentMoney, value);
    writeSettingsFile();
}

#include "LevelAssistant.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "Alerts.h"
#include "LevelDataContainer.h"
#include "SuggestTableModel.h"
#include "TournamentLimits.h"
#include "WholeNumberField.h"
#include "WholeNumbers.h"
#include "ui_SuggestPanel.h"

namespace {

using Suggestion = SuggestTableModel::Suggestion;

// Far beyond any real tournament (a day of one-minute levels is 1442), but it keeps absurd inputs
// such as a million hours from filling memory; normal suggestions never reach it.
constexpr qint64 MaxSuggestedLevels = 10000;

// Minutes are multiplied and summed in 64 bits, so huge lengths cannot overflow; wherever the
// 32-bit values do not overflow the results are the same.

// Cuts a blind to whole chips.
int wholeChips(float value)
{
    return platform::clampToInt(double(value));
}

QString elapsedText(qint64 minutes)
{
    return QString::asprintf("%lld:%02lld", minutes / 60, minutes % 60);
}

// A fixed schedule of increments over the planned length; returns the suggested stack: the small
// blind of the level that reaches the planned length, or of the last level when none does.
int scheduleFromLength(float chip, qint32 duration, qint32 hours, Suggestion& suggestion)
{
    const qint64 n = qint64(hours) * 60 / duration;
    const qint64 q4 = n / 4;
    const qint64 q8 = n / 8;
    // The bands stay fixed from the planned number of levels, also for the levels added after it.
    const qint64 l1 = q4;
    const qint64 l2 = q4 + q8;
    const qint64 l3 = 2 * q4 + q8;
    const qint64 l4 = 2 * q4 + 2 * q8;

    qint64 elapsed = 0;
    float smallBlind = 0;
    bool reached = false;
    int stack = 0;
    qint64 last = n;
    for (qint64 j = 1; j <= last && j <= MaxSuggestedLevels; ++j) {
        if (j <= l1)
            smallBlind += chip;
        else if (j <= l2)
            smallBlind += 2 * chip;
        else if (j <= l3)
            smallBlind += 4 * chip;
        else if (j <= l4)
            smallBlind += 8 * chip;
        else
            smallBlind += 20 * chip;
        elapsed += duration;
        if (!reached && elapsed / 60 >= hours) {
            // Two more levels after the planned end give room for a late finish.
            stack = wholeChips(smallBlind);
            last = j + 2;
            reached = true;
        }
        suggestion.append(int(j), smallBlind, 2 * smallBlind, elapsedText(elapsed));
        if (!reached && j == last - 1)
            ++last;
    }
    if (!reached)
        stack = wholeChips(smallBlind);
    return stack;
}

// An increment that doubles every few levels, the spacing growing with the logarithm of the stack.
void doublingFromStack(float chip, qint32 duration, qint32 hours, qint32 stack, Suggestion& suggestion)
{
    const qint64 n = std::min(qint64(hours) * 60 / duration, MaxSuggestedLevels);
    const qint32 stackThirds = qint32(double(stack) / 1.5);
    const double logarithm = std::log(float(stackThirds) / (3.0 * chip));
    // A logarithm that is not finite (a chip of 0 or less) leaves the increment as it is; so does a
    // period of 0, which only a negative chip can give: no level number is a multiple of 0.
    const qint32 period = std::isfinite(logarithm) ? qint32(logarithm) + 1 : 0;

    float increment = chip;
    float smallBlind = 0;
    qint64 elapsed = 0;
    for (qint64 i = 1; i <= n; ++i) {
        if (period != 0 && i % period == 0)
            increment *= 2;
        smallBlind += increment;
        elapsed += duration;
        suggestion.append(int(i), smallBlind, 2 * smallBlind, elapsedText(elapsed));
    }
}

} // namespace

LevelAssistant::LevelAssistant(LevelDataContainer& levels, QComboBox* presetSelector, QLineEdit* playersField,
                               QLineEdit* stackField, QWidget* parent, std::function<void()> levelsReplaced)
    : m_levels(levels)
    , m_presetSelector(presetSelector)
    , m_playersField(playersField)
    , m_stackField(stackField)
    , m_levelsReplaced(std::move(levelsReplaced))
    , m_window(parent)
{
}

QDialog* LevelAssistant::panel()
{
    if (!m_ui)
        buildPanel();
    return m_suggestPanel;
}

const SuggestTableModel& LevelAssistant::suggestTableModel()
{
    panel();
    return *m_model;
}

void LevelAssistant::buildPanel()
{
    m_suggestPanel = new QDialog(m_window);
    m_ui = std::make_unique<Ui::SuggestPanel>();
    m_ui->setupUi(m_suggestPanel);
    m_ui->levelsAssistantBaseButtons->setId(m_ui->levelsAssistantFromStack, FromStack);
    m_ui->levelsAssistantBaseButtons->setId(m_ui->levelsAssistantSuggestStack, SuggestStack);

    m_model = new SuggestTableModel(m_suggestPanel);
    m_ui->suggestTable->setModel(m_model);
    m_ui->suggestTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    applyModeEditability();
    numberField::install(m_ui->levelAssistantChipValue, 0, tr("Type the smallest chip value as a whole number."));
    numberField::install(m_ui->suggestLevelDuration, 0, tr("Type the length of a level in whole minutes."));
    numberField::install(m_ui->suggestTourneyLength, 0, tr("Type the length of the tournament in whole hours."));
    numberField::install(m_ui->suggestStack, 0, tr("Type the initial stack as a whole number of chips."));
    numberField::install(m_ui->levelAssistantNumPlayers, 1,
                         tr("Type the number of players as a whole number from 1 to %1.")
                             .arg(QLocale().toString(TournamentLimits::MaxPlayers)),
                         TournamentLimits::MaxPlayers);

    connect(m_ui->levelsAssistantBaseButtons, &QButtonGroup::idClicked, this, [this] { levelsAssistantBaseClick(); });
    for (QLineEdit* field :
         {m_ui->levelAssistantChipValue, m_ui->suggestLevelDuration, m_ui->suggestTourneyLength, m_ui->suggestStack}) {
        // Every keystroke recomputes; the stack warning waits until the user finishes the field, so
        // typing 10000 does not warn at the 1.
        connect(field, &QLineEdit::textEdited, this, [this] { recompute(StackAlert::Quiet); });
        connect(field, &QLineEdit::editingFinished, this, [this] { updateSuggestLevels(); });
    }
    connect(m_ui->acceptSuggestLevelsButton, &QPushButton::clicked, this, [this] { acceptSuggestLevels(); });
    connect(m_ui->closeSuggestPanelButton, &QPushButton::clicked, m_suggestPanel, &QDialog::close);
}

LevelAssistant::~LevelAssistant()
{
    delete m_suggestPanel.data();
}

void LevelAssistant::suggestBlindLevels()
{
    if (!panel())
        return;
    m_ui->levelAssistantNumPlayers->setText(m_playersField->text());
    m_suggestPanel->show();
    m_suggestPanel->raise();
    m_suggestPanel->activateWindow();
    updateSuggestLevels();
}

void LevelAssistant::updateSuggestLevels()
{
    recompute(StackAlert::Show);
}

void LevelAssistant::recompute(StackAlert alert)
{
    // Leaving a field for the alert's own window must not stack up a second alert.
    if (!panel() || m_alertShowing)
        return;
    const int mode = m_ui->levelsAssistantBaseButtons->checkedId();
    const std::optional<int> chipValue = numberField::value(m_ui->levelAssistantChipValue);
    const std::optional<int> durationValue = numberField::value(m_ui->suggestLevelDuration);
    const std::optional<int> hoursValue = numberField::value(m_ui->suggestTourneyLength);
    const std::optional<int> stackValue = numberField::value(m_ui->suggestStack);
    Suggestion suggestion;
    showProblem({});
    // A field whose text cannot be used is marked; the table then shows no suggestion rather than one
    // made from other numbers than those shown.
    if (!chipValue || !durationValue || !hoursValue || (mode == FromStack && !stackValue)) {
        if (mode == SuggestStack)
            m_ui->suggestStack->setText(QStringLiteral("0"));
        m_model->setSuggestion(std::move(suggestion));
        return;
    }
    const float chip = float(*chipValue);
    const qint32 duration = *durationValue;
    const qint32 hours = *hoursValue;

    if (mode == FromStack) {
        const qint32 stack = *stackValue;
        if (50.0f * chip > float(stack)) {
            // The previous suggestion stays in the table.
            if (alert == StackAlert::Show) {
                m_alertShowing = true;
                platform::runAlertPanel(
                    tr("Initial Stack"),
                    tr("Your initial stack is too small.  Please set it to at least 50 times the smallest chip value"),
                    tr("Ok"));
                m_alertShowing = false;
            }
            return;
        }
        // A level length of 0 fits no level; the stack the user gave is kept.
        if (duration != 0)
            doublingFromStack(chip, duration, hours, stack, suggestion);
    } else if (mode == SuggestStack) {
        const int stack = duration != 0 ? scheduleFromLength(chip, duration, hours, suggestion) : 0;
        m_ui->suggestStack->setText(QString::number(stack));
    } else {
        return;
    }
    if (suggestion.size() == 0)
        showProblem(emptySuggestionReason(duration, hours));
    m_model->setSuggestion(std::move(suggestion));
}

QString LevelAssistant::emptySuggestionReason(qint32 duration, qint32 hours)
{
    if (duration <= 0)
        return tr("No level fits: a level of 0 minutes has no length. Type the length of a level.");
    if (hours <= 0)
        return tr("No level fits: a tournament of 0 hours has no time for a level. Type its length in hours.");
    return tr("No level fits: a level of %1 minutes is longer than the tournament of %2 hours. Shorten the "
              "levels or lengthen the tournament.")
        .arg(QString::number(duration), QString::number(hours));
}

void LevelAssistant::showProblem(const QString& problem)
{
    m_ui->suggestionProblem->setText(problem);
    m_ui->suggestionProblem->setVisible(!problem.isEmpty());
}

void LevelAssistant::applyModeEditability()
{
    const bool fromStack = m_ui->levelsAssistantBaseButtons->checkedId() == FromStack;
    m_ui->suggestStack->setReadOnly(!fromStack);
    m_ui->levelAssistantNumPlayers->setReadOnly(fromStack);
    // The read-only look comes from the panel's style sheet, which reads the property at polish time.
    for (QLineEdit* edit : {m_ui->suggestStack, m_ui->levelAssistantNumPlayers}) {
        edit->style()->unpolish(edit);
        edit->style()->polish(edit);
    }
    m_ui->modeHint->setText(fromStack ? tr("The blinds double at a pace set by the initial stack, "
                                           "which must be at least 50 times the smallest chip.")
                                      : tr("The blinds follow a fixed schedule over the tournament length, "
                                           "and the initial stack is suggested."));
}

void LevelAssistant::levelsAssistantBaseClick()
{
    if (!panel())
        return;
    applyModeEditability();
    updateSuggestLevels();
}

void LevelAssistant::acceptSuggestLevels()
{
    if (!panel())
        return;
    const std::optional<int> durationValue = numberField::value(m_ui->suggestLevelDuration);
    const bool stackNeeded = m_ui->levelsAssistantBaseButtons->checkedId() == FromStack;
    if (!durationValue || !numberField::value(m_ui->levelAssistantChipValue) ||
        !numberField::value(m_ui->suggestTourneyLength) || (stackNeeded && !numberField::value(m_ui->suggestStack))) {
        platform::runAlertPanel(tr("Suggestion Not Used"),
                                tr("A marked field of the assistant does not hold a whole number, so the levels were "
                                   "left as they are.  Correct the marked field, then use the suggestion."),
                                tr("OK"));
        return;
    }
    if (m_model->suggestion().size() == 0) {
        const QString why = m_ui->suggestionProblem->text().isEmpty()
                                ? tr("The assistant has no levels to suggest.")
                                : m_ui->suggestionProblem->text();
        platform::runAlertPanel(tr("Suggestion Not Used"),
                                tr("%1 The levels were left as they are.").arg(why), tr("OK"));
        return;
    }
    if (m_mayReplace && !m_mayReplace())
        return;
    const Suggestion& suggestion = m_model->suggestion();
    const int duration = *durationValue;
    m_levels.clearData();
    for (qsizetype r = 0; r < suggestion.size(); ++r)
        m_levels.addRowWithSmallBlind(wholeChips(suggestion.suggestSmallArray[r]),
                                      wholeChips(suggestion.suggestBigArray[r]), 0, 0, duration);
    // The structure keeps the name of the preset it was built for.
    m_levels.setName(m_presetSelector->itemText(m_presetSelector->currentIndex()));
    m_playersField->setText(m_ui->levelAssistantNumPlayers->text());
    // The stack the levels were made for, typed or suggested, goes with them.
    if (const std::optional<int> stack = numberField::value(m_ui->suggestStack); stack && *stack > 0)
        m_stackField->setText(QString::number(*stack));
    if (m_levelsReplaced)
        m_levelsReplaced();
    m_suggestPanel->close();
}

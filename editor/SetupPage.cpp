#include "SetupPage.h"

#include <QAbstractButton>

#include "SegmentedControl.h"
#include "ui_SetupPage.h"

SetupPage::SetupPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SetupPage>())
{
    m_ui->setupUi(this);
    // At the narrowest window the prize summary runs to four lines; the chips above would otherwise squeeze it.
    m_ui->payoutsSummary->setMinimumHeight(4 * m_ui->payoutsSummary->fontMetrics().lineSpacing());
    placeSegmentsInTabOrder();
    connect(m_ui->PresetLevelSelector, &QComboBox::activated, this, [this] { emit presetChosen(); });
    connect(m_ui->levelsSave, &SegmentedControl::segmentClicked, this,
            [this](int segment) { emit presetCommand(segment); });
    connect(m_ui->AddDeleteLevelButtons, &SegmentedControl::segmentClicked, this,
            [this](int segment) { emit levelCommand(segment); });
    connect(m_ui->suggestLevelsButton, &QAbstractButton::clicked, this, [this] { emit suggestLevelsClicked(); });
}

SetupPage::~SetupPage() = default;

// The form's tab stops cannot name the segment buttons, which the segmented controls make themselves;
// without this they come last. Tab follows the layout: the preset row, the tournament fields and the
// begin button, the table, then the row beneath it.
void SetupPage::placeSegmentsInTabOrder()
{
    QList<QWidget*> order{m_ui->PresetLevelSelector};
    const auto addSegments = [&order](const SegmentedControl* control) {
        for (int i = 0; i < control->segmentCount(); ++i)
            order << control->segmentButton(i);
    };
    addSegments(m_ui->levelsSave);
    order << m_ui->numberOfPlayers << m_ui->initialStack << m_ui->beginFromSetupButton << m_ui->LevelTable;
    addSegments(m_ui->AddDeleteLevelButtons);
    order << m_ui->cascadingBlindUpdates << m_ui->cascadingAnteUpdates << m_ui->cascadingTimeUpdates
          << m_ui->suggestLevelsButton;
    order << m_ui->buyIn << m_ui->entryFee << m_ui->guarantee << m_ui->rebuysAllowed << m_ui->rebuyPrice
          << m_ui->rebuyChips << m_ui->rebuyLastLevel << m_ui->addOnAllowed << m_ui->addOnPrice << m_ui->addOnChips
          << m_ui->addOnBreakLevel << m_ui->editPayoutsButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SetupPage::setBeginCommand(QAction* command)
{
    m_ui->beginFromSetupButton->setDefaultAction(command);
}

QWidget* SetupPage::beginButton() const
{
    return m_ui->beginFromSetupButton;
}

QComboBox* SetupPage::presetSelector() const
{
    return m_ui->PresetLevelSelector;
}

QLineEdit* SetupPage::playersField() const
{
    return m_ui->numberOfPlayers;
}

QLineEdit* SetupPage::stackField() const
{
    return m_ui->initialStack;
}

QTableView* SetupPage::levelTable() const
{
    return m_ui->LevelTable;
}

SetupPage::MoneyControls SetupPage::moneyControls() const
{
    MoneyControls controls;
    controls.buyIn = m_ui->buyIn;
    controls.entryFee = m_ui->entryFee;
    controls.guarantee = m_ui->guarantee;
    controls.rebuysAllowed = m_ui->rebuysAllowed;
    controls.rebuyPrice = m_ui->rebuyPrice;
    controls.rebuyChips = m_ui->rebuyChips;
    controls.rebuyLastLevel = m_ui->rebuyLastLevel;
    controls.rebuyChipsLabel = m_ui->rebuyChipsLabel;
    controls.rebuyLastLevelLabel = m_ui->rebuyLastLevelLabel;
    controls.addOnAllowed = m_ui->addOnAllowed;
    controls.addOnPrice = m_ui->addOnPrice;
    controls.addOnChips = m_ui->addOnChips;
    controls.addOnBreakLevel = m_ui->addOnBreakLevel;
    controls.addOnChipsLabel = m_ui->addOnChipsLabel;
    controls.addOnBreakLevelLabel = m_ui->addOnBreakLevelLabel;
    controls.players = m_ui->numberOfPlayers;
    controls.payoutsSummary = m_ui->payoutsSummary;
    controls.editPayoutsButton = m_ui->editPayoutsButton;
    return controls;
}

LevelTableModel::Cascading SetupPage::cascading() const
{
    return {m_ui->cascadingBlindUpdates->isChecked(), m_ui->cascadingAnteUpdates->isChecked(),
            m_ui->cascadingTimeUpdates->isChecked()};
}

void SetupPage::showLevelTableStatus(const QString& text)
{
    m_ui->levelTableStatus->setText(text);
    m_ui->levelTableStatus->setVisible(!text.isEmpty());
}

QString SetupPage::levelTableStatus() const
{
    return m_ui->levelTableStatus->text();
}

void SetupPage::addChipsGroup(QWidget* group)
{
    // The levels keep most of a tall window; the chips get a few rows more than their smallest.
    m_ui->pageLayout->insertWidget(m_ui->pageLayout->indexOf(m_ui->moneyGroup), group, 1);
    m_ui->pageLayout->setStretchFactor(m_ui->levelGroup, 4);
    // Tab goes through the chips where they stand, between the level table's row and the money.
    QWidget* previous = m_ui->suggestLevelsButton;
    for (QWidget* child : group->findChildren<QWidget*>())
        if (child->focusPolicy() & Qt::TabFocus) {
            setTabOrder(previous, child);
            previous = child;
        }
    setTabOrder(previous, m_ui->buyIn);
}

void SetupPage::setTournamentRunning(bool running)
{
    m_ui->initialStack->setEnabled(!running);
    m_ui->PresetLevelSelector->setEnabled(!running);
    m_ui->levelsSave->setEnabled(!running);
}

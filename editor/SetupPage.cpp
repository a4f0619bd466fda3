#include "SetupPage.h"

#include <QAbstractButton>

#include "SegmentedControl.h"
#include "ui_SetupPage.h"

SetupPage::SetupPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SetupPage>())
{
    m_ui->setupUi(this);
    placeSegmentsInTabOrder();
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

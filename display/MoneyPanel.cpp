/*
 * Shows the money figures of a round and sizes their fonts from the panel's own height. The
 * constructor fills the captions once and leaves the panel hidden; each showRoundData call then
 * builds a RoomTexts from the data and either hides the panel or refreshes the figures. Font sizes
 * are set only in resizeEvent, so a new text leaves them as they are.
 */
#include "MoneyPanel.h"

#include <QResizeEvent>

#include "FitLabel.h"
#include "RoomTexts.h"
#include "ui_MoneyPanel.h"

namespace {
// Shares of the panel's height (as its rows share it): the captions, the figures, the line of payouts.
constexpr double CaptionHeight = 0.26;
constexpr double FigureHeight = 0.52;
constexpr double PayoutsHeight = 0.245;

// In points, as the fitting of a long text to its width reckons.
void setHeight(QLabel* label, double pixels)
{
    QFont font = label->font();
    // Pixels become points through the label's own resolution: 52 pixels at 96 dpi give 39 points.
    // The floor of 1 matters while the panel has no height, because Qt accepts only point sizes
    // above zero.
    font.setPointSizeF(std::max(1.0, pixels * 72.0 / label->logicalDpiY()));
    label->setFont(font);
}
} // namespace

MoneyPanel::MoneyPanel(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MoneyPanel>())
{
    m_ui->setupUi(this);
    // The panel takes the room its parent's layout gives it; the fonts follow that, never the other way.
    m_ui->moneyGrid->setSizeConstraint(QLayout::SetNoConstraint);
    setVisible(false);
    for (const auto& [field, caption] :
         QList<QPair<RoomField, QLabel*>>{{RoomField::PrizePool, m_ui->prizePoolCaption},
                                          {RoomField::ChipsInPlay, m_ui->chipsInPlayCaption},
                                          {RoomField::Rebuys, m_ui->rebuysCaption},
                                          {RoomField::AddOns, m_ui->addOnsCaption}})
        caption->setText(roomtexts::caption(field));
}

MoneyPanel::~MoneyPanel() = default;

void MoneyPanel::showRoundData(const RoundData& data)
{
    const RoomTexts texts(data);
    // The prize pool answers for all five figures: each has a money row in the table of figures,
    // so RoomTexts shows or withholds them together.
    setVisible(texts.has(RoomField::PrizePool));
    if (!texts.has(RoomField::PrizePool))
        return;
    const QList<QPair<RoomField, QLabel*>> fields = {{RoomField::PrizePool, m_ui->prizePoolText},
                                                     {RoomField::Payouts, m_ui->payoutsText},
                                                     {RoomField::ChipsInPlay, m_ui->chipsInPlayText},
                                                     {RoomField::Rebuys, m_ui->rebuysText},
                                                     {RoomField::AddOns, m_ui->addOnsText}};
    for (const auto& [field, label] : fields) {
        label->setText(texts.text(field));
        label->setAccessibleDescription(label->text());
    }
}

void MoneyPanel::setCountsShown(bool shown)
{
    for (QWidget* field : {m_ui->rebuysCaption, m_ui->rebuysText, m_ui->addOnsCaption, m_ui->addOnsText})
        field->setVisible(shown);
    // The stretch goes to 0 along with the labels, so that the two hidden columns claim no share
    // of the width.
    m_ui->moneyGrid->setColumnStretch(2, shown ? 2 : 0);
    m_ui->moneyGrid->setColumnStretch(3, shown ? 2 : 0);
}

void MoneyPanel::setAir(qreal caption, qreal figure)
{
    for (FitLabel* label : {m_ui->prizePoolCaption, m_ui->chipsInPlayCaption, m_ui->rebuysCaption, m_ui->addOnsCaption})
        label->setLeastVerticalAir(caption);
    for (FitLabel* label : {m_ui->prizePoolText, m_ui->chipsInPlayText, m_ui->rebuysText, m_ui->addOnsText})
        label->setLeastVerticalAir(figure);
}

QSize MoneyPanel::minimumSizeHint() const
{
    // A zero minimum lets the parent's layout shrink the panel freely. The labels' own hints grow
    // with fonts that were set from the height, and would otherwise hold the panel at the size it
    // once had.
    return {0, 0};
}

void MoneyPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A panel 200 pixels high gets captions of 52 pixels, figures of 104 and a payouts line of 49.
    const double height = event->size().height();
    for (QLabel* caption : {m_ui->prizePoolCaption, m_ui->chipsInPlayCaption, m_ui->rebuysCaption, m_ui->addOnsCaption})
        setHeight(caption, height * CaptionHeight);
    for (QLabel* figure : {m_ui->prizePoolText, m_ui->chipsInPlayText, m_ui->rebuysText, m_ui->addOnsText})
        setHeight(figure, height * FigureHeight);
    setHeight(m_ui->payoutsText, height * PayoutsHeight);
}

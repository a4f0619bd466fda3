#include "MoneyPanel.h"

#include <QResizeEvent>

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
}

MoneyPanel::~MoneyPanel() = default;

void MoneyPanel::showRoundData(const platform::PlistDict& roundData)
{
    const platform::PlistValue* pool = roundData.find(QStringLiteral("PrizePool"));
    setVisible(pool != nullptr);
    if (!pool)
        return;
    const auto show = [&roundData](QLabel* field, const QString& key) {
        const platform::PlistValue* value = roundData.find(key);
        field->setText(value ? value->toString() : QString());
        field->setAccessibleDescription(field->text());
    };
    show(m_ui->prizePoolText, QStringLiteral("PrizePool"));
    show(m_ui->payoutsText, QStringLiteral("Payouts"));
    show(m_ui->chipsInPlayText, QStringLiteral("ChipsInPlay"));
    show(m_ui->rebuysText, QStringLiteral("Rebuys"));
    show(m_ui->addOnsText, QStringLiteral("AddOns"));
}

void MoneyPanel::setCountsShown(bool shown)
{
    for (QWidget* field : {m_ui->rebuysCaption, m_ui->rebuysText, m_ui->addOnsCaption, m_ui->addOnsText})
        field->setVisible(shown);
    m_ui->moneyGrid->setColumnStretch(2, shown ? 2 : 0);
    m_ui->moneyGrid->setColumnStretch(3, shown ? 2 : 0);
}

QSize MoneyPanel::minimumSizeHint() const
{
    return {0, 0};
}

void MoneyPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double height = event->size().height();
    for (QLabel* caption : {m_ui->prizePoolCaption, m_ui->chipsInPlayCaption, m_ui->rebuysCaption, m_ui->addOnsCaption})
        setHeight(caption, height * CaptionHeight);
    for (QLabel* figure : {m_ui->prizePoolText, m_ui->chipsInPlayText, m_ui->rebuysText, m_ui->addOnsText})
        setHeight(figure, height * FigureHeight);
    setHeight(m_ui->payoutsText, height * PayoutsHeight);
}

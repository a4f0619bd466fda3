#include "MoneyPanel.h"

#include <QResizeEvent>

#include "ui_MoneyPanel.h"

namespace {
// Shares of the panel's height: the captions above, the figures below.
constexpr double CaptionHeight = 0.2;
constexpr double FigureHeight = 0.46;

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

void MoneyPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double height = event->size().height();
    for (QLabel* caption : {m_ui->prizePoolCaption, m_ui->payoutsCaption, m_ui->chipsInPlayCaption, m_ui->rebuysCaption,
                            m_ui->addOnsCaption})
        setHeight(caption, height * CaptionHeight);
    for (QLabel* figure :
         {m_ui->prizePoolText, m_ui->payoutsText, m_ui->chipsInPlayText, m_ui->rebuysText, m_ui->addOnsText})
        setHeight(figure, height * FigureHeight);
}

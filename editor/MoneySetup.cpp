#include "MoneySetup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include "PayoutStructure.h"
#include "PayoutsPanel.h"
#include "PropertyList.h"
#include "WholeNumberField.h"

namespace {
int spinValue(qint64 value, const QSpinBox* box)
{
    return int(std::clamp<qint64>(value, box->minimum(), box->maximum()));
}
} // namespace

MoneySetup::MoneySetup(const SetupPage::MoneyControls& controls, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
    , m_panel([this, window] {
        auto* panel = new PayoutsPanel(window);
        connect(panel, &PayoutsPanel::percentagesChosen, this, [this](const QList<int>& percentages) {
            m_percentages = percentages;
            updateSummary();
            emit moneyChanged();
        });
        return panel;
    })
{
    connectControls();
    m_controls.payoutsSummary->setToolTip(
        tr("The standard payouts pay about a tenth of the entries, at most %1 places; Payouts… sets the shares by "
           "hand.")
            .arg(QLocale().toString(PayoutStructure::MaxPlaces)));
    updateEnabled();
    updateSummary();
}

MoneySetup::~MoneySetup() = default;

void MoneySetup::connectControls()
{
    const SetupPage::MoneyControls& ui = m_controls;
    // Spin boxes report a finished edit only, so a half-typed number is never stored.
    for (QSpinBox* box : {ui.buyIn, ui.entryFee, ui.guarantee, ui.rebuyPrice, ui.rebuyChips, ui.rebuyLastLevel,
                          ui.addOnPrice, ui.addOnChips, ui.addOnBreakLevel}) {
        box->setKeyboardTracking(false);
        connect(box, &QSpinBox::valueChanged, this, [this] {
            updateSummary();
            emit moneyChanged();
        });
    }
    for (QCheckBox* check : {ui.rebuysAllowed, ui.addOnAllowed}) {
        connect(check, &QCheckBox::toggled, this, [this] {
            updateEnabled();
            updateSummary();
            emit moneyChanged();
        });
    }
    connect(ui.players, &QLineEdit::textChanged, this, [this] { updateSummary(); });
    connect(ui.editPayoutsButton, &QAbstractButton::clicked, this, [this] { editPayouts(); });
}

TournamentMoney MoneySetup::money() const
{
    const SetupPage::MoneyControls& ui = m_controls;
    TournamentMoney money;
    money.buyIn = ui.buyIn->value();
    money.fee = ui.entryFee->value();
    money.guarantee = ui.guarantee->value();
    money.rebuysAllowed = ui.rebuysAllowed->isChecked();
    money.rebuyPrice = ui.rebuyPrice->value();
    money.rebuyChips = ui.rebuyChips->value();
    money.rebuyLastLevel = ui.rebuyLastLevel->value();
    money.addOnAllowed = ui.addOnAllowed->isChecked();
    money.addOnPrice = ui.addOnPrice->value();
    money.addOnChips = ui.addOnChips->value();
    money.addOnBreakLevel = ui.addOnBreakLevel->value();
    money.payoutPercentages = m_percentages;
    money.roundingUnit = m_roundingUnit;
    return money;
}

void MoneySetup::setMoney(const TournamentMoney& money)
{
    const SetupPage::MoneyControls& ui = m_controls;
    const QList<QObject*> controls = {ui.buyIn,      ui.entryFee,   ui.guarantee,      ui.rebuysAllowed,
                                      ui.rebuyPrice, ui.rebuyChips, ui.rebuyLastLevel, ui.addOnAllowed,
                                      ui.addOnPrice, ui.addOnChips, ui.addOnBreakLevel};
    for (QObject* control : controls)
        control->blockSignals(true);
    ui.buyIn->setValue(spinValue(money.buyIn, ui.buyIn));
    ui.entryFee->setValue(spinValue(money.fee, ui.entryFee));
    ui.guarantee->setValue(spinValue(money.guarantee, ui.guarantee));
    ui.rebuysAllowed->setChecked(money.rebuysAllowed);
    ui.rebuyPrice->setValue(spinValue(money.rebuyPrice, ui.rebuyPrice));
    ui.rebuyChips->setValue(spinValue(money.rebuyChips, ui.rebuyChips));
    ui.rebuyLastLevel->setValue(spinValue(money.rebuyLastLevel, ui.rebuyLastLevel));
    ui.addOnAllowed->setChecked(money.addOnAllowed);
    ui.addOnPrice->setValue(spinValue(money.addOnPrice, ui.addOnPrice));
    ui.addOnChips->setValue(spinValue(money.addOnChips, ui.addOnChips));
    ui.addOnBreakLevel->setValue(spinValue(money.addOnBreakLevel, ui.addOnBreakLevel));
    for (QObject* control : controls)
        control->blockSignals(false);
    m_percentages = money.payoutPercentages;
    updateEnabled();
    updateSummary();
}

void MoneySetup::setPreferences(const MoneyFormat& format, qint64 roundingUnit)
{
    m_format = format;
    m_roundingUnit = std::max<qint64>(1, roundingUnit);
    updateSummary();
}

void MoneySetup::editPayouts()
{
    const MoneyCounts counts = m_running.value_or(MoneyCounts{entries(), 0, 0});
    const PrizePool& pool = m_figures.figures(money(), counts, 0, 0);
    m_panel->edit(m_percentages, counts.entries, pool.total, m_roundingUnit, m_format);
}

void MoneySetup::updateEnabled()
{
    const SetupPage::MoneyControls& ui = m_controls;
    const bool rebuys = ui.rebuysAllowed->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui.rebuyPrice), static_cast<QWidget*>(ui.rebuyChips),
                       static_cast<QWidget*>(ui.rebuyLastLevel), static_cast<QWidget*>(ui.rebuyChipsLabel),
                       static_cast<QWidget*>(ui.rebuyLastLevelLabel)})
        w->setEnabled(rebuys);
    const bool addOn = ui.addOnAllowed->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui.addOnPrice), static_cast<QWidget*>(ui.addOnChips),
                       static_cast<QWidget*>(ui.addOnBreakLevel), static_cast<QWidget*>(ui.addOnChipsLabel),
                       static_cast<QWidget*>(ui.addOnBreakLevelLabel)})
        w->setEnabled(addOn);
}

// A count the field cannot use (beyond the most players, or no number) brings nobody in.
int MoneySetup::entries() const
{
    return numberField::value(m_controls.players).value_or(0);
}

void MoneySetup::setRunningCounts(const std::optional<MoneyCounts>& counts)
{
    if (m_running == counts)
        return;
    m_running = counts;
    updateSummary();
}

// Before the start: what the players entered so far pay in and what the places would get. During a
// tournament: what its entries, rebuys and add-ons have paid in, the figures the clock shows.
void MoneySetup::updateSummary()
{
    const TournamentMoney settings = money();
    if (!settings.hasMoney()) {
        m_controls.payoutsSummary->setText(
            m_running ? tr("Played for no money: the clock shows no prize pool.")
                      : tr("Played for no money. Enter a buy-in to see the pool and payouts."));
        return;
    }
    const QLocale locale;
    const MoneyCounts counts = m_running.value_or(MoneyCounts{entries(), 0, 0});
    const PrizePool& pool = m_figures.figures(settings, counts, 0, 0);
    QStringList places;
    for (qsizetype i = 0; i < pool.payouts.size() && i < 3; ++i)
        places << m_format.format(pool.payouts[i]);
    if (pool.payouts.size() > 3)
        places << QStringLiteral("\u2026");
    const qsizetype paid = pool.payouts.size();
    const bool standard = settings.payoutPercentages.isEmpty();
    const QString how = !standard ? tr("payouts set by hand")
                        : paid >= PayoutStructure::MaxPlaces
                            ? tr("standard payouts, at most %1 places").arg(locale.toString(PayoutStructure::MaxPlaces))
                            : tr("standard payouts");
    QString paidIn =
        QStringLiteral("%1 %2").arg(locale.toString(counts.entries), counts.entries == 1 ? tr("entry") : tr("entries"));
    if (m_running) {
        if (settings.rebuysAllowed || counts.rebuys > 0)
            paidIn += QStringLiteral(", %1 %2").arg(locale.toString(counts.rebuys),
                                                    counts.rebuys == 1 ? tr("rebuy") : tr("rebuys"));
        if (settings.addOnAllowed || counts.addOns > 0)
            paidIn += QStringLiteral(", %1 %2").arg(locale.toString(counts.addOns),
                                                    counts.addOns == 1 ? tr("add-on") : tr("add-ons"));
    }
    const QString summary = tr("%1: prize pool %2, %3 %4 paid (%5): %6")
                                .arg(paidIn, m_format.format(pool.total), locale.toString(paid),
                                     paid == 1 ? tr("place") : tr("places"), how, places.join(QStringLiteral(", ")));
    m_controls.payoutsSummary->setText(m_running ? tr("The tournament being played: %1").arg(summary) : summary);
}

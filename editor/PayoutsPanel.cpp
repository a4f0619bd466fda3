#include "PayoutsPanel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "PayoutStructure.h"
#include "ui_PayoutsPanel.h"

namespace {
enum Column { ShareColumn = 0, AmountColumn = 1 };
} // namespace

PayoutsPanel::PayoutsPanel(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PayoutsPanel>())
{
    m_ui->setupUi(this);
    QTableWidget* table = m_ui->payoutTable;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_ui->standardPayouts, &QCheckBox::toggled, this, [this](bool standard) { showStandard(standard); });
    connect(table, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            refresh();
    });
    connect(m_ui->addPlaceButton, &QPushButton::clicked, this, [this] { addPlace(); });
    connect(m_ui->removePlaceButton, &QPushButton::clicked, this, [this] { removePlace(); });
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, [this] {
        if (!isComplete())
            return;
        emit percentagesChosen(chosenPercentages());
        accept();
    });
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PayoutsPanel::~PayoutsPanel() = default;

void PayoutsPanel::edit(const QList<int>& percentages, int entries, qint64 pool, qint64 roundingUnit,
                        const MoneyFormat& format)
{
    m_entries = entries;
    m_pool = pool;
    m_roundingUnit = roundingUnit;
    m_format = format;
    m_ui->payoutsExplanation->setText(
        tr("For %1 %2 the prize pool is %3. Every place but the first is paid in multiples of %4; first place "
           "gets what is left over.")
            .arg(QString::number(entries), entries == 1 ? tr("entry") : tr("entries"), format.format(pool),
                 format.format(roundingUnit)));
    {
        const QSignalBlocker blocker(m_ui->standardPayouts);
        m_ui->standardPayouts->setChecked(percentages.isEmpty());
    }
    fillTable(percentages.isEmpty() ? PayoutStructure::standardPercentages(entries) : percentages);
    showStandard(percentages.isEmpty());
    show();
    raise();
    activateWindow();
}

void PayoutsPanel::fillTable(const QList<int>& percentages)
{
    m_filling = true;
    QTableWidget* table = m_ui->payoutTable;
    table->setRowCount(int(percentages.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setVerticalHeaderItem(row, new QTableWidgetItem(PayoutStructure::ordinal(row + 1)));
        table->setItem(row, ShareColumn, new QTableWidgetItem(shareText(percentages[row])));
        table->item(row, ShareColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* amount = new QTableWidgetItem;
        amount->setFlags(Qt::ItemIsEnabled);
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, AmountColumn, amount);
    }
    m_filling = false;
    refresh();
}

void PayoutsPanel::showStandard(bool standard)
{
    if (standard)
        fillTable(PayoutStructure::standardPercentages(m_entries));
    const Qt::ItemFlags shareFlags =
        standard ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    m_filling = true;
    for (int row = 0; row < m_ui->payoutTable->rowCount(); ++row)
        m_ui->payoutTable->item(row, ShareColumn)->setFlags(shareFlags);
    m_filling = false;
    const bool full = m_ui->payoutTable->rowCount() >= PayoutStructure::MaxPlaces;
    m_ui->addPlaceButton->setEnabled(!standard && !full);
    m_ui->addPlaceButton->setToolTip(
        full ? tr("At most %1 places are paid.").arg(QLocale().toString(PayoutStructure::MaxPlaces))
             : tr("Pay one more place"));
    m_ui->removePlaceButton->setEnabled(!standard && m_ui->payoutTable->rowCount() > 1);
    refresh();
}

QList<int> PayoutsPanel::typedPercentages() const
{
    QList<int> shares;
    for (int row = 0; row < m_ui->payoutTable->rowCount(); ++row)
        shares.append(parseShare(m_ui->payoutTable->item(row, ShareColumn)->text()).value_or(-1));
    return shares;
}

QList<int> PayoutsPanel::chosenPercentages() const
{
    return m_ui->standardPayouts->isChecked() ? QList<int>{} : typedPercentages();
}

bool PayoutsPanel::isComplete() const
{
    if (m_ui->standardPayouts->isChecked())
        return true;
    const QList<int> shares = typedPercentages();
    return !shares.isEmpty() && std::all_of(shares.cbegin(), shares.cend(), [](int s) { return s > 0; }) &&
           std::accumulate(shares.cbegin(), shares.cend(), 0) == PayoutStructure::Whole;
}

void PayoutsPanel::refresh()
{
    const QList<int> shares = typedPercentages();
    const bool readable = std::all_of(shares.cbegin(), shares.cend(), [](int s) { return s >= 0; });
    const int total = readable ? std::accumulate(shares.cbegin(), shares.cend(), 0) : 0;
    // The amounts follow the shares as typed; with the shares incomplete they are not shown.
    const QList<qint64> amounts =
        isComplete() ? PayoutStructure::amounts(m_pool, shares, m_roundingUnit) : QList<qint64>{};
    m_filling = true;
    for (int row = 0; row < m_ui->payoutTable->rowCount(); ++row)
        m_ui->payoutTable->item(row, AmountColumn)
            ->setText(row < amounts.size() ? m_format.format(amounts[row]) : QString());
    m_filling = false;
    if (!readable)
        m_ui->payoutsTotal->setText(tr("Type each share as a number from 0 to 100."));
    else if (std::find(shares.cbegin(), shares.cend(), 0) != shares.cend())
        m_ui->payoutsTotal->setText(
            tr("Give every place a share above 0, or remove the places that are paid nothing."));
    else if (total != PayoutStructure::Whole)
        m_ui->payoutsTotal->setText(
            tr("The shares add up to %1 %; make them add up to 100 % to use them.").arg(shareText(total)));
    else
        m_ui->payoutsTotal->setText(
            shares.size() == 1 ? tr("1 place paid; the shares add up to 100 %.")
                               : tr("%1 places paid; the shares add up to 100 %.").arg(QString::number(shares.size())));
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(isComplete());
}

void PayoutsPanel::addPlace()
{
    QList<int> shares = typedPercentages();
    if (shares.size() >= PayoutStructure::MaxPlaces)
        return;
    for (int& s : shares)
        s = std::max(0, s);
    shares.append(0);
    fillTable(shares);
    showStandard(false);
}

void PayoutsPanel::removePlace()
{
    QList<int> shares = typedPercentages();
    if (shares.size() <= 1)
        return;
    shares.removeLast();
    for (int& s : shares)
        s = std::max(0, s);
    fillTable(shares);
    showStandard(false);
}

QString PayoutsPanel::shareText(int hundredths)
{
    const QLocale locale;
    return hundredths % 100 == 0  ? locale.toString(hundredths / 100)
           : hundredths % 10 == 0 ? locale.toString(hundredths / 100.0, 'f', 1)
                                  : locale.toString(hundredths / 100.0, 'f', 2);
}

std::optional<int> PayoutsPanel::parseShare(const QString& text)
{
    QString cleaned = text.trimmed();
    if (cleaned.endsWith(u'%'))
        cleaned.chop(1);
    cleaned = cleaned.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(cleaned, &ok);
    if (!ok)
        value = QLocale::c().toDouble(cleaned, &ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > 100)
        return std::nullopt;
    return int(std::lround(value * 100));
}

#pragma once

#include <QDialog>

#include <memory>

#include "MoneyFormat.h"
#include "SeatingReports.h"

class Seating;

namespace Ui {
class FinishingListDialog;
}

// Who finished where and won what: printable, as PDF and as CSV.
class FinishingListDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FinishingListDialog(QWidget* parent = nullptr);
    ~FinishingListDialog() override;

    // payouts: the amount per place, first place first (empty for a tournament for no money).
    void setPlaces(const Seating& seating, const QList<qint64>& payouts, const MoneyFormat& money);
    const QList<seatingreports::FinishingRow>& rows() const { return m_rows; }

    void print();
    void savePdf();
    void exportCsv();

private:
    std::unique_ptr<Ui::FinishingListDialog> m_ui;
    QList<seatingreports::FinishingRow> m_rows;
    MoneyFormat m_money;
};

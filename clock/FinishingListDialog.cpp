/*
 * Shows who finished where and with what prize, and hands the same rows on for printing, PDF and
 * CSV. setPlaces() works the rows out once from the seating and the payouts and keeps them with
 * the money format. The outputs use these kept rows, so they match the table until setPlaces() is
 * called again.
 */
#include "FinishingListDialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTextDocument>

#include "SeatingDocuments.h"
#include "ui_FinishingListDialog.h"

namespace {
// A free function has no tr(), so the class name is given as the translation context.
QString Title()
{
    return QCoreApplication::translate("FinishingListDialog", "Finishing List");
}
}

FinishingListDialog::FinishingListDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::FinishingListDialog>())
{
    m_ui->setupUi(this);
    m_ui->places->verticalHeader()->hide();
    // Column 2 is the name, which takes the width the other columns leave.
    m_ui->places->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    connect(m_ui->printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(m_ui->savePdfButton, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(m_ui->exportCsvButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

FinishingListDialog::~FinishingListDialog() = default;

void FinishingListDialog::setPlaces(const Seating& seating, const QList<qint64>& payouts, const MoneyFormat& money)
{
    m_money = money;
    m_rows = seatingreports::finishingList(seating, payouts);
    m_ui->places->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const seatingreports::FinishingRow& place = m_rows[row];
        // The order here fixes the columns: the 2 above and the 3 below count on it. A place
        // without a prize gets an empty cell, not a zero amount.
        const QStringList cells = {QString::number(place.place), QString::number(place.entry), place.name,
                                   place.prize ? money.format(*place.prize) : QString()};
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column == 3)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the cell and deletes the one it replaces.
            m_ui->places->setItem(row, column, cell);
        }
    }
}

void FinishingListDialog::print()
{
    const auto document = seatingdocuments::finishingList(m_rows, m_money, Title());
    seatingdocuments::print(this, *document, Title());
}

void FinishingListDialog::savePdf()
{
    const auto document = seatingdocuments::finishingList(m_rows, m_money, Title());
    seatingdocuments::savePdf(this, *document, tr("Save Finishing List"),
                              QStringLiteral("Finishing List.pdf"));
}

void FinishingListDialog::exportCsv()
{
    seatingdocuments::exportCsv(this, seatingreports::finishingCsv(m_rows), tr("Export Finishing List"),
                                QStringLiteral("Finishing List.csv"));
}

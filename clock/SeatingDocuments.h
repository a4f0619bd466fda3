#pragma once

#include <QString>

#include <memory>

#include "SeatingReports.h"

class MoneyFormat;
class QTextDocument;
class QWidget;
class Seating;

// The seating chart and the finishing list as pages to print or save as PDF, and the director's
// ways of getting them out: printed, saved as PDF, exported as CSV. Failures are told in an alert.
namespace seatingdocuments {

std::unique_ptr<QTextDocument> chart(const Seating& seating, const QString& title);
std::unique_ptr<QTextDocument> finishingList(const QList<seatingreports::FinishingRow>& rows, const MoneyFormat& money,
                                             const QString& title);

bool print(QWidget* parent, QTextDocument& document, const QString& title);
// Asks where to save; true once the file is written.
bool savePdf(QWidget* parent, QTextDocument& document, const QString& title, const QString& fileName);
bool exportCsv(QWidget* parent, const QString& text, const QString& title, const QString& fileName);

} // namespace seatingdocuments

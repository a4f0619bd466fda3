#pragma once

#include <QDialog>
#include <QList>

#include <memory>
#include <optional>

#include "MoneyFormat.h"

namespace Ui {
class PayoutsPanel;
}

// Chooses the payout table: the standard one for the number of entries, or shares typed by hand, shown
// with the amounts they give for the prize pool as it stands. OK only when hand-typed shares add up to 100 %.
class PayoutsPanel final : public QDialog {
    Q_OBJECT
public:
    explicit PayoutsPanel(QWidget* parent = nullptr);
    ~PayoutsPanel() override;

    // percentages: hundredths of a percent per place; empty for the standard table.
    void edit(const QList<int>& percentages, int entries, qint64 pool, qint64 roundingUnit, const MoneyFormat& format);
    // The table chosen: empty for the standard one.
    QList<int> chosenPercentages() const;
    // Whether OK may close the panel: the standard table, or shares that add up to 100 %.
    bool isComplete() const;

    // A share as shown: "22.5" for 2250.
    static QString shareText(int hundredths);
    // A typed share in hundredths of a percent; nothing when it is no number from 0 to 100.
    static std::optional<int> parseShare(const QString& text);

signals:
    void percentagesChosen(const QList<int>& percentages);

private:
    void fillTable(const QList<int>& percentages);
    QList<int> typedPercentages() const;
    void showStandard(bool standard);
    void refresh();
    void addPlace();
    void removePlace();

    std::unique_ptr<Ui::PayoutsPanel> m_ui;
    int m_entries = 0;
    qint64 m_pool = 0;
    qint64 m_roundingUnit = 1;
    MoneyFormat m_format;
    bool m_filling = false;
};

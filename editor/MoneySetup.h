#pragma once

#include <QObject>

#include <optional>

#include "BuiltOnFirstUse.h"
#include "MoneyFormat.h"
#include "PayoutsPanel.h"
#include "PrizePoolCache.h"
#include "SetupPage.h"
#include "TournamentMoney.h"

class QWidget;

// The setup tab's "Buy-in and Prizes" group: the money settings of the tournament about to be played,
// with a preview of the prize pool and payouts for the players entered. While a tournament runs, its
// settings are the running tournament's and the summary shows that tournament's figures, as the clock does.
class MoneySetup final : public QObject {
    Q_OBJECT
public:
    MoneySetup(const SetupPage::MoneyControls& controls, QWidget* window, QObject* parent = nullptr);
    ~MoneySetup() override;

    // The settings as the group shows them, with the given rounding unit.
    TournamentMoney money() const;
    void setMoney(const TournamentMoney& money);
    // The preferences the figures are shown with.
    void setPreferences(const MoneyFormat& format, qint64 roundingUnit);
    const MoneyFormat& format() const { return m_format; }

    // The counts of the running tournament (entries with late ones, rebuys, add-ons); nothing when none runs.
    void setRunningCounts(const std::optional<MoneyCounts>& counts);

    // Opens the payouts panel for the players entered.
    void editPayouts();
    // Built when first asked for.
    PayoutsPanel* payoutsPanel() { return m_panel.get(); }

signals:
    // The user finished a change of the money settings.
    void moneyChanged();

private:
    void connectControls();
    void updateEnabled();
    void updateSummary();
    int entries() const;

    SetupPage::MoneyControls m_controls;
    BuiltOnFirstUse<PayoutsPanel> m_panel; // a child of the main window, which may go first
    QList<int> m_percentages;       // empty: the standard table
    MoneyFormat m_format;
    qint64 m_roundingUnit = 1;
    std::optional<MoneyCounts> m_running;
    PrizePoolCache m_figures; // the summary follows every keystroke in the players field
};

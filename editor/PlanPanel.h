#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <memory>

#include "ChipSet.h"
#include "StructurePlan.h"

namespace Ui {
class PlanPanel;
}

// The assistant's second way in: players, starting stack, chips, the length the room has (or when it
// must finish), level length, breaks and antes give a whole structure, shown with its expected length
// and a chart of the big blind in starting stacks. Not modal; accepted, it replaces the levels.
class PlanPanel final : public QDialog {
    Q_OBJECT
public:
    explicit PlanPanel(QWidget* parent = nullptr);
    ~PlanPanel() override;

    // Shows the panel for the structure's chips and the setup tab's players and stack.
    void openWith(const ChipSet& chips, int players, qint64 stack, int breakMinutes);
    // Plans again from the fields now (edits do it a moment after the last keystroke).
    void recompute();
    const Plan& plan() const { return m_plan; }
    PlanRequest request() const;
    QString summary() const;

private:
    void showPlan();

    std::unique_ptr<Ui::PlanPanel> m_ui;
    ChipSet m_chips;
    std::chrono::minutes m_breakLength{0};
    Plan m_plan;
    QTimer m_delay;
};

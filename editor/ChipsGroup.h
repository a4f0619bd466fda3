#pragma once

#include <QGroupBox>

#include <memory>

#include "ChipSet.h"

namespace Ui {
class ChipsGroup;
}

// The setup tab's Chips group: the chips of the case, a stack's make-up and their colour-ups, edited
// in a small table, with what the program makes of them beside it.
class ChipsGroup final : public QGroupBox {
    Q_OBJECT
public:
    explicit ChipsGroup(QWidget* parent = nullptr);
    ~ChipsGroup() override;

    // Shows a chip set; proposals fill the colour-up column in grey where the director chose nothing.
    void showChips(const ChipSet& chips, const QList<std::pair<int, int>>& proposals);
    // The chips as the table holds them.
    ChipSet chips() const;
    void showStatus(const QString& text, const QString& explanation);
    QString status() const;

signals:
    void chipsEdited();
    void planRequested();

private:
    void addChip();
    void removeChip();
    void setRow(int row, const Chip& chip, std::optional<int> proposed);

    std::unique_ptr<Ui::ChipsGroup> m_ui;
    bool m_filling = false;
};

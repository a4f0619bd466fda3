#pragma once

#include <QObject>

#include <functional>

class ChipsGroup;
class LevelDataContainer;
class QLineEdit;
struct TournamentMoney;

// Keeps the Chips group and the structure being edited in step: the chips typed go into the preset,
// and the group says what the chips make of the structure (problems, the case's supply, colour-ups,
// the expected length and how it is estimated).
class ChipsSetup final : public QObject {
    Q_OBJECT
public:
    ChipsSetup(ChipsGroup& group, LevelDataContainer& levels, QLineEdit* players, QLineEdit* stack,
               std::function<TournamentMoney()> money, std::function<int()> breakMinutes, QObject* parent = nullptr);

    // The structure changed (another preset, an edit, the assistant): show its chips anew.
    void showLevels();
    // The players, stack or money changed: only the sentences change.
    void updateStatus();

signals:
    // The director edited the chips; the structure holds them already.
    void chipsEdited();

private:
    ChipsGroup& m_group;
    LevelDataContainer& m_levels;
    QLineEdit* m_players;
    QLineEdit* m_stack;
    std::function<TournamentMoney()> m_money;
    std::function<int()> m_breakMinutes;
    bool m_editing = false;
};

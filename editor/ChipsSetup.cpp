/*
 * Passes chips between the group's table and the structure in both directions, and rebuilds the
 * status text from the structure and the input fields. An edit in the table is stored first, then
 * announced, then judged, so listeners and sentences see the new chips. A change of the structure
 * refills the table, unless it arrives while such an edit is being announced.
 */
#include "ChipsSetup.h"

#include <QLineEdit>
#include <QLocale>
#include <QStringList>

#include "ChipAmounts.h"
#include "ChipSchedule.h"
#include "ChipSetCheck.h"
#include "ChipsGroup.h"
#include "EndEstimate.h"
#include "LevelDataContainer.h"
#include "StructurePlan.h"
#include "TournamentMoney.h"
#include "WholeNumbers.h"

using namespace std::chrono;

ChipsSetup::ChipsSetup(ChipsGroup& group, LevelDataContainer& levels, QLineEdit* players, QLineEdit* stack,
                       std::function<TournamentMoney()> money, std::function<int()> breakMinutes, QObject* parent)
    : QObject(parent)
    , m_group(group)
    , m_levels(levels)
    , m_players(players)
    , m_stack(stack)
    , m_money(std::move(money))
    , m_breakMinutes(std::move(breakMinutes))
{
    connect(&m_group, &ChipsGroup::chipsEdited, this, [this] {
        // Must span the announcement: a listener may answer it with showLevels, which would
        // rebuild the table under the cell being edited.
        m_editing = true;
        m_levels.setChipSet(m_group.chips());
        emit chipsEdited();
        m_editing = false;
        updateStatus();
    });
    for (QLineEdit* field : {m_players, m_stack})
        connect(field, &QLineEdit::textChanged, this, [this] { updateStatus(); });
    // This first call already reads both fields and may run both callbacks, so they must be usable
    // at construction.
    showLevels();
}

void ChipsSetup::showLevels()
{
    // While the director types, the table is his; only the sentences follow.
    if (!m_editing) {
        const ChipSchedule schedule(m_levels);
        QList<std::pair<int, int>> proposals;
        // Chips for which the schedule proposes no level are left out, and the group then shows
        // their cell as staying to the end.
        for (int value : m_levels.chipSet().denominations())
            if (const std::optional<int> level = schedule.proposedAfter(value))
                proposals.append({value, *level});
        m_group.showChips(m_levels.chipSet(), proposals);
    }
    updateStatus();
}

// Builds every sentence anew from the present values, so it can be called at any time and in any
// order. The schedule is also made afresh, because the levels may have changed since the last
// call.
void ChipsSetup::updateStatus()
{
    const QLocale locale;
    const int players = platform::leadingInt(m_players->text());
    const qint64 stack = platform::leadingInt(m_stack->text());
    const ChipSet& chips = m_levels.chipSet();
    QStringList lines;
    if (chips.isEmpty()) {
        lines << tr("No chips: the levels are not checked and no colour-up is proposed.");
    } else {
        lines << chipSetProblems(chips, stack);
        const QString supply = ChipSupply(chips, m_money()).summary(players);
        if (!supply.isEmpty())
            lines << supply;
        const ChipSchedule schedule(m_levels);
        QStringList unpaid;
        // Levels are indexed from 0 but named from 1, so a problem at index 3 is reported as level
        // 4.
        for (int i = 0; i < m_levels.numberOfLevels(); ++i)
            if (!schedule.problemAt(i).isEmpty())
                unpaid << QString::number(i + 1);
        if (!unpaid.isEmpty())
            lines << tr("The chips in play cannot pay level %1 (marked in the table).")
                         .arg(unpaid.join(QStringLiteral(", ")));
        QStringList ups;
        for (const ColourUp& up : schedule.colourUps())
            ups << tr("%1 after level %2").arg(ChipSet::plural(up.chipValue), QString::number(up.afterLevel + 1));
        lines << (ups.isEmpty() ? tr("No colour-up: every chip is needed to the end.")
                                : tr("Colour-ups: %1.").arg(ups.join(QStringLiteral(", "))));
    }
    // The estimate does not depend on the chips, so it also appears for an empty set; it needs two
    // players, a stack and a level.
    if (players >= 2 && stack > 0 && m_levels.numberOfLevels() > 0) {
        PlanRequest request;
        request.players = players;
        request.startingStack = stack;
        request.breakLength = minutes(m_breakMinutes());
        const minutes length = StructurePlan::expectedLength(request, m_levels);
        if (length.count() > 0)
            lines << tr("Expected length for %1 players: about %2:%3 (point here to see how it is estimated).")
                         .arg(locale.toString(players), QString::number(length.count() / 60),
                              QStringLiteral("%1").arg(length.count() % 60, 2, 10, QLatin1Char('0')));
    }
    m_group.showStatus(lines.join(QLatin1Char('\n')), EndEstimate::explanation());
}

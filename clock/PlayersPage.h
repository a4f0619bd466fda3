#pragma once

#include <QWidget>

#include <memory>

class TournamentSeats;
struct TableSpec;

namespace Ui {
class PlayersPage;
}

// The Players tab: the entries (numbers, names if the director types or imports them), the tables
// and their closed seats, the balancing rules, the seat draw and its chart, printed, as PDF or CSV.
// Before the start entries are added, renamed and removed here; once the tournament runs, entries
// come from Add Entry and only names can still change.
class PlayersPage final : public QWidget {
    Q_OBJECT
public:
    explicit PlayersPage(TournamentSeats& seats, QWidget* parent = nullptr);
    ~PlayersPage() override;

    void setTournamentRunning(bool running);

    void addEntry();
    void setEntryCount(int count);
    void importNames();
    void removeSelectedEntries();
    void drawSeats();
    void printChart();
    void saveChartPdf();
    void exportChartCsv();
    // The knocked-out player chosen in the entries, if he may buy back in; 0 otherwise.
    int chosenReEntry() const;

signals:
    // The director asks for the re-entry of this player knocked out.
    void reEntryRequested(int outEntry);

private:
    void refresh();
    void fillEntries();
    void fillTables();
    void fillChart();
    void fillRules();
    void applyRules();
    void onEntryEdited(int row, int column);
    void onTableEdited();
    void addTable();
    void removeTable();
    void defaultTables();
    // Asks first when seats are drawn; tells why when the tables are refused.
    bool applyTables(const QList<TableSpec>& specs);
    // Until the director sets tables of his own, the tables are the fewest of 10 seats for the entries.
    void followEntries();

    std::unique_ptr<Ui::PlayersPage> m_ui;
    TournamentSeats& m_seats;
    bool m_running = false;
    bool m_filling = false;
    bool m_tablesChosen = false;
};

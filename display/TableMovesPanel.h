#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class FitLabel;
class QGridLayout;
class QLabel;

// The seat changes waiting, under the figures of the board: the table that breaks as a title, then the
// moves in even columns, every move in one size so the room reads them as one list. What does not fit
// in its places is counted in the last one ("3 more"); the director's panel and the room view list them all.
// Hidden while nothing waits.
class TableMovesPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxColumns = 3;

    explicit TableMovesPanel(QWidget* parent = nullptr);

    // Three columns of four rows on a wide board; two of five where three would be too narrow to read.
    void setColumns(int columns);
    // How many moves the panel has places for.
    int places() const;

    // The room's texts: "Table 4 is breaking" or empty; the moves one to a line, or empty.
    void showMoves(const QString& breaking, const QString& moves);
    // The rows shown: the title's and the moves'; 0 while nothing waits.
    int rows() const;
    // What the board shows, the title first, then every place of the moves.
    QStringList shownTexts() const;
    // The labels whose size follows the board's font table.
    QList<QLabel*> labels() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void evenOut();

    FitLabel* m_title = nullptr;
    QList<FitLabel*> m_places;
    QGridLayout* m_grid = nullptr;
    QString m_breaking;
    QString m_moves;
    void layOut();

    int m_columns = MaxColumns;
    int m_rows = 0;
};

/*
 * Lays out the waiting table moves in a grid under a title for the breaking table. The labels are
 * all made in the constructor and reused. showMoves and setColumns store their input and call
 * layOut only on a change; layOut splits the text into lines, fills the places, sets the stretches
 * and shows or hides the panel. It ends in evenOut, which gives the moves a common font size and
 * also runs when a place is resized or its font changes.
 */
#include "TableMovesPanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "FitLabel.h"

namespace {
constexpr int MostRows = 5;

// Three columns get 4 rows and so 12 places; two columns get 5 rows and 10 places, and one column
// gets 5.
int rowsFor(int columns)
{
    return columns >= TableMovesPanel::MaxColumns ? MostRows - 1 : MostRows;
}

FitLabel* moveLabel(QWidget* parent, const QString& name)
{
    auto* label = new FitLabel(parent);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}
} // namespace

TableMovesPanel::TableMovesPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_title = moveLabel(this, QStringLiteral("tableBreakingTitle"));
    m_title->setAccessibleName(tr("Table breaking"));
    column->addWidget(m_title, 1);
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    column->addLayout(m_grid, 1);
    // Enough labels for the fullest arrangement, the larger of 12 and 10, so that setColumns never
    // has to make or delete any.
    const int most = std::max(MaxColumns * rowsFor(MaxColumns), 2 * rowsFor(2));
    for (int i = 0; i < most; ++i) {
        FitLabel* place = moveLabel(this, QStringLiteral("tableMove%1").arg(i + 1));
        place->setAccessibleName(tr("Table move"));
        // The fitting size of a move depends on its label's size, so the panel watches each place
        // and evens out again through eventFilter.
        place->installEventFilter(this);
        m_places.append(place);
    }
    hide();
}

void TableMovesPanel::showMoves(const QString& breaking, const QString& moves)
{
    // The board hands on its texts every second; the places are laid out again only when they change.
    if (breaking == m_breaking && moves == m_moves)
        return;
    // layOut reads the members, not the arguments, so both are stored before the call.
    m_breaking = breaking;
    m_moves = moves;
    layOut();
}

void TableMovesPanel::setColumns(int columns)
{
    columns = std::clamp(columns, 1, MaxColumns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    // The column count changes how many places there are, so moves counted in the last place may
    // now fit, or the other way round.
    layOut();
}

int TableMovesPanel::places() const
{
    return m_columns * rowsFor(m_columns);
}

void TableMovesPanel::layOut()
{
    QStringList lines = m_moves.split(u'\n', Qt::SkipEmptyParts);
    const qsizetype room = places();
    if (lines.size() > room) {
        // The last place is given up for the count, so the move it would have held is counted too:
        // 15 moves in 12 places show 11 and then "4 more".
        const qsizetype rest = lines.size() - (room - 1);
        lines = lines.mid(0, room - 1);
        //: The last place of the table moves on the board, when more wait than it has room for.
        lines << tr("%n more", nullptr, int(rest));
    }
    m_title->setText(m_breaking);
    m_title->setAccessibleDescription(m_breaking);
    m_title->setVisible(!m_breaking.isEmpty());

    // As many columns as moves, up to the board's, each as wide as the others.
    const int columns = int(std::clamp<qsizetype>(lines.size(), 1, m_columns));
    // The grid is emptied first because only places with a text are added back below; the others
    // must not keep an old cell.
    for (FitLabel* place : std::as_const(m_places))
        m_grid->removeWidget(place);
    // A grid layout keeps its stretches after its widgets leave, so unused columns are set back to
    // 0, as are unused rows further down.
    for (int c = 0; c < MaxColumns; ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    // Division rounded up: 5 moves in 3 columns take 2 rows. No moves give 0 rows, with columns
    // held at 1 above so the division holds.
    const int moveRows = int((lines.size() + columns - 1) / columns);
    for (int r = 0; r < MostRows; ++r)
        m_grid->setRowStretch(r, r < moveRows ? 1 : 0);
    for (qsizetype i = 0; i < m_places.size(); ++i) {
        FitLabel* place = m_places[i];
        const QString text = i < lines.size() ? lines[i] : QString();
        place->setText(text);
        place->setAccessibleDescription(text);
        // Places fill row by row: with 3 columns, the fifth move (i = 4) lands in row 1, column 1.
        if (!text.isEmpty())
            m_grid->addWidget(place, int(i) / columns, int(i) % columns);
        place->setVisible(!text.isEmpty());
    }
    // The cast relies on the constructor having installed a QVBoxLayout with the title as item 0
    // and the grid as item 1. Weighting the grid by its rows makes the title as high as one row of
    // moves.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setStretch(0, m_breaking.isEmpty() ? 0 : 1);
    column->setStretch(1, moveRows);
    m_rows = (m_breaking.isEmpty() ? 0 : 1) + moveRows;
    // The description carries the full list, including moves the board only counts in its last
    // place.
    setAccessibleDescription(QStringList{m_breaking, m_moves}.join(u'\n').trimmed());
    setVisible(m_rows > 0);
    // Comes after the visibility is settled, because evenOut leaves hidden places out of its
    // measure.
    evenOut();
}

int TableMovesPanel::rows() const
{
    return m_rows;
}

QStringList TableMovesPanel::shownTexts() const
{
    QStringList texts;
    // isHidden() looks at the label's own flag, so the texts are reported even while the panel's
    // window is not on screen.
    if (!m_title->isHidden())
        texts << m_title->text();
    for (const FitLabel* place : m_places)
        if (!place->isHidden())
            texts << place->text();
    return texts;
}

QList<QLabel*> TableMovesPanel::labels() const
{
    QList<QLabel*> all{m_title};
    for (FitLabel* place : m_places)
        all << place;
    return all;
}

bool TableMovesPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A place's size changes when the board's does and when the moves fill other rows or columns.
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        evenOut();
    // The event is only observed; passing it on lets the label handle its resize or font change as
    // usual.
    return QWidget::eventFilter(watched, event);
}

// Every move in the size the longest fits at.
void TableMovesPanel::evenOut()
{
    // Zero means that no place has been measured yet. Fitting sizes of 30, 24 and 28 points end in
    // 24 for all, and hidden places are given that size as well.
    qreal common = 0;
    for (FitLabel* place : std::as_const(m_places)) {
        if (place->isHidden())
            continue;
        const qreal fitting = place->fittingPointSize();
        common = common > 0 ? std::min(common, fitting) : fitting;
    }
    for (FitLabel* place : std::as_const(m_places))
        place->setLargestPointSize(common);
}

/*
 * Fills a table with one row per chip and reads the rows back into a chip set when asked, so the
 * table itself holds what is being edited. The user's edits, added rows and removed rows all end
 * in one signal, after which a listener can fetch the set. A shared flag marks changes made by the
 * code, which would otherwise be reported as the user's.
 */
#include "ChipsGroup.h"

#include <QColor>
#include <QHeaderView>
#include <QLocale>

#include "ui_ChipsGroup.h"
#include "WholeNumbers.h"

namespace {
enum Column { ValueColumn, ColourColumn, NameColumn, InCaseColumn, PerPlayerColumn, ColourUpColumn };

QTableWidgetItem* item(const QString& text, bool number)
{
    auto* cell = new QTableWidgetItem(text);
    if (number)
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

// The chips a new case usually starts from, by the value above the largest.
int nextValue(int largest)
{
    // The first step above the largest wins: 0 gives 25 and 100 gives 500. From 100000 on no step
    // is left and the value doubles.
    for (int value : {25, 100, 500, 1000, 5000, 25000, 100000})
        if (value > largest)
            return value;
    return platform::doubledSaturated(largest);
}
} // namespace

ChipsGroup::ChipsGroup(QWidget* parent)
    : QGroupBox(parent)
    , m_ui(std::make_unique<Ui::ChipsGroup>())
{
    m_ui->setupUi(this);
    QHeaderView* header = m_ui->chipTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_ui->chipTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
        // The table reports items set by code as well, so filling it would otherwise announce an
        // edit for each cell.
        if (m_filling)
            return;
        if (changed->column() == ColourColumn) {
            const QColor colour(changed->text().trimmed());
            // Colouring the cell changes the item and brings this handler back; the flag ends that
            // second call at once.
            m_filling = true;
            changed->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
            // Dark colours, with a lightness below 128 of 255, get white letters to stay readable;
            // others keep the default.
            changed->setForeground(colour.isValid() && colour.lightness() < 128 ? QBrush(Qt::white) : QBrush());
            m_filling = false;
        }
        emit chipsEdited();
    });
    connect(m_ui->addChipButton, &QPushButton::clicked, this, [this] { addChip(); });
    connect(m_ui->removeChipButton, &QPushButton::clicked, this, [this] { removeChip(); });
    connect(m_ui->planButton, &QPushButton::clicked, this, [this] { emit planRequested(); });
}

// Defined here because the unique_ptr can only delete the Ui class where its full definition is
// known.
ChipsGroup::~ChipsGroup() = default;

// The row must exist already, and the caller must have set m_filling, since each item placed here
// fires itemChanged. The table owns the items and deletes those they replace.
void ChipsGroup::setRow(int row, const Chip& chip, std::optional<int> proposed)
{
    QTableWidget* table = m_ui->chipTable;
    table->setItem(row, ValueColumn, item(QString::number(chip.value), true));
    QTableWidgetItem* colour = item(chip.colour, false);
    if (const QColor c(chip.colour); c.isValid()) {
        colour->setBackground(c);
        colour->setForeground(c.lightness() < 128 ? QBrush(Qt::white) : QBrush());
    }
    table->setItem(row, ColourColumn, colour);
    table->setItem(row, NameColumn, item(chip.name, false));
    table->setItem(row, InCaseColumn, item(QString::number(chip.inCase), true));
    table->setItem(row, PerPlayerColumn, item(QString::number(chip.perPlayer), true));
    // A chosen level is shown as stored, counted from 1, with 0 for never; a proposal is an index
    // from 0 and gets 1 added. A proposal of 3 thus reads "(4)".
    QTableWidgetItem* up = item(chip.colourUpAfter ? QString::number(*chip.colourUpAfter) : QString(), true);
    if (!chip.colourUpAfter) {
        // The proposal shows in grey, in brackets, where the director placed nothing.
        if (proposed) {
            up->setText(tr("(%1)").arg(*proposed + 1));
            up->setForeground(QBrush(Qt::gray));
        }
        up->setToolTip(proposed ? tr("Proposed: after level %1. Type a level to move it, 0 for never.").arg(*proposed + 1)
                                : tr("Stays to the end. Type a level to colour it up after it."));
    }
    table->setItem(row, ColourUpColumn, up);
}

void ChipsGroup::showChips(const ChipSet& chips, const QList<std::pair<int, int>>& proposals)
{
    m_filling = true;
    QTableWidget* table = m_ui->chipTable;
    table->setRowCount(int(chips.chips().size()));
    for (int row = 0; row < chips.chips().size(); ++row) {
        const Chip& chip = chips.chips()[row];
        std::optional<int> proposed;
        // Proposals are matched by chip value, not by row; a chip without a match keeps an empty
        // cell.
        for (const auto& [value, level] : proposals)
            if (value == chip.value)
                proposed = level;
        setRow(row, chip, proposed);
    }
    m_ui->removeChipButton->setEnabled(!chips.isEmpty());
    m_filling = false;
}

// Reading never fails: a missing cell counts as empty text, and a number that cannot be parsed
// becomes 0. Negative counts are raised to 0, while a negative chip value is passed on as it is.
ChipSet ChipsGroup::chips() const
{
    const QTableWidget* table = m_ui->chipTable;
    const auto text = [table](int row, int column) {
        const QTableWidgetItem* cell = table->item(row, column);
        return cell ? cell->text().trimmed() : QString();
    };
    QList<Chip> list;
    for (int row = 0; row < table->rowCount(); ++row) {
        Chip chip;
        chip.value = platform::parseWholeNumber(text(row, ValueColumn)).value_or(0);
        const QString colour = text(row, ColourColumn);
        // A colour Qt knows is normalised, so "red" becomes "#ff0000"; other text is kept as
        // typed.
        chip.colour = QColor(colour).isValid() ? QColor(colour).name() : colour;
        chip.name = text(row, NameColumn);
        chip.inCase = std::max(0, platform::parseWholeNumber(text(row, InCaseColumn)).value_or(0));
        chip.perPlayer = std::max(0, platform::parseWholeNumber(text(row, PerPlayerColumn)).value_or(0));
        // A proposal in brackets is no choice of the director's.
        const QString up = text(row, ColourUpColumn);
        // Empty or unreadable text leaves the level unset, which differs from a typed 0. A
        // negative level is raised to 0.
        if (!up.startsWith(QLatin1Char('(')))
            if (const std::optional<int> level = platform::parseWholeNumber(up))
                chip.colourUpAfter = std::max(0, *level);
        list.append(chip);
    }
    return ChipSet(list);
}

void ChipsGroup::showStatus(const QString& text, const QString& explanation)
{
    m_ui->chipsStatus->setText(text);
    m_ui->chipsStatus->setToolTip(explanation);
}

QString ChipsGroup::status() const
{
    return m_ui->chipsStatus->text();
}

void ChipsGroup::addChip()
{
    const ChipSet current = chips();
    const QList<int> values = current.denominations();
    Chip chip;
    // The last denomination is taken as the largest; an empty set starts from 0 and so gets 25.
    chip.value = nextValue(values.isEmpty() ? 0 : values.last());
    const int row = m_ui->chipTable->rowCount();
    // Keeps the half-filled row from being announced cell by cell; the one signal below follows
    // when the row is complete.
    m_filling = true;
    m_ui->chipTable->insertRow(row);
    setRow(row, chip, std::nullopt);
    m_filling = false;
    m_ui->removeChipButton->setEnabled(true);
    emit chipsEdited();
}

void ChipsGroup::removeChip()
{
    const int row = m_ui->chipTable->currentRow();
    // With no current row the last one goes. In an empty table this gives -1, and nothing is
    // removed or announced.
    const int doomed = row >= 0 ? row : m_ui->chipTable->rowCount() - 1;
    if (doomed < 0)
        return;
    m_ui->chipTable->removeRow(doomed);
    m_ui->removeChipButton->setEnabled(m_ui->chipTable->rowCount() > 0);
    // Removing a row does not fire itemChanged, so the edit is announced by hand.
    emit chipsEdited();
}

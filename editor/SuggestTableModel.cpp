/*
 * Feeds a flat table from four parallel arrays, using the row number as the index into each. A
 * suggestion is filled level by level through append and handed over whole to setSuggestion, whose
 * reset makes the views ask again for counts and cells. The row count comes from the big blinds
 * alone, so the other arrays must be at least as long.
 */
#include "SuggestTableModel.h"

#include <QLocale>

#include "WholeNumbers.h"

// Adds one element to each of the four arrays, which keeps them equally long; data does not check
// their lengths one by one.
void SuggestTableModel::Suggestion::append(int level, float smallBlind, float bigBlind, const QString& elapsed)
{
    suggestLevelArray.append(level);
    suggestSmallArray.append(smallBlind);
    suggestBigArray.append(bigBlind);
    suggestDurationArray.append(elapsed);
}

void SuggestTableModel::setSuggestion(Suggestion suggestion)
{
    // The arrays change between the two reset calls, so no view pairs its old row count with the
    // new contents.
    beginResetModel();
    m_suggestion = std::move(suggestion);
    endResetModel();
}

int SuggestTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_suggestion.size());
}

int SuggestTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SuggestTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int r = index.row();
    // Answered before the display check, so it applies to all columns.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Blinds are whole multiples of the chip value, held as floats; they show as the whole chips that
    // accepting the suggestion stores, held at the int range, grouped as the room writes them.
    switch (index.column()) {
    case suggestLevelColumn:
        return QString::number(m_suggestion.suggestLevelArray[r]);
    case suggestSmallColumn:
        return QLocale().toString(platform::clampToInt(double(m_suggestion.suggestSmallArray[r])));
    case suggestBigColumn:
        return QLocale().toString(platform::clampToInt(double(m_suggestion.suggestBigArray[r])));
    case suggestDurationColumn:
        return m_suggestion.suggestDurationArray[r];
    default:
        return {};
    }
}

QVariant SuggestTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers come from the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case suggestLevelColumn:
        return tr("Level");
    case suggestSmallColumn:
        return tr("Small Blind");
    case suggestBigColumn:
        return tr("Big Blind");
    case suggestDurationColumn:
        return tr("Time");
    default:
        return {};
    }
}

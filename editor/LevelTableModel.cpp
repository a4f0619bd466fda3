#include "LevelTableModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "LevelDataContainer.h"
#include "WholeNumbers.h"

std::optional<int> LevelTableModel::wholeNumberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return platform::parseWholeNumber(value.toString());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return value.toInt();
    case QMetaType::LongLong:
    case QMetaType::Long:
        return platform::saturated(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return platform::saturated(qint64(std::min<qulonglong>(value.toULongLong(), qulonglong(INT64_MAX))));
    case QMetaType::Double:
    case QMetaType::Float: {
        // A number with a fraction is no whole number.
        const double d = value.toDouble();
        if (d != std::trunc(d))
            return std::nullopt;
        return platform::clampToInt(d);
    }
    default:
        return std::nullopt;
    }
}

LevelTableModel::LevelTableModel(LevelDataContainer& levels, QObject* parent)
    : QAbstractTableModel(parent)
    , m_levels(levels)
{
}

int LevelTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_levels.numberOfLevels();
}

int LevelTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LevelTableModel::cellValue(int row, int column) const
{
    if (row < 0 || row >= m_levels.numberOfLevels())
        return {};
    switch (column) {
    case LevelTableColumn:
        return row < LevelArray.size() ? QVariant(LevelArray[row]) : QVariant();
    case SmallBlindTableColumn:
        return m_levels.getSmallBlindAt(row);
    case BigBlindTableColumn:
        return m_levels.getBigBlindAt(row);
    case AnteTableColumn:
        return m_levels.getAnteAt(row);
    case BreakTableColumn:
        return m_levels.getBreakAt(row);
    case LevelTimeTableColumn:
        return m_levels.getTimeAt(row);
    case ElapsedTimeTableColumn:
        return row < ElapsedTimeArray.size() ? QVariant(ElapsedTimeArray[row]) : QVariant();
    default:
        return {};
    }
}

QVariant LevelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The break flag shows as its check box alone.
        if (column == BreakTableColumn)
            return {};
        return cellValue(index.row(), column);
    case Qt::CheckStateRole:
        if (column != BreakTableColumn)
            return {};
        if (const QVariant flag = cellValue(index.row(), column); flag.isValid())
            return flag.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (column == BreakTableColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool LevelTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !value.isValid() || index.row() >= m_levels.numberOfLevels())
        return false;
    const int row = index.row();
    const int column = index.column();
    int newValue = 0;
    if (column == BreakTableColumn) {
        if (role != Qt::CheckStateRole)
            return false;
        newValue = value.toInt() == Qt::Checked ? 1 : 0;
    } else {
        if (role != Qt::EditRole)
            return false;
        // Only a whole number of at least 0 is taken; anything else leaves the cell as it was.
        const std::optional<int> typed = wholeNumberOf(value);
        if (!typed || *typed < 0)
            return false;
        newValue = *typed;
    }
    const QVariant shown = cellValue(row, column);
    // The same value again is no change and must not mark the structure altered.
    if (shown.isValid() && shown.toInt() == newValue)
        return false;
    applyEdit(row, column, newValue);
    emit levelsAltered();
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, ColumnCount - 1));
    return true;
}

void LevelTableModel::applyEdit(int row, int column, int value)
{
    const Cascading cascading = m_cascading ? m_cascading() : Cascading{};
    switch (column) {
    case BigBlindTableColumn:
        m_levels.setBigBlindAt(row, value);
        break;
    case BreakTableColumn:
        m_levels.setBreakAt(row, value);
        break;
    case LevelTimeTableColumn:
        if (cascading.times)
            m_levels.setAllTimesTo(value);
        else
            m_levels.setTimeAt(row, value);
        updateElapsedTimes();
        break;
    case AnteTableColumn:
        m_levels.setAnteAt(row, value);
        if (cascading.antes)
            m_levels.setAntesAfter(row, value);
        break;
    case SmallBlindTableColumn:
        m_levels.setSmallBlindAt(row, value);
        m_levels.setBigBlindAt(row, platform::doubledSaturated(value));
        if (cascading.blinds && row != 0)
            m_levels.setSmallBlindsAfter(row, value);
        break;
    default:
        break;
    }
}

Qt::ItemFlags LevelTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    switch (index.column()) {
    case SmallBlindTableColumn:
    case BigBlindTableColumn:
    case AnteTableColumn:
    case LevelTimeTableColumn:
        flags |= Qt::ItemIsEditable;
        break;
    case BreakTableColumn:
        flags |= Qt::ItemIsUserCheckable;
        break;
    default:
        break;
    }
    return flags;
}

QVariant LevelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(section == BreakTableColumn ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LevelTableColumn:
        return tr("Level");
    case SmallBlindTableColumn:
        return tr("Small Blind");
    case BigBlindTableColumn:
        return tr("Big Blind");
    case AnteTableColumn:
        return tr("Ante");
    case BreakTableColumn:
        return tr("Break After");
    case LevelTimeTableColumn:
        return tr("Minutes");
    case ElapsedTimeTableColumn:
        return tr("Elapsed");
    default:
        return {};
    }
}

void LevelTableModel::updateElapsedTimes()
{
    ElapsedTimeArray.clear();
    LevelArray.clear();
    // In 64 bits: even every level at the largest duration cannot overflow the sum.
    qint64 hours = 0;
    qint64 minutes = 0;
    const int n = m_levels.numberOfLevels();
    ElapsedTimeArray.reserve(n);
    LevelArray.reserve(n);
    for (int k = 0; k < n; ++k) {
        minutes += m_levels.getTimeAt(k);
        hours += minutes / 60;
        minutes %= 60;
        ElapsedTimeArray.append(QString::asprintf("%01lld:%02lld", hours, minutes));
        LevelArray.append(k + 1);
    }
}

void LevelTableModel::addLevel()
{
    const int row = m_levels.numberOfLevels();
    beginInsertRows({}, row, row);
    if (row > 0)
        m_levels.addNewRowFromLast();
    else
        m_levels.addRowWithSmallBlind(0, 0, 0, 0, 0);
    updateElapsedTimes();
    endInsertRows();
    emit levelsAltered();
}

void LevelTableModel::deleteRows(const QList<int>& rows)
{
    // One pass over the structure and one reset of the views, however many rows go: removing them one
    // by one costs a move of every later row each time.
    beginResetModel();
    m_levels.deleteRows(rows);
    updateElapsedTimes();
    endResetModel();
    emit levelsAltered();
}

void LevelTableModel::reload()
{
    beginResetModel();
    endResetModel();
}

#include "LevelTableModel.h"

#include <QBrush>
#include <QColor>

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
        return row < m_levelNumbers.size() ? QVariant(m_levelNumbers[row]) : QVariant();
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
        return row < m_elapsedTimes.size() ? QVariant(m_elapsedTimes[row]) : QVariant();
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
    case Qt::ToolTipRole: {
        const QString note = noteOf(index.row(), column);
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    case Qt::BackgroundRole:
        // A cell that holds something other than what was written or typed stands out until it is changed.
        if (noteOf(index.row(), column).isEmpty())
            return {};
        return QBrush(QColor(0xff, 0xec, 0xb3));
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
        // Only a whole number of at least 0 is taken; anything else leaves the cell as it was, and says so.
        const QString where = tr("Level %1, %2").arg(QString::number(row + 1), headerData(column, Qt::Horizontal).toString());
        bool clamped = false;
        const std::optional<int> typed = value.typeId() == QMetaType::QString
                                             ? platform::parseWholeNumber(value.toString(), QLocale(), &clamped)
                                             : wholeNumberOf(value);
        if (!typed || *typed < 0) {
            if (value.typeId() == QMetaType::QString)
                emit statusMessage(tr("%1: \"%2\" is not a whole number of 0 or more, so the cell keeps %3. Type "
                                      "digits only, such as 1500.")
                                       .arg(where, value.toString(), cellValue(row, column).toString()));
            return false;
        }
        newValue = *typed;
        m_typedNotes.remove(cellKey(row, column));
        if (clamped) {
            m_typedNotes.insert(cellKey(row, column),
                                tr("You typed %1; the largest number a cell holds is %2.")
                                    .arg(value.toString().trimmed(), QString::number(newValue)));
            emit statusMessage(tr("%1: %2 is more than a cell can hold, so it holds %3, the largest number it takes.")
                                   .arg(where, value.toString().trimmed(), QString::number(newValue)));
        } else {
            emit statusMessage(QString());
        }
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
    m_elapsedTimes.clear();
    m_levelNumbers.clear();
    // In 64 bits: even every level at the largest duration cannot overflow the sum.
    qint64 hours = 0;
    qint64 minutes = 0;
    const int n = m_levels.numberOfLevels();
    m_elapsedTimes.reserve(n);
    m_levelNumbers.reserve(n);
    for (int k = 0; k < n; ++k) {
        minutes += m_levels.getTimeAt(k);
        hours += minutes / 60;
        minutes %= 60;
        m_elapsedTimes.append(QString::asprintf("%01lld:%02lld", hours, minutes));
        m_levelNumbers.append(k + 1);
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
    m_typedNotes.clear();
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
    m_typedNotes.clear();
    endResetModel();
}

QString LevelTableModel::keyOfColumn(int column)
{
    switch (column) {
    case SmallBlindTableColumn:
        return LevelDataContainer::SmallBlindsKey;
    case BigBlindTableColumn:
        return LevelDataContainer::BigBlindsKey;
    case AnteTableColumn:
        return LevelDataContainer::AntesKey;
    case BreakTableColumn:
        return LevelDataContainer::BreaksKey;
    case LevelTimeTableColumn:
        return LevelDataContainer::TimesKey;
    default:
        return {};
    }
}

int LevelTableModel::columnOfKey(const QString& key)
{
    for (int column = 0; column < ColumnCount; ++column)
        if (!key.isEmpty() && keyOfColumn(column) == key)
            return column;
    return -1;
}

QString LevelTableModel::noteOf(int row, int column) const
{
    if (const auto typed = m_typedNotes.constFind(cellKey(row, column)); typed != m_typedNotes.cend())
        return *typed;
    const QString key = keyOfColumn(column);
    if (key.isEmpty())
        return {};
    const QVariant shown = cellValue(row, column);
    for (const ReadChange& change : m_levels.readChanges()) {
        // Once the cell is edited, the note no longer speaks of what it holds.
        if (change.level == row && change.key == key && shown.toInt() == change.kept)
            return tr("The presets file held %1 here. A level holds whole numbers of 32 bits, so this is %2; the "
                      "file holds %2 once presets are saved.")
                .arg(change.written, QString::number(change.kept));
    }
    return {};
}

QString LevelTableModel::readChangesSummary() const
{
    const qsizetype n = m_levels.readChanges().size();
    if (n == 0)
        return {};
    return n == 1 ? tr("One value of this preset in the presets file was not a whole number a level can hold: the "
                       "marked cell holds what Varnello uses; point at it to see what the file held.")
                  : tr("%1 values of this preset in the presets file were not whole numbers a level can hold: the "
                       "marked cells hold what Varnello uses; point at one to see what the file held.")
                        .arg(QString::number(n));
}

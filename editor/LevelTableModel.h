#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class LevelDataContainer;

// The level table's data source over the current structure. It edits the structure in place and
// never holds a copy of it, so the clock, which reads the same object, sees every change.
class LevelTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        LevelTableColumn,
        SmallBlindTableColumn,
        BigBlindTableColumn,
        AnteTableColumn,
        BreakTableColumn,
        LevelTimeTableColumn,
        ElapsedTimeTableColumn,
        ColumnCount
    };

    // The states of the three cascade check boxes, read at the moment of each edit.
    struct Cascading {
        bool blinds = false;
        bool antes = false;
        bool times = false;
    };

    explicit LevelTableModel(LevelDataContainer& levels, QObject* parent = nullptr);

    void setCascadingSource(std::function<Cascading()> source) { m_cascading = std::move(source); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Refills the level numbers and the elapsed times ("h:mm") from the structure.
    void updateElapsedTimes();

    // Appends a level continued from the last ones, or a level of zeros to an empty structure.
    void addLevel();
    // Deletes the given rows at once; rows outside the structure are ignored.
    void deleteRows(const QList<int>& rows);
    // The structure was changed from outside the table: show it anew.
    void reload();

    // The whole number an edited value stands for: typed text as a whole number (group separators
    // allowed), numbers without a fraction; nothing for anything else.
    static std::optional<int> wholeNumberOf(const QVariant& value);

    // The cell's column of the structure's dictionary, and back; empty / -1 for the derived columns.
    static QString keyOfColumn(int column);
    static int columnOfKey(const QString& key);
    // The sentence that says what the table's structure got from reading its file, or nothing.
    QString readChangesSummary() const;

signals:
    // An edit, addition or deletion changed the structure's levels.
    void levelsAltered();
    // What became of the latest typed value when it was not taken as typed.
    void statusMessage(const QString& text);

private:
    QVariant cellValue(int row, int column) const;
    void applyEdit(int row, int column, int value);
    // What the cell holds that is not what was written or typed, or nothing.
    QString noteOf(int row, int column) const;
    static qint64 cellKey(int row, int column) { return (qint64(row) << 8) | column; }

    LevelDataContainer& m_levels;
    std::function<Cascading()> m_cascading;
    QList<int> m_levelNumbers;
    QStringList m_elapsedTimes;
    // Typed values held at the end of the range, by cell: "You typed 99999999999; ..."
    QHash<qint64, QString> m_typedNotes;
};

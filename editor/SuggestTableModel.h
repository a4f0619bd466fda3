#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The assistant's suggested structure: four arrays of equal length, one element per level,
// shown read-only in the panel's table.
class SuggestTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { suggestLevelColumn, suggestSmallColumn, suggestBigColumn, suggestDurationColumn, ColumnCount };

    struct Suggestion {
        QList<int> suggestLevelArray;
        QList<float> suggestSmallArray;
        QList<float> suggestBigArray;
        QStringList suggestDurationArray; // elapsed time at the end of the level, "h:mm"

        void append(int level, float smallBlind, float bigBlind, const QString& elapsed);
        qsizetype size() const { return suggestBigArray.size(); }
    };

    using QAbstractTableModel::QAbstractTableModel;

    const Suggestion& suggestion() const { return m_suggestion; }
    // Replaces the whole suggestion and reloads every view on it.
    void setSuggestion(Suggestion suggestion);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Suggestion m_suggestion;
};

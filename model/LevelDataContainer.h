#pragma once

#include <QList>
#include <QString>

#include "ChipSet.h"
#include "PropertyList.h"

// A value of a file that a level holds otherwise: a fraction cut toward zero, a number beyond the 32-bit
// range held at its end.
struct ReadChange {
    int level = 0;   // 0-based
    QString key;     // the array it stands in: LevelDataContainer::SmallBlindsKey, ...
    QString written; // as the file held it ("15.5")
    int kept = 0;    // what the level holds instead
    bool operator==(const ReadChange&) const = default;
};

// One named blind structure: five parallel arrays (small blind, big blind, ante, break flag,
// duration in minutes), addressed by a 0-based level index. Blinds it computes itself (a new level,
// a cascade) are held at the ends of the int range instead of overflowing.
class LevelDataContainer final {
public:
    LevelDataContainer() = default;
    explicit LevelDataContainer(const QString& name);
    LevelDataContainer(const platform::PlistDict& presetDictionary, const QString& name);
    LevelDataContainer(const LevelDataContainer& other);
    LevelDataContainer& operator=(const LevelDataContainer& other);
    LevelDataContainer(LevelDataContainer&& other) noexcept = default;
    LevelDataContainer& operator=(LevelDataContainer&& other) noexcept = default;

    static LevelDataContainer builtinT1000();
    static LevelDataContainer builtin2550();

    void clearData();
    void setToT1000Builtin();
    void setTo2550Builtin();
    void setEqualTo(const LevelDataContainer& other);
    void setDataFromDictionary(const platform::PlistDict& presetDictionary);
    // The PresetDictionary form. The container keeps one dictionary and refills it at every call.
    const platform::PlistDict& packagedDict();
    // The same, made anew: for readers that may not touch the container's own (another thread's copy).
    platform::PlistDict dictionary() const;

    void addRowWithSmallBlind(int smallBlind, int bigBlind, int ante, qint8 breakAfter, int duration);
    void addNewRowFromLast(); // needs at least one level
    void deleteRow(int index);
    // Deletes every level at the given indices at once; indices outside the rows are ignored.
    void deleteRows(QList<int> indices);

    void setName(const QString& name);
    QString getName() const;

    int numberOfLevels() const;
    int getSmallBlindAt(int index) const;
    int getBigBlindAt(int index) const;
    int getAnteAt(int index) const;
    int getBreakAt(int index) const;
    int getTimeAt(int index) const;

    bool setSmallBlindAt(int index, int value);
    bool setBigBlindAt(int index, int value);
    bool setAnteAt(int index, int value);
    bool setBreakAt(int index, int value);
    bool setTimeAt(int index, int value);

    bool setAntesAfter(int index, int value);
    bool setSmallBlindsAfter(int index, int value); // needs 1 <= index < numberOfLevels
    void setAllTimesTo(int value);

    // What reading the dictionary changed, level by level; follows the levels when some are deleted and is
    // forgotten once the structure is stored again.
    const QList<ReadChange>& readChanges() const { return m_readChanges; }
    void forgetReadChanges() { m_readChanges.clear(); }

    static const QString SmallBlindsKey;
    static const QString BigBlindsKey;
    static const QString AntesKey;
    static const QString BreaksKey;
    static const QString TimesKey;
    // Keys beyond the five, written only when they hold something, so a structure without chips keeps
    // its file as it was.
    static const QString ChipsKey;
    static const QString BigBlindAnteKey;
    static bool isOptionalKey(const QString& key);

    // The chips the structure is played with; empty for none.
    const ChipSet& chipSet() const { return m_chips; }
    void setChipSet(ChipSet chips) { m_chips = std::move(chips); }
    // The ante is the big blind's alone (a big-blind ante) rather than every player's.
    bool bigBlindAnte() const { return m_bigBlindAnte; }
    void setBigBlindAnte(bool bigBlindAnte) { m_bigBlindAnte = bigBlindAnte; }

private:
    static bool setAt(QList<int>& array, int index, int value);
    void setToBuiltin(const QString& name, const int* smallBlinds, const int* bigBlinds);

    QList<int> SmallBlinds;
    QList<int> BigBlinds;
    QList<int> Antes;
    QList<int> Breaks;
    QList<int> Times;
    QString Name;
    platform::PlistDict outputDict;
    QList<ReadChange> m_readChanges;
    ChipSet m_chips;
    bool m_bigBlindAnte = false;
};

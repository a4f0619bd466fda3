#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "PropertyList.h"

// One denomination of the chip case.
struct Chip {
    int value = 0;
    QString colour;    // the swatch, "#2e7d32"
    QString name;      // what the room reads and hears: "green"
    int inCase = 0;    // how many the case holds
    int perPlayer = 0; // how many each starting stack holds
    // The level (1-based) after which the director has it coloured up; 0: never. None: as proposed.
    std::optional<int> colourUpAfter;
    bool operator==(const Chip&) const = default;
};

// The chips a preset is played with. Kept in the preset's dictionary under a key of its own, so a
// reader that does not know it ignores it; a preset without chips writes no such key.
class ChipSet final {
public:
    ChipSet() = default;
    explicit ChipSet(QList<Chip> chips);

    bool isEmpty() const { return m_chips.isEmpty(); }
    const QList<Chip>& chips() const { return m_chips; }
    QList<Chip>& chips() { return m_chips; }
    // The chip of a value, or none.
    const Chip* chipOf(int value) const;
    // The distinct positive values, smallest first.
    QList<int> denominations() const;
    // What one starting stack's chips add up to.
    qint64 stackValue() const;

    platform::PlistValue toPlist() const;
    // Reads what toPlist wrote; entries that are not dictionaries are skipped, missing values are 0.
    // Anything but an array gives an empty set.
    static ChipSet fromPlist(const platform::PlistValue& value);

    // "25s", "1,000s"
    static QString plural(int value);

    static const QString ValueKey;
    static const QString ColourKey;
    static const QString NameKey;
    static const QString InCaseKey;
    static const QString PerPlayerKey;
    static const QString ColourUpKey;

    bool operator==(const ChipSet&) const = default;

private:
    QList<Chip> m_chips;
};

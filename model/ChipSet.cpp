/*
 * Holds a preset's chips as entered and converts them to and from a property list. The list may
 * contain rows without a value or with repeated values; denominations filters these for callers
 * that need clean steps, while chipOf and stackValue work on the raw rows. toPlist and fromPlist
 * share the key constants and must change together.
 */
#include "ChipSet.h"

#include <QLocale>

#include <algorithm>

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

// These texts are the stored form: with a changed one, fromPlist would no longer find that entry
// in presets written before.
const QString ChipSet::ValueKey = QStringLiteral("Value");
const QString ChipSet::ColourKey = QStringLiteral("Colour");
const QString ChipSet::NameKey = QStringLiteral("Name");
const QString ChipSet::InCaseKey = QStringLiteral("In Case");
const QString ChipSet::PerPlayerKey = QStringLiteral("Per Player");
const QString ChipSet::ColourUpKey = QStringLiteral("Colour Up After");

ChipSet::ChipSet(QList<Chip> chips)
    : m_chips(std::move(chips))
{
}

const Chip* ChipSet::chipOf(int value) const
{
    // With duplicate values the first row wins. The pointer leads into m_chips and lasts only
    // until that list is changed.
    for (const Chip& chip : m_chips)
        if (chip.value == value)
            return &chip;
    return nullptr;
}

QList<int> ChipSet::denominations() const
{
    QList<int> values;
    for (const Chip& chip : m_chips)
        if (chip.value > 0 && !values.contains(chip.value))
            values.append(chip.value);
    std::sort(values.begin(), values.end());
    return values;
}

qint64 ChipSet::stackValue() const
{
    qint64 total = 0;
    // Both factors are widened before multiplying, so the product cannot overflow 32 bits. A
    // negative count adds nothing.
    for (const Chip& chip : m_chips)
        total += qint64(chip.value) * qint64(std::max(0, chip.perPlayer));
    return total;
}

PlistValue ChipSet::toPlist() const
{
    PlistArray array;
    for (const Chip& chip : m_chips) {
        PlistDict dict;
        dict.insert(ValueKey, chip.value);
        dict.insert(ColourKey, chip.colour);
        dict.insert(NameKey, chip.name);
        dict.insert(InCaseKey, chip.inCase);
        dict.insert(PerPlayerKey, chip.perPlayer);
        // No key is written for an unset choice, so it reads back as unset and not as 0, which
        // means never.
        if (chip.colourUpAfter)
            dict.insert(ColourUpKey, *chip.colourUpAfter);
        array.append(PlistValue(std::move(dict)));
    }
    return PlistValue(std::move(array));
}

ChipSet ChipSet::fromPlist(const PlistValue& value)
{
    ChipSet set;
    if (!value.isArray())
        return set;
    for (const PlistValue& entry : value.toArray()) {
        if (!entry.isDict())
            continue;
        const PlistDict& dict = entry.toDict();
        const auto number = [&dict](const QString& key) {
            const PlistValue* v = dict.find(key);
            // A missing entry or one of another type becomes 0, so one bad field does not lose the
            // chip.
            return v && v->isNumber() ? v->toInt() : 0;
        };
        const auto text = [&dict](const QString& key) {
            const PlistValue* v = dict.find(key);
            return v && v->isString() ? v->toString() : QString();
        };
        Chip chip;
        chip.value = number(ValueKey);
        chip.colour = text(ColourKey);
        chip.name = text(NameKey);
        chip.inCase = number(InCaseKey);
        chip.perPlayer = number(PerPlayerKey);
        // A negative level is read as 0, never; without a number the field stays unset and the
        // proposal applies.
        if (const PlistValue* up = dict.find(ColourUpKey); up && up->isNumber())
            chip.colourUpAfter = std::max(0, up->toInt());
        set.m_chips.append(chip);
    }
    return set;
}

QString ChipSet::plural(int value)
{
    return QLocale().toString(value) + QLatin1Char('s');
}

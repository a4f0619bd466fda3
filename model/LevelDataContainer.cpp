/*
 * Keeps a blind structure as parallel lists, one entry per level, together with its name, chip set
 * and big blind ante flag. Data comes in from a preset dictionary, a builtin table or single rows,
 * and goes out again through dictionary(). Numbers altered while reading are noted in
 * m_readChanges, which deleteRows keeps in line with the levels. The number of levels is the
 * length of SmallBlinds, and the cascading setters derive later levels from the one just edited.
 */
#include "LevelDataContainer.h"

#include "WholeNumbers.h"

using platform::addSaturated;
using platform::doubledSaturated;
using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

const QString LevelDataContainer::SmallBlindsKey = QStringLiteral("Small Blinds");
const QString LevelDataContainer::BigBlindsKey = QStringLiteral("Big Blinds");
const QString LevelDataContainer::AntesKey = QStringLiteral("Antes");
const QString LevelDataContainer::BreaksKey = QStringLiteral("Breaks");
const QString LevelDataContainer::TimesKey = QStringLiteral("Times");
const QString LevelDataContainer::ChipsKey = QStringLiteral("Chips");
const QString LevelDataContainer::BigBlindAnteKey = QStringLiteral("Big Blind Ante");

// These are the keys dictionary() leaves out when there is nothing to say; the five level lists
// are written even when empty.
bool LevelDataContainer::isOptionalKey(const QString& key)
{
    return key == ChipsKey || key == BigBlindAnteKey;
}

namespace {
// setToBuiltin receives the tables as bare pointers and relies on this count for their length. A
// table with fewer numbers would still compile and be filled up with zeros.
constexpr int BuiltinLevels = 18;
constexpr int BuiltinAnte = 0;
constexpr int BuiltinDuration = 15;

constexpr int T1000SmallBlinds[BuiltinLevels] = {10,  20,  30,  40,  60,  80,  100, 120, 160,
                                                 200, 250, 300, 350, 400, 500, 600, 700, 1000};
// Each entry is twice the small blind at the same position, the ratio that addNewRowFromLast and
// setSmallBlindsAfter also produce.
constexpr int T1000BigBlinds[BuiltinLevels] = {20,  40,  60,  80,  120, 160,  200,  240,  320,
                                               400, 500, 600, 700, 800, 1000, 1200, 1400, 2000};
constexpr int B2550SmallBlinds[BuiltinLevels] = {25,  50,  75,   100,  150,  200,  300,  400,  500,
                                                 600, 800, 1000, 1500, 2000, 2500, 3000, 3500, 4000};
constexpr int B2550BigBlinds[BuiltinLevels] = {50,   100,  150,  200,  300,  400,  600,  800,  1000,
                                               1200, 1600, 2000, 3000, 4000, 5000, 6000, 7000, 8000};

// A number that a level holds as written: a whole number of 32 bits (booleans count as 0 and 1).
bool keptAsWritten(const PlistValue& element, int kept)
{
    switch (element.type()) {
    case PlistValue::Type::Integer:
        // Compared in 64 bits, so a number too large for an int cannot pass as unchanged.
        return element.toInt64() == kept;
    case PlistValue::Type::Real:
        // 15.0 kept as 15 is no change; 12.5 equals no int and is therefore recorded.
        return element.toDouble() == double(kept);
    default:
        return true;
    }
}

// Appends to changes without clearing it, so one list can gather the changes of several keys. A
// missing key gives an empty list.
QList<int> wholeNumbers(const PlistDict& dictionary, const QString& key, QList<ReadChange>& changes)
{
    QList<int> result;
    if (const PlistValue* value = dictionary.find(key)) {
        const PlistArray& array = value->toArray();
        result.reserve(array.size());
        for (const PlistValue& element : array) {
            const int kept = element.toInt();
            // Runs before the append, while result.size() is still the index of the level being
            // read.
            if (!keptAsWritten(element, kept))
                changes.append({int(result.size()), key,
                                element.type() == PlistValue::Type::Real ? QString::number(element.toDouble(), 'g', 12)
                                                                         : element.toString(),
                                kept});
            result.append(kept);
        }
    }
    return result;
}

PlistValue asArray(const QList<int>& values)
{
    PlistArray array;
    array.reserve(values.size());
    for (int v : values)
        array.append(PlistValue(v));
    return PlistValue(std::move(array));
}
} // namespace

LevelDataContainer::LevelDataContainer(const QString& name)
    : Name(name)
{
}

LevelDataContainer::LevelDataContainer(const PlistDict& presetDictionary, const QString& name)
    : Name(name)
{
    setDataFromDictionary(presetDictionary);
}

// Copies take name and levels; each container keeps its own cached dictionary.
LevelDataContainer::LevelDataContainer(const LevelDataContainer& other)
{
    setEqualTo(other);
}

LevelDataContainer& LevelDataContainer::operator=(const LevelDataContainer& other)
{
    if (this != &other)
        setEqualTo(other);
    return *this;
}

LevelDataContainer LevelDataContainer::builtinT1000()
{
    LevelDataContainer levels;
    levels.setToT1000Builtin();
    return levels;
}

LevelDataContainer LevelDataContainer::builtin2550()
{
    LevelDataContainer levels;
    levels.setTo2550Builtin();
    return levels;
}

// outputDict is not cleared; packagedDict rebuilds it before handing it out.
void LevelDataContainer::clearData()
{
    SmallBlinds.clear();
    BigBlinds.clear();
    Antes.clear();
    Breaks.clear();
    Times.clear();
    Name.clear();
    m_readChanges.clear();
    m_chips = {};
    m_bigBlindAnte = false;
}

void LevelDataContainer::setToBuiltin(const QString& name, const int* smallBlinds, const int* bigBlinds)
{
    clearData();
    // Must follow clearData, which empties Name.
    Name = name;
    for (int i = 0; i < BuiltinLevels; ++i)
        addRowWithSmallBlind(smallBlinds[i], bigBlinds[i], BuiltinAnte, 0, BuiltinDuration);
}

void LevelDataContainer::setToT1000Builtin()
{
    setToBuiltin(QStringLiteral("Builtin T1000 Blinds"), T1000SmallBlinds, T1000BigBlinds);
}

void LevelDataContainer::setTo2550Builtin()
{
    setToBuiltin(QStringLiteral("Builtin 25/50 Blinds"), B2550SmallBlinds, B2550BigBlinds);
}

void LevelDataContainer::setEqualTo(const LevelDataContainer& other)
{
    if (this == &other)
        return;
    // The arrays are shared until one side changes: a copy of many presets costs next to nothing.
    Name = other.Name;
    SmallBlinds = other.SmallBlinds;
    BigBlinds = other.BigBlinds;
    Antes = other.Antes;
    Breaks = other.Breaks;
    Times = other.Times;
    m_readChanges = other.m_readChanges;
    m_chips = other.m_chips;
    m_bigBlindAnte = other.m_bigBlindAnte;
}

// Replaces everything except the name, which a dictionary does not supply here.
void LevelDataContainer::setDataFromDictionary(const PlistDict& presetDictionary)
{
    // Cleared once up front, because the five reads below all add to the same list.
    m_readChanges.clear();
    SmallBlinds = wholeNumbers(presetDictionary, SmallBlindsKey, m_readChanges);
    BigBlinds = wholeNumbers(presetDictionary, BigBlindsKey, m_readChanges);
    Antes = wholeNumbers(presetDictionary, AntesKey, m_readChanges);
    Breaks = wholeNumbers(presetDictionary, BreaksKey, m_readChanges);
    Times = wholeNumbers(presetDictionary, TimesKey, m_readChanges);
    const PlistValue* chips = presetDictionary.find(ChipsKey);
    // A dictionary without chips resets the set, so none remain from an earlier preset.
    m_chips = chips ? ChipSet::fromPlist(*chips) : ChipSet();
    const PlistValue* bigBlindAnte = presetDictionary.find(BigBlindAnteKey);
    // Only a nonzero number turns the flag on; a missing key or an entry of another type turns it
    // off.
    m_bigBlindAnte = bigBlindAnte && bigBlindAnte->isNumber() && bigBlindAnte->toInt() != 0;
}

// The reference leads to the cached outputDict: later edits do not show in it, and the next call
// overwrites it.
const PlistDict& LevelDataContainer::packagedDict()
{
    outputDict = dictionary();
    return outputDict;
}

PlistDict LevelDataContainer::dictionary() const
{
    PlistDict result;
    result.insert(SmallBlindsKey, asArray(SmallBlinds));
    result.insert(BigBlindsKey, asArray(BigBlinds));
    result.insert(AntesKey, asArray(Antes));
    result.insert(BreaksKey, asArray(Breaks));
    result.insert(TimesKey, asArray(Times));
    if (!m_chips.isEmpty())
        result.insert(ChipsKey, m_chips.toPlist());
    // The flag is written only when on; its absence reads back as off.
    if (m_bigBlindAnte)
        result.insert(BigBlindAnteKey, true);
    return result;
}

// Appends to all five lists, so that one index means the same level in each. The break comes in as
// a qint8, at most 127, though the list and setBreakAt hold a full int.
void LevelDataContainer::addRowWithSmallBlind(int smallBlind, int bigBlind, int ante, qint8 breakAfter, int duration)
{
    SmallBlinds.append(smallBlind);
    BigBlinds.append(bigBlind);
    Antes.append(ante);
    Breaks.append(int(breakAfter));
    Times.append(duration);
}

void LevelDataContainer::addNewRowFromLast()
{
    const int n = numberOfLevels();
    if (n < 1)
        return;
    const int last = SmallBlinds[n - 1];
    // Small blinds ending in 100, 150 give a step of 50 and a new level of 200/400. A single level
    // is its own step: 25 leads to 50/100.
    const int step = n >= 2 ? platform::subtractSaturated(last, SmallBlinds[n - 2]) : last;
    const int small = addSaturated(last, step);
    // The big blind is double the new small blind whatever the last level's ratio was; ante and
    // duration are carried over, and no break follows.
    addRowWithSmallBlind(small, doubledSaturated(small), Antes[n - 1], 0, Times[n - 1]);
}

void LevelDataContainer::deleteRow(int index)
{
    if (index < 0 || index >= numberOfLevels())
        return;
    // Goes through deleteRows so that the recorded read changes are moved as well.
    deleteRows({index});
}

void LevelDataContainer::deleteRows(QList<int> indices)
{
    // Taken before the sweeps: once SmallBlinds shrinks, numberOfLevels gives the new count, but
    // the renumbering below still needs the old one.
    const int n = numberOfLevels();
    // Marking first lets the indices come in any order, repeated or out of range, since they all
    // refer to the positions before deletion. For four levels, {1, 1, 9} marks just index 1.
    QList<bool> doomed(n, false);
    for (int index : indices)
        if (index >= 0 && index < n)
            doomed[index] = true;
    // Moves the kept entries forward in place and cuts off the tail: 10, 20, 30, 40 without index
    // 1 becomes 10, 30, 40.
    const auto sweep = [&doomed](QList<int>& array) {
        qsizetype kept = 0;
        for (qsizetype i = 0; i < array.size(); ++i)
            if (!doomed[i])
                array[kept++] = array[i];
        array.resize(kept);
    };
    sweep(SmallBlinds);
    sweep(BigBlinds);
    sweep(Antes);
    sweep(Breaks);
    sweep(Times);
    if (m_readChanges.isEmpty())
        return;
    // The changes move with their levels.
    QList<int> newIndex(n, -1);
    // With index 1 of four deleted, newIndex is 0, -1, 1, 2: a change at level 3 moves to 2, and
    // one at level 1 is dropped.
    for (int i = 0, kept = 0; i < n; ++i)
        if (!doomed[i])
            newIndex[i] = kept++;
    QList<ReadChange> moved;
    for (ReadChange change : std::as_const(m_readChanges)) {
        // The range tests come first, so newIndex is read only at positions it has.
        if (change.level < 0 || change.level >= n || newIndex[change.level] < 0)
            continue;
        change.level = newIndex[change.level];
        moved.append(change);
    }
    m_readChanges = std::move(moved);
}

void LevelDataContainer::setName(const QString& name)
{
    Name = name;
}

QString LevelDataContainer::getName() const
{
    return Name;
}

int LevelDataContainer::numberOfLevels() const
{
    return int(SmallBlinds.size());
}

int LevelDataContainer::getSmallBlindAt(int index) const
{
    // value() returns 0 for an index outside the list, so this getter and the four below need no
    // range check.
    return SmallBlinds.value(index);
}

int LevelDataContainer::getBigBlindAt(int index) const
{
    return BigBlinds.value(index);
}

int LevelDataContainer::getAnteAt(int index) const
{
    return Antes.value(index);
}

int LevelDataContainer::getBreakAt(int index) const
{
    return Breaks.value(index);
}

int LevelDataContainer::getTimeAt(int index) const
{
    return Times.value(index);
}

// Changes existing entries only and never lengthens a list; an index outside it returns false.
// m_readChanges is left as it was.
bool LevelDataContainer::setAt(QList<int>& array, int index, int value)
{
    if (index < 0 || index >= array.size())
        return false;
    array[index] = value;
    return true;
}

bool LevelDataContainer::setSmallBlindAt(int index, int value)
{
    // The big blind stays as it is; only setSmallBlindsAfter recomputes big blinds, and only for
    // later levels.
    return setAt(SmallBlinds, index, value);
}

bool LevelDataContainer::setBigBlindAt(int index, int value)
{
    return setAt(BigBlinds, index, value);
}

bool LevelDataContainer::setAnteAt(int index, int value)
{
    return setAt(Antes, index, value);
}

bool LevelDataContainer::setBreakAt(int index, int value)
{
    return setAt(Breaks, index, value);
}

bool LevelDataContainer::setTimeAt(int index, int value)
{
    return setAt(Times, index, value);
}

// The value is not consulted: the table stores it at the index just before cascading.
bool LevelDataContainer::setAntesAfter(int index, int /*value*/)
{
    const int n = numberOfLevels();
    if (index < 0 || index >= n)
        return false;
    const int ante = Antes[index];
    // Antes 0, 25, 50, 75 with index 1 become 0, 25, 25, 25. At the last level nothing is left to
    // change and the result is still true.
    for (int j = index + 1; j < n; ++j)
        Antes[j] = ante;
    return true;
}

// Continues the step from the level before the index through every later level.
bool LevelDataContainer::setSmallBlindsAfter(int index, int /*value*/)
{
    const int n = numberOfLevels();
    // The first level has none before it to take a step from, so nothing changes; the call still
    // returns true, also for an index out of range.
    if (index < 1 || index >= n)
        return true;
    const int step = platform::subtractSaturated(SmallBlinds[index], SmallBlinds[index - 1]);
    // Small blinds 50, 100 with index 1 give a step of 50, so the next levels become 150/300 and
    // 200/400. The loop must run upwards, as each level builds on the one just written; the big
    // blind at the index itself is not touched.
    for (int j = index + 1; j < n; ++j) {
        SmallBlinds[j] = addSaturated(SmallBlinds[j - 1], step);
        BigBlinds[j] = doubledSaturated(SmallBlinds[j]);
    }
    return true;
}

void LevelDataContainer::setAllTimesTo(int value)
{
    // Looping by reference detaches Times from copies that share it, so other containers keep
    // their durations.
    for (int& t : Times)
        t = value;
}

/*
 * Drives a level-editor page the way a user would, so that tests can act on it and read back the
 * result. The constructor wires a controller to a page and shows it; the action methods then look
 * up child widgets by object name and click, type or select in them, while the readers query the
 * table model, the preset selector and the name panel. Free functions at the end build level
 * lists, flatten them to text for comparison, and read or write preset files directly, without
 * going through the page.
 */
#include "EditorFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "Children.h"
#include "LevelTableModel.h"
#include "Paths.h"
#include "PresetNamePanel.h"
#include "PresetsFile.h"
#include "PropertyList.h"
#include "SegmentedControl.h"
#include "WholeNumbers.h"

Editor::Editor()
    : m_settings(platform::settingsFilePath())
{
    m_controller = std::make_unique<SetupController>(m_settings, m_page, nullptr);
    m_controller->setup();
    m_page.resize(1000, 640);
    m_page.show();
}

Editor::~Editor() = default;

const SetupPage& Editor::page() const
{
    return m_page;
}

LevelTableModel& Editor::model() const
{
    return m_controller->levelTableModel();
}

void Editor::load(const LevelDataContainer& levels)
{
    // The data is replaced first, then the elapsed times are recomputed from it, and the table is
    // reloaded last so that it shows both.
    m_controller->getMyLevels().setEqualTo(levels);
    m_controller->updateElapsedTimes();
    m_controller->reloadLevelTable();
}

void Editor::choosePreset(int index)
{
    QComboBox* selector = child<QComboBox>(m_page, "PresetLevelSelector");
    selector->setCurrentIndex(index);
    // QComboBox emits activated only for user interaction, not for setCurrentIndex, so the signal
    // is raised by hand to imitate a real choice.
    emit selector->activated(index);
}

void Editor::setCell(int row, int column, int value)
{
    QTableView* table = child<QTableView>(m_page, "LevelTable");
    const QModelIndex index = model().index(row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index));
    // On failure this returns from setCell only; the calling test keeps running with the cell
    // unchanged.
    QVERIFY2(editor, "no cell editor opened");
    editor->setText(QString::number(value));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes the editor from the event queue.
    QTRY_VERIFY(!table->indexWidget(index));
}

int Editor::cell(int row, int column) const
{
    return model().data(model().index(row, column)).toInt();
}

QString Editor::elapsed(int row) const
{
    return model().data(model().index(row, LevelTableModel::ElapsedTimeTableColumn)).toString();
}

QStringList Editor::selectorItems() const
{
    QStringList items;
    for (int k = 0; k < child<QComboBox>(m_page, "PresetLevelSelector")->count(); ++k)
        items << child<QComboBox>(m_page, "PresetLevelSelector")->itemText(k);
    return items;
}

void Editor::clickLevelSegment(int segment)
{
    child<SegmentedControl>(m_page, "AddDeleteLevelButtons")->segmentButton(segment)->click();
}

void Editor::clickPresetSegment(int segment)
{
    child<SegmentedControl>(m_page, "levelsSave")->segmentButton(segment)->click();
}

void Editor::selectRows(const QList<int>& rows)
{
    QTableView* table = child<QTableView>(m_page, "LevelTable");
    // The loop adds to the selection, so earlier rows must be dropped first; an empty list leaves
    // nothing selected.
    table->clearSelection();
    for (int row : rows)
        table->selectionModel()->select(model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void Editor::typePresetName(const QString& name)
{
    QLineEdit* field = m_controller->presetPanel().PresetNameTitle();
    // Key clicks insert at the cursor, so leftover text would otherwise mix with the new name.
    field->clear();
    QTest::keyClicks(field, name);
}

void Editor::clickPanelOk()
{
    child<QPushButton>(m_controller->presetPanel(), "presetNameOkButton")->click();
}

void Editor::clickPanelCancel()
{
    child<QPushButton>(m_controller->presetPanel(), "presetNameCancelButton")->click();
}

bool Editor::panelVisible() const
{
    return m_controller->presetPanel().isVisible();
}

LevelDataContainer structure(const QString& name, const QList<int>& smallBlinds, const QList<int>& times)
{
    LevelDataContainer levels(name);
    // The blinds decide the number of levels: blinds {10, 20} with times {5} give two levels
    // lasting 5 and 15, and surplus times are ignored.
    for (int k = 0; k < smallBlinds.size(); ++k)
        levels.addRowWithSmallBlind(smallBlinds[k], platform::doubledSaturated(smallBlinds[k]), 0, 0,
                                    k < times.size() ? times[k] : 15);
    return levels;
}

QString describe(const LevelDataContainer& levels)
{
    QStringList rows;
    for (int k = 0; k < levels.numberOfLevels(); ++k)
        rows << QStringLiteral("%1/%2/%3/%4/%5")
                    .arg(QString::number(levels.getSmallBlindAt(k)), QString::number(levels.getBigBlindAt(k)),
                         QString::number(levels.getAnteAt(k)), QString::number(levels.getBreakAt(k)),
                         QString::number(levels.getTimeAt(k)));
    return rows.join(u' ');
}

QStringList presetNamesInFile(const QString& path)
{
    const std::optional<platform::PlistDict> dict = platform::readDictionary(path);
    // An unreadable file and an empty dictionary both give an empty list.
    return dict ? dict->keys() : QStringList{};
}

LevelDataContainer presetInFile(const QString& path, const QString& name)
{
    const std::optional<platform::PlistDict> dict = platform::readDictionary(path);
    // The order matters: find is dereferenced only once the key is known to exist. A failed read,
    // a missing name and a non-dictionary value all return a default container.
    if (!dict || !dict->contains(name) || !dict->find(name)->isDict())
        return {};
    return LevelDataContainer(dict->find(name)->toDict(), name);
}

void writePresetsFile(const QString& path, QList<LevelDataContainer> presets)
{
    QVERIFY(platform::writePropertyList(path, presets::dictionaryFromPresets(presets)).ok);
}

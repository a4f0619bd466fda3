#pragma once

#include <QWidget>

#include <memory>

#include "LevelTableModel.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace Ui {
class SetupPage;
}

// The setup editor's tab: preset selector and commands, players and stack, the level table, the money.
class SetupPage final : public QWidget {
    Q_OBJECT
public:
    // The "Buy-in and Prizes" group's controls, driven by the money setup.
    struct MoneyControls {
        QSpinBox* buyIn = nullptr;
        QSpinBox* entryFee = nullptr;
        QSpinBox* guarantee = nullptr;
        QCheckBox* rebuysAllowed = nullptr;
        QSpinBox* rebuyPrice = nullptr;
        QSpinBox* rebuyChips = nullptr;
        QSpinBox* rebuyLastLevel = nullptr;
        QLabel* rebuyChipsLabel = nullptr;
        QLabel* rebuyLastLevelLabel = nullptr;
        QCheckBox* addOnAllowed = nullptr;
        QSpinBox* addOnPrice = nullptr;
        QSpinBox* addOnChips = nullptr;
        QSpinBox* addOnBreakLevel = nullptr;
        QLabel* addOnChipsLabel = nullptr;
        QLabel* addOnBreakLevelLabel = nullptr;
        // The players entered: the summary's entries before the start.
        QLineEdit* players = nullptr;
        QLabel* payoutsSummary = nullptr;
        QAbstractButton* editPayoutsButton = nullptr;
    };

    explicit SetupPage(QWidget* parent = nullptr);
    ~SetupPage() override;

    // The page's own begin control: it shows the tournament's begin or end command.
    void setBeginCommand(QAction* command);
    QWidget* beginButton() const;

    QComboBox* presetSelector() const;
    QLineEdit* playersField() const;
    QLineEdit* stackField() const;
    QTableView* levelTable() const;
    MoneyControls moneyControls() const;

    // The cascade check boxes as they stand.
    LevelTableModel::Cascading cascading() const;
    // The line under the level table; hidden while empty.
    void showLevelTableStatus(const QString& text);
    QString levelTableStatus() const;
    // While a tournament runs, its stack and its structure's preset stay as they are.
    void setTournamentRunning(bool running);

signals:
    // The preset selector's choice, made by the user.
    void presetChosen();
    // New, Save, Save As, Rename, Delete: the segment clicked.
    void presetCommand(int segment);
    // Add, Delete: the segment clicked.
    void levelCommand(int segment);
    void suggestLevelsClicked();

private:
    void placeSegmentsInTabOrder();

    std::unique_ptr<Ui::SetupPage> m_ui;
};

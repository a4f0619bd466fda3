#pragma once

#include <QWidget>

#include <memory>

#include "RoundData.h"

class ClockBoard;
class ClockCommands;

namespace Ui {
class ClockPage;
}

// The clock's tab: the clock's board above the tournament controls.
class ClockPage final : public QWidget {
    Q_OBJECT
public:
    explicit ClockPage(QWidget* parent = nullptr);
    ~ClockPage() override;

    // Every control on the page is a command's button; the page only shows them.
    void bindCommands(const ClockCommands& commands);
    // The round data on the board, and the controls it allows.
    void showRoundData(const RoundData& data);
    ClockBoard& board() const;
    // The pause control's look: pause while the clock runs, play otherwise.
    void showRunning(bool running);
    // The rebuy and add-on controls show only for a tournament that has them.
    void showMoneyControls(bool rebuys, bool addOns);
    // A line of its own above the fields (the room view's address).
    void addStatusLine(QWidget* line);
    // The row of controls, which floats over the board in full screen and hides with the rest of the chrome.
    QWidget* controlBar() const;

private:
    std::unique_ptr<Ui::ClockPage> m_ui;
};

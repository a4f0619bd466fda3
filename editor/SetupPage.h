#pragma once

#include <QWidget>

#include <memory>

class QAction;

namespace Ui {
class SetupPage;
}

// The setup editor's tab: preset selector and commands, players and stack, the level table.
class SetupPage final : public QWidget {
    Q_OBJECT
public:
    explicit SetupPage(QWidget* parent = nullptr);
    ~SetupPage() override;

    Ui::SetupPage* ui() const { return m_ui.get(); }
    // The page's own begin control: it shows the tournament's begin or end command.
    void setBeginCommand(QAction* command);
    QWidget* beginButton() const;

private:
    void placeSegmentsInTabOrder();

    std::unique_ptr<Ui::SetupPage> m_ui;
};

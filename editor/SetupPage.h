#pragma once

#include <QWidget>

#include <memory>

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

private:
    void placeSegmentsInTabOrder();

    std::unique_ptr<Ui::SetupPage> m_ui;
};

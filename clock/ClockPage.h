#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ClockPage;
}

// The clock's tab: the eight clock fields and the tournament controls.
class ClockPage final : public QWidget {
    Q_OBJECT
public:
    explicit ClockPage(QWidget* parent = nullptr);
    ~ClockPage() override;

    Ui::ClockPage* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ClockPage> m_ui;
};

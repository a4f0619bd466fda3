#pragma once

#include <memory>

#include "MyWindow.h"

namespace Ui {
class MainWindow;
}

// The main window: menus and the tab view (tab 0 the setup editor, tab 1 the clock).
class MainWindow final : public MyWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::MainWindow> m_ui;
};

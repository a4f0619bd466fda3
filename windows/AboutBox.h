#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutBox;
}

// The app's name, version and what it is, with its icon.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

private:
    std::unique_ptr<Ui::AboutBox> m_ui;
};

// Shows the About box over parent, window-modal; a second call raises the one already open.
AboutBox* showAboutBox(QWidget* parent);

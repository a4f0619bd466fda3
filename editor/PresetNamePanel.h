#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class PresetNamePanel;
}

// The small non-modal panel that asks for a preset name for New, Save As or Rename.
class PresetNamePanel final : public QDialog {
    Q_OBJECT
public:
    enum Mode { New = 0, SaveAs = 1, Rename = 2 };

    explicit PresetNamePanel(QWidget* parent = nullptr);
    ~PresetNamePanel() override;

    QLineEdit* PresetNameTitle() const;

    // The panel's mode, read when OK is pressed: 0 New, 1 Save As, 2 Rename.
    int HiddenRenameOrAdd() const { return m_mode; }
    void setHiddenRenameOrAdd(int mode);

    // Shows the panel in front, without blocking the rest of the application.
    void bringToFront();

signals:
    void okClicked();
    void cancelClicked();

protected:
    // Escape and the window's close button count as Cancel.
    void reject() override;

private:
    std::unique_ptr<Ui::PresetNamePanel> m_ui;
    int m_mode = New;
};

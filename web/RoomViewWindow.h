#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class RoomViewWindow;
}

// Where other devices open the room view: every address of this machine with the port, and a QR
// code of the chosen one (the first at the start).
class RoomViewWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RoomViewWindow(QWidget* parent = nullptr);
    ~RoomViewWindow() override;

    // addresses: full URLs; empty while the view is off. problem: why it could not start, if it could not.
    void showState(bool serving, const QStringList& addresses, int viewers, const QString& problem = {});

signals:
    // The user flipped the window's switch.
    void servingRequested(bool on);

private:
    std::unique_ptr<Ui::RoomViewWindow> m_ui;
};

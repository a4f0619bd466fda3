#pragma once

#include <QObject>

#include "MyWindow.h"

class ClockPage;
class MainWindow;
class SetupController;

// The clock and the main window's controller.
class TourneyController final : public QObject, public MyWindowDelegate {
    Q_OBJECT
public:
    TourneyController(MainWindow& mainWindow, ClockPage& clockPage, SetupController& setupControl,
                      QObject* parent = nullptr);
    ~TourneyController() override;

    void awakeFromNib();

    void gofull(bool fromControl) override;
    bool inSitu() const override;
    void pauseResumeTournament() override;

private:
    MainWindow& mainWindow;
    ClockPage& clockPage;
    SetupController& setupControl;
};

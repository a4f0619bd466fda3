#include "TourneyController.h"

#include "ClockPage.h"
#include "MainWindow.h"
#include "SetupController.h"

TourneyController::TourneyController(MainWindow& mainWindow, ClockPage& clockPage, SetupController& setupControl,
                                     QObject* parent)
    : QObject(parent)
    , mainWindow(mainWindow)
    , clockPage(clockPage)
    , setupControl(setupControl)
{
}

TourneyController::~TourneyController() = default;

void TourneyController::awakeFromNib() {}

void TourneyController::gofull(bool) {}

bool TourneyController::inSitu() const
{
    return false;
}

void TourneyController::pauseResumeTournament() {}

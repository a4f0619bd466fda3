#include "DisplayController.h"

DisplayController::DisplayController(QObject* parent)
    : QObject(parent)
{
}

#pragma once

#include <QString>

#include <chrono>

#include "RoundData.h"

// What the clock says aloud. Numbers are written out in words, so no engine reads 1500 digit by digit.
namespace spoken {

// English words for a whole number: 1500 is "one thousand five hundred", 150 "one hundred fifty", -7 "minus seven".
QString numberInWords(qint64 number);

// levelNumber counts from 1, as the room sees it.
QString levelStarted(int levelNumber, int smallBlind, int bigBlind, int ante);
QString breakStarted(std::chrono::seconds length);
QString breakOver(int levelNumber, int smallBlind, int bigBlind, int ante);
QString timeLeftInLevel(std::chrono::seconds timeLeft);
QString tournamentOver();
// "Colour up the twenty-five chips, green." Empty for none.
QString colourUp(const QList<RoundChip>& chips);

} // namespace spoken

#pragma once

#include <QList>
#include <QString>

#include <chrono>

#include "NumberWords.h"
#include "SpeechWording.h"

// What the clock says aloud, in the language of the voice that says it. A number that counts a noun is
// written in words, agreeing with it; any other is in digits where the engine reads them well, else in words.
namespace spoken {

using platform::SpeechWording;

// A chip to be coloured up: its value and its colour's name ("green"), which may be empty.
struct Chip {
    qint64 value = 0;
    QString name;
};

// A number that stands alone in the sentence (a level, a blind, a table).
QString number(qint64 value, const SpeechWording& wording);

// levelNumber counts from 1, as the room sees it.
QString levelStarted(int levelNumber, int smallBlind, int bigBlind, int ante, const SpeechWording& wording = {});
QString breakStarted(std::chrono::seconds length, const SpeechWording& wording = {});
QString breakOver(int levelNumber, int smallBlind, int bigBlind, int ante, const SpeechWording& wording = {});
// Empty when no time is left.
QString timeLeftInLevel(std::chrono::seconds timeLeft, const SpeechWording& wording = {});
QString tournamentOver(const SpeechWording& wording = {});
QString finalTableFormed(int table, const SpeechWording& wording = {});
QString tableBreaking(int table, const SpeechWording& wording = {});
// A player from one table to a seat at another.
QString playerMoves(int fromTable, int toTable, int seat, const SpeechWording& wording = {});
// "Colour up the 25 chips, green." Empty for none.
QString colourUp(const QList<Chip>& chips, const SpeechWording& wording = {});

} // namespace spoken

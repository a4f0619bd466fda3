#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>

// Whole numbers of chips, minutes and players are 32-bit. Anything that would leave that range
// (a doubling, a sum, a value read from a file or typed) is held at the nearest end of it instead
// of wrapping around, so a figure is never turned into nonsense.
namespace platform {

int saturated(qint64 value);
// A number cut toward zero and held in range; NaN gives 0.
int clampToInt(double value);
int addSaturated(int a, int b);
int subtractSaturated(int a, int b);
int doubledSaturated(int value);

// A typed whole number: optional sign, digits, and the locale's group separator between digits
// ("1,500" in English). Nothing for anything else ("", "abc", "12.7", "1e3", "10 min"). Values
// beyond the range are held at its ends; clamped, when given, says whether that happened.
std::optional<int> parseWholeNumber(const QString& text, const QLocale& locale = QLocale(), bool* clamped = nullptr);

// The leading whole number of a text ("12abc" -> 12, "abc" -> 0), as values of old files are read.
int leadingInt(const QString& text);

} // namespace platform

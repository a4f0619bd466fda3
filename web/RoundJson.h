#pragma once

#include <QJsonObject>

#include <chrono>

struct RoundData;

// The round data as the room view sends it: what a display window shows, the time left as of
// `now` in milliseconds for the page's own counting, and nothing the room does not see.
QJsonObject roundJson(const RoundData& data, std::chrono::nanoseconds now);

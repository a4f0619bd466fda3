#pragma once

#include <QWidget>

#include "RoomTexts.h"

class FitLabel;
class QLabel;

// The line under the board for what is said only at times: the chips coloured up at this break, with
// their colours and the race's numbers, and the expected end (for the director, or the room when the
// director shows it there). Hidden while there is nothing to say.
class RoomNotice final : public QWidget {
    Q_OBJECT
public:
    explicit RoomNotice(RoomTexts::Reader reader, QWidget* parent = nullptr);

    void showRoundData(const RoundData& data);
    QString colourUpText() const;
    QString raceText() const;
    QString expectedEndText() const;

private:
    RoomTexts::Reader m_reader;
    QList<QLabel*> m_swatches;
    FitLabel* m_colourUp = nullptr;
    FitLabel* m_race = nullptr;
    FitLabel* m_end = nullptr;
};

#pragma once

#include <QWidget>

#include <memory>

#include "RoundData.h"

namespace Ui {
class MoneyPanel;
}

// The tournament's money beside the clock: prize pool, payouts, chips in play, rebuys and add-ons.
// Its text sizes follow its own height, so it reads the same in a window and on a full screen.
class MoneyPanel final : public QWidget {
    Q_OBJECT
public:
    explicit MoneyPanel(QWidget* parent = nullptr);
    ~MoneyPanel() override;

    // Shows the money texts of a round data; hides itself when there are none (no tournament yet,
    // or one played for nothing), giving its room back to the clock.
    void showRoundData(const RoundData& data);
    // The counts of rebuys and add-ons are the director's: a room's display can leave them out.
    void setCountsShown(bool shown);
    // The least room, in pixels, that a caption and a figure each keep above and below their text.
    void setAir(qreal caption, qreal figure);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::MoneyPanel> m_ui;
};

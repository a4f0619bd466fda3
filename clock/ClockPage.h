#pragma once

#include <QWidget>

#include <memory>

#include "Urgency.h"

namespace Ui {
class ClockPage;
}

// The clock's tab: the eight clock fields and the tournament controls.
class ClockPage final : public QWidget {
    Q_OBJECT
public:
    explicit ClockPage(QWidget* parent = nullptr);
    ~ClockPage() override;

    Ui::ClockPage* ui() const { return m_ui.get(); }

    // Colours the time left and shows "BREAK" or "PAUSED" beside it.
    void showUrgency(Urgency urgency);
    Urgency shownUrgency() const { return m_urgency; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::ClockPage> m_ui;
    Urgency m_urgency = Urgency::Calm;
};

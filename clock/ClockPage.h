#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "RoundData.h"
#include "RoomTexts.h"
#include "Urgency.h"

class RoomNotice;
class ClockCommands;
class QLabel;

namespace Ui {
class ClockPage;
}

// The clock's tab: the eight clock fields, the money panel and the tournament controls. Its fonts
// follow the height of the window it is in, from the sizes the form gives them.
class ClockPage final : public QWidget {
    Q_OBJECT
public:
    explicit ClockPage(QWidget* parent = nullptr);
    ~ClockPage() override;

    // Every control on the page is a command's button; the page only shows them.
    void bindCommands(const ClockCommands& commands);
    // The round data in the fields: the room's texts, the money, the break and the urgency.
    void showRoundData(const RoundData& data);
    // Colours the time left and shows "BREAK" or "PAUSED" beside it.
    void showUrgency(Urgency urgency);
    Urgency shownUrgency() const { return m_urgency; }
    // The pause control's look: pause while the clock runs, play otherwise.
    void showRunning(bool running);
    // The rebuy and add-on controls show only for a tournament that has them.
    void showMoneyControls(bool rebuys, bool addOns);
    // A line of its own above the fields (the room view's address).
    void addStatusLine(QWidget* line);
    // The row of controls, which hides with the rest of the chrome in full screen.
    QWidget* controlBar() const;

    // Scaling: the fields' start-up point sizes times the window's height over its start-up height.
    void setBaseHeight(int height);
    int baseHeight() const { return m_baseHeight; }
    void scaleToHeight(int height);
    static const QStringList& fontKeys();
    const QHash<QString, double>& baseFontSizes() const { return m_fontSizes; }
    const QHash<QString, QLabel*>& fontFields() const { return m_fontFields; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::ClockPage> m_ui;
    RoomNotice* m_notice = nullptr; // child of this
    Urgency m_urgency = Urgency::Calm;
    int m_baseHeight = 0;
    // The figures of the page, by the room's field each shows.
    QList<QPair<RoomField, QLabel*>> m_fields;
    QHash<QString, double> m_fontSizes;
    QHash<QString, QLabel*> m_fontFields;
    // The captions above the clock fields and their start-up point sizes: they grow with the fields.
    QHash<QLabel*, double> m_captionSizes;
};

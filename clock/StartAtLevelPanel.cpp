/*
 * Asks for a place on the clock in one window-modal dialog that serves two uses. Each opening
 * function records the mode, sets the texts, shows or hides the level row, loads the time and then
 * brings the panel up. OK emits the mode, and the receiver reads the choice back through level()
 * and timeLeft(), which look straight at the widgets. The list of level minutes runs parallel to
 * the selector's entries, so one index serves both.
 */
#include "StartAtLevelPanel.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "LevelDataContainer.h"
#include "RoomTexts.h"
#include "ui_StartAtLevelPanel.h"

using namespace std::chrono;

StartAtLevelPanel::StartAtLevelPanel(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::StartAtLevelPanel>())
{
    m_ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    connect(m_ui->startAtCancelButton, &QPushButton::clicked, this, [this] { reject(); });
    // Hiding leaves the widgets filled, so a slot on this signal can still read the level and
    // time. Unlike accept(), hide() does not send QDialog's own accepted() as well.
    connect(m_ui->startAtOkButton, &QPushButton::clicked, this, [this] {
        hide();
        emit accepted(m_mode);
    });
    // Choosing another level offers its full length.
    connect(m_ui->startLevelSelector, &QComboBox::activated, this, [this](int index) {
        // activated comes from a choice by the user, not from setCurrentIndex, so opening the
        // panel keeps the time the caller passed.
        if (index >= 0 && index < m_levelMinutes.size())
            setTime(minutes(m_levelMinutes[index]));
    });
}

StartAtLevelPanel::~StartAtLevelPanel() = default;

void StartAtLevelPanel::openStartAtLevel(const LevelDataContainer& levels, int level, milliseconds timeLeft,
                                         bool tournamentRunning)
{
    m_mode = Mode::StartAtLevel;
    setWindowTitle(tr("Start at Level"));
    m_ui->startAtPrompt->setText(tournamentRunning
                                     ? tr("Move the running tournament to this level, with this time left:")
                                     : tr("Begin the tournament at this level, with this time left:"));
    m_ui->startAtOkButton->setText(tournamentRunning ? tr("Move") : tr("Begin"));
    m_ui->startLevelSelector->clear();
    m_levelMinutes.clear();
    for (int i = 0; i < levels.numberOfLevels(); ++i) {
        m_levelMinutes.append(std::max(0, levels.getTimeAt(i)));
        m_ui->startLevelSelector->addItem(tr("Round %1: %2/%3, ante %4 (%5 min)")
                                              .arg(QString::number(i + 1), roomtexts::chips(levels.getSmallBlindAt(i)),
                                                   roomtexts::chips(levels.getBigBlindAt(i)),
                                                   roomtexts::chips(levels.getAnteAt(i)),
                                                   QString::number(m_levelMinutes.last())));
    }
    m_ui->startLevelSelector->setCurrentIndex(std::clamp(level, 0, int(m_levelMinutes.size()) - 1));
    m_ui->startLevelSelector->setVisible(true);
    m_ui->startLevelLabel->setVisible(true);
    setTime(timeLeft);
    present();
    m_ui->startLevelSelector->setFocus();
}

void StartAtLevelPanel::openSetTimeLeft(const QString& element, milliseconds timeLeft)
{
    m_mode = Mode::SetTimeLeft;
    setWindowTitle(tr("Set Time Left"));
    m_ui->startAtPrompt->setText(tr("Time left in %1:").arg(element));
    m_ui->startAtOkButton->setText(tr("Set"));
    m_ui->startLevelSelector->setVisible(false);
    m_ui->startLevelLabel->setVisible(false);
    setTime(timeLeft);
    present();
    m_ui->startMinutes->setFocus();
    m_ui->startMinutes->selectAll();
}

// After openSetTimeLeft the hidden selector still holds what an earlier opening left there, so the
// value has meaning in StartAtLevel mode alone.
int StartAtLevelPanel::level() const
{
    return m_ui->startLevelSelector->currentIndex();
}

milliseconds StartAtLevelPanel::timeLeft() const
{
    return minutes(m_ui->startMinutes->value()) + seconds(m_ui->startSeconds->value());
}

void StartAtLevelPanel::setTime(milliseconds timeLeft)
{
    // Rounds up to whole seconds: 61,500 ms becomes 62 s and shows as 1 minute 2 seconds. A
    // negative time becomes 0, and minutes beyond the spin box's maximum are cut to it.
    const qint64 total = ceil<seconds>(std::max(milliseconds::zero(), timeLeft)).count();
    m_ui->startMinutes->setValue(int(std::min<qint64>(total / 60, m_ui->startMinutes->maximum())));
    m_ui->startSeconds->setValue(int(total % 60));
}

void StartAtLevelPanel::present()
{
    // One panel for both uses: the level row shown or hidden since the last opening changes the size it needs,
    // and the wrapped prompt's height follows the width the panel gets.
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    open();
    raise();
    activateWindow();
}

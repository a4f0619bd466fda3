#include "ClockPage.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

#include "ClockBoard.h"
#include "ClockCommands.h"
#include "Resources.h"
#include "RoomTexts.h"
#include "ui_ClockPage.h"

ClockPage::ClockPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ClockPage>())
{
    m_ui->setupUi(this);
    // The page paints the board's dark background around it too, under its status lines and panels. Built
    // in its tab, the page was polished already by the form's own sheet: it is polished again to take it.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#ClockPage { background-color: %1; }\n").arg(ClockBoard::backgroundColor()) +
                  styleSheet());
    style()->unpolish(this);
    style()->polish(this);
    m_ui->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("play")));
}

ClockPage::~ClockPage() = default;

ClockBoard& ClockPage::board() const
{
    return *m_ui->clockBoard;
}

void ClockPage::bindCommands(const ClockCommands& commands)
{
    const QList<QPair<QToolButton*, QAction*>> bound = {
        {m_ui->beginTournamentButton, commands.beginOrEnd()},
        {m_ui->pauseTourneyButton, commands.pauseResume()},
        {m_ui->prevRound, commands.previousLevel()},
        {m_ui->skipRound, commands.nextLevel()},
        {m_ui->minusMinuteButton, commands.takeMinute()},
        {m_ui->plusMinuteButton, commands.addMinute()},
        {m_ui->fullScreenButton, commands.fullScreen()},
        {m_ui->knockoutButton, commands.knockOut()},
        {m_ui->undoKnockoutButton, commands.undoKnockOut()},
        {m_ui->addEntryButton, commands.addEntry()},
        {m_ui->spawnButton, commands.newDisplayWindow()},
    };
    for (const auto& [button, action] : bound) {
        // The button keeps its own name for a screen reader where the form gives one.
        const QString name = button->accessibleName();
        button->setDefaultAction(action);
        if (!name.isEmpty())
            button->setAccessibleName(name);
    }
    // One click counts; the button's arrow offers the undo, the same command as in the menu. The button
    // stays usable while its undo is, so the arrow can reach it.
    const auto bindMoney = [](QToolButton* button, QAction* add, QAction* undo) {
        connect(button, &QToolButton::clicked, add, &QAction::trigger);
        // Outside its period the button stays for its undo arrow; its tooltip says why a click counts nothing.
        connect(add, &QAction::changed, button, [button, add, usable = button->toolTip()] {
            button->setToolTip(add->isEnabled() ? usable
                                                : tr("%1 The arrow offers the undo.").arg(add->toolTip()));
        });
        auto* menu = new QMenu(button);
        menu->addAction(undo);
        button->setMenu(menu);
    };
    bindMoney(m_ui->rebuyButton, commands.addRebuy(), commands.undoRebuy());
    bindMoney(m_ui->addOnButton, commands.addAddOn(), commands.undoAddOn());
}

void ClockPage::showRoundData(const RoundData& data)
{
    const bool session = data.inSession();
    m_ui->rebuyButton->setEnabled(session && (data.rebuyOpen || data.rebuys > 0));
    m_ui->addOnButton->setEnabled(session && (data.addOnOpen || data.addOns > 0));
    m_ui->clockBoard->showRoundData(data);
    // The director's estimate, beside the controls: the room sees it only when the director shows it there.
    const QString end = RoomTexts(data, RoomTexts::Reader::Director).text(RoomField::ExpectedEnd);
    m_ui->expectedEndLabel->setText(end);
    m_ui->expectedEndLabel->setAccessibleDescription(end);
}

// A tournament without rebuys or add-ons keeps the room's controls to those it needs.
void ClockPage::showMoneyControls(bool rebuys, bool addOns)
{
    m_ui->rebuyButton->setVisible(rebuys);
    m_ui->addOnButton->setVisible(addOns);
}

void ClockPage::showRunning(bool running)
{
    m_ui->pauseTourneyButton->setIcon(resources::imageNamed(running ? QStringLiteral("pause") : QStringLiteral("play")));
}

void ClockPage::addStatusLine(QWidget* line)
{
    m_ui->clockLayout->insertWidget(1, line);
}

QWidget* ClockPage::controlBar() const
{
    return m_ui->controlBar;
}

#include "ClockPage.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>

#include "ClockCommands.h"
#include "MoneyPanel.h"
#include "Resources.h"
#include "RoomNotice.h"
#include "RoomTexts.h"
#include "UrgencyLook.h"
#include "ui_ClockPage.h"

namespace {
// Marks a clock field for the style sheet (paused, on a break), so the state shows across the room.
void setLook(QWidget* field, const char* state, bool on)
{
    if (field->property(state).toBool() == on)
        return;
    field->setProperty(state, on);
    field->style()->unpolish(field);
    field->style()->polish(field);
}

// The field's name stays fixed for a screen reader ("Time left"); the changing text is said as its description.
void showValue(QLabel* field, const QString& text)
{
    field->setText(text);
    field->setAccessibleDescription(text);
}

void setPointSize(QLabel* label, double size)
{
    if (size <= 0)
        return;
    QFont font = label->font();
    font.setPointSizeF(size);
    label->setFont(font);
}
} // namespace

ClockPage::ClockPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ClockPage>())
{
    m_ui->setupUi(this);
    // Colour-ups and the expected end: under the board, for the director.
    m_notice = new RoomNotice(RoomTexts::Reader::Director, this);
    m_ui->fieldsLayout->addWidget(m_notice, 70);
    // The page paints its own dark background from the style sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    m_urgency = Urgency::Paused; // anything else, so the first call paints
    showUrgency(Urgency::Calm);
    // The badge grows and shrinks with the level's title beside it, which the window's size scales.
    m_ui->tabRoundInfo->installEventFilter(this);
    m_ui->tabStateBadge->setFont(m_ui->tabRoundInfo->font());

    // In the order of fontKeys().
    const QList<QLabel*> fields = {m_ui->tabAnteLevel,     m_ui->tabRoundInfo,        m_ui->tabCurBlindsLevel,
                                   m_ui->tabTimeTextField, m_ui->tabPlayersRemaining, m_ui->tabAverageStack,
                                   m_ui->tabNextBlinds,    m_ui->tabNextBreak};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        m_fontSizes.insert(fontKeys()[i], fields[i]->font().pointSizeF());
        m_fontFields.insert(fontKeys()[i], fields[i]);
        fields[i]->setAccessibleDescription(fields[i]->text());
    }
    for (QLabel* caption : findChildren<QLabel*>())
        if (caption->property("role").toString() == QLatin1String("caption"))
            m_captionSizes.insert(caption, caption->font().pointSizeF());
    m_ui->pauseTourneyButton->setIcon(resources::imageNamed(QStringLiteral("play")));
    m_fields = {{RoomField::AverageStack, m_ui->tabAverageStack}, {RoomField::Blinds, m_ui->tabCurBlindsLevel},
                {RoomField::Players, m_ui->tabPlayersRemaining}, {RoomField::TimeLeft, m_ui->tabTimeTextField},
                {RoomField::Level, m_ui->tabRoundInfo},          {RoomField::NextBlinds, m_ui->tabNextBlinds},
                {RoomField::Ante, m_ui->tabAnteLevel},           {RoomField::NextBreak, m_ui->tabNextBreak}};
    for (const auto& [field, caption] : QList<QPair<RoomField, QLabel*>>{
             {RoomField::Blinds, m_ui->blindsCaption},         {RoomField::Ante, m_ui->anteCaption},
             {RoomField::NextBlinds, m_ui->nextBlindsCaption}, {RoomField::NextBreak, m_ui->nextBreakCaption},
             {RoomField::Players, m_ui->playersCaption},       {RoomField::AverageStack, m_ui->averageStackCaption}})
        caption->setText(roomtexts::caption(field));
}

ClockPage::~ClockPage() = default;

const QStringList& ClockPage::fontKeys()
{
    static const QStringList keys = {
        QStringLiteral("Ante"),    QStringLiteral("Round"), QStringLiteral("CurBlinds"),  QStringLiteral("Time"),
        QStringLiteral("Players"), QStringLiteral("Stack"), QStringLiteral("NextBlinds"), QStringLiteral("NextBreak")};
    return keys;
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
    connect(m_ui->showDisplayButton, &QPushButton::clicked, commands.showClock(), &QAction::trigger);
}

void ClockPage::showRoundData(const RoundData& data)
{
    const bool session = data.inSession();
    m_ui->showDisplayButton->setEnabled(session);
    m_ui->rebuyButton->setEnabled(session && (data.rebuyOpen || data.rebuys > 0));
    m_ui->addOnButton->setEnabled(session && (data.addOnOpen || data.addOns > 0));
    if (data.phase == RoundData::Phase::NotBegun)
        return;
    const RoomTexts texts(data);
    for (const auto& [field, label] : m_fields)
        showValue(label, texts.text(field));
    m_ui->moneyPanel->showRoundData(data);
    m_notice->showRoundData(data);
    setLook(m_ui->tabRoundInfo, "onBreak", data.onBreak());
    showUrgency(urgency(data));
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

void ClockPage::setBaseHeight(int height)
{
    m_baseHeight = height;
}

// Always from the start-up sizes, so any sequence of resizes back to the start-up height restores them exactly.
void ClockPage::scaleToHeight(int height)
{
    if (m_baseHeight <= 0)
        return;
    const double factor = double(height) / m_baseHeight;
    for (auto it = m_fontSizes.cbegin(); it != m_fontSizes.cend(); ++it)
        setPointSize(m_fontFields.value(it.key()), it.value() * factor);
    for (auto it = m_captionSizes.cbegin(); it != m_captionSizes.cend(); ++it)
        setPointSize(it.key(), it.value() * factor);
}

bool ClockPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->tabRoundInfo && event->type() == QEvent::FontChange)
        m_ui->tabStateBadge->setFont(m_ui->tabRoundInfo->font());
    return QWidget::eventFilter(watched, event);
}

void ClockPage::showUrgency(Urgency urgency)
{
    if (urgency == m_urgency)
        return;
    m_urgency = urgency;
    showUrgencyLook(*m_ui->tabTimeTextField, *m_ui->tabStateBadge, urgency);
}

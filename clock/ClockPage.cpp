#include "ClockPage.h"

#include <QEvent>
#include <QLabel>

#include "ui_ClockPage.h"

ClockPage::ClockPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ClockPage>())
{
    m_ui->setupUi(this);
    // The page paints its own dark background from the style sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    m_urgency = Urgency::Paused; // anything else, so the first call paints
    showUrgency(Urgency::Calm);
    // The badge grows and shrinks with the level's title beside it, which the window's size scales.
    m_ui->tabRoundInfo->installEventFilter(this);
    m_ui->tabStateBadge->setFont(m_ui->tabRoundInfo->font());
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
    const QString color = urgencyColor(urgency);
    m_ui->tabTimeTextField->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    const QString badge = urgencyBadge(urgency);
    m_ui->tabStateBadge->setText(badge);
    m_ui->tabStateBadge->setAccessibleDescription(badge);
    // Dark letters on the state's colour: the one solid block on the page, seen from the back of the room.
    m_ui->tabStateBadge->setStyleSheet(
        badge.isEmpty()
            ? QString()
            : QStringLiteral("color: #0a0d12; background-color: %1; border-radius: 8px; margin: 6px; padding: 0 12px;")
                  .arg(color));
}

ClockPage::~ClockPage() = default;

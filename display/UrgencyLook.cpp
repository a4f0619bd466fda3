/*
 * Derives the text colour and the badge's fill from one urgency, so the two labels match after
 * each call.
 */
#include "UrgencyLook.h"

#include <QLabel>

void showUrgencyLook(QLabel& timeLeft, QLabel& badge, Urgency urgency)
{
    const QString color = urgencyColor(urgency);
    timeLeft.setStyleSheet(QStringLiteral("color: %1;").arg(color));
    const QString text = urgencyBadge(urgency);
    badge.setText(text);
    badge.setAccessibleDescription(text);
    // An empty text also clears the style, so no coloured block stays.
    badge.setStyleSheet(
        text.isEmpty()
            ? QString()
            : QStringLiteral("color: #0a0d12; background-color: %1; border-radius: 8px; margin: 6px; padding: 0 12px;")
                  .arg(color));
}

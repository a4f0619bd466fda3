#include "OverlayHint.h"

#include <QEvent>

namespace {
constexpr int Margin = 8;
}

OverlayHint::OverlayHint(const QString& text, QWidget& over)
    : QLabel(text, &over)
{
    setObjectName(QStringLiteral("overlayHint"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("color: #e6ebf1; background-color: rgba(35, 44, 56, 230); border: 1px solid #364252; "
                                 "border-radius: 6px; padding: 3px 6px; font-size: 9pt;"));
    over.installEventFilter(this);
    place();
    // Also over a window already shown.
    show();
}

bool OverlayHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
        place();
    return QLabel::eventFilter(watched, event);
}

// Its own size in the corner; over a window narrower than the text it keeps to the window.
void OverlayHint::place()
{
    const auto* over = parentWidget();
    const QSize size = sizeHint().boundedTo(over->size() - QSize(2 * Margin, 2 * Margin));
    setGeometry(over->width() - Margin - size.width(), Margin, size.width(), size.height());
    // Contents put in later (a full-screen window's) must not cover it.
    raise();
}

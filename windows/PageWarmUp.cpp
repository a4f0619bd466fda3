#include "PageWarmUp.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QTabWidget>
#include <QTimer>

namespace {
// Long enough to do some work per turn of the loop, short enough that a click meanwhile is not kept waiting.
constexpr qint64 StepNanoseconds = 2'000'000;
} // namespace

PageWarmUp::PageWarmUp(QTabWidget& tabs, QWidget& page)
    : QObject(&tabs)
    , m_tabs(tabs)
    , m_page(&page)
{
    tabs.window()->installEventFilter(this);
}

bool PageWarmUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == m_tabs.window()) {
        watched->removeEventFilter(this);
        // After the frame: the loop's next turn, once the window's paint is on the screen.
        QTimer::singleShot(0, this, &PageWarmUp::step);
    }
    return QObject::eventFilter(watched, event);
}

void PageWarmUp::layOut(QWidget& page, const QWidget& shown)
{
    // Style sheets and fonts resolved, the layout made at the size of the page shown now.
    page.ensurePolished();
    page.resize(shown.size());
    if (page.layout())
        page.layout()->activate();
    // What the page will draw: each widget is painted on its own, without its children, a few per step.
    m_unpainted.append(&page);
    for (QWidget* child : page.findChildren<QWidget*>())
        if (child->isVisibleTo(&page))
            m_unpainted.append(child);
    m_canvas = QPixmap(page.size() * page.devicePixelRatioF());
    m_canvas.setDevicePixelRatio(page.devicePixelRatioF());
}

void PageWarmUp::step()
{
    QWidget* page = m_page;
    QWidget* shown = m_tabs.currentWidget();
    if (!page || !shown || page == shown || page->isVisible()) {
        m_unpainted.clear();
        m_canvas = QPixmap();
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    if (!m_laidOut) {
        m_laidOut = true;
        layOut(*page, *shown);
    } else {
        // Painted where nobody sees it: the font engines made and the glyphs rasterised at the sizes drawn.
        while (!m_unpainted.isEmpty() && elapsed.nsecsElapsed() < StepNanoseconds)
            if (QWidget* widget = m_unpainted.takeFirst())
                widget->render(&m_canvas, {}, {}, QWidget::DrawWindowBackground);
    }
    if (m_unpainted.isEmpty())
        m_canvas = QPixmap();
    else
        QTimer::singleShot(0, this, &PageWarmUp::step);
}

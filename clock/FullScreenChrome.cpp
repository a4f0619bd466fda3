#include "FullScreenChrome.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>

#include "MainWindow.h"

FullScreenChrome::FullScreenChrome(MainWindow& window, QWidget& clockPage, QWidget& board, QWidget& controlBar,
                                   QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_page(clockPage)
    , m_board(board)
    , m_controls(controlBar)
    , m_top(new QWidget(&clockPage))
    , m_menus(new QMenuBar(m_top))
    , m_tabs(new QTabBar(m_top))
{
    m_top->setObjectName(QStringLiteral("fullScreenTopBar"));
    m_menus->setObjectName(QStringLiteral("fullScreenMenuBar"));
    m_tabs->setObjectName(QStringLiteral("fullScreenTabBar"));
    // The strip looks like the window's own bars, over the board instead of above it.
    m_top->setAttribute(Qt::WA_StyledBackground, true);
    m_top->setStyleSheet(QStringLiteral("#fullScreenTopBar { background-color: palette(window); }"));
    auto* rows = new QVBoxLayout(m_top);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(m_menus);
    rows->addWidget(m_tabs, 0, Qt::AlignLeft);
    m_menus->setAccessibleName(window.menuBar()->accessibleName());
    m_tabs->setAccessibleName(window.tabView()->tabBar()->accessibleName());
    // Space stays the clock's: the copy of the tabs takes no keyboard focus.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setDrawBase(false);
    m_top->hide();

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_copying && index >= 0)
            m_window.tabView()->setCurrentIndex(index);
    });
    connect(window.tabView(), &QTabWidget::currentChanged, this, [this] {
        if (m_on)
            follow();
    });
}

QList<QWidget*> FullScreenChrome::chrome() const
{
    return {m_top, &m_controls};
}

void FullScreenChrome::start()
{
    if (m_on)
        return;
    m_on = true;
    follow();
}

void FullScreenChrome::stop()
{
    if (!m_on)
        return;
    m_on = false;
    dock();
}

void FullScreenChrome::follow()
{
    if (m_window.clockShown())
        floatOver();
    else
        dock();
    emit pageFollowed();
}

// The window's bars leave for good while the clock shows; their copies and the controls float over the
// board, which keeps the whole screen whether they show or not.
void FullScreenChrome::floatOver()
{
    if (m_floating)
        return;
    m_floating = true;
    showWindowBars(false);
    const QList<QAction*> menus = m_window.menuBar()->actions();
    if (m_menus->actions() != menus) {
        m_menus->clear();
        m_menus->addActions(menus);
    }
    copyTabs();
    m_page.layout()->removeWidget(&m_controls);
    for (QObject* followed : {static_cast<QObject*>(&m_board), static_cast<QObject*>(&m_page),
                              static_cast<QObject*>(&m_controls)})
        followed->installEventFilter(this);
    m_top->show();
    m_controls.show();
    place();
}

void FullScreenChrome::dock()
{
    if (!m_floating)
        return;
    m_floating = false;
    for (QObject* followed : {static_cast<QObject*>(&m_board), static_cast<QObject*>(&m_page),
                              static_cast<QObject*>(&m_controls)})
        followed->removeEventFilter(this);
    m_top->hide();
    // The controls were the page's last row, below any status lines.
    static_cast<QBoxLayout*>(m_page.layout())->addWidget(&m_controls);
    m_controls.show();
    showWindowBars(true);
}

void FullScreenChrome::showWindowBars(bool shown)
{
    m_window.menuBar()->setVisible(shown);
    QTabWidget& view = *m_window.tabView();
    view.tabBar()->setVisible(shown);
    // The tab view lays out its bar and page again only when it is resized.
    QResizeEvent relayout(view.size(), view.size());
    QCoreApplication::sendEvent(&view, &relayout);
}

void FullScreenChrome::copyTabs()
{
    const QTabWidget& view = *m_window.tabView();
    m_copying = true;
    while (m_tabs->count() > view.count())
        m_tabs->removeTab(m_tabs->count() - 1);
    for (int index = 0; index < view.count(); ++index) {
        if (index == m_tabs->count())
            m_tabs->addTab(QString());
        m_tabs->setTabText(index, view.tabText(index));
        m_tabs->setTabToolTip(index, view.tabToolTip(index));
    }
    m_tabs->setCurrentIndex(view.currentIndex());
    m_copying = false;
}

void FullScreenChrome::place()
{
    const int width = m_page.width();
    m_top->setGeometry(0, 0, width, m_top->sizeHint().height());
    const int controlsHeight = m_controls.sizeHint().height();
    m_controls.setGeometry(0, m_board.geometry().bottom() + 1 - controlsHeight, width, controlsHeight);
    m_top->raise();
    m_controls.raise();
}

bool FullScreenChrome::eventFilter(QObject* watched, QEvent* event)
{
    // The board moves when a status line comes or goes; the controls change height with their buttons.
    const bool boardOrPage = watched == &m_board || watched == &m_page;
    if ((boardOrPage && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) ||
        (watched == &m_controls && event->type() == QEvent::LayoutRequest))
        place();
    return QObject::eventFilter(watched, event);
}

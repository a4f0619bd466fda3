#include "DisplayController.h"

#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

#include "ChromeHider.h"
#include "ClockBoard.h"
#include "DisplayCreator.h"
#include "FullScreenWindow.h"
#include "OverlayHint.h"
#include "RepeatingTimer.h"
#include "RoomTexts.h"
#include "ui_DisplayWindow.h"

DisplayController::DisplayController(DisplayCreator* creator, QObject* parent)
    : QObject(parent)
    , m_displayWindow(std::make_unique<MyPanel>())
    , m_ui(std::make_unique<Ui::DisplayWindow>())
    , myCreator(creator)
{
    m_ui->setupUi(m_displayWindow.get());
    m_ui->clockBoard->setMoneyCountsShown(false);
    m_displayWindow->setDelegate(this);

    // The same keys as the main window's command, which acts on the window it is given in.
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("displayMenu"));
    m_fullScreenItem = m_menu->addAction(QString(), this, [this] { toggleFullScreen(); });
    m_fullScreenItem->setObjectName(QStringLiteral("displayFullScreenItem"));
    m_fullScreenItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    m_ui->clockBoard->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->clockBoard, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showContextMenu(m_ui->clockBoard->mapToGlobal(pos)); });

    // The hint shows while the mouse moves over the window, and goes with the cursor when it rests.
    auto* hint = new OverlayHint(tr("Full screen:\nCtrl+F or right-click"), *m_displayWindow);
    m_windowedHider = new ChromeHider(*m_displayWindow, this);
    m_windowedHider->setChrome({hint});
    m_windowedHider->setTakesKeysBack(false);
    m_windowedHider->start();
}

DisplayController::~DisplayController()
{
    m_displayWindow->setDelegate(nullptr);
    // While full screen the contents live in the full-screen window; they go with it.
    if (m_mainWindow) {
        m_mainWindow->removeEventFilter(this);
        m_mainWindow->setDelegate(nullptr);
        delete m_mainWindow.data();
    }
}

void DisplayController::showRoundData(const RoundData& data)
{
    m_ui->clockBoard->showRoundData(data);
}

void DisplayController::showPreview(const RoundData& data)
{
    m_ui->clockBoard->showPreview(data);
}

QWidget* DisplayController::content() const
{
    return m_ui->clockBoard;
}

ClockBoard& DisplayController::board() const
{
    return *m_ui->clockBoard;
}

void DisplayController::updateDisplayWithDictionary(const platform::PlistDict& roundData)
{
    // A missing key leaves its figure as it was.
    for (const RoomFieldRow& row : roomFields())
        if (const platform::PlistValue* value = roundData.find(QString::fromLatin1(row.name)))
            m_ui->clockBoard->showText(row.field,
                                       value->isNumber() ? QString::number(value->toInt64()) : value->toString());
}

QSize DisplayController::windowWillResize(QWidget* /*window*/, const QSize& proposedSize)
{
    return proposedSize;
}

void DisplayController::windowResized(QWidget* /*window*/, const QSize& /*size*/)
{
}

bool DisplayController::windowShouldClose(QWidget* /*window*/)
{
    // One fade at a time: a second request while fading changes nothing.
    if (m_timer)
        return false;
    if (myCreator)
        myCreator->removeDisplay(this);
    m_timer = platform::startRepeatingTimer(this, 50, [this] { fade(); });
    return false;
}

void DisplayController::fade()
{
    if (!m_timer)
        return;
    // Qt keeps a window's opacity in 8 bits, so the fade counts on its own value: from 1.0 it
    // takes five steps to a tiny positive remainder, a sixth below 0, and the seventh tick closes.
    if (m_alpha > 0) {
        setAlpha(float(double(m_alpha) - 0.2));
        return;
    }
    stopFadeTimer();
    finishClosing();
}

void DisplayController::closeDisplay()
{
    stopFadeTimer();
    finishClosing();
}

void DisplayController::finishClosing()
{
    // Closing must give the screen back too.
    if (m_isFullScreen)
        leaveFullScreen();
    m_displayWindow->close();
    setAlpha(1.0f);
    emit displayClosed(this);
}

void DisplayController::stopFadeTimer()
{
    platform::stopRepeatingTimer(m_timer);
}

void DisplayController::setAlpha(float alpha)
{
    m_alpha = alpha;
    m_displayWindow->setWindowOpacity(qBound(0.0, double(alpha), 1.0));
}

void DisplayController::pauseRestart()
{
    if (myCreator)
        myCreator->pauseResumeTournament();
}

void DisplayController::pauseResumeTournament()
{
    pauseRestart();
}

void DisplayController::toggleFullScreen()
{
    if (m_isFullScreen)
        leaveFullScreen();
    else
        enterFullScreen();
}

void DisplayController::switchFullScreen(bool /*mayEnter*/)
{
    toggleFullScreen();
}

bool DisplayController::owns(const QWidget* window) const
{
    return window && (window == m_displayWindow.get() || window == m_mainWindow.data());
}

void DisplayController::showContextMenu(const QPoint& globalPos)
{
    m_fullScreenItem->setText(m_isFullScreen ? tr("Leave Full Screen") : tr("Full Screen"));
    m_menu->popup(globalPos);
}

void DisplayController::enterFullScreen()
{
    oldRect = m_displayWindow->geometry();
    m_isFullScreen = true;
    // The screen the window is on: a display is usually moved to the room's TV first.
    QScreen* screen = fullscreen::screenOf(*m_displayWindow);
    const QRect frame = fullscreen::takeScreen(screen, oldRect);
    m_ui->panelLayout->removeWidget(m_ui->clockBoard);
    MyWindow* window =
        fullscreen::openWindow(m_displayWindow->windowTitle(), this, screen, frame, m_ui->clockBoard);
    // The user closing it leaves full screen instead of hiding the contents with it.
    window->installEventFilter(this);
    // Nothing but the clock on the TV: the way back and the mouse cursor hide while nobody moves the mouse.
    // They go with the window.
    auto* hider = new ChromeHider(*window, window);
    hider->setChrome({new OverlayHint(tr("Leave full screen:\nEsc or Ctrl+F"), *window)});
    hider->start();
    m_mainWindow = window;
    m_displayWindow->setGeometry(frame);
}

void DisplayController::leaveFullScreen()
{
    m_displayWindow->setGeometry(oldRect);
    MyWindow* window = m_mainWindow.data();
    m_mainWindow = nullptr;
    if (window) {
        window->removeEventFilter(this);
        if (QWidget* content = window->takeCentralWidget()) {
            m_ui->panelLayout->addWidget(content);
            content->show();
        }
    }
    m_isFullScreen = false;
    fullscreen::closeWindow(window);
}

bool DisplayController::eventFilter(QObject* watched, QEvent* event)
{
    // The user closing it through the window system; quitting the application still closes it.
    if (watched == m_mainWindow && event->type() == QEvent::Close && event->spontaneous() && m_isFullScreen) {
        event->ignore();
        QTimer::singleShot(0, this, [this] {
            if (m_isFullScreen)
                leaveFullScreen();
        });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DisplayController::bringToFront()
{
    m_displayWindow->show();
    m_displayWindow->raise();
    m_displayWindow->activateWindow();
    if (m_mainWindow) {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}

bool DisplayController::windowIsClosed() const
{
    return !m_displayWindow->isVisible();
}

void DisplayController::setDisplayTitle(const QString& title)
{
    m_displayWindow->setWindowTitle(title);
    if (m_mainWindow)
        m_mainWindow->setWindowTitle(title);
}

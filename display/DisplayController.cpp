#include "DisplayController.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include "ChromeHider.h"
#include "DisplayCreator.h"
#include "FullScreenWindow.h"
#include "RepeatingTimer.h"
#include "MoneyPanel.h"
#include "RoomNotice.h"
#include "RoomTexts.h"
#include "UrgencyLook.h"
#include "ui_DisplayWindow.h"

namespace {
// The field's name stays fixed for a screen reader; the changing text is its description.
void showValue(QLabel* field, const QString& text)
{
    field->setText(text);
    field->setAccessibleDescription(text);
}

void setPointSize(QLabel* field, float size)
{
    QFont font = field->font();
    font.setPointSizeF(size);
    field->setFont(font);
}

} // namespace

DisplayController::DisplayController(DisplayCreator* creator, QObject* parent)
    : QObject(parent)
    , m_displayWindow(std::make_unique<MyPanel>())
    , m_ui(std::make_unique<Ui::DisplayWindow>())
    , myCreator(creator)
{
    m_ui->setupUi(m_displayWindow.get());
    m_ui->moneyPanel->setCountsShown(false);
    // Colour-ups (and the expected end when the director shows it): under the board.
    m_notice = new RoomNotice(RoomTexts::Reader::Room, m_ui->displayContent);
    m_ui->contentLayout->addWidget(m_notice, 90);
    m_displayWindow->setDelegate(this);
    m_urgency = Urgency::Paused; // anything else, so the first call paints
    showUrgency(Urgency::Calm);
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
    showTexts(data);
    showUrgency(urgency(data));
}

void DisplayController::showPreview(const RoundData& data)
{
    showTexts(data);
    showUrgency(Urgency::Calm);
}

QWidget* DisplayController::content() const
{
    return m_ui->displayContent;
}

QList<QPair<RoomField, QLabel*>> DisplayController::fields() const
{
    return {{RoomField::Level, m_ui->roundTextDisplay},  {RoomField::Ante, m_ui->anteText},
            {RoomField::Blinds, m_ui->blindsText},       {RoomField::NextBlinds, m_ui->nextLevelText},
            {RoomField::NextBreak, m_ui->breakText},     {RoomField::TimeLeft, m_ui->timeText},
            {RoomField::AverageStack, m_ui->stackText}, {RoomField::Players, m_ui->remainingText}};
}

void DisplayController::showTexts(const RoundData& data)
{
    const RoomTexts texts(data);
    if (!texts.isEmpty())
        for (const auto& [field, label] : fields())
            showValue(label, texts.text(field));
    m_ui->moneyPanel->showRoundData(data);
    m_notice->showRoundData(data);
}

void DisplayController::updateDisplayWithDictionary(const platform::PlistDict& roundData)
{
    // A missing key leaves its field as it was.
    for (const auto& [field, label] : fields())
        if (const platform::PlistValue* value = roundData.find(QString::fromLatin1(roomField(field).name)))
            showValue(label, value->isNumber() ? QString::number(value->toInt64()) : value->toString());
}

void DisplayController::showUrgency(Urgency urgency)
{
    if (urgency == m_urgency)
        return;
    m_urgency = urgency;
    showUrgencyLook(*m_ui->timeText, *m_ui->stateBadge, urgency);
}

QSize DisplayController::windowWillResize(QWidget* /*window*/, const QSize& proposedSize)
{
    // Always from the base sizes, so returning to the base height gives the base fonts back exactly.
    const float factor = float(proposedSize.height()) / baseHeight;
    setPointSize(m_ui->anteText, factor * baseAnteFontSize);
    setPointSize(m_ui->blindsText, factor * baseBlindFontSize);
    setPointSize(m_ui->breakText, factor * baseBreakFontSize);
    setPointSize(m_ui->roundTextDisplay, factor * baseLevelFontSize);
    setPointSize(m_ui->stateBadge, factor * baseLevelFontSize);
    setPointSize(m_ui->timeText, factor * baseTimeFontSize);
    // Across a room every figure must grow with the screen, not only the large ones; so must their captions.
    for (QLabel* field : {m_ui->nextLevelText, m_ui->stackText, m_ui->remainingText})
        setPointSize(field, factor * baseMinorFontSize);
    for (QLabel* caption : captions())
        setPointSize(caption, factor * baseCaptionFontSize);
    return proposedSize;
}

QList<QLabel*> DisplayController::captions() const
{
    return {m_ui->blindsCaption, m_ui->anteCaption,      m_ui->nextLevelCaption,
            m_ui->breakCaption,  m_ui->remainingCaption, m_ui->stackCaption};
}

void DisplayController::windowResized(QWidget* window, const QSize& size)
{
    // Full screen keeps the fonts it was entered with; the display window's own frame changes
    // on entering and leaving are not the user's resizes.
    if (window == m_displayWindow.get() && !m_isFullScreen)
        windowWillResize(window, size);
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

void DisplayController::enterFullScreen()
{
    oldRect = m_displayWindow->geometry();
    m_isFullScreen = true;
    // The screen the window is on: a display is usually moved to the room's TV first.
    QScreen* screen = fullscreen::screenOf(*m_displayWindow);
    const QRect frame = fullscreen::takeScreen(screen, oldRect);
    m_ui->panelLayout->removeWidget(m_ui->displayContent);
    MyWindow* window =
        fullscreen::openWindow(m_displayWindow->windowTitle(), this, screen, frame, m_ui->displayContent);
    // The user closing it leaves full screen instead of hiding the contents with it.
    window->installEventFilter(this);
    // Nothing but the clock on the TV: the mouse cursor hides while nobody moves it. It goes with the window.
    (new ChromeHider(*window, window))->start();
    m_mainWindow = window;
    m_displayWindow->setGeometry(frame);
    // On the room's TV the values fill the screen, as the clock's own full screen does.
    windowWillResize(window, frame.size());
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
    windowWillResize(m_displayWindow.get(), oldRect.size());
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

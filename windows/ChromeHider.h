#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

// While on, hides a window's chrome (menu bar, tabs, control buttons) and its mouse cursor after a spell
// without input, so a full-screen clock shows only the clock; the next mouse move, click or key in the
// window brings them back; they stay while a menu is open or the pointer rests on them. A panel closed over
// it gives the keys back to the window.
class ChromeHider final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds IdleTime{3000};

    explicit ChromeHider(QWidget& window, QObject* parent = nullptr);
    ~ChromeHider() override;

    void setChrome(const QList<QWidget*>& chrome);
    // Asked before hiding: the chrome stays while the answer is no (another page than the clock).
    void setHideWhen(std::function<bool()> condition) { m_hideWhen = std::move(condition); }
    // A full-screen window takes the keys back when a panel over it closes; a window among others leaves
    // them to the window system.
    void setTakesKeysBack(bool takes) { m_takesKeysBack = takes; }

    void start();
    void stop();
    bool isOn() const { return m_on; }
    bool chromeHidden() const { return m_hidden; }
    // Armed for IdleTime after every input; on timeout it calls idleElapsed().
    const QTimer& idleTimer() const { return m_idle; }
    void idleElapsed();
    // Input in the window: show the chrome and start counting again.
    void inputSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChrome();
    bool belongsToWindow(QObject* object) const;
    bool pointerOnChrome() const;

    QWidget& m_window;
    QList<QPointer<QWidget>> m_chrome;
    std::function<bool()> m_hideWhen;
    QTimer m_idle;
    QPoint m_lastMouse{-1, -1};
    bool m_on = false;
    bool m_hidden = false;
    bool m_takesKeysBack = true;
};

#pragma once

#include <QWidget>

// What a MyPanel asks of its delegate, a display window's controller.
class MyPanelDelegate {
public:
    virtual ~MyPanelDelegate() = default;
    virtual void toggleFullScreen() = 0;
    virtual void pauseRestart() = 0;
    // Asked when the user asks the window system to close the panel; false keeps it open.
    virtual bool windowShouldClose(QWidget* window) = 0;
    virtual void windowResized(QWidget* window, const QSize& size) = 0;
};

// A display window: Escape asks the delegate to switch full screen, Space to pause or resume.
// No key is handed on, so the display never beeps or moves focus.
class MyPanel final : public QWidget {
    Q_OBJECT
public:
    explicit MyPanel(QWidget* parent = nullptr);

    void setDelegate(MyPanelDelegate* delegate) { m_delegate = delegate; }
    MyPanelDelegate* delegate() const { return m_delegate; }
    // The modifiers as last reported by a key event.
    int currentFlags() const { return m_currentFlags; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MyPanelDelegate* m_delegate = nullptr;
    int m_currentFlags = 0;
};

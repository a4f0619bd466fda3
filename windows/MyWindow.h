#pragma once

#include <QMainWindow>

// What a MyWindow asks of its delegate: the clock controller, or a display window's controller
// for a display shown full screen.
class MyWindowDelegate {
public:
    virtual ~MyWindowDelegate() = default;
    // mayEnter false: only leave full screen (the Escape key); true: enter or leave (a control).
    virtual void switchFullScreen(bool mayEnter) = 0;
    virtual bool inSitu() const { return false; }
    virtual void pauseResumeTournament() {}
    virtual void windowResized(QWidget* /*window*/, const QSize& /*size*/) {}
};

// The main window and every full-screen window: Escape asks the delegate to leave full screen,
// Space pauses or resumes a running tournament, Return works the focused button; every other key that
// reaches the window is consumed.
class MyWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MyWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // A QAction property: true for a command that Space must never give, even on its focused button.
    static constexpr const char* NotBySpace = "notBySpace";

    void setDelegate(MyWindowDelegate* delegate) { m_delegate = delegate; }
    MyWindowDelegate* delegate() const { return m_delegate; }
    // The keyboard modifiers of the last key event the window saw.
    int currentFlags() const { return m_currentFlags; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool spacePausesFor(QObject* receiver) const;

    MyWindowDelegate* m_delegate = nullptr;
    int m_currentFlags = 0;
};

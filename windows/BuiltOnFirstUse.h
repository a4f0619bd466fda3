#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

// A dialog or panel built the first time it is asked for rather than with the window it belongs to, so the
// start builds only what the first window shows. The build makes it and wires it; it is deleted with this, or
// with its parent window if that goes first.
template <class Widget>
class BuiltOnFirstUse {
public:
    explicit BuiltOnFirstUse(std::function<Widget*()> build)
        : m_build(std::move(build))
    {
    }
    ~BuiltOnFirstUse() { delete m_widget.data(); }
    BuiltOnFirstUse(const BuiltOnFirstUse&) = delete;
    BuiltOnFirstUse& operator=(const BuiltOnFirstUse&) = delete;

    // Null only once its parent window has gone.
    Widget* get()
    {
        if (!m_built) {
            m_built = true;
            m_widget = m_build();
        }
        return m_widget;
    }
    Widget& operator*() { return *get(); }
    Widget* operator->() { return get(); }
    // Without building it: null while it was never asked for.
    Widget* ifBuilt() const { return m_widget; }

private:
    std::function<Widget*()> m_build;
    QPointer<Widget> m_widget;
    bool m_built = false;
};

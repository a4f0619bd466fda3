/*
 * Keeps one process-wide hold on the display and passes only its changes on, either to the
 * platform backend or, in scripted mode, to a list of recorded calls. The held flag is checked and
 * updated before that choice, so both routes see the same sequence.
 */
#include "ScreenInhibitor.h"

#include <QCoreApplication>

#include "ScreenInhibitorBackend.h"

namespace platform {

namespace {
struct InhibitorState {
    bool held = false;
    bool scripted = false;
    QList<InhibitorCall> calls;
};

InhibitorState& state()
{
    static InhibitorState instance;
    return instance;
}

QString applicationName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Varnello") : name;
}
} // namespace

void ScreenInhibitor::inhibit(const QString& reason)
{
    if (state().held)
        return;
    // Records the request, not its success: the backend returns nothing, so isInhibited() is true
    // even where the system refused.
    state().held = true;
    if (state().scripted)
        state().calls.append(InhibitorCall{InhibitorCall::Inhibit, reason});
    else
        inhibitor::nativeInhibit(applicationName(), reason);
}

void ScreenInhibitor::release()
{
    if (!state().held)
        return;
    state().held = false;
    if (state().scripted)
        state().calls.append(InhibitorCall{InhibitorCall::Release, {}});
    else
        inhibitor::nativeRelease();
}

bool ScreenInhibitor::isInhibited()
{
    return state().held;
}

void InhibitorScript::enable()
{
    state().scripted = true;
}

void InhibitorScript::disable()
{
    // Resets the flags and the record together, without calling the backend.
    state() = InhibitorState{};
}

QList<InhibitorCall> InhibitorScript::calls()
{
    return state().calls;
}

void InhibitorScript::clear()
{
    state().calls.clear();
}

} // namespace platform

/*
 * Shows modal alerts, or answers them from a queue when the script is enabled. Every panel
 * function passes through runScriptedOrReal(), which either opens a QMessageBox or records the
 * alert and takes the next queued answer. Both ways give the same codes: 1 for the default, 0 for
 * the alternate and -1 for the other button. AlertScript works on one state shared by the whole
 * process, so what one test leaves there reaches the next until clear() or disable().
 */
#include "Alerts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

#include "Log.h"

#include <utility>

namespace platform {

namespace {
struct ScriptState {
    bool enabled = false;
    QList<int> answers;
    QList<AlertRecord> shown;
    std::function<void()> whileShown;
};

// Created on first use, so it doesn't depend on the order in which other static objects are built.
ScriptState& script()
{
    static ScriptState state;
    return state;
}

// Lies outside the answers 1, 0 and -1, so the switch in runRealAlert() reaches its default
// branch.
constexpr int NoAnswer = 2;

// The real box and the script's record both use this rule, so a test sees what Escape would do in
// the real alert.
std::optional<int> escapeAnswer(bool alternate, bool other)
{
    if (alternate)
        return other ? -1 : 0;
    if (!other)
        return 1;
    return std::nullopt;
}

int runRealAlert(const QString& title, const QString& message, const QString& details, const QString& defaultButton,
                 const QString& alternateButton, const QString& otherButton, bool keyboardCancels)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(title);
    box.setText(title);
    box.setTextFormat(Qt::PlainText);
    // Must come before the label is looked up: QMessageBox creates that label only once there is
    // an informative text.
    box.setInformativeText(message);
    // The message carries preset names and paths: they show as typed, never read as markup. The
    // box's text format reaches only its main text, not the informative one.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        informative->setTextFormat(Qt::PlainText);
        // Long paths would otherwise fold the message into a narrow column, or be cut where they cannot break.
        const QFontMetrics metrics = informative->fontMetrics();
        // At least about 52 characters wide, or as wide as the longest word plus two characters,
        // but at most three quarters of the screen. With 7-pixel characters that is 364 pixels; a
        // 600-pixel path raises it to 614.
        int widest = metrics.averageCharWidth() * 52;
        for (const QString& word : message.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word) + metrics.averageCharWidth() * 2);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            widest = std::min(widest, screen->availableGeometry().width() * 3 / 4);
        informative->setMinimumWidth(widest);
    }
    if (!details.isEmpty())
        box.setDetailedText(details);
    QPushButton* defaultPush = box.addButton(defaultButton, QMessageBox::AcceptRole);
    QPushButton* alternatePush =
        alternateButton.isEmpty() ? nullptr : box.addButton(alternateButton, QMessageBox::RejectRole);
    QPushButton* otherPush = otherButton.isEmpty() ? nullptr : box.addButton(otherButton, QMessageBox::DestructiveRole);
    // Return goes to the cancel button when the keyboard must not confirm.
    box.setDefaultButton(keyboardCancels && alternatePush ? alternatePush : defaultPush);
    switch (escapeAnswer(alternatePush != nullptr, otherPush != nullptr).value_or(NoAnswer)) {
    case -1:
        box.setEscapeButton(otherPush);
        break;
    case 0:
        box.setEscapeButton(alternatePush);
        break;
    case 1:
        box.setEscapeButton(defaultPush);
        break;
    default:
        // A default and an other button: QMessageBox finds no escape button of its own among them, so
        // neither Escape nor the window's close button answers.
        break;
    }
    if (keyboardCancels && alternatePush) {
        // The focused button takes Space: it must be the harmless one. A director at the keyboard still
        // confirms on purpose, with Tab and then Space, or with the confirming button's mnemonic.
        defaultPush->setFocusPolicy(Qt::TabFocus);
        // A text without a mnemonic gets one on its first letter, so "Delete" becomes "&Delete". A
        // text that brings its own is left alone.
        if (!defaultButton.contains(u'&'))
            defaultPush->setText(u'&' + defaultButton);
        alternatePush->setFocus();
    }
    box.exec();
    // Buttons are told apart by pointer, as the texts come from the caller and could be equal. If
    // no button was clicked, the last return picks the alternate answer, or 1 where there is none.
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == defaultPush)
        return 1;
    if (alternatePush && clicked == alternatePush)
        return 0;
    if (otherPush && clicked == otherPush)
        return -1;
    return alternatePush ? 0 : 1;
}

int runScriptedOrReal(const QString& title, const QString& message, const QString& details,
                      const QString& defaultButton, const QString& alternateButton, const QString& otherButton,
                      bool keyboardCancels)
{
    ScriptState& state = script();
    if (!state.enabled)
        return runRealAlert(title, message, details, defaultButton, alternateButton, otherButton, keyboardCancels);

    // Only buttons that would be visible are recorded, in the order default, alternate, other.
    QStringList buttons{defaultButton};
    if (!alternateButton.isEmpty())
        buttons << alternateButton;
    if (!otherButton.isEmpty())
        buttons << otherButton;
    // Recorded before the action runs, so the action already finds this alert in shown().
    state.shown.append({title, message, buttons, details, keyboardCancels ? alternateButton : defaultButton,
                        escapeAnswer(!alternateButton.isEmpty(), !otherButton.isEmpty())});
    // The action is taken out before it is called. An alert it opens itself therefore doesn't run
    // it again, and it may set a new action for the next alert.
    if (state.whileShown)
        std::exchange(state.whileShown, nullptr)();
    // Checked after the action, which may still queue the answer to this very alert. An empty
    // queue gives a warning and 1 instead of blocking the test.
    if (state.answers.isEmpty()) {
        qCWarning(lcVarnello).noquote() << "unscripted alert answered with its default button:" << title;
        return 1;
    }
    return state.answers.takeFirst();
}
} // namespace

int runAlertPanel(const QString& title, const QString& message, const QString& defaultButton,
                  const QString& alternateButton, const QString& otherButton)
{
    return runAlertPanelWithDetails(title, message, {}, defaultButton, alternateButton, otherButton);
}

int runAlertPanelWithDetails(const QString& title, const QString& message, const QString& details,
                             const QString& defaultButton, const QString& alternateButton, const QString& otherButton)
{
    return runScriptedOrReal(title, message, details, defaultButton, alternateButton, otherButton, false);
}

int runConfirmPanel(const QString& title, const QString& message, const QString& confirmButton,
                    const QString& cancelButton)
{
    return runScriptedOrReal(title, message, {}, confirmButton, cancelButton, {}, true);
}

void AlertScript::enable()
{
    script().enabled = true;
}

// Replaces the whole state, so queued answers, records and a waiting action go too.
void AlertScript::disable()
{
    script() = ScriptState{};
}

// Adds behind the answers still waiting; they are used first in, first out.
void AlertScript::answer(QList<int> answers)
{
    script().answers.append(answers);
}

QList<AlertRecord> AlertScript::shown()
{
    return script().shown;
}

// Above 0 after a test, fewer alerts appeared than answers were queued.
int AlertScript::pendingAnswers()
{
    return int(script().answers.size());
}

// Leaves the script enabled, so no real alert appears afterwards.
void AlertScript::clear()
{
    script().answers.clear();
    script().shown.clear();
    script().whileShown = nullptr;
}

// Replaces an action that has not run yet; only one can wait.
void AlertScript::whileShown(std::function<void()> action)
{
    script().whileShown = std::move(action);
}

} // namespace platform

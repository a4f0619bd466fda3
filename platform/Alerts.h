#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// A modal alert with up to three buttons. Returns 1 for the default button, 0 for the alternate
// button and -1 for the other button. Empty button texts are not shown. Escape (and closing the
// alert) answers the other button when there are three, the alternate one when there are two, the
// only one when it is alone; with a default and an other button alone it answers nothing, so an
// other button that cannot be undone is only ever chosen on purpose.
int runAlertPanel(const QString& title, const QString& message, const QString& defaultButton,
                  const QString& alternateButton = {}, const QString& otherButton = {});
// The same with the facts behind the message in the alert's expandable detail area.
int runAlertPanelWithDetails(const QString& title, const QString& message, const QString& details,
                             const QString& defaultButton, const QString& alternateButton = {},
                             const QString& otherButton = {});

// A question whose keyboard answer is No: Return, Space and Escape all answer the cancel button, only a
// click (or its mnemonic) the confirm button. For what cannot be undone by one stray key. Returns 1 for
// confirm, 0 for cancel.
int runConfirmPanel(const QString& title, const QString& message, const QString& confirmButton,
                    const QString& cancelButton);

// The test form: answers come from a queue and every alert shown is recorded.
struct AlertRecord {
    QString title;
    QString message;
    QStringList buttons;
    QString details;
    // The button the keyboard (Return, Space) answers.
    QString keyboardDefault;
    // What Escape answers, if anything.
    std::optional<int> escapeAnswer;
};

class AlertScript final {
public:
    static void enable();  // from now on no real alert is shown
    static void disable(); // back to real alerts
    static void answer(QList<int> answers);
    static QList<AlertRecord> shown();
    static int pendingAnswers();
    static void clear(); // forgets both queue and record
    // Runs once inside the next alert, before it is answered: what the main loop delivers while a
    // real modal alert is open (timer ticks, for one).
    static void whileShown(std::function<void()> action);
};

} // namespace platform

/*
 * Runs the alert panels as real modal message boxes and checks their answers: 1 for the default
 * button, 0 for the alternate, -1 for the other. A panel call blocks in its own event loop until
 * the box closes, so a test first queues a zero-delay timer; it fires inside that loop, finds the
 * box as the active modal widget, inspects it and answers it. Results travel back through local
 * variables that are read once the panel call has returned. Two tests also go through AlertScript,
 * which records a panel in place of a user's answer.
 */
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "Alerts.h"

namespace {
using KeyPresses = QList<QPair<int, int>>; // key, modifiers
// Holds an ampersand, markup and percent signs in the message below it, so a text taken as HTML, a
// mnemonic or a format string would come out changed.
const QString Title = QStringLiteral("Presets not saved");
const QString Message = QStringLiteral("The file <b>50% %1 %@</b> & more could not be written.");
} // namespace

// The real alert, answered by clicking its buttons once it is open.
class TestAlerts : public QObject {
    Q_OBJECT
private slots:
    void buttonsGiveTheirAnswers_data();
    void buttonsGiveTheirAnswers();
    void messageShowsAsTyped();
    void escapeAnswersOnlyAHarmlessButton_data();
    void escapeAnswersOnlyAHarmlessButton();
    void confirmationTakesNoKeyAsYes_data();
    void confirmationTakesNoKeyAsYes();
    void confirmationIsReachableFromTheKeyboard_data();
    void confirmationIsReachableFromTheKeyboard();
    void detailsShowInTheExpandableArea();

private:
    // Runs check on the open alert once the event loop reaches it, then clicks the button with the text.
    static void whenOpen(const QString& button, std::function<void(QMessageBox*)> check = {});
};

// Has to be called before the panel, because the panel call blocks. The label and the check are
// captured by value, since the timer fires after this function has returned; whatever the check
// itself refers to must outlive the panel call.
void TestAlerts::whenOpen(const QString& button, std::function<void(QMessageBox*)> check)
{
    QTimer::singleShot(0, qApp, [button, check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The check comes before the click, because the click closes the box.
        if (check)
            check(box);
        // Labels are compared without the '&' that marks a mnemonic, so "&Yes" matches "Yes".
        for (QAbstractButton* push : box->buttons())
            if (QString(push->text()).remove(u'&') == button)
                push->click();
    });
}

void TestAlerts::buttonsGiveTheirAnswers_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    QTest::newRow("default") << "Yes" << 1;
    QTest::newRow("alternate") << "No" << 0;
    QTest::newRow("other") << "Cancel" << -1;
}

void TestAlerts::buttonsGiveTheirAnswers()
{
    QFETCH(QString, click);
    QFETCH(int, answer);
    whenOpen(click);
    QCOMPARE(
        platform::runAlertPanel(Title, Message, QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")),
        answer);
}

void TestAlerts::messageShowsAsTyped()
{
    QStringList plainTexts;
    // Labels in plain-text format are gathered and no others: a title or message shown as rich or
    // automatic text would be missing from the list and fail the test.
    whenOpen(QStringLiteral("OK"), [&plainTexts](QMessageBox* box) {
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->textFormat() == Qt::PlainText)
                plainTexts << label->text();
    });
    QCOMPARE(platform::runAlertPanel(Title, Message, QStringLiteral("OK")), 1);
    QVERIFY2(plainTexts.contains(Title), qPrintable(plainTexts.join(u'|')));
    QVERIFY2(plainTexts.contains(Message), qPrintable(plainTexts.join(u'|')));
}

// Escape gives the other button if there is an alternate too, else the alternate, else the single
// button. A default with an other button but no alternate is left without an Escape answer.
void TestAlerts::escapeAnswersOnlyAHarmlessButton_data()
{
    QTest::addColumn<QString>("alternate");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("answer"); // what Escape and the close button answer; 2 for nothing
    QTest::newRow("one button") << "" << "" << 1;
    QTest::newRow("two buttons") << "No" << "" << 0;
    QTest::newRow("three buttons") << "No" << "Cancel" << -1;
    // Here Escape must not choose "Discard": the box has to stay open, which the table writes as
    // 2.
    QTest::newRow("a default and an other button") << "" << "Discard" << 2;
}

void TestAlerts::escapeAnswersOnlyAHarmlessButton()
{
    QFETCH(QString, alternate);
    QFETCH(QString, other);
    QFETCH(int, answer);
    // One pass presses Escape, the next closes the window; both ways must end alike.
    for (const bool byKey : {true, false}) {
        bool stayedOpen = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (byKey)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
            // Still visible means that the key or the closing was ignored. The click on "Yes" then
            // ends the box, without which the panel call would not return.
            stayedOpen = box->isVisible();
            if (stayedOpen)
                for (QAbstractButton* push : box->buttons())
                    if (push->text() == QStringLiteral("Yes"))
                        push->click();
        });
        const int got = platform::runAlertPanel(Title, Message, QStringLiteral("Yes"), alternate, other);
        // When the box stayed open, the panel's answer is just the 1 from that extra click, so 2
        // stands in for it.
        QCOMPARE(stayedOpen ? 2 : got, answer);
    }

    // The test form tells the same.
    platform::AlertScript::enable();
    // Nothing clicks a box here: the script supplies the answer, and the panel leaves a record of
    // what Escape would have given.
    platform::AlertScript::answer({1});
    platform::runAlertPanel(Title, Message, QStringLiteral("Yes"), alternate, other);
    const std::optional<int> recorded = platform::AlertScript::shown().value(0).escapeAnswer;
    // Switched off before the comparison, because a failing QCOMPARE leaves the function at once
    // and the script would stay on for the tests that follow.
    platform::AlertScript::disable();
    QCOMPARE(recorded.value_or(2), answer);
}

void TestAlerts::confirmationTakesNoKeyAsYes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("shift space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
}

// The safe button has the focus when the box opens, so Space and Return press "Cancel" and give 0,
// as Escape does.
void TestAlerts::confirmationTakesNoKeyAsYes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QString focused;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Noted before the key is sent, since the key closes the box.
        focused = box->focusWidget() ? qobject_cast<QAbstractButton*>(box->focusWidget())->text() : QString();
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        // A key that did not answer leaves the box open: the test then fails on the wrong answer.
        if (box->isVisible())
            for (QAbstractButton* push : box->buttons())
                if (push->text() == QStringLiteral("Yes"))
                    push->click();
    });
    QCOMPARE(platform::runConfirmPanel(Title, Message, QStringLiteral("Yes"), QStringLiteral("Cancel")), 0);
    QCOMPARE(focused, QStringLiteral("Cancel"));

    // A click still confirms.
    whenOpen(QStringLiteral("Yes"));
    QCOMPARE(platform::runConfirmPanel(Title, Message, QStringLiteral("Yes"), QStringLiteral("Cancel")), 1);
}

void TestAlerts::confirmationIsReachableFromTheKeyboard_data()
{
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<int>("answer");
    using Keys = KeyPresses;
    // Focus starts on "Cancel"; one Tab moves it to the confirming button, where Space or Return
    // counts as a deliberate yes.
    QTest::newRow("tab then space") << "Yes" << Keys{{Qt::Key_Tab, 0}, {Qt::Key_Space, 0}} << 1;
    QTest::newRow("tab then return") << "Quit" << Keys{{Qt::Key_Tab, 0}, {Qt::Key_Return, 0}} << 1;
    // Tab and Shift+Tab lead back to "Cancel", so the same Space now answers 0.
    QTest::newRow("tab, tab back, space") << "Yes"
                                          << Keys{{Qt::Key_Tab, 0}, {Qt::Key_Backtab, Qt::ShiftModifier},
                                                  {Qt::Key_Space, 0}}
                                          << 0;
    // The label is passed without an '&', so the Alt shortcut has to be added on its way to the
    // box.
    QTest::newRow("mnemonic of Yes") << "Yes" << Keys{{Qt::Key_Y, Qt::AltModifier}} << 1;
    QTest::newRow("mnemonic of Quit") << "Quit" << Keys{{Qt::Key_Q, Qt::AltModifier}} << 1;
}

void TestAlerts::confirmationIsReachableFromTheKeyboard()
{
    QFETCH(QString, confirm);
    QFETCH(KeyPresses, keys);
    QFETCH(int, answer);
    // Tells an answer given by the keys from the reject() below, which could otherwise pass for
    // the row that expects 0.
    bool answeredByKeys = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Mnemonics reach only the active window.
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box))
            return;
        for (const auto& [key, modifiers] : keys) {
            // The focus is looked up again for each key, because a Tab before it has moved it.
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        // A mnemonic animates its click: the button comes up a moment later.
        if (QTest::qWaitFor([box] { return !box->isVisible(); }, 1000)) {
            answeredByKeys = true;
            return;
        }
        // Closes a box that the keys left open, so that the panel call returns and the test can
        // fail.
        box->reject();
    });
    QCOMPARE(platform::runConfirmPanel(Title, Message, confirm, QStringLiteral("Cancel")), answer);
    QVERIFY(answeredByKeys);
}

void TestAlerts::detailsShowInTheExpandableArea()
{
    const QString details = QStringLiteral("Preset: 50% %1 <i>x</i>\nProblem: a line");
    QString shown;
    int width = 0;
    // Without a space in it, the path offers no place for an ordinary line break.
    const QString longPath = QStringLiteral("/a/very/long/folder/name/that/cannot/break/Varnello.Levels.plist."
                                            "unreadable-2026-12-20T21-04-05");
    whenOpen(QStringLiteral("OK"), [&shown, &width](QMessageBox* box) {
        shown = box->detailedText();
        // The label is found by the object name Qt gives it inside QMessageBox; the box is read
        // while open, as the width belongs to its layout.
        width = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))->minimumWidth();
    });
    QCOMPARE(platform::runAlertPanelWithDetails(Title, longPath, details, QStringLiteral("OK")), 1);
    QCOMPARE(shown, details);
    // A path that cannot be folded fits whole.
    QVERIFY(width >= QFontMetrics(QApplication::font()).horizontalAdvance(longPath));

    platform::AlertScript::enable();
    platform::runAlertPanelWithDetails(Title, Message, details, QStringLiteral("OK"));
    const QList<platform::AlertRecord> record = platform::AlertScript::shown();
    platform::AlertScript::disable();
    QCOMPARE(record.size(), 1);
    QCOMPARE(record.first().details, details);
}

// Widgets need a QApplication, which this main creates and the guiless one does not.
QTEST_MAIN(TestAlerts)
#include "tst_Alerts.moc"

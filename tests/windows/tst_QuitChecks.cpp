/*
 * Each test adds a quit check to a shown window, scripts the panel's answer, closes the window,
 * then compares the quitAccepted count and the visibility with the data row. The second test also
 * sends another close while the question is open. Script calls must precede close(), because the
 * results are compared as soon as it returns.
 */
#include <QCloseEvent>
#include <QSignalSpy>
#include <QWindow>
#include <QTest>

#include "Alerts.h"
#include "MainWindow.h"

using platform::AlertScript;

// Every way of closing the main window goes through its quit checks, once at a time.
class TestQuitChecks : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row, and cleanup() after it even when a comparison fails.
    void init() { AlertScript::enable(); }
    void cleanup() { AlertScript::disable(); }

    void answerDecidesTheClose_data();
    void answerDecidesTheClose();
    void closeWhileAskingWaitsForTheAnswer_data();
    void closeWhileAskingWaitsForTheAnswer();
};

namespace {
bool askToQuit()
{
    // Any result but 1 refuses the quit, so the row with 0 keeps the window visible.
    return platform::runConfirmPanel(QStringLiteral("A Tournament Is Running"), QStringLiteral("Quit anyway?"),
                                     QStringLiteral("Quit"), QStringLiteral("Cancel")) == 1;
}
} // namespace

void TestQuitChecks::answerDecidesTheClose_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("quit") << 1 << true;
    QTest::newRow("cancel") << 0 << false;
}

void TestQuitChecks::answerDecidesTheClose()
{
    QFETCH(int, answer);
    QFETCH(bool, quits);
    MainWindow window;
    window.addQuitCheck(&window, askToQuit);
    window.show();
    QSignalSpy accepted(&window, &MainWindow::quitAccepted);
    AlertScript::answer({answer});
    window.close();
    QCOMPARE(accepted.size(), quits ? 1 : 0);
    QCOMPARE(window.isVisible(), !quits);
}

void TestQuitChecks::closeWhileAskingWaitsForTheAnswer_data()
{
    answerDecidesTheClose_data();
}

void TestQuitChecks::closeWhileAskingWaitsForTheAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, quits);
    MainWindow window;
    window.addQuitCheck(&window, askToQuit);
    window.show();
    QSignalSpy accepted(&window, &MainWindow::quitAccepted);
    // The close box pressed while the question is open: the window system's close reaches the window.
    AlertScript::whileShown([&window] {
        QCloseEvent fromWindowManager;
        // sendEvent() delivers before returning, so this close arrives while the first still
        // waits; show() has already created the window handle.
        QCoreApplication::sendEvent(window.windowHandle(), &fromWindowManager);
    });
    AlertScript::answer({answer});
    window.close();
    // Two closes must share one question and, for answer 1, one quitAccepted.
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(accepted.size(), quits ? 1 : 0);
    QCOMPARE(window.isVisible(), !quits);
}

QTEST_MAIN(TestQuitChecks)
#include "tst_QuitChecks.moc"

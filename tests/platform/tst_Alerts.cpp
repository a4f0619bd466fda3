#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "Alerts.h"

namespace {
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

private:
    // Runs check on the open alert once the event loop reaches it, then clicks the button with the text.
    static void whenOpen(const QString& button, std::function<void(QMessageBox*)> check = {});
};

void TestAlerts::whenOpen(const QString& button, std::function<void(QMessageBox*)> check)
{
    QTimer::singleShot(0, qApp, [button, check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (check)
            check(box);
        for (QAbstractButton* push : box->buttons())
            if (push->text() == button)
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
    whenOpen(QStringLiteral("OK"), [&plainTexts](QMessageBox* box) {
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->textFormat() == Qt::PlainText)
                plainTexts << label->text();
    });
    QCOMPARE(platform::runAlertPanel(Title, Message, QStringLiteral("OK")), 1);
    QVERIFY2(plainTexts.contains(Title), qPrintable(plainTexts.join(u'|')));
    QVERIFY2(plainTexts.contains(Message), qPrintable(plainTexts.join(u'|')));
}

QTEST_MAIN(TestAlerts)
#include "tst_Alerts.moc"

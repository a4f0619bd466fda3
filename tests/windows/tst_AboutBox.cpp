/*
 * Checks showAboutBox(): the box it opens shows name, version, description and icon, and asking
 * again while it is open returns the same box, while asking after a close gives a new one.
 */
#include <QtTest>

#include <QLabel>
#include <QMainWindow>

#include "AboutBox.h"

class AboutBoxTest final : public QObject {
    Q_OBJECT
private slots:
    void showsNameVersionAndIcon();
    void secondShowRaisesTheOpenBox();
};

void AboutBoxTest::showsNameVersionAndIcon()
{
    QMainWindow window;
    window.show();
    AboutBox* box = showAboutBox(&window);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("About Varnello"));
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Varnello"));
    // VARNELLO_VERSION has to be a string literal, as it is joined to the text before it at
    // compile time.
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("versionLabel"))->text(),
             QStringLiteral("Version " VARNELLO_VERSION));
    QVERIFY(!box->findChild<QLabel*>(QStringLiteral("descriptionLabel"))->text().isEmpty());
    // A null pixmap here means the SVG icon could not be rendered (no Qt SVG icon engine).
    const QPixmap icon = box->findChild<QLabel*>(QStringLiteral("iconLabel"))->pixmap();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(128, 128));
}

void AboutBoxTest::secondShowRaisesTheOpenBox()
{
    QMainWindow window;
    window.show();
    AboutBox* first = showAboutBox(&window);
    QCOMPARE(showAboutBox(&window), first);
    first->close();
    // Deletion follows once the event loop runs, hence the polling; first must not be used after
    // this.
    QTRY_VERIFY(window.findChildren<AboutBox*>().isEmpty()); // deleted on close
    AboutBox* next = showAboutBox(&window);
    QVERIFY(next->isVisible());
}

QTEST_MAIN(AboutBoxTest)
#include "tst_AboutBox.moc"

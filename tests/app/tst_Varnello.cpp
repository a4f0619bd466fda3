#include <QtTest>

#include <QAction>
#include <QTemporaryDir>

#include "AboutBox.h"
#include "MainWindow.h"
#include "Paths.h"
#include "Varnello.h"
#include "ui_MainWindow.h"

class VarnelloTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aboutMenuItemOpensTheAboutBox();

private:
    QTemporaryDir m_preferences;
};

void VarnelloTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY(m_preferences.isValid());
    platform::setPreferencesDirectory(m_preferences.path());
}

void VarnelloTest::aboutMenuItemOpensTheAboutBox()
{
    Varnello varnello;
    varnello.mainWindow().show();
    varnello.mainWindow().ui()->actionAbout->trigger();
    auto* box = varnello.mainWindow().findChild<AboutBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
}

QTEST_MAIN(VarnelloTest)
#include "tst_Varnello.moc"

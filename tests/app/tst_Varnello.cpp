/*
 * Builds the whole application object in each test and works it through the menu actions of its
 * main window, found by object name, then checks the windows and level data that result. The
 * preferences directory is set once, ahead of the tests, because it has to be in place before the
 * first Varnello is constructed.
 */
#include <QtTest>

#include <QAction>
#include <QTableView>
#include <QTemporaryDir>

#include "AboutBox.h"
#include "Children.h"
#include "LevelAssistant.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "Paths.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Varnello.h"

class VarnelloTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aboutMenuItemOpensTheAboutBox();
    void levelsMenuWorksTheLevelTable();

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
    varnello.mainWindow().findChild<QAction*>("actionAbout")->trigger();
    // The search covers the main window's object tree, so the box has to be a descendant of that
    // window to be found.
    auto* box = varnello.mainWindow().findChild<AboutBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
}

void VarnelloTest::levelsMenuWorksTheLevelTable()
{
    Varnello varnello;
    varnello.mainWindow().show();
    LevelDataContainer& levels = varnello.setupController().getMyLevels();
    const int before = levels.numberOfLevels();

    varnello.mainWindow().findChild<QAction*>("actionAddLevel")->trigger();
    QCOMPARE(levels.numberOfLevels(), before + 1);

    // One selected level goes without a question.
    QTableView* table = child<QTableView>(varnello.setupPage(), "LevelTable");
    table->selectRow(0);
    // Read before the deletion, because the second level moves up to index 0 once row 0 is gone.
    // Index 1 exists only if the table began with at least one level besides the one just added.
    const int secondSmallBlind = levels.getSmallBlindAt(1);
    varnello.mainWindow().findChild<QAction*>("actionDeleteLevels")->trigger();
    QCOMPARE(levels.numberOfLevels(), before);
    QCOMPARE(levels.getSmallBlindAt(0), secondSmallBlind);

    varnello.mainWindow().findChild<QAction*>("actionSuggestLevels")->trigger();
    QVERIFY(varnello.setupController().levelAssistant().panel()->isVisible());
}

QTEST_MAIN(VarnelloTest)
#include "tst_Varnello.moc"

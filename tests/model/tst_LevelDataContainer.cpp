#include <QTest>

#include "LevelDataContainer.h"

class TestLevelDataContainer : public QObject {
    Q_OBJECT
private slots:
    void newContainerIsEmpty();
};

void TestLevelDataContainer::newContainerIsEmpty()
{
    LevelDataContainer levels;
    QCOMPARE(levels.numberOfLevels(), 0);
    QCOMPARE(levels.getName(), QString());
    const auto& dict = levels.packagedDict();
    QCOMPARE(dict.keys(), (QStringList{"Small Blinds", "Big Blinds", "Antes", "Breaks", "Times"}));
}

QTEST_GUILESS_MAIN(TestLevelDataContainer)
#include "tst_LevelDataContainer.moc"

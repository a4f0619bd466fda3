/*
 * Tests the money of a tournament from the fields of the setup page through the settings file to
 * the payout summary and the table in the payouts panel. Edits go in through the real widgets, and
 * the results are read from the controller, from the labels and from the file on disk. A second
 * Editor made in the same test stands for the next start, as it has to find its values in that
 * file. The expected amounts depend on the US locale set at the start.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "Children.h"
#include "EditorFixture.h"
#include "MoneySetup.h"
#include "PayoutStructure.h"
#include "PayoutsPanel.h"
#include "PreferencesController.h"
#include "ScriptedSeams.h"
#include "Settings.h"
#include "SettingsKeys.h"

using platform::PlistDict;
using platform::PlistValue;

namespace {
// Types a value into a spin box and presses Return, as the user does.
void type(QSpinBox* box, int value)
{
    // Selecting the old value makes the typed digits replace it instead of joining it. Return ends
    // the edit, as it does for a user who does not leave the field.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
}

void closePreferences(PreferencesController& prefs)
{
    // The panel has to be open before its Close button is clicked, because closing it is what
    // saves the preferences.
    prefs.editPrefs();
    child<QDialogButtonBox>(prefs.prefsPanel(), "buttonBox")->button(QDialogButtonBox::Close)->click();
}

std::optional<PlistDict> settingsFile()
{
    // Reads the file anew at each call, so a test sees what is on disk and not what an editor
    // holds. The result is empty when there is no dictionary to read.
    return platform::readDictionary(platform::settingsFilePath());
}

void setShare(PayoutsPanel& panel, int row, const QString& text)
{
    // Column 0 holds the shares and column 1 the amounts worked out from them, so a test types
    // into column 0 and reads column 1.
    child<QTableWidget>(panel, "payoutTable")->item(row, 0)->setText(text);
}
} // namespace

class TestMoneySetup : public QObject {
    Q_OBJECT
private slots:
    // The expected texts have a dollar sign and commas between thousands, and one row types
    // "1,500" as a number of players.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void firstStartWritesNothing();
    void editsAreKeptForTheNextStart();
    void preferencesKeepTheTournamentDefaults();
    void currencyAndRoundingReachTheFigures();
    void payoutsByHand();
    void unusableMoneySettings();
    void typedShares_data();
    void typedShares();
    void summaryForTheField_data();
    void summaryForTheField();
    void handTableStopsAtTheMostPlaces();

private:
    std::unique_ptr<ScriptedSeams> m_seams;
};

void TestMoneySetup::init()
{
    // The name holds a percent sign and a %1, which QString::arg() would replace if a text
    // containing the name were used as its template.
    m_seams = std::make_unique<ScriptedSeams>(QStringLiteral("money 50% %1"));
    QVERIFY(m_seams->isValid());
}

void TestMoneySetup::cleanup()
{
    // No test here expects an alert. The editors are local to the tests and already gone, so
    // alerts from their closing would show up as well.
    QCOMPARE(platform::AlertScript::pendingAnswers(), 0);
    QVERIFY(platform::AlertScript::shown().isEmpty());
    m_seams.reset();
}

void TestMoneySetup::firstStartWritesNothing()
{
    Editor editor;
    const TournamentMoney money = editor.controller().getTournamentMoney();
    QCOMPARE(money.buyIn, 0);
    QVERIFY(!money.rebuysAllowed && !money.addOnAllowed);
    QCOMPARE(money.roundingUnit, 1);
    QVERIFY(!child<QSpinBox>(editor.page(), "rebuyPrice")->isEnabled());
    // The rebuy and add-on fields stay disabled until their check boxes are ticked.
    QVERIFY(!child<QSpinBox>(editor.page(), "addOnChips")->isEnabled());
    // A tournament for no money names no pool of 0 and no places paid nothing.
    QVERIFY(child<QLabel>(editor.page(), "payoutsSummary")->text().startsWith(QStringLiteral("Played for no money")));
    QVERIFY(!QFile::exists(platform::settingsFilePath()));
    // Closing the panel unchanged writes no money keys: each is at its default.
    closePreferences(editor.controller().preferences());
    // Closing does write the file, with the break length of 5 in it, but a money key at its
    // default is left out.
    for (const QString& key : {settings::Currency, settings::PayoutRounding, settings::TournamentMoney})
        QVERIFY2(!settingsFile()->contains(key), qPrintable(key));
    QCOMPARE(settingsFile()->find(settings::BreakLength)->toString(), QStringLiteral("5"));
    // The players field was not touched: a pool of $200 from a buy-in of 20 means that it starts
    // at 10.
    type(child<QSpinBox>(editor.page(), "buyIn"), 20);
    QVERIFY(child<QLabel>(editor.page(), "payoutsSummary")->text().contains(QStringLiteral("prize pool $200")));
}

void TestMoneySetup::editsAreKeptForTheNextStart()
{
    {
        // The inner block ends this editor before the file is read, so whatever it writes on the
        // way out is included, and the next editor shares nothing with it but the file.
        Editor editor;
        const QWidget* page = &editor.page();
        child<QLineEdit>(page, "numberOfPlayers")->setText(QStringLiteral("27"));
        type(child<QSpinBox>(page, "buyIn"), 20);
        type(child<QSpinBox>(page, "entryFee"), 2);
        // The box has to be ticked before the rebuy fields are typed into, since it enables them;
        // the add-on box below does the same for its fields.
        child<QCheckBox>(page, "rebuysAllowed")->click();
        QVERIFY(child<QSpinBox>(page, "rebuyPrice")->isEnabled());
        type(child<QSpinBox>(page, "rebuyPrice"), 20);
        type(child<QSpinBox>(page, "rebuyChips"), 1000);
        type(child<QSpinBox>(page, "rebuyLastLevel"), 4);
        child<QCheckBox>(page, "addOnAllowed")->click();
        type(child<QSpinBox>(page, "addOnPrice"), 10);
        type(child<QSpinBox>(page, "addOnChips"), 1500);
        type(child<QSpinBox>(page, "addOnBreakLevel"), 4);
        type(child<QSpinBox>(page, "guarantee"), 1000);
        // The buy-ins bring in 27 × 20 = 540, less than the guarantee, so the pool is 1,000. The
        // fee of 2 is not part of it, and no rebuy has been bought yet. The three places get 50,
        // 30 and 20 %.
        QCOMPARE(child<QLabel>(page, "payoutsSummary")->text(),
                 QStringLiteral("27 entries: prize pool $1,000, 3 places paid (standard payouts): $500, $300, $200"));
    }
    const std::optional<PlistDict> file = settingsFile();
    QVERIFY(file);
    // The money is stored as one dictionary under a single key, not as a key for each field.
    QVERIFY(file->find(settings::TournamentMoney)->isDict());

    Editor next;
    const TournamentMoney money = next.controller().getTournamentMoney();
    QCOMPARE(money.buyIn, 20);
    QCOMPARE(money.fee, 2);
    QVERIFY(money.rebuysAllowed);
    QCOMPARE(money.rebuyPrice, 20);
    QCOMPARE(money.rebuyChips, 1000);
    QCOMPARE(money.rebuyLastLevel, 4);
    QVERIFY(money.addOnAllowed);
    QCOMPARE(money.addOnPrice, 10);
    QCOMPARE(money.addOnChips, 1500);
    QCOMPARE(money.addOnBreakLevel, 4);
    QCOMPARE(money.guarantee, 1000);
    // The fields of the page must be filled from the file too, and the add-on fields enabled
    // again, not just the controller's copy restored.
    QCOMPARE(child<QSpinBox>(next.page(), "addOnChips")->value(), 1500);
    QVERIFY(child<QSpinBox>(next.page(), "addOnChips")->isEnabled());
}

void TestMoneySetup::preferencesKeepTheTournamentDefaults()
{
    Editor editor;
    PreferencesController& prefs = editor.controller().preferences();
    // The page and the preferences panel write to the same file. The buy-in is changed while the
    // panel's controller already exists, so a panel that saved an older copy of the settings would
    // lose the 50.
    type(child<QSpinBox>(editor.page(), "buyIn"), 50);
    child<QLineEdit>(prefs.prefsPanel(), "breakLength")->setText(QStringLiteral("12"));
    closePreferences(prefs);
    std::optional<PlistDict> file = settingsFile();
    QCOMPARE(file->find(settings::BreakLength)->toString(), QStringLiteral("12"));
    QCOMPARE(TournamentMoney::fromDictionary(file->find(settings::TournamentMoney)->toDict()).buyIn, 50);

    // And a later money edit keeps what the panel wrote.
    type(child<QSpinBox>(editor.page(), "entryFee"), 5);
    file = settingsFile();
    QCOMPARE(file->find(settings::BreakLength)->toString(), QStringLiteral("12"));
    QCOMPARE(TournamentMoney::fromDictionary(file->find(settings::TournamentMoney)->toDict()).fee, 5);
}

void TestMoneySetup::currencyAndRoundingReachTheFigures()
{
    Editor editor;
    PreferencesController& prefs = editor.controller().preferences();
    const QWidget* page = &editor.page();
    child<QLineEdit>(page, "numberOfPlayers")->setText(QStringLiteral("45"));
    type(child<QSpinBox>(page, "buyIn"), 33);

    QComboBox* currency = child<QComboBox>(prefs.prefsPanel(), "currencySelector");
    // The default entry carries an empty code and stands for the currency of the locale, here USD.
    // The others are found by their code, which does not depend on the text shown.
    QCOMPARE(currency->currentData().toString(), QString());
    QVERIFY(currency->currentText().contains(QStringLiteral("USD")));
    currency->setCurrentIndex(currency->findData(QStringLiteral("EUR")));
    child<QSpinBox>(prefs.prefsPanel(), "payoutRounding")->setValue(10);
    closePreferences(prefs);

    // The pool is 45 × 33 = 1,485. With a rounding unit of 10 the other places get multiples of
    // 10, and the first place carries the odd 5, hence €615. The text names three places and an
    // ellipsis for the rest.
    QCOMPARE(child<QLabel>(page, "payoutsSummary")->text(),
             QStringLiteral("45 entries: prize pool €1,485, 5 places paid (standard payouts): €615, €370, €230, …"));
    QCOMPARE(editor.controller().getTournamentMoney().roundingUnit, 10);
    const std::optional<PlistDict> file = settingsFile();
    QCOMPARE(file->find(settings::Currency)->toString(), QStringLiteral("EUR"));
    QCOMPARE(file->find(settings::PayoutRounding)->toInt(), 10);

    Editor next;
    QCOMPARE(
        child<QComboBox>(next.controller().preferences().prefsPanel(), "currencySelector")->currentData().toString(),
        QStringLiteral("EUR"));
    QCOMPARE(next.controller().settings().payoutRounding, 10);
}

void TestMoneySetup::payoutsByHand()
{
    Editor editor;
    const QWidget* page = &editor.page();
    child<QLineEdit>(page, "numberOfPlayers")->setText(QStringLiteral("10"));
    type(child<QSpinBox>(page, "buyIn"), 25);
    child<QPushButton>(page, "editPayoutsButton")->click();
    PayoutsPanel& panel = *editor.controller().moneySetup().payoutsPanel();
    QVERIFY(panel.isVisible());
    QVERIFY(child<QCheckBox>(panel, "standardPayouts")->isChecked());
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->rowCount(), 2);
    // The pool is 10 × 25 = 250, and the standard shares are 65 and 35 %. These give 162.50 and
    // 87.50; the first place gets 163 and the second 87, which together are 250 again.
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->item(0, 1)->text(), QStringLiteral("$163"));
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->item(1, 1)->text(), QStringLiteral("$87"));
    QVERIFY(!child<QPushButton>(panel, "addPlaceButton")->isEnabled());

    // Unticking the standard payouts keeps their shares as the start of the table and enables
    // adding. The added place begins with a share of 0.
    child<QCheckBox>(panel, "standardPayouts")->click();
    child<QPushButton>(panel, "addPlaceButton")->click();
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->rowCount(), 3);
    QPushButton* ok = child<QDialogButtonBox>(panel, "buttonBox")->button(QDialogButtonBox::Ok);
    // 65 + 35 + 0 adds up, but a place that is paid nothing is no place paid.
    QVERIFY(!ok->isEnabled());
    QVERIFY(child<QLabel>(panel, "payoutsTotal")->text().contains(QStringLiteral("above 0")));

    // The shares now make 50 + 25 + 20 = 95. While they do not add up to 100 the amounts are left
    // blank and OK stays disabled; 30 for the second place completes them.
    setShare(panel, 0, QStringLiteral("50"));
    setShare(panel, 1, QStringLiteral("25"));
    setShare(panel, 2, QStringLiteral("20"));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(child<QLabel>(panel, "payoutsTotal")->text(),
             QStringLiteral("The shares add up to 95 %; make them add up to 100 % to use them."));
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->item(0, 1)->text(), QString());
    setShare(panel, 1, QStringLiteral("30"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->item(0, 1)->text(), QStringLiteral("$125"));
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->item(2, 1)->text(), QStringLiteral("$50"));
    ok->click();
    QVERIFY(!panel.isVisible());
    // Shares are held in hundredths of a percent, so 50 % is 5000.
    QCOMPARE(editor.controller().getTournamentMoney().payoutPercentages, (QList<int>{5000, 3000, 2000}));
    QCOMPARE(child<QLabel>(page, "payoutsSummary")->text(),
             QStringLiteral("10 entries: prize pool $250, 3 places paid (payouts set by hand): $125, $75, $50"));
    QCOMPARE(
        TournamentMoney::fromDictionary(settingsFile()->find(settings::TournamentMoney)->toDict()).payoutPercentages,
        (QList<int>{5000, 3000, 2000}));

    // Cancel keeps the table; the standard one can be chosen again.
    child<QPushButton>(page, "editPayoutsButton")->click();
    QVERIFY(!child<QCheckBox>(panel, "standardPayouts")->isChecked());
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->rowCount(), 3);
    // The tick is made in the panel only: Cancel drops it, and the three places set by hand
    // remain. The same tick followed by OK then takes effect.
    child<QCheckBox>(panel, "standardPayouts")->click();
    child<QDialogButtonBox>(panel, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(editor.controller().getTournamentMoney().payoutPercentages.size(), 3);
    child<QPushButton>(page, "editPayoutsButton")->click();
    child<QCheckBox>(panel, "standardPayouts")->click();
    ok->click();
    // An empty list of shares means the standard payouts.
    QVERIFY(editor.controller().getTournamentMoney().payoutPercentages.isEmpty());
}

// A hand-edited settings file: money values of the wrong type give the defaults and are not written back.
void TestMoneySetup::unusableMoneySettings()
{
    // A usable file in which just the three money values have the wrong type, so that the fallback
    // of these values is tested and not that of a broken file.
    PlistDict dict = settings::defaults();
    dict.insert(settings::Currency, 5);
    dict.insert(settings::PayoutRounding, QStringLiteral("ten"));
    dict.insert(settings::TournamentMoney, QStringLiteral("buy-in 20"));
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(dict)).ok);
    Editor editor;
    PreferencesController& prefs = editor.controller().preferences();
    QCOMPARE(editor.controller().settings().currency, QString());
    QCOMPARE(editor.controller().settings().payoutRounding, 1);
    QCOMPARE(editor.controller().getTournamentMoney().buyIn, 0);
    closePreferences(prefs);
    const std::optional<PlistDict> file = settingsFile();
    // With the defaults in force, closing removes the three keys instead of writing the defaults
    // out.
    QVERIFY(!file->contains(settings::Currency));
    QVERIFY(!file->contains(settings::PayoutRounding));
    QVERIFY(!file->contains(settings::TournamentMoney));

    // A currency the locale data does not know is kept as it was typed.
    dict.insert(settings::Currency, QStringLiteral("xts"));
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(dict)).ok);
    Editor next;
    // The code was put into the file in small letters and comes back in capitals.
    QCOMPARE(
        child<QComboBox>(next.controller().preferences().prefsPanel(), "currencySelector")->currentData().toString(),
        QStringLiteral("XTS"));
}

void TestMoneySetup::typedShares_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hundredths"); // -1: not a share
    QTest::newRow("whole") << "50" << 5000;
    QTest::newRow("decimal") << "22.5" << 2250;
    QTest::newRow("with a percent sign") << " 12.25 % " << 1225;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("above 100") << "100.5" << -1;
    QTest::newRow("negative") << "-5" << -1;
    QTest::newRow("text") << "half" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestMoneySetup::typedShares()
{
    QFETCH(QString, text);
    QFETCH(int, hundredths);
    // A text that is no share gives no value, which is turned into the -1 of the table.
    QCOMPARE(PayoutsPanel::parseShare(text).value_or(-1), hundredths);
    // A share has to survive being shown and read again: 1225 becomes a text that parses to 1225.
    if (hundredths >= 0)
        QCOMPARE(PayoutsPanel::parseShare(PayoutsPanel::shareText(hundredths)), hundredths);
}

void TestMoneySetup::summaryForTheField_data()
{
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("summary");
    // The pool is 120 × 10 = 1,200, and a tenth of the field makes 12 places.
    QTest::newRow("a tenth paid") << "120"
                                  << "120 entries: prize pool $1,200, 12 places paid (standard payouts): $323, $189, "
                                     "$135, …";
    QTest::newRow("grouped as typed") << "1,500"
                                      << "1,500 entries: prize pool $15,000, 150 places paid (standard payouts): "
                                         "$2,158, $1,204, $859, …";
    // The places stop at the most a table pays, and the summary says so.
    QTest::newRow("the most places")
        << "12000"
        << "12,000 entries: prize pool $120,000, 1,000 places paid (standard payouts, at most 1,000 places): "
           "$17,916, $6,984, $4,980, …";
    QTest::newRow("the most players")
        << "1000000"
        << "1,000,000 entries: prize pool $10,000,000, 1,000 places paid (standard payouts, at most 1,000 places): "
           "$1,493,000, $582,000, $415,000, …";
    // A field that cannot be used brings nobody in, rather than the most players or a leading digit.
    QTest::newRow("more than the most players") << "2000000"
                                                << "0 entries: prize pool $0, 1 place paid (standard payouts): $0";
}

void TestMoneySetup::summaryForTheField()
{
    QFETCH(QString, players);
    Editor editor;
    const QWidget* page = &editor.page();
    type(child<QSpinBox>(page, "buyIn"), 10);
    child<QLineEdit>(page, "numberOfPlayers")->setText(players);
    // QTEST compares with the "summary" column of the current row, so that column needs no QFETCH.
    QTEST(child<QLabel>(page, "payoutsSummary")->text(), "summary");
    QVERIFY(child<QLabel>(page, "payoutsSummary")->toolTip().contains(QStringLiteral("at most 1,000 places")));
}

void TestMoneySetup::handTableStopsAtTheMostPlaces()
{
    Editor editor;
    const QWidget* page = &editor.page();
    child<QLineEdit>(page, "numberOfPlayers")->setText(QStringLiteral("20000"));
    type(child<QSpinBox>(page, "buyIn"), 10);
    child<QPushButton>(page, "editPayoutsButton")->click();
    PayoutsPanel& panel = *editor.controller().moneySetup().payoutsPanel();
    // A tenth of 20,000 players would be 2,000 places, so the standard table arrives already at
    // its limit.
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->rowCount(), PayoutStructure::MaxPlaces);
    child<QCheckBox>(panel, "standardPayouts")->click();
    // Unticking the standard payouts would enable this button; the limit keeps it disabled.
    // Removing one place makes room for exactly one more, after which it is disabled again.
    QVERIFY(!child<QPushButton>(panel, "addPlaceButton")->isEnabled());
    QCOMPARE(child<QPushButton>(panel, "addPlaceButton")->toolTip(), QStringLiteral("At most 1,000 places are paid."));
    child<QPushButton>(panel, "removePlaceButton")->click();
    QVERIFY(child<QPushButton>(panel, "addPlaceButton")->isEnabled());
    child<QPushButton>(panel, "addPlaceButton")->click();
    QCOMPARE(child<QTableWidget>(panel, "payoutTable")->rowCount(), PayoutStructure::MaxPlaces);
    QVERIFY(!child<QPushButton>(panel, "addPlaceButton")->isEnabled());
}

QTEST_MAIN(TestMoneySetup)
#include "tst_MoneySetup.moc"

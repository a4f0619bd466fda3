/*
 * Tests the director's remote at two levels. The first two tests hand command messages straight to
 * the app's RemoteCommands and compare the outcome's words with the engine's snapshot. The other
 * two start Chromium against the app's live server on loopback, pair it through the fragment of
 * the pairing window's code, and then click buttons in the page while watching the engine. A click
 * travels from the page to the server and the clock, and the new state travels back to the page,
 * so most checks after a click wait, first for the engine and then for the page's words. Pairing
 * has to come before any click that should count, because the buttons are disabled until then.
 */
#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QTest>

#include <memory>

#include "Alerts.h"
#include "ClockFixture.h"
#include "ClockPage.h"
#include "FileBytes.h"
#include "LiveServer.h"
#include "LiveViewController.h"
#include "LogCapture.h"
#include "Network.h"
#include "PageDriver.h"
#include "Paths.h"
#include "RemoteCommands.h"
#include "RemoteController.h"
#include "RemotePairingWindow.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"
#include "TournamentClock.h"
#include "TournamentSeats.h"
#include "Varnello.h"

using namespace std::chrono_literals;

namespace {
// Addresses of the documentation range: the code names one, the test's browser goes to loopback.
const QHostAddress RoomAddress(QStringLiteral("192.0.2.10"));

// Entry 0 means that no player is named, and the key is then left out altogether:
// command("knockOut") gives {"command":"knockOut"}, while command("knockOut", 2) adds "entry":2.
// Entry numbers start at 1, so 0 is free for this.
QJsonObject command(const QString& name, int entry = 0)
{
    QJsonObject message{{"command", name}};
    if (entry)
        message.insert(QStringLiteral("entry"), entry);
    return message;
}

// The buttons, captions and figures whose words run past their box, with the room they have.
const char* const CutOffProbe = R"(
(function () {
    const faults = [];
    document.querySelectorAll('.command, .caption, .fit, .remote-state').forEach(function (e) {
        if (e.offsetParent !== null && e.scrollWidth > e.clientWidth + 1)
            faults.push((e.id || e.textContent) + ' needs ' + e.scrollWidth + ' of ' + e.clientWidth + ' px');
    });
    return faults.join('; ');
})()
)";

// Reads the button's live property in the page. The id goes into the script as it is, so it must
// be a plain id without quotes, and the element must exist, or the script throws on null.
bool disabled(PageDriver& page, const QString& id)
{
    return page.evaluate(QStringLiteral("document.getElementById('%1').disabled").arg(id)).toBool();
}

// Uses the element's own click(), which needs no position on the screen but does nothing on a
// disabled button. Callers that expect an effect therefore wait for the button to be enabled
// first.
void click(PageDriver& page, const QString& id)
{
    page.evaluate(QStringLiteral("document.getElementById('%1').click()").arg(id));
}
} // namespace

// The director's remote against the running app: the commands as the menus apply them, the
// refusals where the app would ask the director, and the page in a real browser, paired by the
// pairing window's code.
class TestRemotePage final : public QObject {
    Q_OBJECT

private slots:
    // Each row: a command at a moment the clock cannot take it; the reason, and the clock as it was.
    void commandsTheClockCannotTakeAreRefused_data()
    {
        // The moment picks the set-up steps in the test below; "running" matches none of its
        // branches and simply means a tournament that has begun. The reason is compared as the
        // start of the outcome's text, so a row may stop before the part that varies.
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pause before a tournament") << "not begun"
                                                   << "pauseResume"
                                                   << "No tournament is running.";
        QTest::newRow("next level while paused") << "paused"
                                                 << "nextLevel"
                                                 << "The clock is paused";
        QTest::newRow("next level at the last level") << "last level"
                                                      << "nextLevel"
                                                      << "This is the last level";
        QTest::newRow("undo with nobody out") << "running"
                                              << "undoKnockOut"
                                              << "No player has been knocked out.";
        QTest::newRow("a rebuy where there are none") << "running"
                                                      << "addRebuy"
                                                      << "Add Rebuy is not possible now.";
        QTest::newRow("a command nobody knows") << "running"
                                                << "quit"
                                                << "This clock does not know";
    }

    void commandsTheClockCannotTakeAreRefused()
    {
        QFETCH(QString, moment);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        ClockFixture f;
        // Two levels serve two rows: one skip is enough to reach the last level, and in the paused
        // row there is still a level to go to, so the pause is what stands in the way.
        f.setLevels({{100, 200, 0, 0, 15}, {200, 400, 0, 0, 15}});
        f.setPlayers(20, 1000);
        if (moment != QLatin1String("not begun"))
            f.begin();
        if (moment == QLatin1String("paused"))
            f.engine().pauseResumeTournament();
        // Moves from round 0 to round 1, the last of the two, so that the row's nextLevel has
        // nowhere left to go.
        if (moment == QLatin1String("last level"))
            f.engine().skipRoundClick();
        // Taken after the set-up and right before the command, so that any difference in the
        // second snapshot comes from the command itself. The alerts are cleared here for the same
        // reason: one shown during the set-up must not count.
        const RoundData before = f.engine().snapshot();
        platform::AlertScript::clear();
        const RemoteOutcome outcome = f.app().remoteCommands().apply(QStringLiteral("Phone 1"), command(name));
        QVERIFY(!outcome.applied);
        QVERIFY2(outcome.text.startsWith(reason), qPrintable(outcome.text));
        const RoundData after = f.engine().snapshot();
        QCOMPARE(after.phase, before.phase);
        QCOMPARE(after.running, before.running);
        QCOMPARE(after.currentRound, before.currentRound);
        // Rows with a running clock are compared exactly as well, so this relies on the time left
        // not moving between the two snapshots.
        QCOMPARE(after.timeLeft, before.timeLeft);
        QCOMPARE(after.playersRemaining, before.playersRemaining);
        // Nobody is asked anything at the computer.
        QVERIFY(platform::AlertScript::shown().isEmpty());
    }

    // With entries, a knock-out names the player; the room view's state keeps names out, the remote's has them.
    void knockOutsGoByEntry()
    {
        // The seating is filled before the tournament begins: entries first, then tables for them,
        // then the draw that gives each a seat. The player count given to the fixture, 4, has to
        // match the four entries, since the counts checked below start from it.
        ClockFixture f;
        f.setLevels({{100, 200, 0, 0, 15}});
        Seating& seating = f.app().seats().seating();
        for (const char* name : {"Anna", "Bruno", "Carla", "Dev"})
            seating.addEntry(QString::fromLatin1(name));
        // setTables answers with an error text, so an empty string means that the tables were
        // accepted.
        QCOMPARE(seating.setTables(Seating::defaultTables(4)), QString());
        QVERIFY(f.app().seats().draw().ok);
        f.setPlayers(4, 1000);
        f.begin();
        platform::AlertScript::clear();
        RemoteCommands& remote = f.app().remoteCommands();
        const QJsonArray entries = remote.state().value("entries").toArray();
        QCOMPARE(entries.size(), 4);
        // Bruno was added second, so he stands at index 1 of the list, yet the command below names
        // him as entry 2. Index and entry number differ by one here.
        QCOMPARE(entries.at(1).toObject().value("name").toString(), QStringLiteral("Bruno"));
        QVERIFY(entries.at(1).toObject().value("seat").toInt() > 0);

        // While there are entries, a knock-out that names nobody is answered with a request to
        // choose. The browser test below has no entries, and there the same bare command simply
        // lowers the count.
        QCOMPARE(remote.apply(QStringLiteral("Phone 1"), command("knockOut")).text,
                 QStringLiteral("Choose the player to knock out."));
        const RemoteOutcome out = remote.apply(QStringLiteral("Phone 1"), command("knockOut", 2));
        QVERIFY(out.applied);
        QCOMPARE(out.text, QStringLiteral("Knocked out Bruno"));
        QCOMPARE(f.engine().snapshot().playersRemaining, 3);
        // The list the phone chooses from holds those still playing, so it shrinks with the
        // knock-out from 4 to 3.
        QCOMPARE(remote.state().value("entries").toArray().size(), 3);
        // Again: Bruno is out already, and the clock stays at 3.
        QVERIFY(!remote.apply(QStringLiteral("Phone 1"), command("knockOut", 2)).applied);
        QCOMPARE(f.engine().snapshot().playersRemaining, 3);
        // The command names no entry: the clock itself knows whom to bring back. Bruno is the one
        // player out, because the second attempt on him was refused and left nothing more to undo.
        const RemoteOutcome back = remote.apply(QStringLiteral("Phone 1"), command("undoKnockOut"));
        QCOMPARE(back.text, QStringLiteral("Brought back Bruno"));
        QCOMPARE(f.engine().snapshot().playersRemaining, 4);
        // An added entry takes the next number after the four, 5, and raises the total from 4 to
        // 5. The text is compared by its start, as more may follow the number.
        QVERIFY(remote.apply(QStringLiteral("Phone 1"), command("addEntry"))
                    .text.startsWith(QStringLiteral("Added entry 5")));
        QCOMPARE(f.engine().snapshot().playersTotal, 5);
        QVERIFY(platform::AlertScript::shown().isEmpty());
    }

    // The phone's browser asks for another language than the app's: the remote's own words come in
    // it, the pause button's included, before pairing and after; what the clock says stays the clock's.
    void theRemoteSpeaksTheBrowsersLanguage_data()
    {
        // The texts are whole ones except the unpaired column, which is compared by its start. The
        // page must show them letter for letter, so a changed translation has to be changed here
        // too.
        QTest::addColumn<QString>("accepted"); // the browser's languages
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("unpaired");
        // The device's name, Phone 1, is the same in all three languages; it comes from the clock,
        // while the words around it are the page's own.
        QTest::addColumn<QString>("paired");
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("resume");
        QTest::addColumn<QString>("tapAgain");
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("example");
        QTest::newRow("German") << "de-DE,de"
                                << "de"
                                << "Varnello-Fernbedienung"
                                << "Dieses Telefon ist nicht gekoppelt: Es kann die Uhr nur ansehen."
                                << "Gekoppelt als Phone 1. Jeder Befehl von hier wird am Computer der Uhr angezeigt."
                                << "Anhalten"
                                << "Fortsetzen"
                                << "Noch einmal tippen: Nächste Stufe"
                                << "Ausscheiden: Platz (Tisch-Platz), Eintragsnummer oder Name"
                                << "3-5, #12 oder ein Name";
        QTest::newRow("French") << "fr-FR,fr"
                                << "fr"
                                << "Télécommande Varnello"
                                << "Ce téléphone n’est pas associé\u00a0: il peut seulement regarder l’horloge."
                                << "Associé en tant que Phone 1. Chaque commande donnée ici s’affiche sur "
                                   "l’ordinateur de l’horloge."
                                << "Suspendre"
                                << "Reprendre"
                                << "Touchez encore\u00a0: Niveau suivant"
                                << "Éliminer\u00a0: siège (table-siège), numéro d’entrée ou nom"
                                << "3-5, #12 ou un nom";
        QTest::newRow("Dutch") << "nl-NL,nl"
                               << "nl"
                               << "Varnello-afstandsbediening"
                               << "Deze telefoon is niet gekoppeld: hij kan de klok alleen bekijken."
                               << "Gekoppeld als Phone 1. Elke opdracht van hier wordt op de computer van de klok getoond."
                               << "Pauzeren"
                               << "Hervatten"
                               << "Tik nogmaals: Volgend niveau"
                               << "Uitschakelen: stoel (tafel-stoel), inschrijvingsnummer of naam"
                               << "3-5, #12 of een naam";
    }

    void theRemoteSpeaksTheBrowsersLanguage()
    {
        QFETCH(QString, accepted);
        QFETCH(QString, lang);
        QFETCH(QString, title);
        QFETCH(QString, unpaired);
        QFETCH(QString, paired);
        QFETCH(QString, pause);
        QFETCH(QString, resume);
        QFETCH(QString, tapAgain);
        QFETCH(QString, chooser);
        QFETCH(QString, example);
        // Looked for before the app is set up, so a machine without the browser skips the test
        // instead of failing it.
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");
        // Both settings are needed: the live view runs the server that delivers the page, and the
        // remote is a second switch on top of it. They are passed to the constructor, ahead of
        // every other step.
        ClockFixture f({{settings::LiveView, 1}, {QStringLiteral("RemoteControl"), 1}});
        // The pairing window puts this address into its code, so it is set before the window is
        // opened.
        platform::NetworkScript::setAddresses({RoomAddress});
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 0, 15}});
        f.setPlayers(40, 10000);
        f.begin();
        TournamentClock& engine = f.app().tournamentClock();
        const quint16 port = f.app().liveView().server().port();

        // Not paired yet: the page says so in the browser's language.
        Browser phone;
        // The interface language takes the first of the accepted languages and the accept list
        // takes them all: "de-DE,de" gives --lang=de-DE and --accept-lang=de-DE,de. Both are start
        // arguments, so they must be added before open().
        phone.addArguments({QStringLiteral("--lang=") + accepted.section(u',', 0, 0),
                            QStringLiteral("--accept-lang=") + accepted});
        QVERIFY2(phone.open(chromium, QUrl(QStringLiteral("http://127.0.0.1:%1/remote").arg(port))),
                 "the browser did not open the remote");
        // The two waits come before the plain compares, which read the page once and would fail on
        // one that is still loading.
        QTRY_COMPARE_WITH_TIMEOUT(phone.evaluate("document.documentElement.lang").toString(), lang, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(phone.text("remoteState").startsWith(unpaired), 5000);
        QCOMPARE(phone.evaluate("document.title").toString(), title);
        QCOMPARE(phone.evaluate("document.querySelector('label[for=\"who\"]').textContent").toString(), chooser);
        QCOMPARE(phone.evaluate("document.getElementById('who').placeholder").toString(), example);
        QCOMPARE(phone.text("pauseResume"), pause);

        // Paired by the window's code: the same page in the same language runs the clock.
        f.action(QStringLiteral("actionPairRemote"))->trigger();
        // The code is a web address with the secret in its fragment. Its host is the documentation
        // address, which the browser cannot reach, so just the fragment is carried over to the
        // page already open.
        const QUrl code(f.app().remote().pairingWindow()->codeText());
        // Changing the hash alone does not load a page again. The reload makes the page start anew
        // with the secret in its address, and the closing true gives the script a plain value to
        // return.
        phone.evaluate(QStringLiteral("location.hash = '%1'; location.reload(); true").arg(code.fragment()));
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("remoteState"), paired, 10000);
        // The words "paired" may stand there before the buttons are live, and a click on a
        // disabled button would be lost without a trace.
        QTRY_VERIFY_WITH_TIMEOUT(!disabled(phone, "pauseResume"), 5000);
        QCOMPARE(phone.text("pauseResume"), pause);
        click(phone, "pauseResume");
        // The engine is checked before the label, so a failure tells whether the command did not
        // reach the clock or the new state did not reach the page.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isRunning(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("pauseResume"), resume, 5000);
        click(phone, "pauseResume");
        QTRY_VERIFY_WITH_TIMEOUT(engine.isRunning(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!disabled(phone, "nextLevel"), 5000);
        click(phone, "nextLevel");
        // The first tap changes nothing but the label, and does so within the page, so no wait is
        // needed here. The engine must still be at round 0 after it.
        QCOMPARE(phone.text("nextLevel"), tapAgain);
        QCOMPARE(engine.snapshot().currentRound, 0);

        // On a small phone every button and caption shows its words whole.
        phone.setViewport(360, 740, 3, true);
        // The probe lists each visible element whose words are wider than its box by more than 1
        // px: 120 px of words in a box of 118 is reported, 119 is let pass. An empty string
        // therefore means that nothing is cut off, and otherwise the failure names the elements.
        QCOMPARE(phone.evaluate(CutOffProbe).toString(), QString());
    }

    // A phone paired by the window's code runs the clock; an unpaired browser and, after
    // unpairing, the same phone can only watch.
    void aPairedPhoneRunsTheClock()
    {
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");
        ClockFixture f({{settings::LiveView, 1}, {QStringLiteral("RemoteControl"), 1}});
        platform::NetworkScript::setAddresses({RoomAddress});
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 0, 15}, {300, 600, 75, 0, 20}});
        f.setPlayers(40, 10000);
        f.begin();
        // Capturing starts before the pairing window opens, so the search for the secret and the
        // token further down covers the lines logged while pairing too.
        LogCapture log;
        TournamentClock& engine = f.app().tournamentClock();
        const quint16 port = f.app().liveView().server().port();

        f.action(QStringLiteral("actionPairRemote"))->trigger();
        RemotePairingWindow* window = f.app().remote().pairingWindow();
        QVERIFY(window && window->isVisible());
        const QUrl code(window->codeText());
        QCOMPARE(code.host(), RoomAddress.toString());
        QCOMPARE(code.port(), int(port));
        QCOMPARE(code.path(), QStringLiteral("/remote"));
        QVERIFY(code.fragment().startsWith(QStringLiteral("pair=")));
        // The prefix "pair=" is 5 characters long, and what follows is the secret.
        const QString secret = code.fragment().mid(5);
        // At 6 bits a character, 22 characters carry 132 bits, while 21 would carry 126: 22 is the
        // shortest length that reaches 128 bits.
        QVERIFY(secret.size() >= 22);
        // This machine's tests reach only loopback: the same address on 127.0.0.1.
        QUrl page = code;
        // Only the host changes; port, path and fragment stay, so opening this address pairs the
        // phone without a further step.
        page.setHost(QStringLiteral("127.0.0.1"));

        Browser phone;
        QVERIFY2(phone.open(chromium, page), "the browser did not open the remote");
        QTRY_VERIFY_WITH_TIMEOUT(phone.text("remoteState").startsWith(QStringLiteral("Paired as Phone 1")), 10000);
        // The secret left the address bar; the token stays in the browser, never in the settings file.
        QCOMPARE(phone.evaluate("location.hash").toString(), QString());
        // The key must match the one the page's script uses. The length follows from 32 bytes in
        // base64url without padding: 256 bits at 6 a character need 43.
        const QString token = phone.evaluate("localStorage.getItem('varnelloRemoteToken')").toString();
        QCOMPARE(token.size(), 43);
        QTRY_COMPARE(f.app().settings().settings().remoteDevices.size(), 1);
        const QByteArray file = readAll(platform::settingsFilePath());
        // Finding the hash's key shows that the device has been written to the file. Without this
        // check the two after it would pass on a file that holds no device at all.
        QVERIFY(file.contains("TokenSHA256"));
        QVERIFY(!file.contains(token.toLatin1()));
        QVERIFY(!file.contains(secret.toLatin1()));
        // The window no longer shows a code that was used.
        QTRY_COMPARE(window->codeText(), QString());

        // Pause: the clock stops, and the clock page says who did it.
        QTRY_VERIFY_WITH_TIMEOUT(!disabled(phone, "pauseResume"), 5000);
        QCOMPARE(phone.text("pauseResume"), QStringLiteral("Pause"));
        click(phone, "pauseResume");
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isRunning(), 5000);
        // The label is found by its object name, so renaming it on the clock page breaks this
        // lookup and not the build.
        auto* status = f.clockPage().findChild<QLabel*>(QStringLiteral("remoteStatus"));
        QVERIFY(status);
        QVERIFY2(status->text().startsWith(QStringLiteral("Paused from Phone 1")), qPrintable(status->text()));
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("pauseResume"), QStringLiteral("Resume"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("badge"), QStringLiteral("PAUSED"), 5000);

        // A minute more, once.
        const auto left = engine.snapshot().timeLeft;
        // The clock is still paused, so the time left moves by this command alone and can be
        // compared exactly. The first level lasts 15 minutes, so one more reads 16:00 on the
        // phone.
        click(phone, "addMinute");
        QTRY_COMPARE_WITH_TIMEOUT(engine.snapshot().timeLeft, left + 60s, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("time"), QStringLiteral("16:00"), 5000);

        // A knock-out, counted on the clock and on the phone.
        click(phone, "knockOut");
        // This tournament has players but no entries, so the button works without a name and the
        // count goes from 40 to 39.
        QTRY_COMPARE_WITH_TIMEOUT(engine.snapshot().playersRemaining, 39, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("players"), QStringLiteral("39/40"), 5000);

        // Pictures are taken just when this variable names a folder; unset or empty, the test runs
        // the same without them.
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(phone.screenshot(QDir(shots).filePath(QStringLiteral("remote-phone.png")), 390, 844, 3, true));

        // Levels move on the second tap only.
        click(phone, "pauseResume");
        // The clock has to run again first, since nextLevel is refused while it is paused.
        QTRY_VERIFY_WITH_TIMEOUT(engine.isRunning(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!disabled(phone, "nextLevel"), 5000);
        click(phone, "nextLevel");
        QVERIFY(phone.text("nextLevel").startsWith(QStringLiteral("Tap again")));
        // A change that must not happen cannot be waited for. The short pause gives a command sent
        // by mistake time to arrive before the round is compared.
        QTest::qWait(300);
        QCOMPARE(engine.snapshot().currentRound, 0);
        click(phone, "nextLevel");
        // The round counts from 0, so 1 is the second level, whose blinds are the 200/400 the
        // phone shows next.
        QTRY_COMPARE_WITH_TIMEOUT(engine.snapshot().currentRound, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("blinds"), QStringLiteral("200/400"), 5000);

        // The log says what was done from where, and never the token.
        QVERIFY(log.lines().contains(QStringLiteral("Remote: Paused from Phone 1")));
        for (const QString& line : log.lines()) {
            QVERIFY2(!line.contains(token), qPrintable(line));
            QVERIFY2(!line.contains(secret), qPrintable(line));
        }

        // A second browser, never paired: it watches, and every button stays dead.
        Browser stranger;
        // The address carries no fragment, so this browser has no secret to pair with.
        QVERIFY2(stranger.open(chromium, QUrl(QStringLiteral("http://127.0.0.1:%1/remote").arg(port))),
                 "the second browser did not open the remote");
        QTRY_VERIFY_WITH_TIMEOUT(stranger.text("remoteState").startsWith(QStringLiteral("This phone is not paired")),
                                 10000);
        // Watching needs no pairing: the state reaches this page as it reaches the phone.
        QTRY_COMPARE_WITH_TIMEOUT(stranger.text("blinds"), QStringLiteral("200/400"), 5000);
        const RoundData before = engine.snapshot();
        // The click follows the check on purpose. Should a button look dead and still send its
        // command, the comparison with the earlier snapshot would show it.
        for (const char* id : {"pauseResume", "knockOut", "addMinute", "nextLevel"}) {
            QVERIFY(disabled(stranger, QString::fromLatin1(id)));
            click(stranger, QString::fromLatin1(id));
        }
        // Sent by hand, with a made-up token, it is refused all the same.
        stranger.evaluate(
            QStringLiteral("new Promise(r => { const s = new WebSocket('ws://' + location.host + '/remote/ws');"
                           " s.onopen = () => s.send(JSON.stringify({token: 'x', command: 'pauseResume'}));"
                           " s.onmessage = e => r(e.data); })"));
        // The answer itself is not looked at. What counts is that the clock, after time enough for
        // the message to arrive, still runs and has the same players and round; a pauseResume let
        // through would have stopped it.
        QTest::qWait(300);
        QCOMPARE(engine.isRunning(), before.running);
        QCOMPARE(engine.snapshot().playersRemaining, before.playersRemaining);
        QCOMPARE(engine.snapshot().currentRound, before.currentRound);

        // Unpaired while connected: the phone is told at once, forgets its token and can only watch.
        const int number = f.app().remote().devices().devices().first().number;
        // Takes the device's number and not its place in the list.
        f.app().remote().devices().revoke(number);
        QTRY_VERIFY_WITH_TIMEOUT(phone.text("remoteState").startsWith(QStringLiteral("This phone was unpaired")), 3000);
        QVERIFY(disabled(phone, "pauseResume"));
        // The comparison is made in the page, so a missing item comes back as a plain true.
        QVERIFY(phone.evaluate("localStorage.getItem('varnelloRemoteToken') === null").toBool());
        QTRY_COMPARE(f.app().settings().settings().remoteDevices.size(), 0);
        // Knocked out at the computer this time, 39 to 38, to show that the unpaired phone still
        // receives the state. The click that follows must leave the clock running.
        engine.knockoutPlayer();
        QTRY_COMPARE_WITH_TIMEOUT(phone.text("players"), QStringLiteral("38/40"), 5000);
        click(phone, "pauseResume");
        QTest::qWait(300);
        QVERIFY(engine.isRunning());

        if (!shots.isEmpty()) {
            QVERIFY(phone.screenshot(QDir(shots).filePath(QStringLiteral("remote-unpaired.png")), 390, 844, 3, true));
            window->grab().save(QDir(shots).filePath(QStringLiteral("remote-window.png")));
        }
    }
};

QTEST_MAIN(TestRemotePage)
#include "tst_RemotePage.moc"

/*
 * Opens real Chromium and Firefox on the app's live-view server over the loopback address and
 * compares what the page displays with what the engine and the seating hold. A test builds a
 * ClockFixture with the live view switched on, points a PageDriver at the server's port, changes
 * the app and then polls the page, since pushes arrive only as the event loop runs. Page and app
 * are driven from one thread, so waits have to keep that loop turning. The tests of the longest
 * figures share one app and one browser of each kind, kept in the test object until
 * cleanupTestCase.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>

#include "ChipSet.h"
#include "ClockBoard.h"
#include "ClockPage.h"
#include "Children.h"
#include "PageDriver.h"
#include "SettingsKeys.h"
#include "ClockFixture.h"
#include "RoomTexts.h"
#include "LiveServer.h"
#include "RoomTexts.h"
#include "RoundJson.h"
#include "TournamentMoney.h"
#include "LiveViewController.h"
#include "Settings.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "SetupController.h"
#include "Varnello.h"
#include "KnockoutPanel.h"
#include "PlayersPage.h"
#include "PreferencesController.h"
#include "SeatMovesPanel.h"
#include "Seating.h"
#include "SeatingCommands.h"
#include "SetupController.h"
#include "TournamentSeats.h"

using namespace std::chrono_literals;

namespace {
// The browser: VARNELLO_FIREFOX names it, else Firefox ESR or Firefox on the PATH.
QString findFirefox()
{
    // A name that cannot be resolved is returned as it was given. It then reaches open, which
    // fails to start it, so a misspelt variable is not taken for a machine without the browser.
    const QString named = qEnvironmentVariable("VARNELLO_FIREFOX");
    if (!named.isEmpty())
        return QStandardPaths::findExecutable(named).isEmpty() ? named : QStandardPaths::findExecutable(named);
    for (const char* name : {"firefox-esr", "firefox"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    // An empty string stands for no browser found; browserOf turns it into a null driver and the
    // test skips.
    return {};
}

// Headless Firefox on a fresh profile, driven over WebDriver BiDi.
class FirefoxBrowser final : public PageDriver {
public:
    bool open(const QString& program, const QUrl& page) override
    {
        // Nothing it would fetch from the network on its own: this machine's tests reach no one.
        QFile prefs(m_profile.filePath(QStringLiteral("user.js")));
        // Firefox reads user.js from its profile while it starts, so the file has to be complete
        // before the process is launched.
        if (!prefs.open(QIODevice::WriteOnly))
            return false;
        prefs.write("user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                    "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"
                    "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
                    "user_pref(\"app.update.disabledForTesting\", true);\n"
                    "user_pref(\"network.captive-portal-service.enabled\", false);\n"
                    "user_pref(\"network.connectivity-service.enabled\", false);\n"
                    "user_pref(\"browser.safebrowsing.update.enabled\", false);\n"
                    "user_pref(\"services.settings.server\", \"http://127.0.0.1:9/\");\n"
                    "user_pref(\"browser.newtabpage.enabled\", false);\n");
        // Closing flushes what was written; without it the browser could start on an empty or
        // partial file.
        prefs.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // What the browser keeps outside its profile is sent to the same temporary directory, so
        // it goes when m_profile removes that directory.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            environment.insert(QString::fromLatin1(name), m_profile.path());
        // The variable and the --headless switch below both ask for a run without a display.
        environment.insert(QStringLiteral("MOZ_HEADLESS"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // Port 0 lets the browser choose a free one, so two runs side by side do not collide. It
        // starts on about:blank because the page is opened by a navigate command once the session
        // and the viewport are ready.
        m_process.start(program, {QStringLiteral("--headless"), QStringLiteral("--no-remote"),
                                  QStringLiteral("--profile"), m_profile.path(),
                                  QStringLiteral("--remote-debugging-port"), QStringLiteral("0"),
                                  QStringLiteral("about:blank")});
        if (!m_process.waitForStarted(10000))
            return false;
        // The browser writes the port it chose into the profile.
        int port = 0;
        // The file is opened anew at each poll, because it appears some time after the start and
        // may be caught half written. Incomplete JSON parses to an empty document, ws_port then
        // reads as 0 and the wait goes on for up to thirty seconds.
        if (!QTest::qWaitFor(
                [&] {
                    QFile file(m_profile.filePath(QStringLiteral("WebDriverBiDiServer.json")));
                    if (file.open(QIODevice::ReadOnly))
                        port = QJsonDocument::fromJson(file.readAll()).object().value("ws_port").toInt();
                    return port > 0;
                },
                30000))
            return false;
        // Connected before the socket opens, so no answer can slip by. Answers carry the id of
        // their command and are filed under it for call to collect; events have no id and are
        // dropped.
        QObject::connect(&m_bidi, &QWebSocket::textMessageReceived, &m_bidi, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains("id"))
                m_answers.insert(message.value("id").toInt(), message);
        });
        m_bidi.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/session").arg(port)));
        if (!QTest::qWaitFor([this] { return m_bidi.state() == QAbstractSocket::ConnectedState; }, 10000))
            return false;
        // A session has to exist before the other commands are accepted, so this is the first one
        // sent. A refusal and a timeout both come back from call as an empty object, which has no
        // sessionId.
        if (!call(QStringLiteral("session.new"), {{"capabilities", QJsonObject()}}).contains("sessionId"))
            return false;
        // Without an answer the array is empty, first gives an undefined value and the context id
        // ends up empty, so the check below also covers a failed call.
        const QJsonArray contexts = call(QStringLiteral("browsingContext.getTree")).value("contexts").toArray();
        m_context = contexts.first().toObject().value("context").toString();
        if (m_context.isEmpty())
            return false;
        // This comes after m_context is known, since setViewport addresses it, and before the
        // navigation, so the page is laid out at this size from its first load.
        setViewport(1280, 720, 1, false);
        // With wait set to complete, the answer comes once the page has finished loading, so the
        // address can be read straight away.
        call(QStringLiteral("browsingContext.navigate"),
             {{"context", m_context}, {"url", page.toString()}, {"wait", "complete"}});
        // Only the beginning is compared, so a page that adds something to its address still
        // counts as opened.
        return evaluate("location.href").toString().startsWith(page.toString());
    }

    // The process must have ended before this body does: m_profile removes its directory when the
    // members are destroyed afterwards, and a running browser would still be writing there. It is
    // asked to quit first and killed when ten seconds were not enough.
    ~FirefoxBrowser() override
    {
        m_bidi.close();
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // call strips the outer result of the protocol's message, so the result inside the answer is
    // the typed value itself, such as type number with value 14. Since promises are awaited,
    // waitForLayout can wait for two animation frames with a single call. No ownership is asked
    // for, so the browser keeps no handle to the values.
    QJsonValue evaluate(const QString& expression) override
    {
        const QJsonObject answer = call(QStringLiteral("script.evaluate"),
                                        {{"expression", expression},
                                         {"target", QJsonObject{{"context", m_context}}},
                                         {"awaitPromise", true},
                                         {"resultOwnership", "none"}});
        // Values come typed: strings, numbers and booleans as they are, the rest as nothing.
        const QJsonObject result = answer.value("result").toObject();
        const QString type = result.value("type").toString();
        if (type == QLatin1String("string") || type == QLatin1String("boolean"))
            return result.value("value");
        if (type == QLatin1String("number"))
            return result.value("value").isString() ? QJsonValue() : result.value("value");
        return {};
    }

    // The command has no switch for a mobile device, so a phone is here just a small viewport with
    // a high pixel ratio. The flag is accepted to fit the interface and ignored.
    void setViewport(int width, int height, double scale, bool /*mobile*/) override
    {
        call(QStringLiteral("browsingContext.setViewport"),
             {{"context", m_context},
              {"viewport", QJsonObject{{"width", width}, {"height", height}}},
              {"devicePixelRatio", scale}});
        waitForLayout(width, height);
    }

private:
    // Sends one command and turns the event loop until the answer with the same id has been filed.
    // A blocking wait would hang, because the app that serves the page runs in this very thread.
    // An error answer has an id but no result, so it ends the wait at once with an empty object;
    // silence gives the same after twenty seconds.
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        const int id = ++m_lastId;
        m_bidi.sendTextMessage(
            QString::fromUtf8(QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}})
                                  .toJson(QJsonDocument::Compact)));
        if (!QTest::qWaitFor([this, id] { return m_answers.contains(id); }, 20000))
            return {};
        return m_answers.take(id).value("result").toObject();
    }

    // Declared before the process, so it is destroyed after it.
    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_bidi;
    // Answers that have arrived but have not been collected, by command id; call takes its own out
    // again.
    QHash<int, QJsonObject> m_answers;
    // The browsing context that evaluate and setViewport address; empty until open has found one.
    QString m_context;
    int m_lastId = 0;
};

// A browser of the kind asked for, or nothing where none is installed.
std::unique_ptr<PageDriver> browserOf(const QString& kind, QString& program)
{
    // Any kind other than Firefox gives Chromium. The driver returned has not been started: the
    // caller passes program on to its open. When nothing is installed, program is left empty and
    // the result is null.
    if (kind == QLatin1String("Firefox")) {
        program = findFirefox();
        return program.isEmpty() ? nullptr : std::make_unique<FirefoxBrowser>();
    }
    program = findChromium();
    return program.isEmpty() ? nullptr : std::make_unique<Browser>();
}

// The engine's time left as the app itself words it, such as 13:45, so a comparison with the page
// covers the format along with the value.
QString shown(const TournamentClock& engine)
{
    return roomtexts::minutesAndSeconds(engine.snapshot().shownTimeLeft());
}

// Between the browser and the app: passes every byte on until it is frozen, then swallows them
// and every new connection without a word, as a network that drops does.
class SilentLink final : public QObject {
public:
    explicit SilentLink(quint16 upstream)
        : m_upstream(upstream)
    {
        // Port 0 takes any free port; port tells the test which one to give the browser in place
        // of the server's own.
        m_listener.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* client = m_listener.nextPendingConnection()) {
                // A socket from the listener is the listener's child. Moving it here puts both
                // ends of a pair directly under this object, where the destructor looks for them.
                client->setParent(this);
                auto* server = new QTcpSocket(this);
                // The pair is noted before the check for a freeze, so thaw also cuts the
                // connections that were made while the link was frozen.
                m_pairs.append(std::make_pair(client, server));
                // The connection has been accepted but leads nowhere. The browser sees neither a
                // refusal nor an answer, which is what makes the link silent instead of broken.
                if (m_frozen)
                    continue;
                server->connectToHost(QHostAddress::LocalHost, m_upstream);
                // Joins one direction; it is called twice for a full link. Each connection has the
                // receiving socket as its context, so it ends when that socket is deleted.
                const auto pass = [this](QTcpSocket* from, QTcpSocket* to) {
                    QObject::connect(from, &QIODevice::readyRead, to, [this, from, to] {
                        // The bytes are read even when frozen and then dropped. Left unread they
                        // would stay in the socket's buffer and could still be delivered later.
                        const QByteArray bytes = from->readAll();
                        if (!m_frozen)
                            to->write(bytes);
                    });
                    // While frozen, one side closing is kept from the other as well, so neither
                    // end learns of it from its socket.
                    QObject::connect(from, &QAbstractSocket::disconnected, to, [this, to] {
                        if (!m_frozen)
                            to->disconnectFromHost();
                    });
                };
                pass(client, server);
                pass(server, client);
            }
        });
    }
    // The sockets go first, quietly: their signals reach lambdas that use this object.
    ~SilentLink() override
    {
        for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
            socket->disconnect();
            delete socket;
        }
    }
    quint16 port() const { return m_listener.serverPort(); }
    void freeze() { m_frozen = true; }
    // The network is back: what was cut off while it was down is gone for good.
    void thaw()
    {
        // Cleared before the sockets are cut, so a browser that connects again after the cut gets
        // a working pair.
        m_frozen = false;
        // abort closes at once, without waiting for unsent data, so the page sees its old
        // connection end and can make a new one. A pair accepted during the freeze has a server
        // socket that was not connected, which abort leaves as it is.
        for (const auto& [client, server] : std::as_const(m_pairs)) {
            client->abort();
            server->abort();
        }
        m_pairs.clear();
    }

private:
    quint16 m_upstream;
    QTcpServer m_listener;
    bool m_frozen = false;
    // Client and server sockets of each connection. The list does not own them: they are children
    // of this object and stay alive until it goes, even after thaw has emptied the list.
    QList<std::pair<QTcpSocket*, QTcpSocket*>> m_pairs;
};

// The contrast of a CSS colour ("rgb(r, g, b)") against the page's background, as WCAG reckons it.
double contrastOnBackground(const QString& colour)
{
    // The string rgb(154, 165, 180) is stripped to its three numbers. A colour with an alpha part,
    // which browsers write as rgba, does not fit this form.
    const QStringList parts = QString(colour).remove(QLatin1String("rgb(")).remove(QLatin1Char(')')).split(',');
    // Relative luminance: each channel is first made linear, then weighted, with green counting
    // most and blue least. Black gives 0 and white gives 1.
    const auto luminance = [](double r, double g, double b) {
        const auto linear = [](double c) {
            c /= 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const double text = luminance(parts.value(0).toDouble(), parts.value(1).toDouble(), parts.value(2).toDouble());
    // The background is written out here and not read from the page, so a change of the page's
    // colour has to be repeated in this line or the contrasts come out wrong.
    const double background = luminance(0x0b, 0x0e, 0x13);
    // The lighter of the two goes on top, so the ratio is at least 1 whichever way round the
    // colours are. The paused grey rgb(154, 165, 180) has a luminance of about 0.371 against 0.004
    // for the background, and 0.421 / 0.054 gives about 7.7.
    return (std::max(text, background) + 0.05) / (std::min(text, background) + 0.05);
}

// Every figure and caption that shows: its text wider than its box, or the box outside the screen.
const char* const OverflowProbe = R"(
(function () {
    const faults = [];
    const width = innerWidth, height = innerHeight;
    document.querySelectorAll('.fit, .caption, .badge').forEach(function (e) {
        if (e.offsetParent === null || e.hidden)
            return;
        const box = e.getBoundingClientRect();
        const name = e.id || e.textContent;
        if (e.scrollWidth > e.clientWidth + 1)
            faults.push(name + ' needs ' + e.scrollWidth + ' of ' + e.clientWidth + ' px');
        if (box.left < -1 || box.right > width + 1 || box.top < -1 || box.bottom > height + 1)
            faults.push(name + ' at ' + Math.round(box.left) + ',' + Math.round(box.top) + '-' +
                        Math.round(box.right) + ',' + Math.round(box.bottom) + ' outside ' + width + 'x' + height);
    });
    return faults.join('; ');
})()
)";
} // namespace

// The room view's page in a real browser against the running app: it shows the engine's time,
// follows each push, colours the last minute and reconnects by itself.
class TestLivePage final : public QObject {
    Q_OBJECT

private slots:
    // The viewer's browser speaks German while the app speaks English: the page's words are German.
    void thePageSpeaksTheBrowsersLanguage()
    {
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");

        // The setting is in the file before the app starts, so the server is already listening
        // when its port is read below.
        ClockFixture f({{settings::LiveView, 1}});
        // The figures of a level are small blind, big blind, ante, break and minutes, so here a
        // break follows the second level.
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 1, 15}});
        f.setPlayers(120, 20000);
        const QUrl page(QStringLiteral("http://127.0.0.1:%1/").arg(f.app().liveView().server().port()));
        Browser browser;
        // The switches have to be added before open, which builds the command line.
        browser.addArguments({QStringLiteral("--lang=de-DE"), QStringLiteral("--accept-lang=de-DE,de")});
        QVERIFY2(browser.open(chromium, page), "the browser did not open the page");
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.documentElement.lang").toString(), QStringLiteral("de"),
                                  10000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("level"), QStringLiteral("Kein Turnier läuft"), 5000);
        QCOMPARE(browser.evaluate("document.querySelector('[data-t=\"PLAYERS\"]').textContent").toString(),
                 QStringLiteral("SPIELER"));
        QCOMPARE(browser.evaluate("document.querySelector('a[href=\"/seat\"]').textContent").toString(),
                 QStringLiteral("Meinen Platz finden"));
        QCOMPARE(browser.evaluate("document.getElementById('time').getAttribute('aria-label')").toString(),
                 QStringLiteral("Restzeit"));
        // The tournament begins with the page already open, so the German title has to come from a
        // push and not just from the first load.
        f.begin();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("level"), QStringLiteral("Restzeit Runde 1"), 5000);
        f.app().tournamentClock().pauseResumeTournament();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("badge"), QStringLiteral("ANGEHALTEN"), 5000);
        // The longer German words fit a small phone held upright, the captions' too.
        browser.setViewport(360, 740, 3, true);
        // The probe joins its findings into one string, and an empty one means nothing overflowed.
        // On a failure the comparison prints the offending elements with the pixels they need and
        // have.
        QCOMPARE(browser.evaluate(OverflowProbe).toString(), QString());
    }

    // Find my seat in the browser's language while the app speaks English: its own words, and the seats
    // it finds written in them.
    void theSeatPageSpeaksTheBrowsersLanguage_data()
    {
        QTest::addColumn<QString>("accepted"); // the browser's languages
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("byNumber"); // table %1, seat %2
        QTest::addColumn<QString>("byName");   // name %1, entry %2, table %3, seat %4
        QTest::addColumn<QString>("nobody");
        QTest::newRow("German") << "de-DE,de"
                                << "de"
                                << "Meinen Platz finden"
                                << "Ihr Name oder Ihre Eintragsnummer"
                                << "Tisch %1, Platz %2"
                                << "%1 (Eintrag %2): Tisch %3, Platz %4"
                                << "Kein Platz gefunden.";
        QTest::newRow("French") << "fr-FR,fr"
                                << "fr"
                                << "Trouver mon siège"
                                << "Votre nom ou numéro d’entrée"
                                << "Table %1, siège %2"
                                << "%1 (entrée %2)\u00a0: table %3, siège %4"
                                << "Aucun siège trouvé.";
    }

    void theSeatPageSpeaksTheBrowsersLanguage()
    {
        QFETCH(QString, accepted);
        QFETCH(QString, lang);
        QFETCH(QString, heading);
        QFETCH(QString, prompt);
        QFETCH(QString, byNumber);
        QFETCH(QString, byName);
        QFETCH(QString, nobody);
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");

        // Names are switched on as well, since the test searches by name after it has searched by
        // number.
        ClockFixture f({{settings::LiveView, 1}, {settings::RoomViewNames, 1}});
        f.setLevels({{100, 200, 25, 0, 15}});
        Seating& seating = f.app().seats().seating();
        // A name with a per cent sign and a figure in it is written as it stands.
        for (const char* name : {"Anna Berg", "Bruno 100%2", "Carla Dias", "Dev Rao"})
            seating.addEntry(QString::fromUtf8(name));
        // The answer is a text, and an empty one is expected when the tables are accepted.
        QCOMPARE(seating.setTables(Seating::defaultTables(4)), QString());
        QVERIFY(seating.draw(7).ok);
        f.setPlayers(4, 1000);
        f.begin();

        Browser browser;
        // The first of the accepted languages becomes the browser's own: from de-DE,de it takes
        // de-DE.
        browser.addArguments({QStringLiteral("--lang=") + accepted.section(u',', 0, 0),
                              QStringLiteral("--accept-lang=") + accepted});
        const QUrl page(QStringLiteral("http://127.0.0.1:%1/seat").arg(f.app().liveView().server().port()));
        QVERIFY2(browser.open(chromium, page), "the browser did not open the page");
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.documentElement.lang").toString(), lang, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("prompt"), prompt, 5000);
        QCOMPARE(browser.evaluate("document.querySelector('h1').textContent").toString(), heading);
        QCOMPARE(browser.evaluate("document.title").toString(), heading);
        QCOMPARE(browser.evaluate("document.getElementById('who').placeholder").toString(), prompt);

        // Types into the search field as a user would. The query travels as a one-element JSON
        // array, so quotes and backslashes in it arrive escaped, and [0] takes it out again:
        // ["bruno"][0]. Setting a value by script raises no input event, so one is sent by hand
        // for the page to start its search.
        const auto type = [&browser](const QString& query) {
            const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{query}).toJson(QJsonDocument::Compact));
            browser.evaluate(QStringLiteral("(() => { const w = document.getElementById('who'); w.value = %1[0]; "
                                            "w.dispatchEvent(new Event('input')); return true; })()")
                                 .arg(quoted));
        };
        // The seat is asked of the seating instead of written down, so the test does not depend on
        // how the draw fell.
        const Seat anna = seating.seatOf(1);
        type(QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"), byNumber.arg(anna.table).arg(anna.seat), 5000);
        const Seat bruno = seating.seatOf(2);
        type(QStringLiteral("bruno"));
        // All four texts go into one arg call, which fills the places in a single pass. With one
        // call after another, the %2 in Bruno's own name would be taken for a place and he would
        // come out as Bruno 1002.
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"),
                                  byName.arg(QStringLiteral("Bruno 100%2"), QStringLiteral("2"),
                                             QString::number(bruno.table), QString::number(bruno.seat)),
                                  5000);
        type(QStringLiteral("nobody"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"), nobody, 5000);
    }

    // At the break after which no blind needs the 25s, the page tells the room to colour them up.
    void thePageCallsTheColourUp()
    {
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");

        ClockFixture f({{settings::LiveView, 1}});
        // The chips are 25 and 100. The first three levels all have a blind that needs a 25 (25,
        // 50, 75) while 100/200 does not, and the break lies just before it.
        f.setLevels({{25, 50, 0, 0, 15}, {50, 100, 0, 0, 15}, {75, 150, 0, 1, 15}, {100, 200, 0, 0, 15}});
        f.setup().getMyLevels().setChipSet(ChipSet({{25, "#2e7d32", "green", 400, 8, {}},
                                                     {100, "#111111", "black", 1000, 18, {}}}));
        f.setPlayers(20, 2000);
        const QUrl page(QStringLiteral("http://127.0.0.1:%1/").arg(f.app().liveView().server().port()));
        Browser browser;
        QVERIFY2(browser.open(chromium, page), "the browser did not open the page");
        // The page is connected before the tournament begins, so what follows has to reach it
        // through pushes.
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.getElementById('link').dataset.state").toString(),
                                  QStringLiteral("open"), 10000);
        f.begin();
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("phase"), QStringLiteral("level"), 5000);
        QVERIFY(browser.evaluate("document.getElementById('notice').hidden").toBool());
        // Three skips lead past levels one, two and three into the break after the third.
        for (int i = 0; i < 3; ++i)
            f.clock().skipLevel();
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("phase"), QStringLiteral("break"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(browser.text("notice").startsWith(QStringLiteral("Colour up the 25s (green)")), 5000);
        QVERIFY(!browser.evaluate("document.getElementById('notice').hidden").toBool());
        // The next level is running and the call belongs to the break, so the notice has to go.
        f.clock().skipLevel();
        QTRY_VERIFY_WITH_TIMEOUT(browser.evaluate("document.getElementById('notice').hidden").toBool(), 5000);
    }

    // The moves and the break the director has still to make read on the page as on the clock's board,
    // and go when he has made them.
    void thePageCallsTheTableMoves()
    {
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");

        ClockFixture f({{settings::LiveView, 1}});
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 0, 15}});
        PlayersPage& players = f.app().seatingCommands().playersPage();
        // The fourteen players are entered by count alone, without names. The default tables then
        // seat them seven and seven.
        child<QSpinBox>(players, "entryCount")->setValue(14);
        child<QPushButton>(players, "setEntryCountButton")->click();
        child<QPushButton>(players, "defaultTablesButton")->click();
        f.action(QStringLiteral("actionDrawSeats"))->trigger();
        // A reference to the app's own seating, so it follows each knock-out and move. The test
        // only reads it and makes its changes through the app's commands.
        const Seating& seating = f.app().seats().seating();
        f.setPlayers(14, 1000);
        f.begin();
        const QUrl page(QStringLiteral("http://127.0.0.1:%1/").arg(f.app().liveView().server().port()));
        Browser browser;
        QVERIFY2(browser.open(chromium, page), "the browser did not open the page");
        QTRY_COMPARE_WITH_TIMEOUT(browser.linkState(), QStringLiteral("open"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("phase"), QStringLiteral("level"), 5000);
        QVERIFY(browser.evaluate("document.getElementById('moves').hidden").toBool());

        // Knocks out whoever has the lowest taken seat at the table. occupant gives 0 for an empty
        // seat, so the loop stops at the first other answer. The entry number is then typed into
        // the knock-out panel and confirmed with Return, the path the director takes.
        const auto knockOutAt = [&](int table) {
            int entry = 0;
            for (int s = 1; !entry && s <= 10; ++s)
                entry = seating.occupant({table, s});
            f.action(QStringLiteral("actionKnockOut"))->trigger();
            KnockoutPanel& knockout = f.app().seatingCommands().knockoutPanel();
            child<QLineEdit>(knockout, "searchField")->setText(QString::number(entry));
            QTest::keyClick(child<QLineEdit>(knockout, "searchField"), Qt::Key_Return);
        };
        const auto board = [&f] { return f.clockPage().board().tableMoveTexts().join(u'\n'); };
        // The page's title and moves as they read, one to a line.
        const auto pageMoves = [&browser] {
            // For a single move the title is hidden and the result is just that line; for a break
            // the title comes first with a line for each seat after it. This is the form in which
            // the board's texts are joined above, so the two can be compared as they are.
            return browser
                .evaluate("[document.getElementById('movesTitle')].filter(e => !e.hidden)"
                          ".concat(Array.from(document.querySelectorAll('#movesList li')))"
                          ".map(e => e.textContent).join('\\n')")
                .toString();
        };

        // 7 and 7; two out at one table: a player of the other moves.
        const int shortTable = seating.tablesInPlay().first().table;
        // Five are left against seven, a difference of two, and one move makes it six and six.
        // That is why exactly one pending move is expected below.
        knockOutAt(shortTable);
        knockOutAt(shortTable);
        QCOMPARE(seating.pendingMoves().size(), 1);
        const PendingMove move = seating.pendingMoves().first();
        QCOMPARE(board(), Seating::moveText(move.fromTable, move.to));
        QTRY_COMPARE_WITH_TIMEOUT(pageMoves(), board(), 5000);
        QVERIFY(!browser.evaluate("document.getElementById('moves').hidden").toBool());
        f.action(QStringLiteral("actionConfirmMove"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(browser.evaluate("document.getElementById('moves').hidden").toBool(), 5000);

        // Down to ten at two tables: they fit at one, and a table breaks, each of its players with a seat.
        while (!seating.pendingBreak()) {
            // Each turn takes one player out and confirms any moves that follow from it, so the
            // tables stay level until the seating calls for the break.
            knockOutAt(seating.tablesInPlay().first().table);
            while (!seating.pendingMoves().isEmpty())
                f.action(QStringLiteral("actionConfirmMove"))->trigger();
        }
        // The line break after the title makes sure that at least one seat follows it.
        QVERIFY(board().startsWith(Seating::breakText(seating.pendingBreak()->table) + u'\n'));
        QTRY_COMPARE_WITH_TIMEOUT(pageMoves(), board(), 5000);
        // The time gives up room to the moves: it runs into neither the title above it nor the blinds below.
        const QString overlaps =
            browser
                .evaluate("(() => { const box = id => document.getElementById(id).getBoundingClientRect();"
                          " const time = box('time');"
                          " return ['level', 'blinds', 'moves'].filter(id => box(id).bottom > time.top + 1"
                          " && box(id).top < time.bottom - 1).map(id => id + ' ' + JSON.stringify(box(id))"
                          " + ' time ' + JSON.stringify(time)).join('; '); })()")
                .toString();
        // A box is listed when it shares more than a pixel of height with the time. The list holds
        // the rectangles, so a failure shows the measurements.
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps));
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        // Pictures are taken only when the variable names a directory for them; an ordinary run
        // goes straight on.
        if (!shots.isEmpty())
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("room-moves.png")), 1280, 800, 1, false));
        f.action(QStringLiteral("actionConfirmMove"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(browser.evaluate("document.getElementById('moves').hidden").toBool(), 5000);
    }

    // Takes one open page through a whole tournament: not begun, running, paused, time changed by
    // hand, the warnings, a break and a lost link. The steps build on each other, since the
    // running or paused state and the current level are carried from one to the next.
    void thePageFollowsTheClock()
    {
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");

        ClockFixture f({{settings::LiveView, 1}});
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 1, 15}, {300, 600, 75, 0, 20}});
        f.setPlayers(120, 20000);
        TournamentClock& engine = f.app().tournamentClock();
        LiveServer& server = f.app().liveView().server();
        const QUrl page(QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));

        Browser browser;
        QVERIFY2(browser.open(chromium, page), "the browser did not open the page");
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.getElementById('link').dataset.state").toString(),
                                  QStringLiteral("open"), 10000);
        QCOMPARE(browser.text("level"), QStringLiteral("No Tournament Running"));
        QCOMPARE(browser.data("phase"), QStringLiteral("notBegun"));

        // Running: the page counts on its own between pushes, so it shows the engine's second or the next.
        f.begin();
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("phase"), QStringLiteral("level"), 5000);
        // The fixture's time stands still until a test moves it, while the browser counts by its
        // own clock, so a second may have gone on the page and not in the engine.
        QVERIFY2(QStringList({QStringLiteral("15:00"), QStringLiteral("14:59")}).contains(browser.text("time")),
                 qPrintable(browser.text("time")));
        QCOMPARE(browser.text("blinds"), QStringLiteral("100/200"));
        QCOMPARE(browser.text("ante"), QStringLiteral("25"));
        QCOMPARE(browser.text("next"), QStringLiteral("200/400"));
        QCOMPARE(browser.text("players"), QStringLiteral("120/120"));
        QCOMPARE(browser.text("stack"), QStringLiteral("20000"));

        // Paused, the page shows exactly what the engine shows, and says so.
        f.steps(75);
        // Pausing stops the page's own count too, and only then can a single exact text be
        // expected. Of 15:00, 75 seconds are gone, which leaves 13:45.
        engine.pauseResumeTournament();
        QCOMPARE(shown(engine), QStringLiteral("13:45"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("time"), shown(engine), 5000);
        QCOMPARE(browser.text("badge"), QStringLiteral("PAUSED"));
        QCOMPARE(browser.data("paused"), QStringLiteral("true"));
        QCOMPARE(browser.colourOf("time"), QStringLiteral("rgb(154, 165, 180)"));

        // A push changes it within a moment.
        engine.addTime(-60s);
        QCOMPARE(shown(engine), QStringLiteral("12:45"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("time"), QStringLiteral("12:45"), 5000);
        f.engine().knockoutPlayer();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("players"), QStringLiteral("119/120"), 5000);
        // The average stack after the knock-out: 120 stacks of 20000 are 2400000 chips, and shared
        // among 119 players that is 20168 in whole chips.
        QCOMPARE(browser.text("stack"), QStringLiteral("20168"));

        // The last minute in amber, the last ten seconds in red, while the level runs.
        engine.pauseResumeTournament();
        // The warnings belong to a running level, so the clock was started again before the time
        // is set.
        engine.setTimeLeft(45s);
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QStringLiteral("amber"), 5000);
        QCOMPARE(browser.colourOf("time"), QStringLiteral("rgb(255, 154, 31)"));
        QVERIFY(browser.evaluate("document.getElementById('badge').hidden").toBool());
        engine.setTimeLeft(8s);
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QStringLiteral("red"), 5000);
        QCOMPARE(browser.colourOf("time"), QStringLiteral("rgb(255, 85, 70)"));
        // One second more than the last minute takes the warning away again, so the colour follows
        // the time in both directions.
        engine.setTimeLeft(61s);
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QString(), 5000);

        // A break says so plainly, in its own colour.
        f.clock().skipLevel();
        // From round one the first skip leads to round two and this one to the break after it.
        f.clock().skipLevel();
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("phase"), QStringLiteral("break"), 5000);
        QCOMPARE(browser.text("badge"), QStringLiteral("BREAK"));
        QCOMPARE(browser.text("level"), QStringLiteral("Break Time Remaining"));
        QCOMPARE(browser.colourOf("time"), QStringLiteral("rgb(94, 227, 155)"));
        f.clock().skipLevel();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("level"), QStringLiteral("Round 3 Time Remaining"), 5000);

        // The link goes: the page says so, and comes back by itself when the server does.
        const quint16 port = server.port();
        server.stop();
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.getElementById('link').dataset.state").toString(),
                                  QStringLiteral("lost"), 5000);
        QVERIFY(browser.text("link").contains(QStringLiteral("Reconnecting")));
        // The server has to return on the same port, because the page keeps trying the address it
        // was loaded from. An empty text from start means that it is listening.
        QCOMPARE(server.start(QHostAddress::LocalHost, port).english(), QString());
        // The clock was running until here, so this call pauses it. It happens while the page may
        // still be cut off, so the page has to learn of it from the state it gets on reconnecting.
        engine.pauseResumeTournament();
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.getElementById('link').dataset.state").toString(),
                                  QStringLiteral("open"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("time"), shown(engine), 5000);
        QCOMPARE(browser.text("badge"), QStringLiteral("PAUSED"));

        // Pictures for the README at a phone's and a 4K television's size.
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            // Levels count from 0 here, so 1 is what the page calls round 2.
            engine.startAt(1, 9min + 41s);
            f.engine().knockoutPlayer();
            // The call switches between running and paused, so it is made only when the clock
            // stands still; otherwise it would pause a running clock.
            if (!engine.isRunning())
                engine.pauseResumeTournament();
            QTRY_COMPARE_WITH_TIMEOUT(browser.text("level"), QStringLiteral("Round 2 Time Remaining"), 5000);
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-phone.png")), 390, 844, 3, true));
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-tv.png")), 1920, 1080, 2, false));
            engine.setTimeLeft(45s);
            engine.pauseResumeTournament();
            QTRY_COMPARE_WITH_TIMEOUT(browser.text("badge"), QStringLiteral("PAUSED"), 5000);
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-paused.png")), 1280, 720, 1, false));
            // The same 45 seconds serve both pictures: paused for the one before, running and
            // therefore amber for the next.
            engine.pauseResumeTournament();
            QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QStringLiteral("amber"), 5000);
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-warning.png")), 1280, 720, 1, false));
        }
    }

    // The longest figures a tournament shows, on every screen from a phone to 4K, held either way:
    // each fits its cell and the screen, nothing is cut, and the money reads on a phone.
    void everyFigureFitsItsCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("mobile");
        for (const char* kind : {"Chromium", "Firefox"}) {
            // Starts a row with its kind filled in and returns it, so each line below only adds
            // the four values of its screen. The rows are named like Firefox, 4K TV. Two kinds and
            // nine screens make 18 rows.
            const auto row = [kind](const char* screen) -> QTestData& {
                const QString name = QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(screen));
                return QTest::newRow(qPrintable(name)) << QString::fromLatin1(kind);
            };
            row("phone upright") << 390 << 844 << 3.0 << true;
            row("phone sideways") << 844 << 390 << 3.0 << true;
            row("small phone") << 320 << 568 << 2.0 << true;
            row("tablet upright") << 768 << 1024 << 2.0 << true;
            row("tablet sideways") << 1024 << 768 << 2.0 << true;
            row("laptop") << 1280 << 720 << 1.0 << false;
            row("1080p TV") << 1920 << 1080 << 1.0 << false;
            row("4K TV") << 3840 << 2160 << 1.0 << false;
            row("4K upright") << 2160 << 3840 << 1.0 << false;
        }
    }
    void everyFigureFitsItsCell()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, scale);
        QFETCH(bool, mobile);
        // The app and the browser are shared by the rows and the page is not loaded again; from
        // one row to the next only the viewport changes.
        PageDriver* browser = longestFigures(kind);
        // Null also covers a browser that was found but did not reach the expected page in time.
        if (!browser)
            QSKIP(qPrintable(QStringLiteral("No %1 found, or it did not open the page").arg(kind)));
        browser->setViewport(width, height, scale, mobile);
        const QString faults = browser->evaluate(QString::fromLatin1(OverflowProbe)).toString();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // Shrunk only as far as the text needs: on a phone the money and the payouts stay readable.
        for (const char* id : {"pool", "payouts", "rebuys", "players"}) {
            // The computed size is a text such as 16.5px, of which parseFloat keeps the number.
            const double size = browser->evaluate(
                QStringLiteral("parseFloat(getComputedStyle(document.getElementById('%1')).fontSize)")
                    .arg(QLatin1String(id))).toDouble();
            QVERIFY2(size >= 14, qPrintable(QStringLiteral("%1 at %2 px").arg(QLatin1String(id)).arg(size)));
        }
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        // Only the Chromium driver can take pictures. For Firefox the cast gives null and the row
        // ends here.
        if (auto* chromium = dynamic_cast<Browser*>(browser); chromium && !shots.isEmpty())
            QVERIFY(chromium->screenshot(
                QDir(shots).filePath(QStringLiteral("live-%1x%2.png").arg(width).arg(height)), width, height, scale,
                mobile));
    }

    // Money figures in the app's green, with the rebuys and add-ons the clock page shows, and chip
    // counts grouped as the prize pool is, as the app writes them.
    void theMoneyAsInTheApp()
    {
        PageDriver* browser = longestFigures(QStringLiteral("Chromium"));
        if (!browser)
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");
        QVERIFY(!browser->evaluate("document.getElementById('money').hidden").toBool());
        for (const char* id : {"pool", "chips", "rebuys", "addons", "payouts"})
            QCOMPARE(browser->colourOf(QLatin1String(id)), QStringLiteral("rgb(126, 224, 168)"));
        // The expected texts are made from the engine's state by the class that words them for the
        // app, so the page is held to the app's own grouping and currency sign.
        const platform::PlistDict app = RoomTexts(m_longest->app().tournamentClock().snapshot()).toDictionary();
        const auto appText = [&app](const char* key) { return app.find(QLatin1String(key))->toString(); };
        QCOMPARE(browser->text("pool"), appText("PrizePool"));
        // 120 buy-ins and 120 rebuys at 10000 each are 2,400,000. Only the beginning is compared,
        // so the text may go on after the figure.
        QVERIFY(appText("PrizePool").startsWith(QStringLiteral("$2,400,000")));
        QCOMPARE(browser->text("rebuys"), QStringLiteral("120"));
        QCOMPARE(browser->text("addons"), appText("AddOns"));
        QCOMPARE(browser->text("chips"), appText("ChipsInPlay"));
        // 120 stacks of 2,000,000,000 and 120 rebuys of 20000 chips. The sum is far above what an
        // int can hold, so a total cut to 32 bits would show here.
        QCOMPARE(browser->text("chips"), QStringLiteral("240,002,400,000"));
        QVERIFY2(browser->text("payouts").startsWith(QStringLiteral("1st $")), qPrintable(browser->text("payouts")));
    }

    // The network drops without a word while the app is paused and a player goes: the page says the
    // link is lost, invents nothing, stays legible, and is live again within moments of the link.
    void aSilentLinkIsCalledLost_data() { browsers(); }
    void aSilentLinkIsCalledLost()
    {
        QFETCH(QString, kind);
        QString program;
        const std::unique_ptr<PageDriver> driver = browserOf(kind, program);
        if (!driver)
            QSKIP(qPrintable(QStringLiteral("No %1 found").arg(kind)));
        PageDriver& browser = *driver;
        ClockFixture f({{settings::LiveView, 1}});
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 0, 15}});
        f.setPlayers(120, 20000);
        LiveServer& server = f.app().liveView().server();
        LiveLimits limits;
        // A short interval lets the page notice a missing heartbeat within the few seconds the
        // test waits.
        limits.heartbeatInterval = 300ms;
        server.setLimits(limits);
        const quint16 port = server.port();
        // The limits are set first and the server starts again afterwards, so they are in place
        // before any browser connects. It keeps its port, to which the link below forwards.
        server.stop();
        QCOMPARE(server.start(QHostAddress::LocalHost, port).english(), QString());
        SilentLink link(port);

        f.begin();
        TournamentClock& engine = f.app().tournamentClock();
        // In the last minute and paused: a page that counted on by itself would move away from
        // 0:45, and a page that forgot the pause would show a warning colour.
        engine.setTimeLeft(45s);
        engine.pauseResumeTournament();
        // The browser is given the link's port instead of the server's, so all its traffic passes
        // through the link.
        QVERIFY2(browser.open(program, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(link.port()))),
                 "the browser did not open the page");
        QTRY_COMPARE_WITH_TIMEOUT(browser.linkState(), QStringLiteral("open"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("time"), QStringLiteral("0:45"), 5000);
        // Paused, nothing changes, yet the heartbeats keep the page sure of its link.
        QTest::qWait(1000);
        QCOMPARE(browser.linkState(), QStringLiteral("open"));

        link.freeze();
        // The knock-out comes after the freeze, so its push is swallowed. The page must go on
        // showing the 120 players it last heard of.
        f.engine().knockoutPlayer();
        QTRY_COMPARE_WITH_TIMEOUT(browser.linkState(), QStringLiteral("lost"), 5000);
        QVERIFY2(browser.text("link").contains(QStringLiteral("lost")), qPrintable(browser.text("link")));
        QCOMPARE(browser.text("players"), QStringLiteral("120/120"));
        QCOMPARE(browser.text("time"), QStringLiteral("0:45"));
        // In the level's last minute the figures keep their contrast, the time in the paused grey.
        QCOMPARE(browser.evaluate("getComputedStyle(document.getElementById('time')).opacity").toString(),
                 QStringLiteral("1"));
        // The computed colour leaves opacity out of account, so these contrasts mean something
        // only because the opacity was found to be 1 above.
        for (const char* id : {"time", "blinds", "ante", "players", "link"}) {
            const double contrast = contrastOnBackground(browser.colourOf(QLatin1String(id)));
            if (QLatin1String(id) != QLatin1String("link"))
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(id)).arg(contrast)));
        }

        // Back: live within a couple of seconds, with what happened meanwhile.
        link.thaw();
        // The thaw cuts the old connections, and the page has to come back on a new one by itself;
        // nothing reloads it here.
        QTRY_COMPARE_WITH_TIMEOUT(browser.linkState(), QStringLiteral("open"), 3000);
        // The knock-out made during the silence arrives with the state the page gets on
        // reconnecting.
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("players"), QStringLiteral("119/120"), 2000);
    }

    // After the app starts again (the saved tournament not yet resumed, or discarded), the page
    // shows what the app shows: no tournament, and nothing of the old one.
    void aRestartedAppShowsNoTournament_data() { browsers(); }
    void aRestartedAppShowsNoTournament()
    {
        QFETCH(QString, kind);
        QString program;
        const std::unique_ptr<PageDriver> driver = browserOf(kind, program);
        if (!driver)
            QSKIP(qPrintable(QStringLiteral("No %1 found").arg(kind)));
        PageDriver& browser = *driver;
        ClockFixture f({{settings::LiveView, 1}});
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 1, 15}});
        f.setPlayers(120, 20000);
        f.begin();
        f.engine().knockoutPlayer();
        LiveServer& server = f.app().liveView().server();
        const quint16 port = server.port();
        QVERIFY2(browser.open(program, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))),
                 "the browser did not open the page");
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("players"), QStringLiteral("119/120"), 10000);

        // The app again, with its clock as at a fresh start.
        server.stop();
        platform::TimeSource& time = f.time();
        // An empty RoundData takes the place of the engine's state, as if the app had just
        // started; the fixture's own tournament goes on existing but is no longer served. The
        // source holds a reference to the fixture's time, which lives as long as the server it is
        // given to.
        server.setStateSource([&time] { return roundJson(RoundData{}, time.monotonicNow()); });
        QCOMPARE(server.start(QHostAddress::LocalHost, port).english(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("phase"), QStringLiteral("notBegun"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.linkState(), QStringLiteral("open"), 5000);
        // Every figure with its value before any tournament. Something left over from the old one,
        // such as 119/120 players, would show up in this comparison.
        const QList<std::pair<QString, QString>> fresh = {
            {"level", "No Tournament Running"}, {"time", "0:00"},    {"blinds", "0/0"}, {"ante", "0"},
            {"next", ""},                       {"players", "0/0"},  {"stack", "0"},    {"break", "0:00"}};
        for (const auto& [id, text] : fresh)
            QCOMPARE(browser.text(id), text);
        QVERIFY(browser.evaluate("document.getElementById('badge').hidden").toBool());
        QVERIFY(browser.evaluate("document.getElementById('money').hidden").toBool());
    }

    // Find my seat: a player types a name (as a phone types it: lower case, no accents) or an entry
    // number and sees table and seat; a move confirmed in the app shows on the page without a touch.
    // With names switched off the page knows entry numbers only.
    void findMySeatFollowsAMove_data() { browsers(); }
    void findMySeatFollowsAMove()
    {
        QFETCH(QString, kind);
        QString program;
        const std::unique_ptr<PageDriver> driver = browserOf(kind, program);
        if (!driver)
            QSKIP(qPrintable(QStringLiteral("No %1 found").arg(kind)));
        PageDriver& browser = *driver;
        ClockFixture f({{settings::LiveView, 1}, {settings::RoomViewNames, 1}});
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 0, 15}});

        // Fourteen players typed on the Players tab, two tables of seven drawn, the tournament begun.
        PlayersPage& players = f.app().seatingCommands().playersPage();
        // Most names have accents, letters that do not decompose or another script, so the search
        // is tried on more than plain ASCII. Entries are numbered from 1 in this order.
        const QStringList names{QString::fromUtf8("José Álvarez"),  QString::fromUtf8("Zoë Brontë"),
                                QStringLiteral("Anna Berg"),        QString::fromUtf8("Jørgen Ødegård"),
                                QString::fromUtf8("李娜"),          QString::fromUtf8("Émile Zola"),
                                QString::fromUtf8("Chloé Dubois"),  QString::fromUtf8("Søren Kiil"),
                                QString::fromUtf8("Ana María López"), QString::fromUtf8("Björn Ulvaeus"),
                                QString::fromUtf8("Inès Müller"),   QString::fromUtf8("Ólafur Arnalds"),
                                QStringLiteral("Kim Lee"),          QStringLiteral("Ole Dam")};
        for (const QString& name : names) {
            // Return adds the entry, as for someone typing the list.
            child<QLineEdit>(players, "entryName")->setText(name);
            QTest::keyClick(child<QLineEdit>(players, "entryName"), Qt::Key_Return);
        }
        child<QPushButton>(players, "defaultTablesButton")->click();
        f.action(QStringLiteral("actionDrawSeats"))->trigger();
        const Seating& seating = f.app().seats().seating();
        QCOMPARE(seating.tablesInPlay().size(), 2);
        f.setPlayers(14, 1000);
        f.begin();

        const QUrl page(QStringLiteral("http://127.0.0.1:%1/seat").arg(f.app().liveView().server().port()));
        QVERIFY2(browser.open(program, page), "the browser did not open the page");
        QTRY_COMPARE_WITH_TIMEOUT(browser.linkState(), QStringLiteral("open"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("prompt"), QStringLiteral("Your name or entry number"), 5000);
        const auto type = [&browser](const QString& query) {
            const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{query}).toJson(QJsonDocument::Compact));
            browser.evaluate(QStringLiteral("(() => { const w = document.getElementById('who'); w.value = %1[0]; "
                                            "w.dispatchEvent(new Event('input')); return true; })()")
                                 .arg(quoted));
        };
        // Reads the seating anew at each call, so the same expression stands for the old seat
        // before a move is confirmed and for the new one afterwards.
        const auto seatText = [&seating](int entry) {
            const Seat seat = seating.seatOf(entry);
            return QStringLiteral("%1 (entry %2): table %3, seat %4")
                .arg(seating.entry(entry)->name, QString::number(entry), QString::number(seat.table),
                     QString::number(seat.seat));
        };

        // The start of a word finds every name with it.
        type(QStringLiteral("ber"));
        // Entry 3 is Anna Berg, the only one in the list with a word that begins with these
        // letters.
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"), seatText(3), 5000);

        // Two knock-outs at the first table: a player of the other one moves, chosen by the director.
        const int shortTable = seating.tablesInPlay().first().table;
        for (int i = 0; i < 2; ++i) {
            int entry = 0;
            for (int s = 1; !entry && s <= 10; ++s)
                entry = seating.occupant({shortTable, s});
            f.action(QStringLiteral("actionKnockOut"))->trigger();
            KnockoutPanel& knockout = f.app().seatingCommands().knockoutPanel();
            child<QLineEdit>(knockout, "searchField")->setText(QString::number(entry));
            QTest::keyClick(child<QLineEdit>(knockout, "searchField"), Qt::Key_Return);
        }
        // Seven and seven have become five and seven, and one move levels them.
        QCOMPARE(seating.pendingMoves().size(), 1);
        const PendingMove move = seating.pendingMoves().first();
        QComboBox* mover = child<QComboBox>(f.app().seatingCommands().movesPanel(), "mover");
        QVERIFY(mover->count() > 0);
        // The player is picked from the end of the list and his entry number read back from the
        // selection, so the rest of the test follows the director's choice and not an assumed one.
        mover->setCurrentIndex(mover->count() - 1);
        const int moving = mover->currentData().toInt();
        // A copy, because seatOf gives the new seat once the move is confirmed.
        const Seat before = seating.seatOf(moving);

        // The moving player finds the seat by a name typed without its accents...
        QString plain = seating.entry(moving)->name.normalized(QString::NormalizationForm_KD).toLower();
        // The normalisation splits an accented letter into the letter and its mark, and the marks
        // are then removed: Émile Zola becomes emile zola. A letter without such a split, like the
        // ø in Jørgen, stays as it is.
        plain.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
        type(plain);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"), seatText(moving), 5000);
        // A pending move changes nothing yet: the result still names the old seat, and only the
        // note below speaks of the move.
        QVERIFY(browser.text("result").endsWith(QStringLiteral("table %1, seat %2").arg(before.table).arg(before.seat)));
        QCOMPARE(browser.text("note"), QStringLiteral("A player of your table moves: %1.")
                                           .arg(Seating::moveText(move.fromTable, move.to)));

        // ...and sees the new one as soon as the director confirms the move.
        f.action(QStringLiteral("actionConfirmMove"))->trigger();
        // Makes sure that the seating itself has moved the player before the page is asked about
        // it.
        QCOMPARE(seating.seatOf(moving), move.to);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"), seatText(moving), 5000);
        QVERIFY(browser.text("result").endsWith(QStringLiteral("table %1, seat %2").arg(move.to.table).arg(move.to.seat)));
        QCOMPARE(browser.text("note"), QString());
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        if (auto* chromium = dynamic_cast<Browser*>(&browser); chromium && !shots.isEmpty())
            QVERIFY(chromium->screenshot(QDir(shots).filePath(QStringLiteral("seat-phone.png")), 390, 844, 3, true));
        type(QString::number(moving));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"),
                                  QStringLiteral("Table %1, seat %2").arg(move.to.table).arg(move.to.seat), 5000);

        // Names switched off in the preferences: only the number finds the seat.
        PreferencesController& prefs = f.setup().preferences();
        // The setting is changed in the open preferences panel, as a user does it, and the page
        // has to follow without being loaded again.
        prefs.editPrefs();
        child<QCheckBox>(prefs.prefsPanel(), "roomViewNamesButton")->setChecked(false);
        prefs.prefsPanel()->close();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("prompt"), QStringLiteral("Your entry number"), 5000);
        // The entry number typed before is still in the field, so its answer must survive the
        // change of the prompt.
        QCOMPARE(browser.text("result"), QStringLiteral("Table %1, seat %2").arg(move.to.table).arg(move.to.seat));
        type(plain);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"), QStringLiteral("No seat found."), 5000);
        // Looks through the text of the whole document, hidden parts included, so the name may not
        // linger anywhere in it.
        QVERIFY(!browser.evaluate("document.body.textContent").toString().contains(seating.entry(moving)->name));

        // A knocked-out player has no seat to find.
        type(QString::number(seating.knockouts().first().entry));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"), QStringLiteral("No seat found."), 5000);

        // Down to ten: a table breaks, and each of its players reads the seat drawn for him there.
        while (!seating.pendingBreak()) {
            int entry = 0;
            for (int s = 1; !entry && s <= 10; ++s)
                entry = seating.occupant({seating.tablesInPlay().first().table, s});
            f.action(QStringLiteral("actionKnockOut"))->trigger();
            KnockoutPanel& knockout = f.app().seatingCommands().knockoutPanel();
            child<QLineEdit>(knockout, "searchField")->setText(QString::number(entry));
            QTest::keyClick(child<QLineEdit>(knockout, "searchField"), Qt::Key_Return);
            // Moves that come up on the way are confirmed at once, so the knock-outs can go on
            // until a table breaks.
            while (!seating.pendingMoves().isEmpty())
                f.action(QStringLiteral("actionConfirmMove"))->trigger();
        }
        // Copied out, since the seating has no pending break any more once it is confirmed, while
        // both seats are still needed below.
        const SeatChange breaking = seating.pendingBreak()->seats.last();
        type(QString::number(breaking.entry));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("note"),
                                  QStringLiteral("Your table is breaking: your new seat is table %1, seat %2.")
                                      .arg(breaking.to.table)
                                      .arg(breaking.to.seat),
                                  5000);
        // Until the director confirms, the result stays with the old seat and only the note names
        // the new one.
        QCOMPARE(browser.text("result"), QStringLiteral("Table %1, seat %2").arg(breaking.from.table).arg(breaking.from.seat));
        f.action(QStringLiteral("actionConfirmMove"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("result"),
                                  QStringLiteral("Table %1, seat %2").arg(breaking.to.table).arg(breaking.to.seat), 5000);
        QCOMPARE(browser.text("note"), QString());
    }

    // The screen stays on: by the Wake Lock where the browser has it, and without it (plain http on
    // the room's network) by a muted inline video that plays.
    void theScreenIsKeptAwake_data()
    {
        QTest::addColumn<bool>("wakeLock");
        QTest::newRow("with the Wake Lock") << true;
        QTest::newRow("without it") << false;
    }
    void theScreenIsKeptAwake()
    {
        QFETCH(bool, wakeLock);
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("No Chromium found (Debian package chromium, or name one in VARNELLO_CHROMIUM)");
        ClockFixture f({{settings::LiveView, 1}});
        const QUrl page(QStringLiteral("http://127.0.0.1:%1/").arg(f.app().liveView().server().port()));
        Browser browser;
        QVERIFY2(browser.open(chromium, page), "the browser did not open the page");
        // The loopback address is a secure context, where the browser grants the lock; a phone on
        // the room's network opens plain http, where there is none.
        if (!wakeLock) {
            // The script runs at the loads that come after it, so the page already open has to be
            // loaded again to find the lock missing.
            browser.beforeEveryLoad("Object.defineProperty(Navigator.prototype, 'wakeLock', {value: undefined});");
            browser.reload();
        }
        QTRY_COMPARE_WITH_TIMEOUT(browser.linkState(), QStringLiteral("open"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.body.dataset.awake").toString(),
                                  wakeLock ? QStringLiteral("wakelock") : QStringLiteral("video"), 5000);
        if (wakeLock) {
            // With the lock granted, the video is not needed and must stay stopped.
            QVERIFY(browser.evaluate("document.getElementById('keepAwake').paused").toBool());
            return;
        }
        // Browsers let a video start without a touch only when it is muted, and a phone keeps it
        // inside the page only when it is marked inline. The loop stops it from ending and letting
        // the screen go dark.
        QVERIFY(browser.evaluate("document.getElementById('keepAwake').muted").toBool());
        QVERIFY(browser.evaluate("document.getElementById('keepAwake').loop").toBool());
        QVERIFY(browser.evaluate("document.getElementById('keepAwake').playsInline").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!browser.evaluate("document.getElementById('keepAwake').paused").toBool(), 5000);
        // Not being paused does not yet prove that the video plays, since it could be stuck
        // loading; a time that moves on does.
        const double started = browser.evaluate("document.getElementById('keepAwake').currentTime").toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(
            browser.evaluate("document.getElementById('keepAwake').currentTime").toDouble() > started, 5000);
    }

private:
    // The app with the longest figures, made at first use and kept for the following rows, since
    // building it and starting browsers on it takes long.
    std::unique_ptr<ClockFixture> m_longest;
    // The browsers showing m_longest, by kind. Only those that reached the page are kept, so a
    // kind that failed is tried again by the next row.
    std::map<QString, std::unique_ptr<PageDriver>> m_longestBrowsers;

    // The rows shared by the tests that run in both browsers. It stands outside the slots, because
    // Qt Test would otherwise run it as a test of its own.
    static void browsers()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Chromium") << QStringLiteral("Chromium");
        QTest::newRow("Firefox") << QStringLiteral("Firefox");
    }

    // One app, and one browser of each kind for every screen size: a 120-entry tournament for
    // money with the longest figures its numbers can make.
    PageDriver* longestFigures(const QString& kind)
    {
        // A kind that is already running is returned as the last row left it, with that row's
        // viewport.
        if (const auto known = m_longestBrowsers.find(kind); known != m_longestBrowsers.end())
            return known->second.get();
        QString program;
        std::unique_ptr<PageDriver> browser = browserOf(kind, program);
        if (!browser)
            return nullptr;
        // The app is built only after a browser has been found, so a machine without one skips
        // quickly.
        const QUrl page = longestTournament();
        if (!browser->open(program, page))
            return nullptr;
        // The page counts as ready when it shows the round that longestTournament jumped to. On a
        // timeout the new browser is closed as its pointer goes out of scope.
        if (!QTest::qWaitFor([&] { return browser->text("level") == QLatin1String("Round 14 Time Remaining"); },
                             10000))
            return nullptr;
        // The map takes ownership and the caller gets a plain pointer, valid until
        // cleanupTestCase.
        return (m_longestBrowsers[kind] = std::move(browser)).get();
    }

    QUrl longestTournament()
    {
        if (m_longest)
            return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_longest->app().liveView().server().port()));
        m_longest = std::make_unique<ClockFixture>(SettingsOverrides{{settings::LiveView, 1}});
        // Figures are to be grouped with commas as the tests expect, such as 240,002,400,000,
        // whatever the machine's own locale. The default holds for the whole process and is not
        // set back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QList<TestLevel> levels;
        // Blinds of ten digits: 2,000,000,000 is just under the 2,147,483,647 that a 32-bit int
        // can hold. The break is set on index 13, the level the clock is moved to below.
        for (int i = 0; i < 20; ++i)
            levels.append({1000000000, 2000000000, 1000000000, i == 13 ? 1 : 0, 999});
        m_longest->setLevels(levels);
        m_longest->setPlayers(120, 2000000000);
        m_longest->begin();
        TournamentClock& engine = m_longest->app().tournamentClock();
        TournamentMoney money;
        money.buyIn = 10000;
        money.rebuysAllowed = true;
        money.rebuyPrice = 10000;
        money.rebuyChips = 20000;
        money.rebuyLastLevel = 20;
        money.addOnAllowed = true;
        money.addOnPrice = 10000;
        money.addOnChips = 30000;
        money.addOnBreakLevel = 1;
        engine.setTournamentMoney(money);
        // One rebuy for each of the 120 players, which gives the 120 that the page is expected to
        // show.
        for (int i = 0; i < 120; ++i) {
            engine.addRebuy();
            engine.addAddOn();
        }
        // Index 13 is round 14, the title that longestFigures waits for. The time lies just under
        // the level's full 999 minutes, so it has its greatest width.
        engine.startAt(13, 998min + 59s);
        // Paused, the figures stand still, so each screen size is measured with the same texts.
        // The call switches between the two states and is therefore made only for a running clock.
        if (engine.isRunning())
            engine.pauseResumeTournament();
        return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_longest->app().liveView().server().port()));
    }

private slots:
    void cleanupTestCase()
    {
        // The browsers are closed while the server they are connected to still exists; the app
        // follows after them.
        m_longestBrowsers.clear();
        m_longest.reset();
    }
};

// The class is declared in this source file, so the code that moc generates for its slots has to
// be included here.
QTEST_MAIN(TestLivePage)
#include "tst_LivePage.moc"

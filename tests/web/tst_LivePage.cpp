#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <unistd.h>

#include <memory>

#include "SettingsKeys.h"
#include "ClockFixture.h"
#include "RoomTexts.h"
#include "LiveServer.h"
#include "LiveViewController.h"
#include "Settings.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"

using namespace std::chrono_literals;

namespace {
// The browser: VARNELLO_CHROMIUM names it, else the first Chromium on the PATH.
QString findChromium()
{
    const QString named = qEnvironmentVariable("VARNELLO_CHROMIUM");
    if (!named.isEmpty())
        return QStandardPaths::findExecutable(named).isEmpty() ? named : QStandardPaths::findExecutable(named);
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Headless Chromium on a fresh profile, driven over its DevTools protocol.
class Browser final {
public:
    bool open(const QString& program, const QUrl& page)
    {
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("--disable-gpu"),
                              QStringLiteral("--disable-quic"),
                              QStringLiteral("--no-first-run"),
                              QStringLiteral("--disable-background-networking"),
                              QStringLiteral("--disable-component-update"),
                              QStringLiteral("--disable-sync"),
                              QStringLiteral("--user-data-dir=") + m_profile.path(),
                              QStringLiteral("--remote-debugging-port=0"),
                              QStringLiteral("--window-size=1280,720")};
        // Its sandbox refuses to run as root; anyone else keeps it.
        if (geteuid() == 0)
            arguments.append(QStringLiteral("--no-sandbox"));
        arguments.append(page.toString());
        // Nothing of it lands in the user's home: its certificate store and caches go to the profile too.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            environment.insert(QString::fromLatin1(name), m_profile.path());
        m_process.setProcessEnvironment(environment);
        // Headless, it complains of the missing desktop bus on every start: noise, not our page's.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(10000))
            return false;

        // The browser writes the port it chose into the profile.
        const QString portFile = m_profile.filePath(QStringLiteral("DevToolsActivePort"));
        QByteArray port;
        if (!QTest::qWaitFor(
                [&] {
                    QFile file(portFile);
                    if (file.open(QIODevice::ReadOnly))
                        port = file.readLine().trimmed();
                    return !port.isEmpty();
                },
                15000))
            return false;

        // The page's own target, from the list the browser serves.
        QString target;
        QNetworkAccessManager network;
        const bool found = QTest::qWaitFor(
            [&] {
                QNetworkReply* reply =
                    network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port))));
                if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
                    return false;
                const QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
                reply->deleteLater();
                for (const QJsonValue& value : targets) {
                    const QJsonObject entry = value.toObject();
                    if (entry.value("type").toString() == QLatin1String("page") &&
                        entry.value("url").toString().startsWith(page.toString()))
                        target = entry.value("webSocketDebuggerUrl").toString();
                }
                return !target.isEmpty();
            },
            15000);
        if (!found)
            return false;
        QObject::connect(&m_devTools, &QWebSocket::textMessageReceived, &m_devTools, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains("id"))
                m_answers.insert(message.value("id").toInt(), message);
        });
        m_devTools.open(QUrl(target));
        return QTest::qWaitFor([this] { return m_devTools.state() == QAbstractSocket::ConnectedState; }, 10000);
    }

    ~Browser()
    {
        m_devTools.close();
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        const int id = ++m_lastId;
        m_devTools.sendTextMessage(
            QString::fromUtf8(QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}})
                                  .toJson(QJsonDocument::Compact)));
        if (!QTest::qWaitFor([this, id] { return m_answers.contains(id); }, 15000))
            return {};
        return m_answers.take(id).value("result").toObject();
    }

    // The value of a JavaScript expression in the page.
    QJsonValue evaluate(const QString& expression)
    {
        return call(QStringLiteral("Runtime.evaluate"), {{"expression", expression}, {"returnByValue", true}})
            .value("result")
            .toObject()
            .value("value");
    }
    QString text(const QString& id)
    {
        return evaluate(QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
    }
    QString data(const QString& name)
    {
        return evaluate(QStringLiteral("document.getElementById('clock').dataset.%1").arg(name)).toString();
    }
    QString colourOf(const QString& id)
    {
        return evaluate(QStringLiteral("getComputedStyle(document.getElementById('%1')).color").arg(id)).toString();
    }

    // A picture of the page as a device of this size shows it.
    bool screenshot(const QString& path, int width, int height, double scale, bool mobile)
    {
        call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
             {{"width", width}, {"height", height}, {"deviceScaleFactor", scale}, {"mobile", mobile}});
        QTest::qWait(300);
        const QByteArray png = QByteArray::fromBase64(
            call(QStringLiteral("Page.captureScreenshot"), {{"format", "png"}}).value("data").toString().toLatin1());
        QFile file(path);
        return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
    }

private:
    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_devTools;
    QHash<int, QJsonObject> m_answers;
    int m_lastId = 0;
};

QString shown(const TournamentClock& engine)
{
    return roomtexts::minutesAndSeconds(engine.snapshot().shownTimeLeft());
}
} // namespace

// The room view's page in a real browser against the running app: it shows the engine's time,
// follows each push, colours the last minute and reconnects by itself.
class TestLivePage final : public QObject {
    Q_OBJECT

private slots:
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
        QVERIFY2(QStringList({QStringLiteral("15:00"), QStringLiteral("14:59")}).contains(browser.text("time")),
                 qPrintable(browser.text("time")));
        QCOMPARE(browser.text("blinds"), QStringLiteral("100/200"));
        QCOMPARE(browser.text("ante"), QStringLiteral("25"));
        QCOMPARE(browser.text("next"), QStringLiteral("200/400"));
        QCOMPARE(browser.text("players"), QStringLiteral("120/120"));
        QCOMPARE(browser.text("stack"), QStringLiteral("20000"));

        // Paused, the page shows exactly what the engine shows, and says so.
        f.steps(75);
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
        QCOMPARE(browser.text("stack"), QStringLiteral("20168"));

        // The last minute in amber, the last ten seconds in red, while the level runs.
        engine.pauseResumeTournament();
        engine.setTimeLeft(45s);
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QStringLiteral("amber"), 5000);
        QCOMPARE(browser.colourOf("time"), QStringLiteral("rgb(255, 154, 31)"));
        QVERIFY(browser.evaluate("document.getElementById('badge').hidden").toBool());
        engine.setTimeLeft(8s);
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QStringLiteral("red"), 5000);
        QCOMPARE(browser.colourOf("time"), QStringLiteral("rgb(255, 85, 70)"));
        engine.setTimeLeft(61s);
        QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QString(), 5000);

        // A break says so plainly, in its own colour.
        f.clock().skipLevel();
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
        QCOMPARE(server.start(QHostAddress::LocalHost, port), QString());
        engine.pauseResumeTournament();
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate("document.getElementById('link').dataset.state").toString(),
                                  QStringLiteral("open"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.text("time"), shown(engine), 5000);
        QCOMPARE(browser.text("badge"), QStringLiteral("PAUSED"));

        // Pictures for the README at a phone's and a 4K television's size.
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            engine.startAt(1, 9min + 41s);
            f.engine().knockoutPlayer();
            if (!engine.isRunning())
                engine.pauseResumeTournament();
            QTRY_COMPARE_WITH_TIMEOUT(browser.text("level"), QStringLiteral("Round 2 Time Remaining"), 5000);
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-phone.png")), 390, 844, 3, true));
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-tv.png")), 1920, 1080, 2, false));
            engine.setTimeLeft(45s);
            engine.pauseResumeTournament();
            QTRY_COMPARE_WITH_TIMEOUT(browser.text("badge"), QStringLiteral("PAUSED"), 5000);
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-paused.png")), 1280, 720, 1, false));
            engine.pauseResumeTournament();
            QTRY_COMPARE_WITH_TIMEOUT(browser.data("warning"), QStringLiteral("amber"), 5000);
            QVERIFY(browser.screenshot(QDir(shots).filePath(QStringLiteral("live-warning.png")), 1280, 720, 1, false));
        }
    }
};

QTEST_MAIN(TestLivePage)
#include "tst_LivePage.moc"

/*
 * Runs the app in-process and checks its room view from both ends: what a WebSocket client
 * receives and what the app's own widgets show. Each test builds its own ClockFixture, changes the
 * engine, the seating or the preferences through it, then compares the JSON states a Viewer
 * collected or the label, window and settings. Messages arrive through the Qt event loop, so a
 * test first waits with a QTRY_ macro for the change to arrive and then reads the rest of the same
 * state with plain QCOMPARE. The scripted network and alerts are static and not part of the
 * fixture, so they are set before the step that consults them.
 */
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "ClockFixture.h"
#include "LiveViewController.h"
#include "MainWindow.h"
#include "Network.h"
#include "PreferencesController.h"
#include "QrCode.h"
#include "RoomViewWindow.h"
#include "Seating.h"
#include "TournamentSeats.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"

using namespace std::chrono_literals;
using platform::AlertScript;

namespace {
// Settings for a fixture whose room view is on from the start. No port is named here, so tests
// that connect ask live.server().port() for the actual one.
SettingsOverrides serving()
{
    return {{settings::LiveView, 1}};
}

// A viewer on the app's room view that keeps every state it is sent.
class Viewer final {
public:
    // The lambda keeps a pointer to this object, so a Viewer must stay where it was built;
    // QWebSocket cannot be copied or moved either, which enforces it. The socket is also the
    // context object, so the connection ends with it.
    explicit Viewer(quint16 port)
    {
        // Connected before open(), so the first state cannot slip past. Each text message adds one
        // entry, even one that does not parse: that would be stored as an empty object and still
        // count in states().size().
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this](const QString& text) {
            m_states.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    }
    const QList<QJsonObject>& states() const { return m_states; }
    // Before the first message the index is -1, for which QList::value() returns an empty object.
    // Polling last() or text() is therefore allowed at once and yields empty values until a state
    // arrives.
    QJsonObject last() const { return m_states.value(m_states.size() - 1); }
    QString text(const QString& key) const { return last().value("texts").toObject().value(key).toString(); }
    QWebSocket& socket() { return m_socket; }

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_states;
};
} // namespace

// The room view inside the app: it follows the engine on a fake clock, says where it can be
// opened, and tells the user when it cannot start.
class TestLiveView final : public QObject {
    Q_OBJECT

private slots:
    void offByDefault()
    {
        ClockFixture f;
        QVERIFY(!f.app().liveView().isServing());
        // isHidden() asks whether the label itself was hidden, so the answer does not depend on
        // the main window being on screen, as isVisible() would.
        QVERIFY(f.label(QStringLiteral("liveViewStatus"))->isHidden());
    }

    void viewersFollowTheEngine()
    {
        ClockFixture f(serving());
        // The fourth value marks a break after that level. With the mark on the second level the
        // break is two levels of 15 minutes away, which gives the 30:00 and 1800000 ms expected
        // below.
        f.setLevels({{100, 200, 25, 0, 15}, {200, 400, 50, 1, 15}, {300, 600, 75, 0, 15}});
        f.setPlayers(10, 1000);
        LiveViewController& live = f.app().liveView();
        QVERIFY(live.isServing());
        Viewer viewer(live.server().port());
        // One state arrives on connecting, without any change in the engine. Waiting for it here
        // also keeps it from being mistaken for the answer to begin().
        QTRY_COMPARE(viewer.states().size(), 1);
        QCOMPARE(viewer.last().value("phase").toString(), QStringLiteral("notBegun"));
        QCOMPARE(viewer.text("Level"), QStringLiteral("No Tournament Running"));

        f.begin();
        // The phase is the signal that the state sent after begin() is here; the comparisons after
        // it read that same state and need no waiting of their own.
        QTRY_VERIFY(viewer.last().value("phase").toString() == QLatin1String("level"));
        QCOMPARE(viewer.last().value("running").toBool(), true);
        QCOMPARE(viewer.last().value("timeLeftMs").toDouble(), 900000.0);
        QCOMPARE(viewer.text("LevelTime"), QStringLiteral("15:00"));
        QCOMPARE(viewer.text("Blinds"), QStringLiteral("100/200"));
        QCOMPARE(viewer.text("Ante"), QStringLiteral("25"));
        QCOMPARE(viewer.text("NextLevels"), QStringLiteral("200/400"));
        QCOMPARE(viewer.text("Break"), QStringLiteral("30:00"));
        QCOMPARE(viewer.last().value("nextBreakMs").toDouble(), 1800000.0);

        // A tick of the engine reaches the viewer as it happens, once per shown second.
        const qsizetype before = viewer.states().size();
        f.steps(1);
        // One step is one second: 900000 ms become 899000 and 15:00 becomes 14:59. The count is
        // taken just before the step, so the new entry is the one the tick caused.
        QTRY_COMPARE(viewer.states().size(), before + 1);
        QCOMPARE(viewer.text("LevelTime"), QStringLiteral("14:59"));
        QCOMPARE(viewer.last().value("timeLeftMs").toDouble(), 899000.0);
        // The room and the clock page must show the same text for the same moment, so the viewer's
        // string is held against the field in the app and not just against a literal.
        QCOMPARE(viewer.text("LevelTime"), f.field(QStringLiteral("tabTimeTextField")));

        f.engine().pauseResumeTournament();
        QTRY_COMPARE(viewer.last().value("running").toBool(), false);
        f.engine().knockoutPlayer();
        QTRY_COMPARE(viewer.text("Players"), QStringLiteral("9/10"));
        // The chips stay in play when a player leaves: 10 players with 1000 each make 10000, and
        // 10000 / 9 is 1111.1, shown as 1111.
        QCOMPARE(viewer.text("Stack"), QStringLiteral("1111"));
        f.clock().skipLevel();
        QTRY_COMPARE(viewer.text("Level"), QStringLiteral("Round 2 Time Remaining"));
        f.clock().skipLevel();
        // The first skip ended level 1; this one ends level 2, which carries the break mark, so a
        // break follows instead of level 3.
        QTRY_COMPARE(viewer.last().value("phase").toString(), QStringLiteral("break"));
        QCOMPARE(viewer.text("Level"), QStringLiteral("Break Time Remaining"));

        // Every message is one engine revision, in order, and carries nothing but what the room sees.
        double revision = -1;
        // Starting from -1 lets a first revision of 0 pass. The comparison is strict, so a
        // repeated state fails as well as one out of order; a message without a revision reads as
        // 0 and fails anywhere but at the front.
        for (const QJsonObject& state : viewer.states()) {
            QVERIFY(state.value("revision").toDouble() > revision);
            revision = state.value("revision").toDouble();
        }
        const QStringList keys = viewer.last().keys();
        // QJsonObject returns its keys sorted, hence the alphabetical list. The match is exact: a
        // field added to the state must be added here too. No seats are drawn in this test, and
        // "tables" is not among the keys.
        QCOMPARE(keys, (QStringList{"averageStack", "blinds", "elementLengthS", "heartbeatMs", "level", "next", "nextBreakMs", "phase",
                                    "playersRemaining", "playersTotal", "revision", "running", "texts", "timeLeftMs"}));
    }

    void aViewerJoiningLateGetsTheTimeAsOfNow()
    {
        ClockFixture f(serving());
        f.setLevels({{100, 200, 0, 0, 15}});
        f.setPlayers(10, 1000);
        f.begin();
        // Time passes without an update of the engine: the state sent is still true to the moment.
        f.time().advance(2500ms);
        Viewer viewer(f.app().liveView().server().port());
        QTRY_COMPARE(viewer.states().size(), 1);
        // 15 minutes are 900000 ms, less the 2500 that passed gives 897500. The half second shows
        // that the time is worked out for the moment of joining and not taken from the last
        // whole-second tick.
        QCOMPARE(viewer.last().value("timeLeftMs").toDouble(), 897500.0);
    }

    void theStatusLineAndTheRoomViewWindow()
    {
        // A phone cannot open a link-local IPv6 address (it needs this machine's interface name).
        platform::NetworkScript::setAddresses({QHostAddress(QStringLiteral("fe80::1c2b:3aff:fe4d:5e6f%eth0")),
                                               QHostAddress(QStringLiteral("192.168.1.20")),
                                               QHostAddress(QStringLiteral("fd00::5"))});
        // Built after the addresses are scripted, because the view is already serving when the
        // constructor returns.
        ClockFixture f(serving());
        LiveViewController& live = f.app().liveView();
        const QString port = QString::number(live.server().port());
        const QString first = QStringLiteral("http://192.168.1.20:%1/").arg(port);
        // The link-local address is left out, the other two keep their order, and the IPv6 one is
        // put in brackets so that its colons are not read as the start of the port.
        QCOMPARE(live.addresses(), (QStringList{first, QStringLiteral("http://[fd00::5]:%1/").arg(port)}));

        QLabel* status = f.label(QStringLiteral("liveViewStatus"));
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("Room view: %1 \u00b7 0 viewers").arg(first));
        Viewer viewer(live.server().port());
        // The line follows the count without any action in the app, and the noun changes with it:
        // "0 viewers", but "1 viewer".
        QTRY_COMPARE(status->text(), QStringLiteral("Room view: %1 \u00b7 1 viewer").arg(first));

        f.app().mainWindow().findChild<QAction*>("actionRoomView")->trigger();
        RoomViewWindow* window = live.roomViewWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->findChild<QListWidget*>("addressList")->count(), 2);
        QCOMPARE(window->findChild<QListWidget*>("addressList")->item(0)->text(), first);
        QCOMPARE(window->findChild<QrCodeWidget*>("qrCode")->text(), first);
        QVERIFY(!window->findChild<QrCodeWidget*>("qrCode")->code().isNull());
        QVERIFY(window->findChild<QrCodeWidget*>("qrCode")->isVisible());
        QCOMPARE(window->findChild<QLabel*>("stateLabel")->text(), QStringLiteral("1 device is watching now."));
        // Large enough to scan from a metre away: at least 300 pixels, each module at least 7.
        QVERIFY(window->findChild<QrCodeWidget*>("qrCode")->width() >= 300 && window->findChild<QrCodeWidget*>("qrCode")->height() >= 300);
        // The quiet zone is the blank margin on both sides, so it counts twice. The division below
        // is in whole numbers and gives full pixels per module: at 300 pixels, 41 modules give 7
        // and pass, 43 give 6 and fail.
        const int modules = window->findChild<QrCodeWidget*>("qrCode")->code().size() + 2 * QrCode::QuietZone;
        QVERIFY2(std::min(window->findChild<QrCodeWidget*>("qrCode")->width(), window->findChild<QrCodeWidget*>("qrCode")->height()) / modules >= 7,
                 qPrintable(QString::number(modules)));
        // Picking another address must redraw the code for it, so that a phone on the other
        // network can scan it.
        window->findChild<QListWidget*>("addressList")->setCurrentRow(1);
        QCOMPARE(window->findChild<QrCodeWidget*>("qrCode")->text(), window->findChild<QListWidget*>("addressList")->item(1)->text());

        // The pictures for the README show the default port, where it is free.
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            // The view is already serving on another port, so it is stopped before being started
            // on this one. If the port is taken, setServing() returns false, the pictures are
            // skipped and the test goes on.
            live.setServing(false, 8765);
            platform::NetworkScript::keepPorts(true);
            if (live.setServing(true, 8765)) {
                window->findChild<QListWidget*>("addressList")->setCurrentRow(0);
                QVERIFY(window->grab().save(QDir(shots).filePath(QStringLiteral("room-view.png"))));
                f.app().mainWindow().resize(1100, 700);
                f.app().mainWindow().show();
                f.app().mainWindow().showClock();
                QVERIFY(f.app().mainWindow().grab().save(QDir(shots).filePath(QStringLiteral("clock-serving.png"))));
            }
            platform::NetworkScript::keepPorts(false);
        }

        // Works from either state the picture block leaves behind, serving or not. The window
        // stays open, and must swap its code for the sentence while it is being shown.
        live.setServing(false, 8765);
        QVERIFY(status->isHidden());
        QVERIFY(!window->findChild<QrCodeWidget*>("qrCode")->isVisible());
        QVERIFY(window->findChild<QLabel*>("stateLabel")->text().startsWith(QStringLiteral("The room view is off.")));
        platform::NetworkScript::setAddresses({});
    }

    // Off, the window is a sentence and the switch that turns the view on, kept as the preference is.
    void theRoomViewWindowHasTheSwitch()
    {
        platform::NetworkScript::setAddresses({QHostAddress(QStringLiteral("192.168.1.20"))});
        ClockFixture f;
        LiveViewController& live = f.app().liveView();
        f.app().mainWindow().findChild<QAction*>("actionRoomView")->trigger();
        RoomViewWindow* window = live.roomViewWindow();
        QVERIFY(window && window->isVisible());
        auto* liveViewSwitch = window->findChild<QCheckBox*>("liveViewSwitch");
        auto* qrCode = window->findChild<QrCodeWidget*>("qrCode");
        auto* addressList = window->findChild<QListWidget*>("addressList");
        // findChild() returns null for a name that does not exist, so a renamed widget fails here
        // instead of crashing further down.
        QVERIFY(liveViewSwitch && qrCode && addressList);
        QVERIFY(liveViewSwitch->isVisible());
        QVERIFY(!liveViewSwitch->isChecked());
        QVERIFY(!qrCode->isVisible());
        QVERIFY2(window->height() < 300, qPrintable(QString::number(window->height())));
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(window->grab().save(QDir(shots).filePath(QStringLiteral("room-view-off.png"))));

        // click() acts as a user's click does and emits clicked(), which setChecked() would not.
        // The checks after it do not wait: the view has to be up when the click returns.
        liveViewSwitch->click();
        QVERIFY(live.isServing());
        QVERIFY(liveViewSwitch->isChecked());
        QVERIFY(qrCode->isVisible());
        QCOMPARE(addressList->count(), 1);
        QVERIFY(window->height() >= 600);
        // The preference says so too, in the panel and in the settings file.
        PreferencesController& prefs = f.setup().preferences();
        QVERIFY(child<QCheckBox>(prefs.prefsPanel(), "liveViewButton")->isChecked());
        QVERIFY(f.app().settings().settings().liveView);
        // A second store reads the file from disk, which proves that the switch saved the
        // preference and did not merely change it in memory.
        SettingsStore reread(f.app().settings().path());
        QCOMPARE(reread.load(), QString());
        QVERIFY(reread.settings().liveView);
        // Closing the preferences afterwards keeps it on.
        prefs.editPrefs();
        // Closing the panel applies its boxes. Had the switch left liveViewButton unticked, this
        // close would turn the view off again.
        prefs.prefsPanel()->close();
        QVERIFY(live.isServing());

        liveViewSwitch->click();
        QVERIFY(!live.isServing());
        QVERIFY(!f.app().settings().settings().liveView);
        QVERIFY(!child<QCheckBox>(prefs.prefsPanel(), "liveViewButton")->isChecked());
        QVERIFY(!qrCode->isVisible());
        platform::NetworkScript::setAddresses({});
    }

    // A crowd arriving changes the clock page's line once, not once per viewer.
    void theViewerCountLineIsCoalesced()
    {
        ClockFixture f(serving());
        LiveViewController& live = f.app().liveView();
        QLabel* status = f.label(QStringLiteral("liveViewStatus"));
        // The spy is attached after the fixture is built, so signals from the start-up are not
        // counted.
        QSignalSpy lines(&live, &LiveViewController::statusChanged);
        // Held by pointer because a Viewer cannot be moved when the vector grows.
        std::vector<std::unique_ptr<Viewer>> viewers;
        for (int i = 0; i < 30; ++i)
            viewers.push_back(std::make_unique<Viewer>(live.server().port()));
        QTRY_COMPARE(live.server().viewerCount(), 30);
        // The text may lag behind the server's count, so it gets a wait of its own. It must end at
        // 30: merging updates may drop steps in between but not the last one. One signal per
        // viewer would make about 30, far over the limit of 4 below.
        QTRY_VERIFY(status->text().endsWith(QStringLiteral("30 viewers")));
        QVERIFY2(lines.size() <= 4, qPrintable(QString::number(lines.size())));
    }

    void thePreferencesTurnItOnAndOff()
    {
        ClockFixture f;
        PreferencesController& prefs = f.setup().preferences();
        prefs.editPrefs();
        child<QCheckBox>(prefs.prefsPanel(), "liveViewButton")->setChecked(true);
        const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(prefs.prefsPanel()->grab().save(QDir(shots).filePath(QStringLiteral("preferences.png"))));
        // Ticking the box is only half of it; the view is expected to be serving once the panel
        // has closed, and the same holds for turning it off.
        prefs.prefsPanel()->close();
        QVERIFY(f.app().liveView().isServing());
        prefs.editPrefs();
        child<QCheckBox>(prefs.prefsPanel(), "liveViewButton")->setChecked(false);
        prefs.prefsPanel()->close();
        QVERIFY(!f.app().liveView().isServing());
    }

    // The director's switch decides whether the room sees names: off, seats carry entry numbers only;
    // switched on in the preferences, every viewer gets the names at once, and loses them again.
    void namesReachTheRoomOnlyWhenShown()
    {
        ClockFixture f(serving());
        Seating& seating = f.app().seats().seating();
        for (const char* name : {"Anna Berg", "Jørgen Ødegård", "李娜"})
            seating.addEntry(QString::fromUtf8(name));
        seating.setTables({{12, 4, {}}});
        QVERIFY(seating.draw(7).ok);
        // The entries, the table and the draw were made directly on the Seating object; this call
        // then announces them together, before the viewer connects.
        f.app().seats().notifyChanged();
        Viewer viewer(f.app().liveView().server().port());
        QTRY_VERIFY(!viewer.states().isEmpty());
        // Collects the names in the latest state, over all tables. Testing for the key tells a
        // seat without a name from one with a blank name, which would add an empty string. The
        // list is sorted because the draw decides who sits where.
        const auto names = [&viewer] {
            QStringList found;
            for (const QJsonValue& table : viewer.last().value("tables").toArray())
                for (const QJsonValue& seat : table.toObject().value("seats").toArray())
                    if (seat.toObject().contains("name"))
                        found << seat.toObject().value("name").toString();
            found.sort();
            return found;
        };
        // Checked before the names, so that the empty list below means seats without names and not
        // a state without tables.
        QCOMPARE(viewer.last().value("tables").toArray().size(), 1);
        QCOMPARE(names(), QStringList());

        PreferencesController& prefs = f.setup().preferences();
        prefs.editPrefs();
        QVERIFY(!child<QCheckBox>(prefs.prefsPanel(), "roomViewNamesButton")->isChecked());
        child<QCheckBox>(prefs.prefsPanel(), "roomViewNamesButton")->setChecked(true);
        prefs.prefsPanel()->close();
        QStringList all{QStringLiteral("Anna Berg"), QString::fromUtf8("Jørgen Ødegård"), QString::fromUtf8("李娜")};
        all.sort();
        // The macro calls names() anew on each try, so it picks up the state sent after the
        // preferences closed; the viewer neither reconnects nor asks for it.
        QTRY_COMPARE(names(), all);
        QVERIFY(f.app().settings().settings().roomViewNames);

        prefs.editPrefs();
        child<QCheckBox>(prefs.prefsPanel(), "roomViewNamesButton")->setChecked(false);
        prefs.prefsPanel()->close();
        QTRY_COMPARE(names(), QStringList());
    }

    void theCommandLineTurnsItOn()
    {
        ClockFixture f;
        f.app().serveFromCommandLine(8765);
        QVERIFY(f.app().liveView().isServing());
        // Closing the preferences without touching the room view leaves it on.
        f.setup().preferences().editPrefs();
        // Closing applies the panel's boxes, as the test before relies on, so a view started from
        // the command line has to survive a close in which nothing was changed.
        f.setup().preferences().prefsPanel()->close();
        QVERIFY(f.app().liveView().isServing());
    }

    void aPortInUseIsToldAndTheClockRunsOn()
    {
        QTcpServer other;
        // Port 0 lets the system choose a free port, which this socket then holds for the whole
        // test, so the clash does not depend on what else runs on the machine.
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        // Set before the fixture is built, since the app makes its first attempt on the occupied
        // port while it is being constructed.
        platform::NetworkScript::keepPorts(true);
        ClockFixture f({{settings::LiveView, 1}, {settings::LiveViewPort, int(other.serverPort())}});
        QVERIFY(!f.app().liveView().isServing());
        // The fixture forgets the alerts of the start-up, so the start is tried once more.
        AlertScript::answer({1});
        f.app().serveFromCommandLine(other.serverPort());
        // The answer was queued before the call because the alert comes up during it; the count is
        // read straight afterwards, without waiting. Exactly one alert may appear per failed
        // start.
        QCOMPARE(AlertScript::shown().size(), 1);
        QCOMPARE(AlertScript::shown().at(0).title, QStringLiteral("Room view not started"));
        QCOMPARE(AlertScript::shown().at(0).message,
                 QStringLiteral("The clock cannot be shown on other devices: port %1 is already in use by another "
                                "program. The clock itself runs on as usual. Choose another port under File > "
                                "Preferences\u2026 and close the preferences to try again, or close the program "
                                "that uses the port.")
                     .arg(other.serverPort()));
        // Said on the clock page and in the Room View window too, for whoever missed the alert.
        QLabel* status = f.label(QStringLiteral("liveViewStatus"));
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("Room view not running: port %1 is already in use by another program")
                                     .arg(other.serverPort()));
        f.app().mainWindow().findChild<QAction*>("actionRoomView")->trigger();
        QVERIFY(f.app().liveView().roomViewWindow()->findChild<QLabel*>("stateLabel")->text().startsWith(
            QStringLiteral("The room view could not start: port %1 is already in use").arg(other.serverPort())));
        QVERIFY(!f.app().liveView().roomViewWindow()->findChild<QrCodeWidget*>("qrCode")->isVisible());
        f.setLevels({{100, 200, 0, 0, 1}});
        f.setPlayers(5, 1000);
        f.begin();
        f.steps(3);
        // The level lasts one minute, so three steps of a second leave 60 - 3 = 57 seconds. The
        // failed start must not hold up the engine.
        QCOMPARE(f.field(QStringLiteral("tabTimeTextField")), QStringLiteral("0:57"));
    }
};

// Supplies main() with an application object, which the widgets need, and runs the private slots
// in the order they are declared. The include below is needed because a class with Q_OBJECT is
// defined in this .cpp and not in a header.
QTEST_MAIN(TestLiveView)
#include "tst_LiveView.moc"

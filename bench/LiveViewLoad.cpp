// Load benchmark of the room view, on the loopback address only, bounded in viewers and time.
//
//   bench_live_view [--viewers N] [--seconds S]
//
// Starts itself a second time as the "app" side: the real engine (TournamentClock) on the machine's
// clock and the real room-view server (LiveServer), and nothing else of the app: no windows, no
// clock page or display windows, no settings or sounds. It connects N WebSocket viewers to it, and measures for S seconds at the engine's own pace
// (one update a shown second): every viewer must get every update; the time from the engine's
// update to each receipt; the app's CPU and memory. Then a viewer that stops reading joins, the
// engine is driven fast, and the stalled viewer must be dropped while the others keep up. Last, a
// paired phone sends commands over the remote's connection (one every 200 ms): each must be applied
// and reach every viewer, timed from the phone's send to each viewer's receipt.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "LevelDataContainer.h"
#include "LiveHub.h"
#include "LiveServer.h"
#include "OpenFiles.h"
#include "RandomSource.h"
#include "RemoteDevices.h"
#include "RemoteHub.h"
#include "RoundJson.h"
#include "TimeSource.h"
#include "TournamentClock.h"

using namespace std::chrono;

namespace {
// Both processes time with this clock. On Linux it is one clock for the whole machine, so a time
// printed by the app side can be subtracted from one taken on the measuring side.
qint64 steadyNs()
{
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---- the app side ----
int runServer()
{
    platform::TimeSource& time = platform::systemTimeSource();
    LevelDataContainer levels;
    // The first row gets 100, 200 and 0; the last, with i = 39, gets 4000, 8000 and 975.
    for (int i = 0; i < 40; ++i)
        levels.addRowWithSmallBlind(100 * (i + 1), 200 * (i + 1), 25 * i, 0, 20);
    TournamentClock engine(time);
    LiveServer server;
    server.setStateSource([&] { return roundJson(engine.snapshot(), time.monotonicNow()); });
    QObject::connect(&engine, &TournamentClock::roundDataChanged, &server, [&](const RoundData& data) {
        // Taken before the JSON is built and published, so the latency includes the server's own
        // work and not just the transport.
        const qint64 at = steadyNs();
        server.publish(roundJson(data, time.monotonicNow()));
        // One line per update: revision, time in nanoseconds, viewers dropped so far. readApp()
        // splits it at the spaces, so the order of the words must match there.
        std::printf("U %llu %lld %d\n", static_cast<unsigned long long>(data.revision), static_cast<long long>(at),
                    server.hub().droppedCount());
        // Standard output is a pipe here and would be fully buffered; without the flush the
        // measuring side would get the reports late and in lumps.
        std::fflush(stdout);
    });
    // The remote as the app wires it; here a command goes straight to the engine, as its action does.
    RemoteDevices devices(platform::systemSecrets(), time);
    RemoteHub remote(devices, time, server.activeLimits());
    remote.setEnabled(true);
    remote.setHandler([&](int, const QJsonObject& command) {
        if (command.value(QStringLiteral("command")).toString() != QLatin1String("addMinute"))
            return RemoteOutcome{false, QStringLiteral("unknown")};
        engine.addTime(1min);
        // The revision is read straight after addTime, on the same thread, which ties it to this
        // command. The id goes back with it so that report() can look up when the phone sent it.
        std::printf("R %llu %d\n", static_cast<unsigned long long>(engine.snapshot().revision),
                    command.value(QStringLiteral("id")).toInt());
        std::fflush(stdout);
        return RemoteOutcome{true, QStringLiteral("Added a minute")};
    });
    server.setRemoteHub(&remote);
    // Port 0 lets the system pick a free port, so runs do not collide; the PORT line passes on the
    // port and the pairing code.
    const platform::Reason error = server.start(QHostAddress::LocalHost, 0);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "server: %s\n", qPrintable(error.english()));
        return 1;
    }
    std::printf("PORT %d %s\n", server.port(), qPrintable(devices.startPairing()));
    std::fflush(stdout);

    // Commands from the measuring side: "begin", "burst" (an update every 10 ms), "quit".
    QTimer burst;
    burst.setInterval(10);
    // Each tick takes a second off the clock, so the five seconds of burst ask for at most about
    // 500 changes, against one a second in the steady phase.
    QObject::connect(&burst, &QTimer::timeout, &engine, [&] { engine.addTime(-1s); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &engine, [&] {
        char line[64] = {};
        // End of input counts as "quit": if the measuring side dies, its end of the pipe closes
        // and this process ends too.
        if (!std::fgets(line, sizeof line, stdin) || qstrncmp(line, "quit", 4) == 0) {
            QCoreApplication::quit();
            return;
        }
        if (qstrncmp(line, "begin", 5) == 0)
            engine.beginTournament(levels, 500, 10000);
        else if (qstrncmp(line, "burst", 5) == 0)
            burst.start();
        else if (qstrncmp(line, "calm", 4) == 0)
            burst.stop();
    });
    return QCoreApplication::exec();
}

// ---- the measuring side ----
struct ProcessStats {
    // User and system time since the process began, so the use during a phase is the difference of
    // two readings.
    double cpuSeconds = 0;
    qint64 rssKiB = 0;
    qint64 peakKiB = 0;
};

// A figure that cannot be read, for instance because the process has ended, stays 0.
ProcessStats statsOf(qint64 pid)
{
    ProcessStats stats;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The process name stands in parentheses and may itself hold spaces or a ")", so fields
        // are counted from the last ")". Skipping ") " makes index 0 the third field of the line,
        // hence field 14 is index 11 and field 15 index 12.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // utime and stime are fields 14 and 15 of the line; 12 and 13 after the name.
        stats.cpuSeconds =
            double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n')) {
            // Both labels are six characters long. What follows, such as "  20480 kB", is trimmed
            // and cut at the space, leaving 20480.
            if (line.startsWith("VmRSS:"))
                stats.rssKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
            if (line.startsWith("VmHWM:"))
                stats.peakKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    return stats;
}

// A viewer whose phone went to sleep: it connects, asks for the live view and never reads again.
int stalledViewer(quint16 port)
{
    // A bare socket, because a QWebSocket would go on reading whenever the event loop runs. Here
    // even the handshake's answer is left unread in the kernel.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The small buffer is set before connecting so that it limits the window from the start;
    // unread data then backs up into the server much sooner.
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    const QByteArray request = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    if (::send(fd, request.constData(), size_t(request.size()), 0) < 0)
        return -1;
    // The caller owns the descriptor and has to keep it open, or the server would see a closed
    // connection instead of a stalled one.
    return fd;
}

// Takes a copy, so sorting leaves the caller's list in order of arrival. With four values p50
// gives index 2, the third smallest; p100 gives index 4, which is capped to 3, the largest. An
// empty list gives 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p / 100.0 * double(values.size())))];
}

// Runs the benchmark as a chain of timers in one event loop: connecting, steady, burst, remote,
// report. The app side is a child process that takes commands on its standard input and reports on
// its standard output, while receipts come in through the viewers' sockets. Updates and receipts
// are matched by revision, since either may arrive first.
class Measurement final : public QObject {
public:
    Measurement(int viewers, int seconds)
        : m_viewerCount(viewers)
        , m_seconds(seconds)
    {
        connect(&m_app, &QProcess::readyReadStandardOutput, this, [this] { readApp(); });
        // Error messages of the app side go straight to the terminal, which keeps its standard
        // output for the lines readApp() parses.
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--server")});
        // Counts from the start, so connecting and all phases have to fit inside it. Exit code 2
        // tells this end from 1, missed targets.
        QTimer::singleShot(120000, this, [] {
            std::fprintf(stderr, "bench: gave up after two minutes\n");
            QCoreApplication::exit(2);
        });
    }
    ~Measurement() override
    {
        m_app.write("quit\n");
        // The event loop no longer runs at this point; the wait is what gets "quit" written out
        // and gives the app side up to five seconds to end by itself.
        m_app.waitForFinished(5000);
    }

private:
    struct Update {
        qint64 at = 0;
        // Counts viewers, not messages, as received() lets through just the first receipt of a
        // revision by each viewer.
        int received = 0;
        // False for everything outside the burst, the updates of the remote phase included.
        bool burst = false;
    };

    void readApp()
    {
        // Only whole lines are taken; the start of an unfinished one waits in the process's buffer
        // for the next signal. Missing words read as empty through value().
        while (m_app.canReadLine()) {
            const QList<QByteArray> words = m_app.readLine().trimmed().split(' ');
            if (words.value(0) == "PORT") {
                m_port = quint16(words.value(1).toUInt());
                m_secret = QString::fromLatin1(words.value(2));
                openViewers();
            } else if (words.value(0) == "R") {
                m_commandRevision.insert(words.value(1).toULongLong(), words.value(2).toInt());
            } else if (words.value(0) == "U") {
                Update& update = m_updates[words.value(1).toULongLong()];
                update.at = words.value(2).toLongLong();
                // The phase is the one this side is in when it reads the line, which is why
                // startBurst() changes the phase before it sends "burst".
                update.burst = m_phase == Phase::Burst;
                // The count of dropped viewers travels with the updates, so a drop becomes known
                // here with the next update after it.
                m_dropped = words.value(3).toInt();
                settleEarlyReceipts(words.value(1).toULongLong());
            }
        }
    }

    void openViewers()
    {
        for (int i = 0; i < m_viewerCount; ++i) {
            auto socket = std::make_unique<QWebSocket>();
            // The list owns the socket; moving the pointer into it does not move the object, so
            // this address stays good for the callbacks and as a key in m_lastRevision.
            QWebSocket* raw = socket.get();
            connect(raw, &QWebSocket::connected, this, [this] {
                // Measuring waits for the last viewer. If one never connects, no phase begins and
                // the two-minute limit ends the run.
                if (++m_connected == m_viewerCount)
                    startMeasuring();
            });
            connect(raw, &QWebSocket::textMessageReceived, this,
                    [this, raw](const QString& text) { received(raw, text); });
            connect(raw, &QWebSocket::disconnected, this, [this] { ++m_disconnected; });
            raw->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(m_port)));
            m_viewers.push_back(std::move(socket));
        }
    }

    void received(QWebSocket* viewer, const QString& text)
    {
        // Taken before the text is searched, so this side's own parsing does not count towards the
        // receipt.
        const qint64 now = steadyNs();
        // A text search instead of a JSON parse: this runs for every viewer and update on one
        // thread, and time spent here would delay the receipts of the viewers behind.
        const qsizetype at = text.indexOf(QLatin1String("\"revision\":"));
        if (at < 0)
            return;
        // The key with its quotes and colon is 11 characters. From "revision":42,"... this takes
        // 42. A comma has to follow the number: "42}" would convert to 0 and be passed over as not
        // newer.
        const quint64 revision = QStringView(text).mid(at + 11).split(u',').first().toULongLong();
        // A heartbeat sends the last state again: only the first receipt of a revision is its delivery.
        quint64& last = m_lastRevision[viewer];
        if (revision <= last)
            return;
        last = revision;
        // Kept with the time and matched only in report(), because the "R" line naming the command
        // may come after the receipt.
        if (m_phase == Phase::Remote)
            m_remoteReceipts.push_back({revision, now});
        // The app may report its update a little after a viewer has it.
        m_pending.append({revision, now});
        settleEarlyReceipts(revision);
    }

    // Matches every waiting receipt with its update, whichever revision the caller names. It runs
    // after each new receipt and each reported update, so the pair is settled by whichever comes
    // second.
    void settleEarlyReceipts(quint64)
    {
        // The index moves on only when an entry stays; after a removal the next entry has slid
        // into the same place.
        for (qsizetype i = 0; i < m_pending.size();) {
            const auto [revision, at] = m_pending.at(i);
            const auto update = m_updates.find(revision);
            if (update == m_updates.end()) {
                ++i;
                continue;
            }
            ++update->received;
            // The update's own flag picks the list, not the current phase, so a steady update
            // settled just after the burst began still counts as steady. Nanoseconds become
            // milliseconds. Receipts settled while still connecting are counted but not timed.
            if (m_phase == Phase::Steady || m_phase == Phase::Burst)
                (update->burst ? m_burstLatency : m_latency).push_back(double(at - update->at) / 1e6);
            else if (m_phase == Phase::Remote)
                m_remoteTickLatency.push_back(double(at - update->at) / 1e6);
            m_pending.removeAt(i);
        }
    }

    void startMeasuring()
    {
        m_phase = Phase::Steady;
        m_app.write("begin\n");
        // Read once all viewers are connected, so the cost of their handshakes stays out of the
        // CPU figure.
        m_before = statsOf(m_app.processId());
        m_started = steadyNs();
        QTimer::singleShot(m_seconds * 1000, this, [this] { startBurst(); });
    }

    // A phone pairs with the code, then sends a command every 200 ms (under its 10 a second).
    void startRemote()
    {
        m_phase = Phase::Remote;
        // The argument is the origin sent with the handshake: the server's own address, as a page
        // loaded from it would send.
        m_phone = std::make_unique<QWebSocket>(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
        connect(m_phone.get(), &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.value("type") == QLatin1String("paired")) {
                // Stored before the timer starts, since every command carries the token. Without a
                // "paired" answer no command is sent and the two-minute limit ends the run.
                m_token = message.value("token").toString();
                m_commandTimer.start();
            } else if (message.value("type") == QLatin1String("done")) {
                ++m_commandsDone;
            }
        });
        connect(m_phone.get(), &QWebSocket::connected, this, [this] {
            m_phone->sendTextMessage(QString::fromUtf8(
                QJsonDocument(QJsonObject{{"pair", m_secret}}).toJson(QJsonDocument::Compact)));
        });
        m_commandTimer.setInterval(200);
        connect(&m_commandTimer, &QTimer::timeout, this, [this] {
            // The tick after the last command stops the timer, then a second is left for replies
            // and receipts still on their way. The 25 commands take about 5 s.
            if (int(m_commandSent.size()) >= Commands) {
                m_commandTimer.stop();
                QTimer::singleShot(1000, this, [this] { report(); });
                return;
            }
            // The id is the command's place in m_commandSent, read before the new time is added:
            // the third command has id 2, and report() finds its send time at index 2.
            const int id = int(m_commandSent.size());
            m_commandSent.push_back(steadyNs());
            m_phone->sendTextMessage(QString::fromUtf8(
                QJsonDocument(QJsonObject{{"token", m_token}, {"id", id}, {"command", "addMinute"}})
                    .toJson(QJsonDocument::Compact)));
        });
        m_phone->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_port).arg(RemoteHub::Path)));
    }

    void startBurst()
    {
        // Read before the stalled viewer joins, so the CPU and resident memory figures describe
        // the steady phase alone.
        m_steady = statsOf(m_app.processId());
        m_steadyEnded = steadyNs();
        m_stalled = stalledViewer(m_port);
        // A second for the stalled viewer's handshake to be handled before the load begins.
        QTimer::singleShot(1000, this, [this] {
            m_phase = Phase::Burst;
            m_app.write("burst\n");
            QTimer::singleShot(5000, this, [this] {
                m_app.write("calm\n");
                // Late receipts and the reports of the last burst updates get 1.5 s to arrive;
                // once the phase is Remote, their latencies would go into another list.
                QTimer::singleShot(1500, this, [this] { startRemote(); });
            });
        });
    }

    int countUpdates(bool burst) const
    {
        int count = 0;
        for (const Update& update : m_updates)
            count += update.at != 0 && update.burst == burst ? 1 : 0;
        return count;
    }

    // Works out all figures from what the phases collected, prints them and ends the program: 0
    // when every target is met, 1 when not.
    void report()
    {
        // Read at the very end, so its peak covers the burst and the remote phase too.
        const ProcessStats after = statsOf(m_app.processId());
        const double steadySeconds = double(m_steadyEnded - m_started) / 1e9;
        const int steadyUpdates = countUpdates(false);
        int complete = 0;
        int burstComplete = 0;
        for (const Update& update : m_updates) {
            if (update.at == 0)
                continue;
            // The stalled viewer is not among the measured ones.
            if (update.received >= m_viewerCount)
                ++(update.burst ? burstComplete : complete);
        }
        std::printf("viewers                      %d (all connected: %s)\n", m_viewerCount,
                    m_connected == m_viewerCount ? "yes" : "no");
        std::printf("steady phase                 %.1f s, %d updates, %d received by every viewer\n", steadySeconds,
                    steadyUpdates, complete);
        std::printf("latency update->receipt      p50 %.2f ms, p99 %.2f ms, max %.2f ms (%zu receipts)\n",
                    percentile(m_latency, 50), percentile(m_latency, 99), percentile(m_latency, 100), m_latency.size());
        // CPU time over elapsed time: 0.5 s used in 20 s is 2.5 % of a core.
        std::printf("app CPU                      %.2f %% of a core\n",
                    100.0 * (m_steady.cpuSeconds - m_before.cpuSeconds) / steadySeconds);
        std::printf("app memory                   %.1f MB resident, %.1f MB peak\n", double(m_steady.rssKiB) / 1024,
                    double(after.peakKiB) / 1024);
        // Each command: from the phone's send to each viewer's receipt of the update it made.
        std::vector<double> remoteLatency;
        QHash<quint64, int> remoteReceived;
        for (const auto& [revision, at] : m_remoteReceipts) {
            const auto command = m_commandRevision.constFind(revision);
            // The engine's own updates also arrive during the remote phase; they belong to no
            // command and are left out. The range check protects the lookup by id on the next
            // line.
            if (command == m_commandRevision.cend() || *command < 0 || *command >= int(m_commandSent.size()))
                continue;
            remoteLatency.push_back(double(at - m_commandSent[std::size_t(*command)]) / 1e6);
            ++remoteReceived[revision];
        }
        int remoteComplete = 0;
        // A command counts as shown when the update it made has a receipt from each viewer, so one
        // viewer missing it leaves the command out.
        for (auto it = m_commandRevision.cbegin(); it != m_commandRevision.cend(); ++it)
            remoteComplete += remoteReceived.value(it.key()) >= m_viewerCount ? 1 : 0;
        std::printf("phone commands               %d sent, %d applied, %d shown on every viewer\n",
                    int(m_commandSent.size()), m_commandsDone, remoteComplete);
        std::printf("command->every viewer        p50 %.2f ms, p99 %.2f ms, max %.2f ms (%zu receipts)\n",
                    percentile(remoteLatency, 50), percentile(remoteLatency, 99), percentile(remoteLatency, 100),
                    remoteLatency.size());
        std::printf("  every update meanwhile     p99 %.2f ms, max %.2f ms\n", percentile(m_remoteTickLatency, 99),
                    percentile(m_remoteTickLatency, 100));
        std::printf("burst with a stalled viewer  %d updates in 5 s, %d received by every other viewer\n",
                    countUpdates(true), burstComplete);
        std::printf("burst latency                p50 %.2f ms, p99 %.2f ms\n", percentile(m_burstLatency, 50),
                    percentile(m_burstLatency, 99));
        std::printf("stalled viewer dropped       %s (viewers dropped: %d, others disconnected: %d)\n",
                    m_dropped >= 1 ? "yes" : "no", m_dropped, m_disconnected);
        // Every condition must hold: p99 under 50 ms for updates and commands, under 5 % of a
        // core, peak under 102400 KiB, the stalled viewer dropped with no measured one lost, and
        // no update or command missing anywhere. The burst's latency is printed but not judged.
        const bool ok = m_connected == m_viewerCount && complete == steadyUpdates && percentile(m_latency, 99) < 50 &&
                        100.0 * (m_steady.cpuSeconds - m_before.cpuSeconds) / steadySeconds < 5 &&
                        after.peakKiB < 100 * 1024 && m_dropped >= 1 && m_disconnected == 0 &&
                        burstComplete == countUpdates(true) && m_commandsDone == Commands &&
                        remoteComplete == Commands && percentile(remoteLatency, 99) < 50;
        std::printf("targets                      %s\n", ok ? "met" : "NOT met");
        if (m_stalled >= 0)
            ::close(m_stalled);
        QCoreApplication::exit(ok ? 0 : 1);
    }

    // Not in running order: Burst comes before Remote.
    enum class Phase { Connecting, Steady, Remote, Burst };
    static constexpr int Commands = 25;
    int m_viewerCount;
    int m_seconds;
    QProcess m_app;
    quint16 m_port = 0;
    std::vector<std::unique_ptr<QWebSocket>> m_viewers;
    int m_connected = 0;
    int m_disconnected = 0;
    int m_dropped = 0;
    // Negative while there is no stalled viewer or when it could not connect; report() closes it
    // otherwise.
    int m_stalled = -1;
    Phase m_phase = Phase::Connecting;
    QHash<quint64, Update> m_updates;
    // Receipts waiting for the app's report of the same update, as revision and time of receipt.
    QList<std::pair<quint64, qint64>> m_pending;
    std::vector<double> m_latency;
    std::vector<double> m_burstLatency;
    ProcessStats m_before, m_steady;
    QString m_secret;
    QString m_token;
    std::unique_ptr<QWebSocket> m_phone;
    QTimer m_commandTimer;
    std::vector<qint64> m_commandSent;
    int m_commandsDone = 0;
    QHash<quint64, int> m_commandRevision; // the update each command made -> the command
    std::vector<std::pair<quint64, qint64>> m_remoteReceipts;
    std::vector<double> m_remoteTickLatency;
    // The newest revision each viewer has shown; a viewer not yet seen starts at 0, so only
    // revisions from 1 on count.
    QHash<QWebSocket*, quint64> m_lastRevision;
    qint64 m_started = 0, m_steadyEnded = 0;
};
} // namespace

int main(int argc, char* argv[])
{
    // As the app does: a thousand viewers need more than the usual 1,024 descriptors, on both sides.
    platform::raiseOpenFileLimit();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("server"), QStringLiteral("Run as the app side (used by the bench itself).")});
    parser.addOption({QStringLiteral("viewers"), QStringLiteral("Number of viewers (at most 1000)."),
                      QStringLiteral("N"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Length of the steady phase (at most 120)."),
                      QStringLiteral("S"), QStringLiteral("20")});
    parser.addHelpOption();
    parser.process(app);
    // Decided before a Measurement exists, as its constructor starts this program again with
    // --server; the child must not start a child of its own.
    if (parser.isSet(QStringLiteral("server")))
        return runServer();
    // Text that is no number converts to 0 and is raised to 1; 5000 viewers are cut to 1000.
    const int viewers = std::clamp(parser.value(QStringLiteral("viewers")).toInt(), 1, 1000);
    const int seconds = std::clamp(parser.value(QStringLiteral("seconds")).toInt(), 1, 120);
    Measurement measurement(viewers, seconds);
    return QCoreApplication::exec();
}

#pragma once

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <QWebSocket>

#include <unistd.h>

// Real browsers for the pages' tests, headless on fresh profiles.

// The browser: VARNELLO_CHROMIUM names it, else the first Chromium on the PATH.
inline QString findChromium()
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

// What a test asks of a browser that shows the page, whichever browser it is.
class PageDriver {
public:
    virtual ~PageDriver() = default;
    virtual bool open(const QString& program, const QUrl& page) = 0;
    // The value of a JavaScript expression in the page (a promise is waited for).
    virtual QJsonValue evaluate(const QString& expression) = 0;
    // The page as a device of this size shows it, once it has laid itself out anew.
    virtual void setViewport(int width, int height, double scale, bool mobile) = 0;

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
    QString linkState() { return evaluate("document.getElementById('link').dataset.state").toString(); }

protected:
    // Two frames: the resize event and the fitting after it.
    void waitForLayout(int width, int height)
    {
        QTRY_VERIFY(evaluate(QStringLiteral("innerWidth === %1 && innerHeight === %2").arg(width).arg(height)).toBool());
        evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))");
        QTest::qWait(100);
    }
};

// Headless Chromium on a fresh profile, driven over its DevTools protocol.
class Browser final : public PageDriver {
public:
    // More of Chromium's switches for the next open ("--lang=de").
    void addArguments(const QStringList& arguments) { m_extraArguments += arguments; }

    bool open(const QString& program, const QUrl& page) override
    {
        QStringList arguments = m_extraArguments;
        arguments += QStringList{QStringLiteral("--headless"),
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

    ~Browser() override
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

    QJsonValue evaluate(const QString& expression) override
    {
        return call(QStringLiteral("Runtime.evaluate"),
                    {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}})
            .value("result")
            .toObject()
            .value("value");
    }

    void setViewport(int width, int height, double scale, bool mobile) override
    {
        call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
             {{"width", width}, {"height", height}, {"deviceScaleFactor", scale}, {"mobile", mobile}});
        waitForLayout(width, height);
    }

    // Code that runs before the page's own at every load.
    void beforeEveryLoad(const QString& script)
    {
        call(QStringLiteral("Page.enable"));
        call(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"), {{"source", script}});
    }
    void reload() { call(QStringLiteral("Page.reload")); }

    // A picture of the page as a device of this size shows it.
    bool screenshot(const QString& path, int width, int height, double scale, bool mobile)
    {
        setViewport(width, height, scale, mobile);
        const QByteArray png = QByteArray::fromBase64(
            call(QStringLiteral("Page.captureScreenshot"), {{"format", "png"}}).value("data").toString().toLatin1());
        QFile file(path);
        return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
    }

private:
    QStringList m_extraArguments;
    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_devTools;
    QHash<int, QJsonObject> m_answers;
    int m_lastId = 0;
};

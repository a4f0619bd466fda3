#pragma once

#include <QLoggingCategory>
#include <QStringList>

// Records every line written to the "varnello" log category while it lives, and passes each line
// on to the handler before it (Qt Test's, so QTest::ignoreMessage keeps working).
class LogCapture final {
public:
    LogCapture()
    {
        instance() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return m_lines; }

private:
    static LogCapture*& instance()
    {
        static LogCapture* current = nullptr;
        return current;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        LogCapture* self = instance();
        if (self && context.category && qstrcmp(context.category, "varnello") == 0)
            self->m_lines.append(message);
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>

// Shared by the programs bench_startup starts: "frame" on stdout once the window's first paint is done (the
// turn of the loop after it, when the frame has been flushed); then a second of idling, so work put off until
// after the first frame is counted too; then "cpu <ms>" for the whole process, all its threads, and exit.
class FirstFrameReporter final : public QObject {
public:
    explicit FirstFrameReporter(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::printf("frame\n");
                std::fflush(stdout);
                QTimer::singleShot(1000, [] {
                    rusage usage{};
                    getrusage(RUSAGE_SELF, &usage);
                    const double ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
                    std::printf("cpu %.1f\n", ms);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

inline void reportFirstFrame(QWidget& window)
{
    new FirstFrameReporter(window);
}

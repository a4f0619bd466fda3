#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;
class QLockFile;

// One running app per preferences directory, so one writer per presets file. The first start holds a lock in
// that directory and then listens on a local socket named after it; a later start asks the running one to
// come to the front and ends. A lock left by a crashed run is taken over; a held lock is never taken.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,   // this run holds the lock and answers later starts
        Secondary, // another run holds it and has been asked to come to the front
        Hung,      // another run holds it but does not answer
    };

    // answerTime: how long a later start waits, in all, for the running one to answer.
    explicit SingleInstance(const QString& preferencesDirectory,
                            std::chrono::milliseconds answerTime = std::chrono::seconds(3), QObject* parent = nullptr);
    ~SingleInstance() override;

    Role start();
    QString lockFilePath() const { return m_lockFilePath; }
    QString serverName() const { return m_serverName; }

signals:
    // A later start asked this one to come to the front.
    void activationRequested();

private:
    // Removes a lock file whose contents name no process at all, when no process holds it.
    bool removeLockOfNoProcess() const;
    void listen();
    void answer();
    bool askRunningToActivate() const;

    QString m_lockFilePath;
    QString m_serverName;
    std::chrono::milliseconds m_answerTime;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

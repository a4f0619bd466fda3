#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Makes file writes fail for as long as it lives, in one of two ways. A read-only directory does
// not stop root, so the file size limit is the way that fails for every user.
class FailingWrites final {
public:
    enum class Kind { ReadOnlyDirectory, FileSizeLimit };

    // Whether this kind can make a write fail for the user running the tests.
    static bool works(Kind kind) { return kind != Kind::ReadOnlyDirectory || geteuid() != 0; }

    FailingWrites(Kind kind, const QString& directory)
        : m_kind(kind)
        , m_directory(directory)
    {
        if (m_kind == Kind::ReadOnlyDirectory) {
            QFile::setPermissions(m_directory, QFile::ReadOwner | QFile::ExeOwner);
        } else {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG instead
            getrlimit(RLIMIT_FSIZE, &m_saved);
            rlimit limit = m_saved;
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    ~FailingWrites()
    {
        if (m_kind == Kind::ReadOnlyDirectory)
            QFile::setPermissions(m_directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    Kind m_kind;
    QString m_directory;
    rlimit m_saved{};
};

#pragma once

// Things that are not what they seem, put where the app's data files belong (a FIFO, a link to
// /dev/zero, a huge sparse file, a folder), and a look at what stands at a path, to tell that it
// was left as it was.

#include "platform/Notifications.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vessora::testing {

enum class PlantedKind { Fifo, LinkToDevZero, HugeSparseFile, Folder };

inline constexpr PlantedKind kPlantedKinds[] = {PlantedKind::Fifo, PlantedKind::LinkToDevZero,
                                                PlantedKind::HugeSparseFile, PlantedKind::Folder};

inline const char *plantedName(PlantedKind kind)
{
    switch (kind) {
    case PlantedKind::Fifo:
        return "a FIFO";
    case PlantedKind::LinkToDevZero:
        return "a link to /dev/zero";
    case PlantedKind::HugeSparseFile:
        return "a 1 GiB sparse file";
    case PlantedKind::Folder:
        return "a folder";
    }
    return "";
}

// A writer that comes to the FIFO at the path once `after` has passed, unless it is ended
// before, and then opens it again and again: every open that waits for a writer is let go from
// then on, and end() tells the writer came, so whoever waited is seen to have waited that long.
class LateFifoWriter {
public:
    LateFifoWriter(const QString &path, std::chrono::seconds after)
        : m_thread(QThread::create([this, name = QFile::encodeName(path), after] {
            const QDeadlineTimer comes(after);
            while (!comes.hasExpired()) {
                if (QThread::currentThread()->isInterruptionRequested())
                    return;
                QThread::msleep(20);
            }
            m_came = true;
            while (!QThread::currentThread()->isInterruptionRequested()) {
                if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
                    ::close(fd);
                QThread::msleep(20);
            }
        }))
    {
        m_thread->start();
    }
    LateFifoWriter(const LateFifoWriter &) = delete;
    LateFifoWriter &operator=(const LateFifoWriter &) = delete;
    ~LateFifoWriter() { end(); }

    // Sends the writer away; true when it had come.
    bool end()
    {
        m_thread->requestInterruption();
        m_thread->wait();
        return m_came;
    }

private:
    std::atomic<bool> m_came{false};
    std::unique_ptr<QThread> m_thread;
};

// Puts one at the path (what was there goes; its folder is made).
inline bool plant(const QString &path, PlantedKind kind)
{
    QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case PlantedKind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case PlantedKind::LinkToDevZero:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case PlantedKind::HugeSparseFile: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
    }
    case PlantedKind::Folder:
        return QDir().mkdir(path);
    }
    return false;
}

// What stands at the path, as lstat sees it: its kind, and its size or where it leads.
inline QString lookOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    const QString kind = QString::number(st.st_mode & S_IFMT, 8);
    if (S_ISLNK(st.st_mode))
        return kind + QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
    if (S_ISREG(st.st_mode))
        return kind + QStringLiteral(" of ") + QString::number(st.st_size);
    return kind;
}

// Whether what stood at the path (its look) is kept aside beside it, as it was
// ("<name>.unreadable-<time>").
inline bool keptAside(const QString &path, const QString &look)
{
    const QFileInfo info(path);
    const QStringList aside = info.dir().entryList({info.fileName() + QStringLiteral(".unreadable-*")},
                                                   QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    return std::any_of(aside.begin(), aside.end(), [&](const QString &name) { return lookOf(info.dir().filePath(name)) == look; });
}

// Whether it is there still, as it was: in its place, or kept aside; never written over.
inline bool keptAsItWas(const QString &path, const QString &look)
{
    return lookOf(path) == look || keptAside(path, look);
}

// A daily pill reminder, as the app leaves one pending for its notifier.
inline platform::NotificationRequest plantedPillReminder()
{
    platform::NotificationRequest pill;
    pill.id = QStringLiteral("vessora.pill");
    pill.title = QStringLiteral("LUMÁE");
    pill.body = QStringLiteral("Pill");
    pill.repeat = platform::NotificationRequest::Repeat::Daily;
    pill.hour = 20;
    return pill;
}

} // namespace vessora::testing

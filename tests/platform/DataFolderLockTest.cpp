// One run per data folder: the folder's lock and the files behind it, with two holders in one
// process standing for two runs (a lock file naming a live process is never taken over).
#include "platform/DataFolderLock.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopPlatform.h"
#include "platform/LockedAppFiles.h"
#include "support/FileMode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vessora::platform;
using vessora::testing::modeOf;

namespace {

// Root may write into any folder: as root, what must meet a folder it cannot write runs as the
// user "nobody" meanwhile (the folder and the test's temporary folder above it made nobody's),
// as the app's own tests run it. As any other user it changes nothing.
class FolderLockAsNobody {
public:
    FolderLockAsNobody(const QString &top, const QString &folder)
        : m_active(::geteuid() == 0)
    {
        if (!m_active)
            return;
        for (const QString &path : {top, folder})
            EXPECT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0) << qPrintable(path);
        m_active = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        EXPECT_TRUE(m_active) << "cannot act as nobody";
    }
    ~FolderLockAsNobody()
    {
        if (m_active && (::seteuid(0) != 0 || ::setegid(0) != 0))
            std::abort();
    }
    FolderLockAsNobody(const FolderLockAsNobody &) = delete;
    FolderLockAsNobody &operator=(const FolderLockAsNobody &) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool m_active;
};

QByteArray folderLockFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DataFolderLockTest, TheSecondHolderOfAFolderCanNeitherReadNorWriteIt)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("data"));
    const QString settings = temp.filePath(QStringLiteral("settings.ini"));
    const QString journal = QStringLiteral("Journal/journal.vessora");

    auto first = std::make_unique<DesktopPlatform>(DesktopPlatform::Options{folder, settings});
    ASSERT_TRUE(first->folderLock().held());
    EXPECT_FALSE(first->files().inUseElsewhere());
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(DataFolderLock::kFileName))));
    ASSERT_TRUE(first->files().writeAtomic(journal, "first"));
    ASSERT_TRUE(first->files().writeAtomic(QStringLiteral("other.json"), "kept"));

    DesktopPlatform second(DesktopPlatform::Options{folder, settings});
    EXPECT_FALSE(second.folderLock().held());
    EXPECT_EQ(second.folderLock().holderPid(), QCoreApplication::applicationPid());
    AppFiles &files = *second.platform().files;
    EXPECT_TRUE(files.inUseElsewhere());
    QString error;
    EXPECT_FALSE(files.writeAtomic(journal, "second", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(files.writeAtomic(QStringLiteral("new.json"), "second"));
    EXPECT_FALSE(files.read(journal).has_value());
    EXPECT_FALSE(files.exists(journal));
    EXPECT_EQ(files.presence(journal), AppFiles::Presence::Unknown);
    EXPECT_FALSE(files.remove(QStringLiteral("other.json")));
    EXPECT_FALSE(files.move(QStringLiteral("other.json"), QStringLiteral("moved.json")));
    EXPECT_TRUE(files.folder(QStringLiteral("Reports")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Reports"))));
    EXPECT_EQ(folderLockFileBytes(QDir(folder).filePath(journal)), QByteArray("first"));
    EXPECT_EQ(folderLockFileBytes(QDir(folder).filePath(QStringLiteral("other.json"))), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("new.json"))));

    // The first run ends: the next start holds the folder and finds the first run's file.
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(DataFolderLock::kFileName))));
    DesktopPlatform next(DesktopPlatform::Options{folder, settings});
    EXPECT_TRUE(next.folderLock().held());
    EXPECT_EQ(next.files().read(journal), QByteArray("first"));
}

// A lock file left by a run whose process is gone is taken over, however fresh; one of a live
// process is not.
TEST(DataFolderLockTest, ALockOfAGoneProcessIsTakenOver)
{
    const struct {
        const char *name;
        qint64 pid;
        bool takenOver;
    } cases[] = {
        // Far above any pid_max: no such process.
        {"gone", 2000000000, true},
        {"live", QCoreApplication::applicationPid(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        QFile stale(temp.filePath(QString::fromLatin1(DataFolderLock::kFileName)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // QLockFile's own format: pid, the process's program name, host name.
        stale.write(QByteArray::number(c.pid) + '\n'
                    + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                    + QSysInfo::machineHostName().toUtf8() + '\n');
        stale.close();

        DataFolderLock lock(temp.path());
        EXPECT_EQ(lock.held(), c.takenOver);
        if (!c.takenOver) {
            EXPECT_EQ(lock.holderPid(), c.pid);
        }
    }
}

namespace {

// A lock file as QLockFile writes it: pid, program name, host name, machine id, boot id.
QByteArray folderLockLines(qint64 pid, const QByteArray &program, const QByteArray &host, const QByteArray &machine,
                           const QByteArray &boot)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

// Waits until someone holds an exclusive flock on the file (true), or gives up after 5 s.
bool folderLockIsFlocked(const QString &path)
{
    for (int i = 0; i < 250; ++i) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
            if (!free)
                return true;
        }
        QThread::msleep(20);
    }
    return false;
}

} // namespace

// A lock that no live process on this computer can hold is taken over: an empty or garbled one,
// or one written on another computer (restored from a backup, a moved home folder), made every
// start say "open elsewhere" for ever. A lock of a live or stopped process of this computer, and
// one whose file a live process holds, still stand. The lock taken is the user's alone (0600).
TEST(DataFolderLockTest, ALockNoLiveProcessHereCanHoldIsTakenOver)
{
    // Real second processes: one stopped, one holding a garbled lock file with flock(1).
    QProcess stopped;
    stopped.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(stopped.waitForStarted());
    ::kill(pid_t(stopped.processId()), SIGSTOP);
    const auto endStopped = qScopeGuard([&stopped] {
        ::kill(pid_t(stopped.processId()), SIGKILL);
        ::kill(pid_t(stopped.processId()), SIGCONT);
        stopped.waitForFinished();
    });

    const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    const qint64 self = QCoreApplication::applicationPid();
    const struct {
        const char *name;
        bool present;
        QByteArray contents;
        bool flockedByAnother;
        bool takenOver;
    } cases[] = {
        {"no lock", false, {}, false, true},
        {"empty", true, {}, false, true},
        {"garbled", true, QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 17), false, true},
        {"a pid only, cut short", true, "12", false, true},
        // A live pid here, but the lock says it was written on another computer.
        {"another computer's machine id", true, folderLockLines(self, program, host, "0123456789abcdef0123456789abcdef", boot), false, true},
        {"another computer's name", true, QByteArray::number(self) + '\n' + program + "\nsomewhere-else\n", false, true},
        {"before this computer's start", true, folderLockLines(self, program, host, machine, "another-boot"), false, true},
        {"a gone process", true, folderLockLines(2000000000, program, host, machine, boot), false, true},
        // Today's care stays: a live or stopped process of this computer, or a held file.
        {"a live process", true, folderLockLines(self, program, host, machine, boot), false, false},
        {"a stopped process", true, folderLockLines(stopped.processId(), "sleep", host, machine, boot), false, false},
        {"garbled, held by a live process", true, "garbage", true, false},
        {"another computer's, held by a live process", true,
         folderLockLines(self, program, host, "0123456789abcdef0123456789abcdef", boot), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        const QString path = temp.filePath(QString::fromLatin1(DataFolderLock::kFileName));
        if (c.present) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        QProcess holder;
        if (c.flockedByAnother) {
            holder.start(QStringLiteral("flock"), {QStringLiteral("--exclusive"), path, QStringLiteral("sleep"), QStringLiteral("60")});
            ASSERT_TRUE(holder.waitForStarted());
            ASSERT_TRUE(folderLockIsFlocked(path));
        }
        const mode_t mask = ::umask(022);
        auto lock = std::make_unique<DataFolderLock>(temp.path());
        ::umask(mask);
        EXPECT_EQ(lock->held(), c.takenOver);
        EXPECT_EQ(lock->heldElsewhere(), !c.takenOver);
        EXPECT_FALSE(lock->unwritable());
        if (c.takenOver) {
            EXPECT_EQ(modeOf(path), 0600);
            EXPECT_TRUE(folderLockFileBytes(path).startsWith(QByteArray::number(self) + '\n'));
            // Held by this run now: the next start finds it held.
            DataFolderLock next(temp.path());
            EXPECT_TRUE(next.heldElsewhere());
            lock.reset();
            EXPECT_FALSE(QFileInfo::exists(path));
        } else {
            EXPECT_EQ(folderLockFileBytes(path), c.contents);
        }
        if (c.flockedByAnother) {
            holder.kill();
            holder.waitForFinished();
        }
    }
}

// A folder that cannot be written is not one held elsewhere: it says so, and nothing in it is
// read or written.
TEST(DataFolderLockTest, AFolderThatCannotBeWrittenIsToldApart)
{
    QTemporaryDir temp;
    const QString blocker = temp.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString readOnly = temp.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    const QString full = temp.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkdir(full));
    const QString staleReadOnly = temp.filePath(QStringLiteral("stale-read-only"));
    ASSERT_TRUE(QDir().mkdir(staleReadOnly));
    {
        QFile file(QDir(staleReadOnly).filePath(QString::fromLatin1(DataFolderLock::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("garbled");
    }
    const struct {
        const char *name;
        QString folder;
        bool readOnly; // mode 0500, met as nobody when run as root
        qint64 fileSizeLimit;
    } cases[] = {
        {"a file in the folder's place", blocker + QStringLiteral("/data"), false, 0},
        {"a full disk (a file-size limit)", full, false, 1},
        {"a read-only folder", readOnly, true, 0},
        {"a read-only folder with a lock nobody holds", staleReadOnly, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DataFolderLock> lock;
        {
            std::optional<FolderLockAsNobody> asNobody;
            if (c.readOnly) {
                asNobody.emplace(temp.path(), c.folder);
                ASSERT_TRUE(QFile::setPermissions(c.folder, QFile::ReadOwner | QFile::ExeOwner));
            }
            // The limit binds root too; the signal it sends is ignored meanwhile, so the write
            // fails with EFBIG as one to a full disk fails with ENOSPC.
            rlimit before {};
            ::getrlimit(RLIMIT_FSIZE, &before);
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            if (c.fileSizeLimit > 0) {
                const rlimit limited{rlim_t(c.fileSizeLimit), before.rlim_max};
                ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
            }
            lock = std::make_unique<DataFolderLock>(c.folder);
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, oldHandler);
        }
        QFile::setPermissions(c.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(lock->unwritable());
        EXPECT_FALSE(lock->held());
        EXPECT_FALSE(lock->heldElsewhere());
        EXPECT_EQ(lock->holderPid(), 0);

        DesktopAppFiles desktop(c.folder);
        LockedAppFiles files(desktop, *lock);
        EXPECT_TRUE(files.inUseElsewhere());
        EXPECT_TRUE(files.dataFolderUnwritable());
        QString error;
        EXPECT_FALSE(files.writeAtomic(QStringLiteral("journal.aesgcm"), "x", &error));
        EXPECT_EQ(error, QStringLiteral("The data folder cannot be written."));
    }
}

// One run per data folder: the folder's lock and the files behind it, with two holders in one
// process standing for two runs (each holds its own open file, so their locks exclude each other
// as two processes' do).
#include "platform/DataFolderLock.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopPlatform.h"
#include "platform/LockedAppFiles.h"
#include "support/FileMode.h"
#include "support/LockFileChanges.h"
#include "support/PlantedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vessora::platform;
using vessora::testing::modeOf;
using vessora::testing::WithoutFileModeOverrides;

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

namespace {

// A lock file as QLockFile writes it (and the app): pid, program name, host name, machine id,
// boot id.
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

// The kernel's lock decides, not what the file says: a lock file nobody holds is taken over
// whatever it names (an empty or garbled one, one of a gone process, of another computer, from
// before this computer's start, or one naming a live or stopped process that holds no lock: a
// number taken again by another program), and one held by a live process, running or stopped,
// is never taken over whatever it says. The lock taken is the user's alone (0600), names this
// run, and goes with it.
TEST(DataFolderLockTest, ALockFileNobodyHoldsIsTakenOverWhateverItSays)
{
    // Real second processes: one stopped, and holders of the file's lock with flock(1).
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
    enum class Holder { None, Running, Stopped };
    const struct {
        const char *name;
        bool present;
        QByteArray contents;
        Holder holder;
    } cases[] = {
        {"no lock", false, {}, Holder::None},
        {"empty", true, {}, Holder::None},
        {"garbled", true, QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 17), Holder::None},
        {"a pid only, cut short", true, "12", Holder::None},
        {"another computer's machine id", true, folderLockLines(self, program, host, "0123456789abcdef0123456789abcdef", boot), Holder::None},
        {"another computer's name", true, QByteArray::number(self) + '\n' + program + "\nsomewhere-else\n", Holder::None},
        {"before this computer's start", true, folderLockLines(self, program, host, machine, "another-boot"), Holder::None},
        {"a gone process", true, folderLockLines(2000000000, program, host, machine, boot), Holder::None},
        {"a live process holding no lock", true, folderLockLines(self, program, host, machine, boot), Holder::None},
        {"a stopped process holding no lock", true, folderLockLines(stopped.processId(), "sleep", host, machine, boot), Holder::None},
        // Held: never taken over, whatever the file says.
        {"empty, held by a live process", true, {}, Holder::Running},
        {"garbled, held by a live process", true, "garbage", Holder::Running},
        {"another computer's, held by a live process", true,
         folderLockLines(self, program, host, "0123456789abcdef0123456789abcdef", boot), Holder::Running},
        {"a gone process's, held by a stopped process", true, folderLockLines(2000000000, program, host, machine, boot),
         Holder::Stopped},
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
        if (c.holder != Holder::None) {
            // --close: only flock(1) itself holds the lock, not the command it waits for.
            holder.start(QStringLiteral("flock"),
                         {QStringLiteral("--exclusive"), QStringLiteral("--close"), path, QStringLiteral("sleep"), QStringLiteral("60")});
            ASSERT_TRUE(holder.waitForStarted());
            ASSERT_TRUE(folderLockIsFlocked(path));
            if (c.holder == Holder::Stopped)
                ::kill(pid_t(holder.processId()), SIGSTOP);
        }
        const bool takenOver = c.holder == Holder::None;
        const mode_t mask = ::umask(022);
        auto lock = std::make_unique<DataFolderLock>(temp.path());
        ::umask(mask);
        EXPECT_EQ(lock->held(), takenOver);
        EXPECT_EQ(lock->heldElsewhere(), !takenOver);
        EXPECT_FALSE(lock->unwritable());
        if (takenOver) {
            EXPECT_EQ(modeOf(path), 0600);
            EXPECT_EQ(folderLockFileBytes(path), folderLockLines(self, program, host, machine, boot));
            // Held by this run now: the next start finds it held, and its holder is this run.
            DataFolderLock next(temp.path());
            EXPECT_TRUE(next.heldElsewhere());
            EXPECT_EQ(next.holderPid(), self);
            EXPECT_FALSE(next.holderGone());
            lock.reset();
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_TRUE(next.holderGone());
            EXPECT_TRUE(next.tryAgain());
        } else {
            EXPECT_EQ(folderLockFileBytes(path), c.contents);
            EXPECT_FALSE(lock->holderGone());
            EXPECT_FALSE(lock->tryAgain());
        }
        if (c.holder != Holder::None) {
            ::kill(pid_t(holder.processId()), SIGKILL);
            ::kill(pid_t(holder.processId()), SIGCONT);
            holder.waitForFinished();
            // The kernel lets the lock go with its holder (once the command flock(1) started
            // has closed its copy of the descriptor): the next look finds the folder free.
            for (int i = 0; i < 250 && !lock->holderGone(); ++i)
                QThread::msleep(20);
            EXPECT_TRUE(lock->holderGone());
            EXPECT_TRUE(lock->tryAgain());
            EXPECT_EQ(folderLockFileBytes(path), folderLockLines(self, program, host, machine, boot));
        }
    }
}

// A lock held by an older build of the app (QLockFile's own lock on the same file) is never
// taken over, and the older build's start never takes one this build holds.
TEST(DataFolderLockTest, AnOlderBuildsLockAndThisOneExcludeEachOther)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QString::fromLatin1(DataFolderLock::kFileName));
    {
        QLockFile older(path);
        older.setStaleLockTime(0);
        ASSERT_TRUE(older.tryLock(0));
        DataFolderLock lock(temp.path());
        EXPECT_TRUE(lock.heldElsewhere());
        EXPECT_EQ(lock.holderPid(), QCoreApplication::applicationPid());
    }
    DataFolderLock lock(temp.path());
    ASSERT_TRUE(lock.held());
    QLockFile older(path);
    older.setStaleLockTime(0);
    EXPECT_FALSE(older.tryLock(0));
}

// The lock file removed from outside while its folder is held (by hand, a clean-up), or replaced
// by a copy of itself (a backup restored: a copy renamed over it): the folder stays held. A run
// waiting for it finds it still held, and so does a later start, though the file it finds at
// the path is one nobody has locked; once the holder ends, exactly one of them takes the folder.
TEST(DataFolderLockTest, ALockFileRemovedOrReplacedWhileHeldLeavesTheFolderHeld)
{
    for (const auto &c : vessora::testing::kLockFileChangesFromOutside) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        const QString path = temp.filePath(QString::fromLatin1(DataFolderLock::kFileName));
        auto holder = std::make_unique<DataFolderLock>(temp.path());
        ASSERT_TRUE(holder->held());
        DataFolderLock waiting(temp.path());
        ASSERT_TRUE(waiting.heldElsewhere());
        ASSERT_TRUE(c.change(path));

        EXPECT_FALSE(waiting.holderGone());
        EXPECT_FALSE(waiting.tryAgain());
        DataFolderLock later(temp.path());
        EXPECT_TRUE(later.heldElsewhere());
        EXPECT_FALSE(later.held());
        EXPECT_FALSE(waiting.holderGone());

        holder.reset();
        EXPECT_TRUE(waiting.holderGone());
        EXPECT_TRUE(waiting.tryAgain());
        EXPECT_FALSE(later.holderGone());
        EXPECT_FALSE(later.tryAgain());
        EXPECT_EQ(folderLockFileBytes(path).left(folderLockFileBytes(path).indexOf('\n')),
                  QByteArray::number(QCoreApplication::applicationPid()));
    }
}

// Whatever else stands in the lock file's place is no lock anyone can hold: with no run holding
// the folder it is replaced by the run's own lock file at once (a FIFO there used to hold the
// start for ever; later, to leave the folder unwritable for good).
TEST(DataFolderLockTest, SomethingElseInTheLockFilesPlaceIsReplaced)
{
    const struct {
        const char *name;
        std::function<bool(const QString &path)> put;
        mode_t type;
    } cases[] = {
        {"a FIFO", [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, S_IFIFO},
        {"a folder", [](const QString &path) { return QDir().mkdir(path); }, S_IFDIR},
        {"a link to /dev/zero", [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); }, S_IFLNK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        const QString path = temp.filePath(QString::fromLatin1(DataFolderLock::kFileName));
        ASSERT_TRUE(c.put(path));
        // A writer comes to the FIFO only long after the lock has answered, unless the lock
        // waited for one: an open that waits is let go then, and seen to have waited.
        std::optional<vessora::testing::LateFifoWriter> lateWriter;
        if (c.type == S_IFIFO)
            lateWriter.emplace(path, std::chrono::seconds(30));
        DataFolderLock lock(temp.path());
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(lock.holderPid(), 0);
        EXPECT_FALSE(lateWriter && lateWriter->end()) << "the lock waited for a writer to the FIFO";
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, S_IFREG) << std::oct << c.type;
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

namespace {

struct stat lockFileLook(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

// The first line of the lock file (the pid of its holder); nothing when it is not a regular file
// (a FIFO left there would hold the read).
QByteArray folderLockHolderLine(const QString &path)
{
    if (!S_ISREG(lockFileLook(path).st_mode))
        return {};
    const QByteArray bytes = folderLockFileBytes(path);
    return bytes.left(bytes.indexOf('\n'));
}

} // namespace

// A lock file nobody holds but no one can open or lock (mode 000, another user's, a FIFO, an
// empty folder) used to leave the folder "unwritable" for good: no start took it, a later start
// beside a running app no longer found that app, and a run waiting for the folder never took it
// once the app ended. A hard link to a file outside the folder had that file overwritten with the
// lock's lines and narrowed to 0600. The folder's own lock decides: nobody holding it, the thing
// is replaced by a lock file of the run's (0600, naming it); somebody holding it, a later start
// finds the folder held, whatever path it takes to it, and a waiting run takes it once the holder
// has ended. Nothing outside the folder changes.
TEST(DataFolderLockTest, AnUnusableLockFileIsReplacedOnceNobodyHoldsTheFolder)
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const auto &c : vessora::testing::kUnusableLockFiles) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        {
            SCOPED_TRACE("there before the start");
            QTemporaryDir temp;
            const QString folder = temp.filePath(QStringLiteral("data"));
            ASSERT_TRUE(QDir().mkdir(folder));
            const QString path = QDir(folder).filePath(QString::fromLatin1(DataFolderLock::kFileName));
            ASSERT_TRUE(c.put(path));
            WithoutFileModeOverrides asItsOwner;
            ASSERT_TRUE(::geteuid() != 0 || asItsOwner.ok());
            auto lock = std::make_unique<DataFolderLock>(folder);
            EXPECT_TRUE(lock->held());
            EXPECT_FALSE(lock->unwritable());
            const struct stat st = lockFileLook(path);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << std::oct << st.st_mode;
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            EXPECT_EQ(st.st_uid, ::geteuid());
            EXPECT_EQ(folderLockHolderLine(path), self);
            DataFolderLock next(folder);
            EXPECT_TRUE(next.heldElsewhere());
            lock.reset();
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_TRUE(next.holderGone());
            EXPECT_TRUE(next.tryAgain());
            EXPECT_TRUE(!c.keptOutside || c.keptOutside(path));
        }
        {
            SCOPED_TRACE("swapped in while the folder is held");
            QTemporaryDir temp;
            const QString folder = temp.filePath(QStringLiteral("data"));
            // Another path to the same folder: the folder's own lock, not its path's, finds it held.
            const QString link = temp.filePath(QStringLiteral("link"));
            const QString path = QDir(folder).filePath(QString::fromLatin1(DataFolderLock::kFileName));
            auto holder = std::make_unique<DataFolderLock>(folder);
            ASSERT_TRUE(holder->held());
            ASSERT_TRUE(QFile::link(folder, link));
            DataFolderLock waiting(link);
            ASSERT_TRUE(waiting.heldElsewhere());
            ASSERT_TRUE(c.put(path));
            WithoutFileModeOverrides asItsOwner;
            ASSERT_TRUE(::geteuid() != 0 || asItsOwner.ok());
            for (const QString &start : {folder, link}) {
                DataFolderLock later(start);
                EXPECT_TRUE(later.heldElsewhere()) << qPrintable(start);
                EXPECT_FALSE(later.unwritable()) << qPrintable(start);
            }
            EXPECT_FALSE(waiting.holderGone());
            EXPECT_FALSE(waiting.tryAgain());
            holder.reset();
            EXPECT_TRUE(waiting.holderGone());
            EXPECT_TRUE(waiting.tryAgain());
            EXPECT_TRUE(S_ISREG(lockFileLook(path).st_mode));
            EXPECT_EQ(folderLockHolderLine(path), self);
            EXPECT_TRUE(!c.keptOutside || c.keptOutside(path));
        }
    }
}

// A folder with something in it, in the lock file's place, is someone's: it is kept as it is, and
// the start says what stands in its way rather than "cannot write the folder".
TEST(DataFolderLockTest, AFolderWithSomethingInItInTheLockFilesPlaceIsKeptAndNamed)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QString::fromLatin1(DataFolderLock::kFileName));
    ASSERT_TRUE(QDir().mkdir(path));
    {
        QFile kept(QDir(path).filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("mine");
    }
    DataFolderLock lock(temp.path());
    EXPECT_EQ(lock.state(), DataFolderLock::State::LockFileUnusable);
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_FALSE(lock.unwritable());
    EXPECT_EQ(folderLockFileBytes(QDir(path).filePath(QStringLiteral("notes.txt"))), QByteArray("mine"));

    DesktopAppFiles desktop(temp.path());
    LockedAppFiles files(desktop, lock);
    EXPECT_TRUE(files.inUseElsewhere());
    EXPECT_FALSE(files.dataFolderUnwritable());
    EXPECT_TRUE(files.lockFileUnusable());
    QString error;
    EXPECT_FALSE(files.writeAtomic(QStringLiteral("journal.aesgcm"), "x", &error));
    EXPECT_EQ(error, QStringLiteral("The data folder's lock file can be neither used nor replaced."));
    // Nothing is held: once the folder is moved out of the way, the next start holds it.
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_TRUE(DataFolderLock(temp.path()).held());
}

// The data folder renamed or moved away while a run holds it (as a user puts it aside): the run
// used to write on by path, making a new folder there, and a second start took that folder
// beside it. Now the run writes, reads and makes nothing by path while its folder is not there
// (a new folder made there included), a start on the path finds it held and makes nothing; put
// back, the folder is the run's again; the run's end lets its lock file go with the folder, and
// the path. A start through a link on the way to the folder found the path free: the lock of the
// path was named after the path as written.
TEST(DataFolderLockTest, AFolderMovedAwayWhileHeldIsNeitherWrittenByPathNorHeldAgainThere)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("data"));
    const QString aside = temp.filePath(QStringLiteral("data-aside"));
    const QString settings = temp.filePath(QStringLiteral("settings.ini"));
    const QString journal = QStringLiteral("Vessora/journal.aesgcm");
    const auto rename = [](const QString &from, const QString &to) {
        return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    auto run = std::make_unique<DesktopPlatform>(DesktopPlatform::Options{folder, settings});
    AppFiles &files = run->files();
    ASSERT_TRUE(files.writeAtomic(journal, "before"));
    ASSERT_TRUE(files.writeAtomic(QStringLiteral("other.json"), "kept"));

    ASSERT_TRUE(rename(folder, aside));
    QString error;
    EXPECT_FALSE(files.writeAtomic(journal, "moved", &error));
    EXPECT_EQ(error, QStringLiteral("The data folder was moved or renamed while the app ran."));
    EXPECT_FALSE(files.read(journal).has_value());
    EXPECT_EQ(files.presence(journal), AppFiles::Presence::Unknown);
    EXPECT_TRUE(files.folder(QStringLiteral("Reports")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));

    // A start on the path, spelled as the run's or through a link on the way: held, and nothing
    // made there.
    const QString linked = temp.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(temp.path(), linked));
    for (const QString &start : {folder, QDir(linked).filePath(QStringLiteral("data"))}) {
        DataFolderLock second(start);
        EXPECT_TRUE(second.heldElsewhere()) << qPrintable(start);
        EXPECT_FALSE(second.holderGone()) << qPrintable(start);
        EXPECT_FALSE(QFileInfo::exists(folder)) << qPrintable(start);
    }
    // A new folder made at the path by someone else is no more the run's.
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(files.writeAtomic(journal, "into the new one"));
    EXPECT_FALSE(files.remove(QStringLiteral("other.json")));
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    ASSERT_TRUE(QDir().rmdir(folder));

    // Put back: the run's again.
    ASSERT_TRUE(rename(aside, folder));
    EXPECT_TRUE(files.writeAtomic(journal, "back"));
    EXPECT_EQ(files.read(journal), QByteArray("back"));

    // Moved away again, and the run ends: its lock file goes with its folder, and the path is
    // free; the next start there makes a folder of its own.
    ASSERT_TRUE(rename(folder, aside));
    DataFolderLock waiting(folder);
    ASSERT_TRUE(waiting.heldElsewhere());
    run.reset();
    EXPECT_FALSE(QFileInfo::exists(QDir(aside).filePath(QString::fromLatin1(DataFolderLock::kFileName))));
    EXPECT_EQ(folderLockFileBytes(QDir(aside).filePath(journal)), QByteArray("back"));
    EXPECT_EQ(folderLockFileBytes(QDir(aside).filePath(QStringLiteral("other.json"))), QByteArray("kept"));
    EXPECT_TRUE(waiting.holderGone());
    EXPECT_TRUE(waiting.tryAgain());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// One running app per data folder, with the real app: a second start on the same desktop
// brings the first window to the front and exits 0; one that cannot reach the holder shows the
// unavailable screen and writes nothing; a holder killed with SIGKILL leaves a lock the next
// start takes over. Each test runs the app in a HOME of its own, without the test command's
// D-Bus session (the keyring is the other tests'), so the journal stays closed: what is seen is
// the start itself. And two stores on one folder: the second neither opens nor writes.
#include "core/AppStore.h"
#include "core/EncryptedVault.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/DesktopPlatform.h"
#include "support/FakePlatform.h"
#include "support/FileMode.h"
#include "support/LockFileChanges.h"
#include "support/PlantedFiles.h"

#include "AppProcess.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QSysInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vessora;

using vessora::testing::AppProcess;
using vessora::testing::dropFileModeOverrides;
using vessora::testing::AppProcessHome;
using vessora::testing::kProcessHolding;
using vessora::testing::kProcessWindowReady;
using vessora::testing::keptAsItWas;
using vessora::testing::lookOf;
using vessora::testing::plant;
using vessora::testing::plantedName;
using vessora::testing::PlantedKind;

TEST(AppInstanceTest, ASecondStartBringsTheFirstWindowToTheFrontAndExits)
{
    AppProcessHome home;
    AppProcess first(home);
    ASSERT_TRUE(first.waitFor(kProcessWindowReady.toByteArray())) << first.told().toStdString();

    AppProcess second(home);
    ASSERT_TRUE(second.waitForEnd()) << second.told().toStdString();
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0) << second.told().toStdString();
    EXPECT_FALSE(second.told().contains(kProcessHolding.toByteArray()));

    ASSERT_TRUE(first.waitFor("brought to the front:")) << first.told().toStdString();
    const QByteArray told = first.told();
    const QByteArray front = told.mid(told.indexOf("brought to the front:"));
    EXPECT_TRUE(front.startsWith("brought to the front: visible yes, minimised no, active yes")) << told.toStdString();
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

// A HOME reached through a symbolic link, and the data folder moved away under the running app,
// each run given the HOME through the link or by its own path. A second start used to look for
// the running app under another name than the one it listens on (the folder's path with the link
// resolved while it was there, as given once it was gone), and waited on "open elsewhere"
// instead; one given the HOME the other way found the lock of the folder's path free (named
// after the path as written), held a new folder at the old path and onboarded there. Either way
// it brings the running window to the front and ends, holding and making nothing.
TEST(AppInstanceTest, ThroughALinkedHomeASecondStartFindsTheRunWhoseFolderWasMoved)
{
    enum class Spelled { ThroughTheLink, ByItsOwnPath };
    const struct {
        const char *name;
        Spelled first;
        Spelled second;
    } cases[] = {
        {"both through the link", Spelled::ThroughTheLink, Spelled::ThroughTheLink},
        {"the first through the link, the second by the own path", Spelled::ThroughTheLink, Spelled::ByItsOwnPath},
        {"the first by the own path, the second through the link", Spelled::ByItsOwnPath, Spelled::ThroughTheLink},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on its own: one that fails leaves the others to be seen.
        [&c] {
            AppProcessHome home(AppProcessHome::Reached::ThroughALink);
            ASSERT_TRUE(QFileInfo(home.path()).isSymLink());
            const auto spelled = [&home](Spelled way) {
                return home.spelledFrom(way == Spelled::ThroughTheLink ? home.path() : home.ownPath());
            };
            AppProcess first(home, {}, spelled(c.first));
            ASSERT_TRUE(first.waitFor(kProcessWindowReady.toByteArray())) << first.told().toStdString();
            ASSERT_TRUE(first.told().contains(kProcessHolding.toByteArray())) << first.told().toStdString();
            ASSERT_TRUE(QDir().rename(home.dataFolder(), home.dataFolder() + QStringLiteral("-aside")));

            {
                AppProcess second(home, {}, spelled(c.second));
                const bool ended = second.waitForEnd(15000);
                EXPECT_FALSE(second.told().contains(kProcessHolding.toByteArray())) << second.told().toStdString();
                if (!ended) {
                    second.signal(SIGTERM);
                    second.waitForEnd(15000);
                }
                ASSERT_TRUE(ended) << second.told().toStdString();
                EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(second.process().exitCode(), 0) << second.told().toStdString();
            }
            EXPECT_TRUE(first.waitFor("brought to the front:")) << first.told().toStdString();
            EXPECT_FALSE(QFileInfo::exists(home.dataFolder()));

            first.signal(SIGTERM);
            ASSERT_TRUE(first.waitForEnd(15000)) << first.told().toStdString();
            EXPECT_EQ(first.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(first.process().exitCode(), 0) << first.told().toStdString();
            // The lock of the folder's path went with the run, wherever the folder is now.
            const QDir runtime(QDir(home.ownPath()).filePath(QStringLiteral("run")));
            EXPECT_EQ(runtime.entryList({QStringLiteral("vessora-folder-*")}, QDir::AllEntries | QDir::System),
                      QStringList());
        }();
    }
}

TEST(AppInstanceTest, AHolderKilledWithSigkillIsTakenOverAtTheNextStart)
{
    AppProcessHome home;
    const QString lockFile = QDir(home.dataFolder()).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName));
    {
        AppProcess killed(home);
        ASSERT_TRUE(killed.waitFor(kProcessHolding.toByteArray())) << killed.told().toStdString();
        killed.signal(SIGKILL);
        ASSERT_TRUE(killed.waitForEnd());
        EXPECT_EQ(killed.process().exitStatus(), QProcess::CrashExit);
    }
    ASSERT_TRUE(QFileInfo::exists(lockFile)) << "the killed run left its lock";

    AppProcess next(home);
    ASSERT_TRUE(next.waitFor(kProcessWindowReady.toByteArray())) << next.told().toStdString();
    EXPECT_TRUE(next.told().contains(kProcessHolding.toByteArray()));
    EXPECT_EQ(next.process().state(), QProcess::Running);
}

// The folder is held by a live process this desktop cannot reach (what another login session
// looks like): the start stays on the unavailable screen and writes nothing at all.
TEST(AppInstanceTest, AStartThatCannotReachTheHolderWritesNothing)
{
    AppProcessHome home;
    platform::DataFolderLock elsewhere(home.dataFolder());
    ASSERT_TRUE(elsewhere.held());
    // What the holder's run keeps: its preferences, a journal, a report queue and the clinic store.
    const QString settings = QDir(home.configFolder()).filePath(QStringLiteral("Vessora/Vessora.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    const QMap<QString, QByteArray> held = {
        {settings, "[General]\nsession-active=true\napp-language=en\n"},
        {QDir(home.dataFolder()).filePath(QString::fromLatin1(core::EncryptedVault::kFolderName) + QLatin1Char('/')
                                          + QString::fromLatin1(core::EncryptedVault::kFileName)),
         "journal"},
        {QDir(home.dataFolder()).filePath(QStringLiteral("Vessora/reports-queue/pending.json")), "[]"},
        {QDir(home.dataFolder()).filePath(QStringLiteral("Vessora-ClinicMock/clinic-mock.json")), "{}"},
    };
    for (auto it = held.begin(); it != held.end(); ++it) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(it.key()).path()));
        QFile file(it.key());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
    const QMap<QString, QByteArray> before = home.files();

    AppProcess start(home);
    ASSERT_TRUE(start.waitFor("cannot reach")) << start.told().toStdString();
    // It shows its window instead of ending.
    EXPECT_FALSE(start.waitForEnd(1500)) << start.told().toStdString();
    start.signal(SIGTERM);
    ASSERT_TRUE(start.waitForEnd());
    EXPECT_FALSE(start.told().contains(kProcessHolding.toByteArray()));
    EXPECT_EQ(home.files(), before);
}

// The running app does not answer (stopped): a later start waits for it a few seconds, then
// shows the unavailable screen instead of coming up beside it, and writes nothing.
TEST(AppInstanceTest, AStartTheHolderDoesNotAnswerWritesNothing)
{
    AppProcessHome home;
    AppProcess first(home);
    ASSERT_TRUE(first.waitFor(kProcessWindowReady.toByteArray())) << first.told().toStdString();
    first.signal(SIGSTOP);
    const QMap<QString, QByteArray> before = home.files();

    AppProcess start(home);
    ASSERT_TRUE(start.waitFor("did not answer")) << start.told().toStdString();
    EXPECT_FALSE(start.waitForEnd(1500)) << start.told().toStdString();
    start.signal(SIGTERM);
    ASSERT_TRUE(start.waitForEnd());
    EXPECT_EQ(home.files(), before);
    first.signal(SIGCONT);
}

// Two stores on one data folder (the second a run that does not hold it): the second neither
// opens the journal nor makes a key, and cannot write over the first's journal.
TEST(AppInstanceTest, TheSecondStoreOnAFolderCannotWrite)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("data"));
    vessora::testing::FakePlatform fakeFirst;
    vessora::testing::FakePlatform fakeSecond;
    platform::DesktopPlatform desktopFirst({folder, temp.filePath(QStringLiteral("first.ini"))});
    platform::DesktopPlatform desktopSecond({folder, temp.filePath(QStringLiteral("second.ini"))});
    platform::Platform first = fakeFirst.platform();
    first.files = &desktopFirst.files();
    platform::Platform second = fakeSecond.platform();
    second.files = &desktopSecond.files();

    core::AppStore storeFirst(first);
    ASSERT_TRUE(storeFirst.ready());
    ASSERT_TRUE(QCoro::waitFor(storeFirst.save([](core::Journal &journal) { journal.onboarded = true; })));
    const QString path = core::EncryptedVault::journalPath(*first.files);
    QFile journal(path);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray bytes = journal.readAll();
    journal.close();

    core::AppStore storeSecond(second);
    EXPECT_TRUE(storeSecond.openElsewhere());
    EXPECT_FALSE(storeSecond.ready());
    EXPECT_FALSE(storeSecond.hasVault());
    EXPECT_FALSE(storeSecond.errorMessage().has_value());
    EXPECT_FALSE(storeSecond.retryOpen());
    EXPECT_FALSE(QCoro::waitFor(storeSecond.save([](core::Journal &j) { j.profile.cycleLength = 40; })));
    EXPECT_EQ(fakeSecond.secrets.writes, 0);
    EXPECT_EQ(fakeSecond.secrets.reads, 0);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal.readAll(), bytes);

    // The first store saves on as before.
    EXPECT_FALSE(storeFirst.openElsewhere());
    EXPECT_TRUE(QCoro::waitFor(storeFirst.save([](core::Journal &j) { j.profile.cycleLength = 30; })));
}

// A lock file that no live process on this computer can hold (empty, garbled, or another
// computer's: restored from a backup, a moved home folder) made every start say "already open
// elsewhere"; the start takes it over, and the lock it leaves is the user's alone (0600).
TEST(AppInstanceTest, ALockNoRunHereCanHoldIsTakenOverAtTheNextStart)
{
    const struct {
        const char *name;
        QByteArray contents;
    } cases[] = {
        {"empty", {}},
        {"garbled", "\x7f\x01 not a lock\n"},
        // A live process's number, but written on another computer.
        {"another computer's", QByteArray::number(QCoreApplication::applicationPid()) + "\nvessora\nsomewhere-else\n"
                                   + "0123456789abcdef0123456789abcdef\n" + QSysInfo::bootUniqueId() + '\n'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AppProcessHome home;
        const QString lockFile = QDir(home.dataFolder()).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName));
        ASSERT_TRUE(QDir().mkpath(home.dataFolder()));
        QFile file(lockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();

        AppProcess start(home);
        ASSERT_TRUE(start.waitFor(kProcessWindowReady.toByteArray())) << start.told().toStdString();
        EXPECT_TRUE(start.told().contains(kProcessHolding.toByteArray())) << start.told().toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        start.signal(SIGKILL);
        start.waitForEnd();
    }
}

// A data folder that cannot be written is not "open elsewhere": the start says so, shows its
// window (the unavailable screen) and writes nothing. Root may write into any folder, so as root
// the app runs as the user "nobody", over a HOME of nobody's whose data folder is root's.
TEST(AppInstanceTest, AStartOnAReadOnlyDataFolderSaysSoAndWritesNothing)
{
    AppProcessHome home;
    ASSERT_TRUE(QDir().mkpath(home.dataFolder()));
    // The preferences of an earlier run, as the other start tests have them.
    const QString settings = QDir(home.configFolder()).filePath(QStringLiteral("Vessora/Vessora.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nsession-active=true\napp-language=en\n");
    }
    std::function<void()> inChild;
    if (::geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), kNobody, kNobody), 0);
        while (it.hasNext())
            ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(QFile::encodeName(home.dataFolder()).constData(), 0, 0), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(home.dataFolder()).constData(), 0755), 0);
        inChild = [] {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0
                || ::setresuid(kNobody, kNobody, kNobody) != 0)
                ::_exit(126);
        };
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(home.dataFolder()).constData(), 0500), 0);
    }
    const QMap<QString, QByteArray> before = home.files();

    AppProcess start(home, inChild);
    ASSERT_TRUE(start.waitFor("data folder lock: cannot write the data folder")) << start.told().toStdString();
    EXPECT_FALSE(start.told().contains("held by another run")) << start.told().toStdString();
    // It shows its window instead of ending, and asks no other run for the front.
    EXPECT_FALSE(start.waitForEnd(1500)) << start.told().toStdString();
    EXPECT_FALSE(start.told().contains("cannot reach")) << start.told().toStdString();
    start.signal(SIGTERM);
    ASSERT_TRUE(start.waitForEnd());
    EXPECT_EQ(home.files(), before);
    ::chmod(QFile::encodeName(home.dataFolder()).constData(), 0700);
}

// Two starts at once, the first paused between making its lock file and locking it (a loaded
// login, a network home folder: here its first lock waits until the second is through its
// start, however long a busy machine makes that). The second used to find the file
// still empty, wait 100 ms, remove it and take the folder; the first then locked the file it had
// made, no longer the folder's, and held the folder too: both took changes, and the journal kept
// one run's. Now the second takes the lock the first has not yet taken, and the first, once it
// comes to it, finds the folder held and hands over to the second's window.
TEST(AppInstanceTest, AStartPausedBetweenMakingItsLockAndLockingItNeverHoldsBesideAnother)
{
    AppProcessHome home;
    const QString lockFile = QDir(home.dataFolder()).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName));
    const QString goOn = home.path() + QStringLiteral("/first-locks-now");
    AppProcess first(home, {}, vessora::testing::slowedCalls({{QStringLiteral("VESSORA_TEST_PAUSE_LOCK_MS"), QStringLiteral("120000")},
                                                              {QStringLiteral("VESSORA_TEST_PAUSE_LOCK_UNTIL"), goOn}}));
    QElapsedTimer made;
    made.start();
    while (!QFileInfo::exists(lockFile) && first.process().state() != QProcess::NotRunning && !made.hasExpired(30000))
        QThread::msleep(2);
    ASSERT_TRUE(QFileInfo::exists(lockFile)) << first.told().toStdString();

    AppProcess second(home);
    // Each through its start: its window up, or ended after bringing the other's to the front.
    const auto settled = [](AppProcess &run) {
        return run.waitFor(kProcessWindowReady.toByteArray()) || run.process().state() == QProcess::NotRunning;
    };
    ASSERT_TRUE(settled(second)) << second.told().toStdString();
    // Only now does the first take its lock.
    ASSERT_TRUE(QFile(goOn).open(QIODevice::WriteOnly));
    ASSERT_TRUE(settled(first)) << first.told().toStdString();
    const int holders = int(first.told().contains(kProcessHolding.toByteArray()))
        + int(second.told().contains(kProcessHolding.toByteArray()));
    EXPECT_EQ(holders, 1) << "first:\n" << first.told().toStdString() << "\nsecond:\n" << second.told().toStdString();
    EXPECT_TRUE(second.told().contains(kProcessHolding.toByteArray())) << second.told().toStdString();
    ASSERT_TRUE(first.process().state() == QProcess::NotRunning || first.waitForEnd()) << first.told().toStdString();
    EXPECT_EQ(first.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.process().exitCode(), 0) << first.told().toStdString();
    EXPECT_EQ(second.process().state(), QProcess::Running);
}

namespace {

QString settingsPathOf(const AppProcessHome &home)
{
    return QDir(home.configFolder()).filePath(QStringLiteral("Vessora/Vessora.conf"));
}

QByteArray fileBytesIn(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The signals a process ignores, or its main thread blocks, as /proc tells them: one bit per
// signal, SIGHUP's the lowest.
quint64 signalMaskOf(qint64 pid, QByteArrayView field)
{
    for (const QByteArray &line : fileBytesIn(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith(field.toByteArray()))
            return line.mid(field.size()).trimmed().toULongLong(nullptr, 16);
    }
    return ~quint64(0);
}

constexpr quint64 signalBit(int number)
{
    return quint64(1) << (number - 1);
}

// A run waiting for a data folder this desktop cannot reach the holder of (the test holds it),
// until the test lets it go: the run then starts the program again, in the same process.
class RunThatStartsAgain {
public:
    explicit RunThatStartsAgain(const AppProcessHome &home, std::function<void()> setUp = {})
        : m_elsewhere(std::in_place, home.dataFolder())
        , m_run(home, std::move(setUp))
    {
    }
    // Waits until the run waits for the folder, lets the folder go, and waits until the run
    // says it starts again.
    bool letItStartAgain()
    {
        if (!m_elsewhere->held() || !m_run.waitFor("cannot reach"))
            return false;
        m_elsewhere.reset();
        return m_run.waitFor("starting again");
    }
    AppProcess &run() { return m_run; }

private:
    std::optional<platform::DataFolderLock> m_elsewhere;
    AppProcess m_run;
};

} // namespace

namespace {

// A change from outside to the running app's lock file (`change`, given its path): the folder
// stays the running app's. A run waiting for it on another desktop keeps waiting, and a start on
// the app's own desktop brings its window to the front and ends, instead of holding the folder
// beside it. Once the app ends, the waiting run holds the folder. The later runs' children run
// `setUp` first. `keptOutside`, when given, tells at the end that what the change left outside the
// folder is as it was.
void expectOneHolderThroughALockFileChange(bool (*change)(const QString &path), void (*setUp)() = nullptr,
                                           bool (*keptOutside)(const QString &path) = nullptr)
{
    AppProcessHome home;
    const QString lockFile = QDir(home.dataFolder()).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName));
    AppProcess holder(home);
    ASSERT_TRUE(holder.waitFor(kProcessWindowReady.toByteArray())) << holder.told().toStdString();
    // Another desktop: a socket folder of its own, where the holder does not listen.
    QTemporaryDir otherDesktop;
    ASSERT_TRUE(QFile::setPermissions(otherDesktop.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ExeOwner));
    AppProcess waiting(home, setUp, {{QStringLiteral("XDG_RUNTIME_DIR"), otherDesktop.path()}});
    ASSERT_TRUE(waiting.waitFor("cannot reach")) << waiting.told().toStdString();

    ASSERT_TRUE(change(lockFile));
    AppProcess second(home, setUp);
    ASSERT_TRUE(second.waitForEnd(15000)) << second.told().toStdString();
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0) << second.told().toStdString();
    EXPECT_FALSE(second.told().contains(kProcessHolding.toByteArray())) << second.told().toStdString();
    EXPECT_TRUE(holder.waitFor("brought to the front:")) << holder.told().toStdString();
    // The waiting run looks four times a second: it stays waiting.
    EXPECT_FALSE(waiting.waitFor("starting again", 1500)) << waiting.told().toStdString();
    EXPECT_FALSE(waiting.told().contains(kProcessHolding.toByteArray())) << waiting.told().toStdString();

    holder.signal(SIGTERM);
    ASSERT_TRUE(holder.waitForEnd(15000)) << holder.told().toStdString();
    EXPECT_EQ(holder.process().exitCode(), 0) << holder.told().toStdString();
    // Its window as the run that holds the folder (the one it waited in told "window ready" too).
    EXPECT_TRUE(waiting.waitForAfter(kProcessHolding.toByteArray(), kProcessWindowReady.toByteArray()))
        << waiting.told().toStdString();
    waiting.signal(SIGTERM);
    ASSERT_TRUE(waiting.waitForEnd(15000)) << waiting.told().toStdString();
    EXPECT_EQ(waiting.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(waiting.process().exitCode(), 0) << waiting.told().toStdString();
    EXPECT_TRUE(!keptOutside || keptOutside(lockFile));
}

} // namespace

// The running app's lock file removed from outside, or replaced by a copy of itself (a backup
// restored: copied, then renamed over it): one holder, as above.
TEST(AppInstanceTest, ALockFileRemovedOrReplacedWhileHeldLeavesOneHolder)
{
    for (const auto &c : vessora::testing::kLockFileChangesFromOutside) {
        SCOPED_TRACE(c.name);
        expectOneHolderThroughALockFileChange(c.change);
    }
}

// A start while the last run is still finishing its saves on its way out (every sync of its
// quit slowed, as on a slow or loaded disk): that run answers no one while it writes, and the new
// start used to stay on "open elsewhere" for its whole run, long after the last run had ended.
// Now it comes up holding the folder once the last run has ended: at once when that run ends
// while it is still being asked, or, when it takes longer, from the unavailable screen, which
// starts the app again by itself.
TEST(AppInstanceTest, AStartWhileTheLastRunFinishesItsSavesOpensOnceThatRunHasEnded)
{
    for (const char *syncMs : {"250", "700"}) {
        SCOPED_TRACE(std::string("each sync ") + syncMs + " ms");
        AppProcessHome home;
        const QString slowFromNow = QDir(home.path()).filePath(QStringLiteral("slow-syncs-from-now"));
        AppProcess last(home, {},
                        vessora::testing::slowedCalls({{QStringLiteral("VESSORA_TEST_SLOW_SYNC_MS"), QString::fromLatin1(syncMs)},
                                                       {QStringLiteral("VESSORA_TEST_SLOW_SYNC_AFTER"), slowFromNow}}));
        ASSERT_TRUE(last.waitFor(kProcessWindowReady.toByteArray())) << last.told().toStdString();

        // The quit: its last saves (the session's end, the window's place) sync slowly from here.
        {
            QFile from(slowFromNow);
            ASSERT_TRUE(from.open(QIODevice::WriteOnly));
        }
        last.signal(SIGTERM);
        QThread::msleep(100);
        ASSERT_EQ(last.process().state(), QProcess::Running) << "still finishing its saves";

        AppProcess next(home);
        ASSERT_TRUE(last.waitForEnd(60000)) << last.told().toStdString();
        EXPECT_EQ(last.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(last.process().exitCode(), 0);
        // It holds the folder and its window is up (the window of a run that holds it).
        ASSERT_TRUE(next.waitForAfter(kProcessHolding.toByteArray(), kProcessWindowReady.toByteArray()))
            << next.told().toStdString();
        EXPECT_EQ(next.process().state(), QProcess::Running);
        // And a later start finds it, as any start finds a running app.
        AppProcess later(home);
        ASSERT_TRUE(later.waitForEnd()) << later.told().toStdString();
        EXPECT_EQ(later.process().exitCode(), 0) << later.told().toStdString();
        EXPECT_FALSE(later.told().contains(kProcessHolding.toByteArray()));
        // It ends as a user ends it, through its own quit: its session ended, the folder let go.
        next.signal(SIGTERM);
        ASSERT_TRUE(next.waitForEnd(15000)) << next.told().toStdString();
        EXPECT_EQ(next.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(next.process().exitCode(), 0) << next.told().toStdString();
        EXPECT_TRUE(fileBytesIn(settingsPathOf(home)).contains("session-active=false")) << fileBytesIn(settingsPathOf(home)).toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(home.dataFolder()).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName))));
    }
}


// A run that waited for the data folder and started the program again once it was free hears
// the quit signals as any run does: each ends it as its own quit does, whether it comes once the
// new run's window is up or while the program is starting again (in the last run's end, across
// the new start). The new run has them as the process was started with them: neither ignored
// nor blocked by the last run.
TEST(AppInstanceTest, ARunThatStartedAgainEndsOnEachQuitSignal)
{
    const struct {
        int number;
        const char *name;
    } quits[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    // When the signal comes: this long after the last run said it starts again, or once the new
    // run's window is up (-1).
    for (const auto &quit : quits) {
        for (const int afterMs : {0, 300, -1}) {
            SCOPED_TRACE(std::string(quit.name) + (afterMs < 0 ? " once the window is up" : " starting again, after "
                                                                     + std::to_string(afterMs) + " ms"));
            AppProcessHome home;
            RunThatStartsAgain again(home);
            AppProcess &run = again.run();
            ASSERT_TRUE(again.letItStartAgain()) << run.told().toStdString();
            if (afterMs < 0) {
                // The new run's window: the run it started from told "window ready" too.
                ASSERT_TRUE(run.waitForAfter(kProcessHolding.toByteArray(), kProcessWindowReady.toByteArray()))
                    << run.told().toStdString();
                const qint64 pid = run.process().processId();
                constexpr quint64 quitBits = signalBit(SIGTERM) | signalBit(SIGINT) | signalBit(SIGHUP);
                EXPECT_EQ(signalMaskOf(pid, "SigIgn:") & quitBits, 0u);
                // A library may block every signal for a moment while it starts a thread (GLib
                // does, around each one); what must not be is a mask the last run left for good.
                // That one is still there after 30 s, past any such moment.
                QElapsedTimer blocked;
                blocked.start();
                while ((signalMaskOf(pid, "SigBlk:") & quitBits) != 0 && !blocked.hasExpired(30000))
                    QThread::msleep(10);
                EXPECT_EQ(signalMaskOf(pid, "SigBlk:") & quitBits, 0u) << run.told().toStdString();
            } else {
                QThread::msleep(afterMs);
            }
            run.signal(quit.number);
            ASSERT_TRUE(run.waitForEnd(15000)) << run.told().toStdString();
            EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.process().exitCode(), 0) << run.told().toStdString();
            // Nothing of it holds the folder any more.
            platform::DataFolderLock next(home.dataFolder());
            EXPECT_TRUE(next.held());
        }
    }
}

// A signal the user started the app without (nohup) stays ignored in the run that started again,
// and the others still end it.
TEST(AppInstanceTest, ARunThatStartedAgainKeepsWhatTheUserIgnored)
{
    AppProcessHome home;
    RunThatStartsAgain again(home, [] { ::signal(SIGHUP, SIG_IGN); });
    AppProcess &run = again.run();
    ASSERT_TRUE(again.letItStartAgain()) << run.told().toStdString();
    ASSERT_TRUE(run.waitFor(kProcessWindowReady.toByteArray())) << run.told().toStdString();
    const qint64 pid = run.process().processId();
    EXPECT_EQ(signalMaskOf(pid, "SigIgn:") & (signalBit(SIGHUP) | signalBit(SIGTERM)), signalBit(SIGHUP));
    run.signal(SIGHUP);
    EXPECT_FALSE(run.waitForEnd(1500)) << run.told().toStdString();
    run.signal(SIGTERM);
    ASSERT_TRUE(run.waitForEnd(15000)) << run.told().toStdString();
    EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process().exitCode(), 0) << run.told().toStdString();
}

namespace {

// A run whose memory grows past this reads what it must not.
constexpr qint64 kMaxResidentBytes = qint64(1) << 30;

} // namespace

// Files that are not what they seem, in place of the files a run reads as it starts: a FIFO (no
// window ever came, and SIGTERM went unheard), a link to /dev/zero (memory past 2.4 GB), a huge
// sparse file (read whole), a folder. Each is refused before anything is read: the window comes
// up, the memory stays low, a SIGTERM ends the run as a quit, and whatever stood there is still
// there (in its place or kept aside beside it), never written over. The lock file stands alone:
// nobody holds it, so whatever is in its place is replaced (and never read); the reminders'
// notifier is run on its own.
TEST(AppInstanceTest, FilesThatAreNotWhatTheySeemNeitherHoldTheStartNorFillTheMemory)
{
    for (const PlantedKind kind :
         {PlantedKind::Fifo, PlantedKind::LinkToDevZero, PlantedKind::HugeSparseFile, PlantedKind::Folder}) {
        SCOPED_TRACE(plantedName(kind));
        {
            SCOPED_TRACE("in place of the lock file");
            AppProcessHome home;
            const QString lockFile = QDir(home.dataFolder()).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName));
            ASSERT_TRUE(plant(lockFile, kind));
            const QString look = lookOf(lockFile);
            AppProcess run(home);
            // A regular file nobody holds is a lock file left behind, whatever its size: taken
            // over, never read. Anything else in its place nobody holds is replaced by the run's
            // own lock file (a link, never what it leads to).
            EXPECT_TRUE(run.waitFor(kProcessWindowReady.toByteArray(), 20000, kMaxResidentBytes))
                << run.told().toStdString();
            EXPECT_TRUE(run.told().contains(kProcessHolding.toByteArray())) << run.told().toStdString();
            EXPECT_FALSE(run.memoryExceeded());
            // Its window stands until the quit.
            EXPECT_FALSE(run.waitForEnd(1500)) << run.told().toStdString();
            run.signal(SIGTERM);
            EXPECT_TRUE(run.waitForEnd(15000)) << run.told().toStdString();
            EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
            // The run's lock file went with it.
            EXPECT_EQ(lookOf(lockFile), QStringLiteral("nothing")) << look.toStdString();
        }
        {
            SCOPED_TRACE("in place of the reminders, the report queue, the settings and the clinic store");
            AppProcessHome home;
            const QStringList paths = {
                QDir(home.dataFolder()).filePath(QStringLiteral("Vessora/notifications.json")),
                QDir(home.dataFolder()).filePath(QStringLiteral("Vessora/reports-queue/pending.json")),
                QDir(home.configFolder()).filePath(QStringLiteral("Vessora/Vessora.conf")),
                QDir(home.dataFolder()).filePath(QStringLiteral("Vessora-ClinicMock/clinic-mock.json")),
            };
            QStringList looks;
            for (const QString &path : paths) {
                ASSERT_TRUE(plant(path, kind)) << path.toStdString();
                looks.append(lookOf(path));
            }
            AppProcess run(home);
            EXPECT_TRUE(run.waitFor(kProcessWindowReady.toByteArray(), 30000, kMaxResidentBytes)) << run.told().toStdString();
            EXPECT_FALSE(run.memoryExceeded());
            EXPECT_LT(vessora::testing::residentBytes(run.process().processId()), kMaxResidentBytes);
            run.signal(SIGTERM);
            EXPECT_TRUE(run.waitForEnd(15000)) << run.told().toStdString();
            EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.process().exitCode(), 0);
            for (qsizetype i = 0; i < paths.size(); ++i)
                EXPECT_TRUE(keptAsItWas(paths.at(i), looks.at(i))) << paths.at(i).toStdString() << " was " << looks.at(i).toStdString();
        }
        {
            SCOPED_TRACE("in place of the settings, for a reminder's notifier");
            AppProcessHome home;
            // A pending reminder, as the app leaves it for its notifier.
            {
                platform::DesktopAppFiles files(home.dataFolder());
                vessora::testing::MemoryPreferences preferences;
                vessora::testing::FixedClock clock;
                platform::DesktopNotificationCenter center(&preferences, &files, &clock);
                ASSERT_TRUE(QCoro::waitFor(center.add(vessora::testing::plantedPillReminder())));
            }
            const QString settings = QDir(home.configFolder()).filePath(QStringLiteral("Vessora/Vessora.conf"));
            ASSERT_TRUE(plant(settings, kind));
            const QString look = lookOf(settings);
            AppProcess notifier(home, {}, {}, {QStringLiteral("--show-notification"), QStringLiteral("vessora.pill")});
            // Whether the user agreed cannot be read: the reminder passes silently, at once.
            EXPECT_TRUE(notifier.waitForEnd(10000)) << notifier.told().toStdString();
            EXPECT_EQ(notifier.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(notifier.process().exitCode(), 0) << notifier.told().toStdString();
            EXPECT_EQ(lookOf(settings), look);
        }
    }
}

// A lock file nobody holds that the app cannot open or lock (mode 000, another user's, a FIFO,
// an empty folder) kept the app out for good with "cannot write to the data folder", though the
// folder was writable and free; a hard link to a file outside the folder had that file
// overwritten with the lock's lines and narrowed to 0600. Each is replaced, and nothing outside
// the folder changes. There before the start, it is replaced and the app comes up
// holding the folder. Swapped in while a run holds the folder, a later start on that run's
// desktop brings its window to the front and ends, a run waiting on another desktop keeps
// waiting, and once the run has ended the waiting run holds the folder.
TEST(AppInstanceTest, AnUnusableLockFileNeitherKeepsTheAppOutNorHidesTheRunningOne)
{
    for (const auto &c : vessora::testing::kUnusableLockFiles) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        // Each part on its own: one that fails leaves the other to be seen.
        const auto beforeTheStart = [&c] {
            SCOPED_TRACE("there before the start");
            AppProcessHome home;
            const QString lockFile = QDir(home.dataFolder()).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName));
            ASSERT_TRUE(QDir().mkpath(home.dataFolder()));
            ASSERT_TRUE(c.put(lockFile));
            AppProcess start(home, dropFileModeOverrides);
            ASSERT_TRUE(start.waitFor(kProcessWindowReady.toByteArray())) << start.told().toStdString();
            EXPECT_TRUE(start.told().contains(kProcessHolding.toByteArray())) << start.told().toStdString();
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(lockFile).constData(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            start.signal(SIGTERM);
            ASSERT_TRUE(start.waitForEnd(15000)) << start.told().toStdString();
            EXPECT_EQ(start.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(start.process().exitCode(), 0) << start.told().toStdString();
            EXPECT_FALSE(QFileInfo::exists(lockFile));
            EXPECT_TRUE(!c.keptOutside || c.keptOutside(lockFile));
        };
        const auto swappedInWhileHeld = [&c] {
            SCOPED_TRACE("swapped in while a run holds the folder");
            expectOneHolderThroughALockFileChange(c.put, dropFileModeOverrides, c.keptOutside);
        };
        beforeTheStart();
        swappedInWhileHeld();
    }
}

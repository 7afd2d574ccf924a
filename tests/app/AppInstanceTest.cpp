// One running app per data folder, with the real app: a second start on the same desktop
// brings the first window to the front and exits 0; one that cannot reach the holder shows the
// unavailable screen and writes nothing; a holder killed with SIGKILL leaves a lock the next
// start takes over. Each test runs the app in a HOME of its own, without the test command's
// D-Bus session (the keyring is the other tests'), so the journal stays closed: what is seen is
// the start itself. And two stores on one folder: the second neither opens nor writes.
#include "core/AppStore.h"
#include "core/EncryptedVault.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopPlatform.h"
#include "support/FakePlatform.h"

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

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vessora;

using vessora::testing::AppProcess;
using vessora::testing::AppProcessHome;
using vessora::testing::kProcessHolding;
using vessora::testing::kProcessWindowReady;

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

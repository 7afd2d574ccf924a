// The real app at its end and at its start when the system is against it, run as a process
// (AppProcess: SIGTERM, SIGINT, SIGHUP and SIGXFSZ at their default action in the child, no
// signal blocked, then each test's own set-up):
// - a quit signal (kill, logout, shutdown, Ctrl+C, a closed terminal) ends the run as its own
//   quit does: exit 0, with what the quit stores ("session-active" false) stored; so does a
//   second SIGTERM at any moment of that end;
// - a file-size limit makes the writes past it fail instead of ending the run (SIGXFSZ), and
//   leaves the old settings file and no lock of them behind;
// - a settings lock left by a process that died, in a config folder the app cannot write, does
//   not hold up the start: the window comes, and the settings stay as they were.
#include "AppProcess.h"
#include "support/FileMode.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace apps = vessora::testing;

QString settingsPathIn(const apps::AppProcessHome &home)
{
    return home.configFolder() + QStringLiteral("/Vessora/Vessora.conf");
}

std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool plantFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

constexpr rlim_t kFileSizeLimit = 2048;

void limitFileSizes()
{
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A process id that no process has now: a child that has ended.
pid_t endedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(AppEndsAndStartsTest, AQuitSignalEndsTheRunAsItsOwnQuitDoes)
{
    const struct {
        int number;
        const char *name;
    } signalsToQuit[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto &quit : signalsToQuit) {
        SCOPED_TRACE(quit.name);
        apps::AppProcessHome home;
        apps::AppProcess app(home);
        ASSERT_TRUE(app.waitFor(apps::kProcessWindowReady.toByteArray())) << app.told().toStdString();
        // A run in the foreground has stored that its session is under way.
        ASSERT_TRUE(fileBytes(settingsPathIn(home)).value_or(QByteArray()).contains("session-active=true"));

        app.signal(quit.number);
        ASSERT_TRUE(app.waitForEnd()) << app.told().toStdString();
        EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process().exitCode(), 0) << app.told().toStdString();
        // The quit's own work was done: the session ended cleanly, as the next run will see.
        EXPECT_TRUE(fileBytes(settingsPathIn(home)).value_or(QByteArray()).contains("session-active=false"));
    }
}

// A second SIGTERM while the run ends (as a logout or an impatient `kill` sends it) asks for what
// is already happening: the run still ends through its own steps, never by the signal's default
// action (exit status 143). It comes at once, or at the moment the run lets go of its handler
// (its last steps: the mask of caught signals in /proc no longer holds SIGTERM).
TEST(AppEndsAndStartsTest, ASecondSigtermWhileTheRunEndsStillEndsItAsItsOwnQuitDoes)
{
    const auto catchesSigterm = [](qint64 pid) {
        const QByteArray status = fileBytes(QStringLiteral("/proc/%1/status").arg(pid)).value_or(QByteArray());
        for (const QByteArray &line : status.split('\n')) {
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
        }
        return 0ULL;
    };
    for (const bool atHandlersEnd : {false, true}) {
        SCOPED_TRACE(atHandlersEnd ? "as the handler goes" : "at once");
        apps::AppProcessHome home;
        apps::AppProcess app(home);
        ASSERT_TRUE(app.waitFor(apps::kProcessWindowReady.toByteArray())) << app.told().toStdString();
        // Still the run's process id below (never 0, which would be the test's own process group):
        // nothing reaps the run until the test waits for its end.
        const qint64 pid = app.process().processId();
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(catchesSigterm(pid));
        app.signal(SIGTERM);
        QElapsedTimer ending;
        ending.start();
        while (atHandlersEnd && catchesSigterm(pid) && !ending.hasExpired(30000)) {
        }
        app.signal(SIGTERM);
        ASSERT_TRUE(app.waitForEnd()) << app.told().toStdString();
        EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process().exitCode(), 0) << app.told().toStdString();
    }
}

TEST(AppEndsAndStartsTest, AFileSizeLimitFailsTheWritesPastItAndTheRunGoesOn)
{
    apps::AppProcessHome home;
    // Settings a little short of the limit: storing "session-active" at the start writes past it.
    QByteArray settings = "[General]\npadding=";
    settings += QByteArray(int(kFileSizeLimit) - 8 - settings.size(), 'x') + "\n";
    ASSERT_TRUE(plantFile(settingsPathIn(home), settings));

    apps::AppProcess app(home, limitFileSizes);
    ASSERT_TRUE(app.waitFor(apps::kProcessWindowReady.toByteArray()))
        << "exit status " << int(app.process().exitStatus()) << ", code " << app.process().exitCode() << "\n"
        << app.told().toStdString();
    app.signal(SIGTERM);
    ASSERT_TRUE(app.waitForEnd()) << app.told().toStdString();
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process().exitCode(), 0) << app.told().toStdString();

    EXPECT_EQ(fileBytes(settingsPathIn(home)), settings);
    EXPECT_FALSE(QFileInfo::exists(settingsPathIn(home) + QStringLiteral(".lock")));
}

TEST(AppEndsAndStartsTest, AStaleSettingsLockInAReadOnlyFolderDoesNotHoldUpTheStart)
{
    apps::AppProcessHome home;
    const QString settingsPath = settingsPathIn(home);
    const QString folder = QFileInfo(settingsPath).path();
    const QByteArray settings = "[General]\nsession-active=false\n";
    ASSERT_TRUE(plantFile(settingsPath, settings));
    // The lock of a run of the app on this computer whose process is gone.
    const QByteArray lock = QByteArray::number(endedProcessId()) + "\nvessora\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    ASSERT_TRUE(plantFile(settingsPath + QStringLiteral(".lock"), lock));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    // The folder must refuse the child (root included), or the test proves nothing.
    QProcess probe;
    probe.setChildProcessModifier(apps::dropFileModeOverrides);
    probe.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo > \"$1\"/probe"), QStringLiteral("sh"), folder});
    ASSERT_TRUE(probe.waitForFinished(10000));
    if (probe.exitCode() == 0)
        GTEST_SKIP() << "this user can write into a folder of mode 0500 and cannot give that up";

    apps::AppProcess app(home, apps::dropFileModeOverrides);
    ASSERT_TRUE(app.waitFor(apps::kProcessWindowReady.toByteArray())) << app.told().toStdString();
    app.signal(SIGTERM);
    ASSERT_TRUE(app.waitForEnd()) << app.told().toStdString();
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process().exitCode(), 0) << app.told().toStdString();
    EXPECT_EQ(fileBytes(settingsPath), settings);
    EXPECT_EQ(fileBytes(settingsPath + QStringLiteral(".lock")), lock);
}

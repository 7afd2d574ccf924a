// An app run ended from outside (a signal while its window is active) is listed by the next
// run's diagnostics log, read at that run's start; a quit is not. The run is a process of its
// own (session-child) built like the app's start, over one preferences file.
#include "core/Diagnostics.h"

#include "platform/SettingsPreferences.h"
#include "support/FakePlatform.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using namespace vessora;
using namespace vessora::testing;

namespace {

// One run of the child: started, waited for until it is ready, then ended by `end`.
struct ChildRun {
    QString readyLine; // what follows "ready:", the codes of that run's log
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
};

ChildRun runChild(const QString &preferencesFile, int signal)
{
    ChildRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(VESSORA_SESSION_CHILD), {preferencesFile});
    if (!child.waitForStarted(10000)) {
        ADD_FAILURE() << "the child did not start";
        return run;
    }
    QByteArray out;
    while (!out.contains('\n') && child.waitForReadyRead(10000))
        out += child.readAllStandardOutput();
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    EXPECT_TRUE(line.startsWith("ready:")) << out.toStdString();
    run.readyLine = QString::fromUtf8(line.mid(6));
    if (signal != 0) {
        ::kill(pid_t(child.processId()), signal);
    } else {
        child.write("quit\n");
        child.closeWriteChannel();
    }
    EXPECT_TRUE(child.waitForFinished(10000));
    run.exitStatus = child.exitStatus();
    run.exitCode = child.exitCode();
    return run;
}

} // namespace

TEST(DiagnosticsSessionTest, ARunEndedBySignalIsListedAtTheNextStartAndAQuitIsNot)
{
    const struct {
        const char *name;
        int signal; // 0: quit
        bool interrupted;
    } cases[] = {
        {"killed", SIGKILL, true},
        {"terminated", SIGTERM, true},
        {"quit", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString preferences = dir.filePath(QStringLiteral("prefs.ini"));

        const ChildRun first = runChild(preferences, c.signal);
        EXPECT_EQ(first.readyLine, QString()) << "a first run has nothing to tell";
        if (c.signal != 0) {
            EXPECT_EQ(first.exitStatus, QProcess::CrashExit);
        } else {
            EXPECT_EQ(first.exitStatus, QProcess::NormalExit);
            EXPECT_EQ(first.exitCode, 0);
        }

        // The next run's log, made at its start, lists the interrupted run first.
        const ChildRun second = runChild(preferences, 0);
        EXPECT_EQ(second.readyLine, c.interrupted ? QStringLiteral("previousSessionInterrupted") : QString());

        // The same as a log reading the file now sees it: the second run quit cleanly.
        FakePlatform fake;
        platform::SettingsPreferences stored(preferences);
        platform::Platform platform = fake.platform();
        platform.preferences = &stored;
        EXPECT_TRUE(core::Diagnostics(platform).events().isEmpty());
    }
}

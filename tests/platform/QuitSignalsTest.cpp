// The signals that ask the process to end become a request to quit, told from the event loop,
// with the process still running; a signal ignored when the watcher came stays ignored; and a
// write past the file-size limit fails instead of ending the process.
#include "platform/QuitSignals.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using vessora::platform::QuitSignals;

namespace {

// The signal at its default action and not blocked, whatever the test runner left.
void quitSignalAtDefault(int number)
{
    ::signal(number, SIG_DFL);
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, number);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

sighandler_t quitSignalHandlerOf(int number)
{
    struct sigaction current {};
    ::sigaction(number, nullptr, &current);
    return current.sa_handler;
}

} // namespace

TEST(QuitSignalsTest, EachQuitSignalIsToldFromTheEventLoopOnceStarted)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        quitSignalAtDefault(number);
        {
            QuitSignals watcher;
            ASSERT_TRUE(watcher.watching());
            QSignalSpy told(&watcher, &QuitSignals::quitRequested);
            // One that comes before the start waits for it (the window is not up yet).
            ASSERT_EQ(::kill(::getpid(), number), 0);
            QTest::qWait(50);
            EXPECT_EQ(told.count(), 0);
            watcher.start();
            ASSERT_TRUE(told.wait(5000));
            EXPECT_EQ(told.takeFirst().value(0).toInt(), number);
            // And every later one.
            ASSERT_EQ(::kill(::getpid(), number), 0);
            ASSERT_TRUE(told.wait(5000));
            EXPECT_EQ(told.takeFirst().value(0).toInt(), number);
        }
        // The handler it replaced is back.
        EXPECT_EQ(quitSignalHandlerOf(number), SIG_DFL);
    }
}

// The app's watcher goes as the run ends through its own steps: a signal after it (a second
// SIGTERM, say) finds the signals ignored, not at their default action, which would end the
// process in the middle of those steps.
TEST(QuitSignalsTest, TheAppsWatcherLeavesTheSignalsIgnoredToTheEnd)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        quitSignalAtDefault(number);
    {
        QuitSignals watcher(QuitSignals::WhenGone::Ignore);
        ASSERT_TRUE(watcher.watching());
        watcher.start();
    }
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EQ(quitSignalHandlerOf(number), SIG_IGN) << number;
        ASSERT_EQ(::kill(::getpid(), number), 0);
        ::signal(number, SIG_DFL);
    }
}

// nohup, or a background job of a shell: the signal the process was started without stays so.
TEST(QuitSignalsTest, ASignalIgnoredBeforeStaysIgnored)
{
    quitSignalAtDefault(SIGTERM);
    ::signal(SIGHUP, SIG_IGN);
    {
        QuitSignals watcher;
        watcher.start();
        QSignalSpy told(&watcher, &QuitSignals::quitRequested);
        EXPECT_EQ(quitSignalHandlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(quitSignalHandlerOf(SIGTERM), SIG_DFL);
        ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
        QTest::qWait(100);
        EXPECT_EQ(told.count(), 0);
    }
    ::signal(SIGHUP, SIG_DFL);
}

// In a child whose SIGXFSZ is at its default action (it would end the process): once ignored,
// the write past the limit fails with EFBIG and the process goes on.
TEST(QuitSignalsTest, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProcess)
{
    QTemporaryDir temp;
    const QByteArray path = QFile::encodeName(temp.filePath(QStringLiteral("file")));
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored);
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_DFL);
            if (ignored)
                QuitSignals::ignoreFileSizeLimit();
            const rlimit limit{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            char bytes[200] = {};
            ssize_t written = ::write(fd, bytes, sizeof bytes);             // up to the limit
            written = ::write(fd, bytes, sizeof bytes);                     // past it
            ::_exit(written < 0 && errno == EFBIG ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            // What the app did before: ended by the signal.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        }
    }
}

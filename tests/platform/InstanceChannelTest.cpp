// A later start reaches the run that holds the data folder over the channel and brings its
// window to the front; the channel is the folder's and the desktop's own.
#include "platform/InstanceChannel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace vessora::platform;
using namespace std::chrono_literals;

namespace {

// Waits on the main thread (turning its event loop) for a later start asked from another thread.
bool instanceAskFromThread(const QString &folder, std::chrono::milliseconds timeout)
{
    auto answer = std::async(std::launch::async, [folder, timeout] { return InstanceChannel::askToActivate(folder, timeout); });
    while (answer.wait_for(0ms) != std::future_status::ready)
        QTest::qWait(10);
    return answer.get();
}

} // namespace

TEST(InstanceChannelTest, ALaterStartRestoresRaisesAndActivatesTheRunningWindow)
{
    QTemporaryDir temp;
    InstanceChannel channel(temp.path());
    ASSERT_TRUE(channel.listen());
    int requests = 0;
    QObject::connect(&channel, &InstanceChannel::activationRequested, [&requests] { ++requests; });

    QWindow window;
    window.resize(320, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    channel.bringToFrontOnRequest(&window);

    // Minimised, with another window active.
    window.setWindowStates(Qt::WindowMinimized);
    QWindow other;
    other.resize(200, 200);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window.isActive());
    ASSERT_TRUE(window.windowStates().testFlag(Qt::WindowMinimized));

    EXPECT_TRUE(instanceAskFromThread(temp.path(), 5s));
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

    // A second request while it is at the front answers too.
    EXPECT_TRUE(instanceAskFromThread(temp.path(), 5s));
    EXPECT_EQ(requests, 2);
}

TEST(InstanceChannelTest, NothingAnswersWhereNoRunListens)
{
    QTemporaryDir temp;
    // No run at all, and a run of another data folder.
    QTemporaryDir otherFolder;
    InstanceChannel other(otherFolder.path());
    ASSERT_TRUE(other.listen());
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(instanceAskFromThread(temp.path(), 300ms));
    EXPECT_LT(timer.elapsed(), 3000);

    // What a killed run leaves at the socket's place answers nothing, and the next holder
    // replaces it.
    QFile leftover(InstanceChannel::socketPath(temp.path()));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    EXPECT_FALSE(instanceAskFromThread(temp.path(), 300ms));
    InstanceChannel next(temp.path());
    EXPECT_TRUE(next.listen());
    EXPECT_TRUE(instanceAskFromThread(temp.path(), 5s));
}

// The channel is named after the data folder and the desktop (its display): a start in another
// login session, on another display, does not find it.
TEST(InstanceChannelTest, TheChannelIsTheFolderAndTheDesktopsOwn)
{
    QTemporaryDir a;
    QTemporaryDir b;
    const QString path = InstanceChannel::socketPath(a.path());
    EXPECT_EQ(InstanceChannel::socketPath(a.path() + QStringLiteral("/")), path);
    EXPECT_NE(InstanceChannel::socketPath(b.path()), path);
    EXPECT_LT(path.size(), 100) << "a local socket's path must stay short";

    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", display + ":other");
    EXPECT_NE(InstanceChannel::socketPath(a.path()), path);
    if (display.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", display);
    EXPECT_EQ(InstanceChannel::socketPath(a.path()), path);
}

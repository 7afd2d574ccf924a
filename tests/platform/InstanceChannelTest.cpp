// A later start reaches the run that holds the data folder over the channel and brings its
// window to the front; the channel is the folder's and the desktop's own.
#include "platform/InstanceChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <future>
#include <iostream>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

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
    {
        // A run of this folder that listens only long after any ask would have given up: an ask
        // that kept waiting for one would be answered by it.
        std::optional<InstanceChannel> late;
        QTimer lateStart;
        lateStart.setSingleShot(true);
        QObject::connect(&lateStart, &QTimer::timeout, [&late, &temp] {
            late.emplace(temp.path());
            late->listen();
        });
        lateStart.start(30s);
        EXPECT_FALSE(instanceAskFromThread(temp.path(), 300ms));
        EXPECT_FALSE(late) << "the ask waited until a run listened";
    }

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

// A data folder reached through a link on its way (a home folder that is a link): the channel
// keeps the folder's name after the folder was moved away under its run, the one it had while it
// was there, by either path, so a later start on the same path still finds that run. Its name
// once hashed the folder's canonical path while it was there and the path as given once it was
// gone.
TEST(InstanceChannelTest, AFolderReachedThroughALinkKeepsItsChannelWhenMovedAway)
{
    QTemporaryDir temp;
    const QString realHome = temp.filePath(QStringLiteral("real-home"));
    const QString linkedHome = temp.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(realHome + QStringLiteral("/.local/share/Vessora/Vessora")));
    ASSERT_TRUE(QFile::link(realHome, linkedHome));
    const QString folder = linkedHome + QStringLiteral("/.local/share/Vessora/Vessora");
    const QString path = InstanceChannel::socketPath(folder);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(InstanceChannel::socketPath(realHome + QStringLiteral("/.local/share/Vessora/Vessora")), path);

    InstanceChannel channel(folder);
    ASSERT_TRUE(channel.listen());
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral("-aside")));
    EXPECT_EQ(InstanceChannel::socketPath(folder), path);
    EXPECT_EQ(InstanceChannel::socketPath(folder + QStringLiteral("/")), path);
    EXPECT_TRUE(instanceAskFromThread(folder, 5s));
    // Another folder, there or not, is still another channel.
    EXPECT_NE(InstanceChannel::socketPath(folder + QStringLiteral("-aside")), path);
    EXPECT_NE(InstanceChannel::socketPath(linkedHome + QStringLiteral("/.local/share/Vessora/Other")), path);
}

// The channel's socket lives in a folder only this user can enter. Without XDG_RUNTIME_DIR it
// used to be a predictable name in the shared temporary folder: another user who made it first
// left the app without its channel, and a later start talked to that user's socket instead.
TEST(InstanceChannelTest, TheSocketIsInAFolderOnlyThisUserCanEnter)
{
    QTemporaryDir data;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        if (savedRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", savedTemp);
        if (savedTemp.isNull())
            qunsetenv("TMPDIR");
    });
    const auto ownFolder = [](const QString &path, mode_t mode) {
        return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    const auto otherUsersFolder = [](const QString &path, mode_t mode) {
        return QDir().mkpath(path) && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0
               && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    enum Runtime { Unset, Private, Shared, OtherUsers, Missing };
    enum Squat { None, OtherUsersFolder, SharedFolder, LinkToShared };
    const struct {
        const char *name;
        Runtime runtime;
        Squat squat; // what is already at the user's name in the temporary folder
        bool asRootOnly;
    } cases[] = {
        {"the session's runtime folder", Private, None, false},
        {"no runtime folder", Unset, None, false},
        {"a runtime folder that does not exist", Missing, None, false},
        {"a runtime folder others may enter", Shared, None, false},
        {"a runtime folder of another user", OtherUsers, None, true},
        {"no runtime folder, the name taken by another user", Unset, OtherUsersFolder, true},
        {"no runtime folder, the name a folder others may write", Unset, SharedFolder, false},
        {"no runtime folder, the name a link to a shared folder", Unset, LinkToShared, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asRootOnly && ::geteuid() != 0) {
            std::cout << "  (skipped, only root can give a folder away: " << c.name << ")\n";
            continue;
        }
        QTemporaryDir sandbox;
        const QString shared = sandbox.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        qputenv("TMPDIR", QFile::encodeName(shared));
        const QString runtime = sandbox.filePath(QStringLiteral("runtime"));
        switch (c.runtime) {
        case Unset:
            qunsetenv("XDG_RUNTIME_DIR");
            break;
        case Private:
            ASSERT_TRUE(ownFolder(runtime, 0700));
            break;
        case Shared:
            ASSERT_TRUE(ownFolder(runtime, 01777));
            break;
        case OtherUsers:
            ASSERT_TRUE(otherUsersFolder(runtime, 0700));
            break;
        case Missing:
            break;
        }
        if (c.runtime != Unset)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString squatted = QDir(shared).filePath(QStringLiteral("vessora-%1").arg(::geteuid()));
        switch (c.squat) {
        case None:
            break;
        case OtherUsersFolder:
            ASSERT_TRUE(otherUsersFolder(squatted, 0755));
            break;
        case SharedFolder:
            ASSERT_TRUE(ownFolder(squatted, 0777));
            break;
        case LinkToShared:
            ASSERT_TRUE(QFile::link(shared, squatted));
            break;
        }
        // What another user would answer from a socket where the channel would be without its
        // checks: the old name in the shared folder, or in the folder taken at the user's name.
        QLocalServer impostor;
        const QString predictable = QDir(c.squat == None ? shared : squatted)
                                        .filePath(QFileInfo(InstanceChannel::socketPath(data.path())).fileName());
        if (c.squat != None) {
            ASSERT_TRUE(impostor.listen(predictable));
            QObject::connect(&impostor, &QLocalServer::newConnection, &impostor, [&impostor] {
                while (QLocalSocket *socket = impostor.nextPendingConnection())
                    socket->write("ok\n");
            });
        }

        const QString path = InstanceChannel::socketPath(data.path());
        ASSERT_FALSE(path.isEmpty());
        EXPECT_LT(QFile::encodeName(path).size(), 108);
        const QString folder = QFileInfo(path).path();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0) << folder.toStdString();
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder.toStdString();
        EXPECT_EQ(st.st_uid, ::geteuid()) << folder.toStdString();
        EXPECT_EQ(st.st_mode & 077, 0u) << folder.toStdString();
        if (c.runtime == Private) {
            EXPECT_EQ(folder, runtime);
        }
        EXPECT_NE(path, predictable);

        // The holder listens there, and a later start reaches it, not the impostor.
        InstanceChannel channel(data.path());
        ASSERT_TRUE(channel.listen());
        int requests = 0;
        QObject::connect(&channel, &InstanceChannel::activationRequested, [&requests] { ++requests; });
        EXPECT_TRUE(instanceAskFromThread(data.path(), 5s));
        EXPECT_EQ(requests, 1);
    }
}

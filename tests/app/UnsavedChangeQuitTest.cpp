// A change the journal refused as too large (it would be larger than the store opens) was never
// acknowledged and can never be written: a quit signal (kill, a logout, a shutdown) ends the run
// as its own quit does, where the quit used to be held for the user's choice and each further
// signal wrote the same change again, so the run waited for SIGKILL. The window's own close still
// holds the quit with the alert's choices; a signal then ends the run. Each case runs in the app's
// run as its main wires it (unsaved-quit/: the real journal store, keychain, root controller and
// quit signals), sent SIGTERM as `kill` sends it; the next start opens the journal as it was
// before the change.
// Needs the test command's D-Bus session with an unlocked keyring.
#include "SessionKeyringTest.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "platform/DesktopPlatform.h"
#include "support/QuitSignalsAtDefault.h"

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <signal.h>

using namespace vessora;

namespace {

class UnsavedChangeQuitTest : public vessora::testing::SessionKeyringTest {};

// Reads the child's lines until `line` has come (true), or the child ended or took too long.
bool waitForLine(QProcess &child, QByteArray &told, const QByteArray &line, int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [&] {
            told += child.readAllStandardOutput();
            return told.contains(line) || child.state() == QProcess::NotRunning;
        },
        timeoutMs) && told.contains(line);
}

} // namespace

TEST_F(UnsavedChangeQuitTest, AQuitSignalAfterAChangeRefusedAsTooLargeEndsTheRunAsItsOwnQuitDoes)
{
    // "stay": the user stays in the app after the refusal; "close": the user closed the window,
    // and the quit is held with the alert's choices.
    for (const char *flow : {"stay", "close"}) {
        SCOPED_TRACE(flow);
        removeItems();
        QTemporaryDir folder;
        {
            platform::DesktopPlatform desktop(in(folder));
            core::Diagnostics log(desktop.platform());
            core::AppStore store(desktop.platform(), &log);
            ASSERT_TRUE(QCoro::waitFor(store.completeOnboarding(core::Profile(), std::nullopt, QString())));
        }

        QProcess child;
        child.setChildProcessModifier(vessora::testing::quitSignalsAtDefault);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(VESSORA_UNSAVED_QUIT_CHILD), {QString::fromLatin1(flow), folder.path()});
        QByteArray told;
        ASSERT_TRUE(waitForLine(child, told, "refused:")) << told.toStdString();
        EXPECT_TRUE(told.contains("refused:" + QByteArray(core::AppStore::kErrorVaultTooLarge))) << told.toStdString();
        if (QByteArrayView(flow) == "close") {
            // The window's close is the user's own: the quit is held for the alert's choice.
            ASSERT_TRUE(waitForLine(child, told, "closed")) << told.toStdString();
            EXPECT_TRUE(told.contains("held:1")) << told.toStdString();
            EXPECT_EQ(child.state(), QProcess::Running);
        }

        ::kill(pid_t(child.processId()), SIGTERM);
        const bool ended = waitForLine(child, told, "ended:", 30000) && child.waitForFinished(30000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        told += child.readAllStandardOutput();
        ASSERT_TRUE(ended) << "the run still runs after SIGTERM: " << told.toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_TRUE(told.endsWith("ended:0\n")) << told.toStdString();

        // The quit ran its own steps: the session ended cleanly, and the journal is the one
        // before the change.
        QFile settings(folder.filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_TRUE(settings.readAll().contains("session-active=false"));
        platform::DesktopPlatform desktop(in(folder));
        core::Diagnostics log(desktop.platform());
        core::AppStore store(desktop.platform(), &log);
        ASSERT_TRUE(store.ready());
        EXPECT_TRUE(store.journal().onboarded);
        EXPECT_TRUE(store.journal().observations.empty());
    }
}

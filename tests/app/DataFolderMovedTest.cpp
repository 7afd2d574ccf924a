// The data folder renamed or moved away while the app runs (a user putting it aside), with real
// processes: the run holding it (folder-move/, wired as the app's main wires it, over the keychain
// of the test command's D-Bus session) and a second start of the app itself. The run used to write
// on by path, making a new folder there that the second start then held and onboarded: a change
// it said was saved was in neither folder after both had quit. And the store over such a folder.
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopPlatform.h"
#include "platform/KeychainSecretStore.h"
#include "support/FakePlatform.h"

#include "AppProcess.h"
#include "SessionKeyringTest.h"
#include "support/QuitSignalsAtDefault.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <cstdio>

using namespace vessora;

using vessora::testing::AppProcess;
using vessora::testing::AppProcessHome;
using vessora::testing::kProcessHolding;

namespace {

bool renameFolder(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The run that holds the folder, its lines (standard output) read as they come.
class FolderHoldingRun {
public:
    FolderHoldingRun(const AppProcessHome &home, const QString &settings)
    {
        m_process.setChildProcessModifier(vessora::testing::quitSignalsAtDefault);
        QProcessEnvironment env = home.environment();
        // The session's keyring: the journal opens.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(VESSORA_FOLDER_MOVE_CHILD), {settings});
    }
    ~FolderHoldingRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool waitFor(const QByteArray &line, int timeoutMs = 30000)
    {
        return waitUntil([&] { return m_told.contains(line + '\n'); }, timeoutMs);
    }
    // Waits until it has told `text` on its standard error (the instance channel's messages).
    bool waitForDiagnostic(const QByteArray &text, int timeoutMs = 10000)
    {
        return waitUntil([&] { return m_err.contains(text); }, timeoutMs);
    }
    // A change of the cycle length; answers what the run said of it ("saved:<n>:1" when saved).
    QByteArray change(int cycleLength)
    {
        m_process.write("change " + QByteArray::number(cycleLength) + '\n');
        const QByteArray prefix = "saved:" + QByteArray::number(cycleLength) + ':';
        for (const char *answer : {"1", "0"}) {
            if (m_told.contains(prefix + answer + '\n'))
                return prefix + answer;
        }
        QElapsedTimer timer;
        timer.start();
        while (!timer.hasExpired(30000) && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            m_told += m_process.readAllStandardOutput();
            for (const char *answer : {"1", "0"}) {
                if (m_told.contains(prefix + answer + '\n'))
                    return prefix + answer;
            }
        }
        return {};
    }
    QProcess &process() { return m_process; }
    std::string told() const { return (m_told + "--- stderr:\n" + m_err).toStdString(); }
    QByteArray lines() const { return m_told; }

private:
    // Reads what the run tells, on both its outputs, until `done` or its end.
    template <typename Done>
    bool waitUntil(Done done, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (m_process.state() == QProcess::NotRunning || timer.hasExpired(timeoutMs))
                return false;
            m_process.waitForReadyRead(100);
            m_told += m_process.readAllStandardOutput();
            m_err += m_process.readAllStandardError();
        }
        return true;
    }

    QProcess m_process;
    QByteArray m_told;
    QByteArray m_err;
};

} // namespace

// With the run's journal onboarded and a change saved, the data folder is moved aside. The run's
// next changes are refused with their own message (not said saved, no folder made at the path); a
// second start of the app finds the path held, brings the run to the front and ends without
// holding anything. After the run has ended on SIGTERM, the path holds nothing written by it, and
// the folder put back opens with every change the run said was saved.
TEST(DataFolderMovedTest, AFolderMovedUnderARunningAppLosesNoChangeItSaidWasSaved)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs the test command's D-Bus session with an unlocked keyring";
    platform::KeychainSecretStore keychain;
    const auto removeItems = [&keychain] { vessora::testing::removeJournalKeyringItems(keychain); };
    removeItems();
    const auto removeItemsAtEnd = qScopeGuard(removeItems);

    AppProcessHome home;
    const QString folder = home.dataFolder();
    const QString aside = folder + QStringLiteral("-aside");
    const QString settings = QDir(home.path()).filePath(QStringLiteral("settings.ini"));
    const QString journal = QStringLiteral("Vessora/journal.aesgcm");

    FolderHoldingRun running(home, settings);
    ASSERT_TRUE(running.waitFor("ready")) << running.told();
    ASSERT_EQ(running.change(31), QByteArray("saved:31:1")) << running.told();

    ASSERT_TRUE(renameFolder(folder, aside));
    EXPECT_EQ(running.change(32), QByteArray("saved:32:0")) << running.told();
    EXPECT_TRUE(running.waitFor("error:error.data_folder_moved", 5000)) << running.told();
    EXPECT_FALSE(QFileInfo::exists(folder));

    {
        AppProcess second(home);
        ASSERT_TRUE(second.waitForEnd(15000)) << second.told().toStdString();
        EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process().exitCode(), 0) << second.told().toStdString();
        EXPECT_FALSE(second.told().contains(kProcessHolding.toByteArray())) << second.told().toStdString();
    }
    EXPECT_TRUE(running.waitForDiagnostic("a later start asked for the front")) << running.told();
    EXPECT_EQ(running.change(33), QByteArray("saved:33:0")) << running.told();
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(journal)));

    ::kill(pid_t(running.process().processId()), SIGTERM);
    ASSERT_TRUE(running.waitFor("ended:0")) << running.told();
    ASSERT_TRUE(running.process().waitForFinished(15000));
    EXPECT_EQ(running.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.process().exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(journal)));
    EXPECT_FALSE(QFileInfo::exists(QDir(aside).filePath(QString::fromLatin1(platform::DataFolderLock::kFileName))));

    // The folder put back where it was: the next start opens the journal with the last change
    // the run said was saved.
    if (QFileInfo::exists(folder)) {
        ASSERT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    && QDir().rmdir(folder));
    }
    ASSERT_TRUE(renameFolder(aside, folder));
    platform::DesktopPlatform desktop({folder, settings});
    core::Diagnostics log(desktop.platform());
    core::AppStore next(desktop.platform(), &log);
    ASSERT_TRUE(next.ready());
    EXPECT_TRUE(next.onboarded());
    EXPECT_EQ(next.journal().profile.cycleLength, 31);
}

// The store over a folder moved away: a change is not saved, is undone on screen, and the user is
// told why (not the general "could not be saved"); put back, the same change saves.
TEST(DataFolderMovedTest, AStoreWhoseFolderWasMovedSaysSoAndSavesOnceItIsBack)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("data"));
    const QString aside = temp.filePath(QStringLiteral("data-aside"));
    vessora::testing::FakePlatform fake;
    platform::DesktopPlatform desktop({folder, temp.filePath(QStringLiteral("settings.ini"))});
    platform::Platform facilities = fake.platform();
    facilities.files = &desktop.files();
    core::AppStore store(facilities);
    ASSERT_TRUE(store.ready());
    ASSERT_TRUE(QCoro::waitFor(store.save([](core::Journal &journal) { journal.profile.cycleLength = 31; })));

    ASSERT_TRUE(renameFolder(folder, aside));
    EXPECT_FALSE(QCoro::waitFor(store.save([](core::Journal &journal) { journal.profile.cycleLength = 32; })));
    EXPECT_EQ(store.errorMessageKeyText(), QStringLiteral("error.data_folder_moved"));
    EXPECT_EQ(store.journal().profile.cycleLength, 31);
    EXPECT_TRUE(store.hasUnsavedChange());
    EXPECT_FALSE(QFileInfo::exists(folder));

    ASSERT_TRUE(renameFolder(aside, folder));
    EXPECT_TRUE(QCoro::waitFor(store.retryUnsavedChange()));
    EXPECT_EQ(store.journal().profile.cycleLength, 32);
}

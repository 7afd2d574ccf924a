// A quit signal while the app works with the keyring (onboarding with a PIN, a PIN change, an
// unlock) never cuts that work short: the quit waits for it and then ends the run as its own
// quit does. Each flow runs in the app's run as its main wires it (keyring-quit/: the real
// journal store, keychain, root controller and quit signals), with SIGTERM at a table of
// moments after the user's press; the next start then finds what the user was told.
// Needs the test command's D-Bus session with an unlocked keyring.
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "platform/DesktopPlatform.h"

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <signal.h>

using namespace vessora;

namespace {

// Milliseconds from the press to SIGTERM: at once, within the keychain calls and the PIN's key
// derivation, and after the work has ended.
constexpr int kMoments[] = {0, 3, 10, 25, 50, 100, 200};

const QString kOldPin = QStringLiteral("135790");
const QString kNewPin = QStringLiteral("246810");

class KeyringWorkQuitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs the test command's D-Bus session with an unlocked keyring";
        removeItems();
    }
    void TearDown() override { removeItems(); }

    void removeItems()
    {
        for (const char *account : {core::SecureKeys::kVaultKeyAccount, core::SecureKeys::kPinVerifierAccount})
            keychain.remove(QString::fromLatin1(core::AppStore::kKeychainService), QString::fromLatin1(account));
    }

    // The app's platform over the folder: its files and settings there, the session's keychain.
    static platform::DesktopPlatform::Options in(const QTemporaryDir &folder)
    {
        return {folder.filePath(QStringLiteral("files")), folder.filePath(QStringLiteral("settings.ini"))};
    }

    // An earlier run's journal, onboarded with the PIN 135790.
    static void onboardWithOldPin(const QTemporaryDir &folder)
    {
        platform::DesktopPlatform desktop(in(folder));
        core::Diagnostics log(desktop.platform());
        core::AppStore store(desktop.platform(), &log);
        ASSERT_TRUE(QCoro::waitFor(store.completeOnboarding(core::Profile(), std::nullopt, kOldPin)));
    }

    struct Run {
        QByteArray told;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
    };
    // One run of the flow with SIGTERM `moment` ms after the press.
    static Run run(const char *flow, const QTemporaryDir &folder, int moment)
    {
        QProcess child;
        child.setChildProcessModifier([] {
            for (const int number : {SIGTERM, SIGINT, SIGHUP})
                ::signal(number, SIG_DFL);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
        });
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(VESSORA_KEYRING_QUIT_CHILD),
                    {QString::fromLatin1(flow), folder.path(), QString::number(moment)});
        Run r;
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
        }
        r.told = child.readAllStandardOutput();
        r.status = child.exitStatus();
        r.code = child.exitCode();
        return r;
    }

    static bool ended(const Run &r) { return r.status == QProcess::NormalExit && r.code == 0 && r.told.contains("ended:0"); }

    platform::KeychainSecretStore keychain;
    core::SecureKeys keys{keychain, QString::fromLatin1(core::AppStore::kKeychainService)};
};

} // namespace

// Onboarding either ends with the PIN stored or is not onboarded; with the quit waiting for it,
// it ends onboarded with the PIN, and the next start is locked behind that PIN.
TEST_F(KeyringWorkQuitTest, OnboardingWithAPinEndsWithThePinStoredAtAnyQuitSignal)
{
    for (const int moment : kMoments) {
        SCOPED_TRACE(moment);
        removeItems();
        QTemporaryDir folder;
        const Run r = run("onboard", folder, moment);
        EXPECT_TRUE(ended(r)) << r.told.toStdString();
        EXPECT_TRUE(r.told.contains("onboarded:1")) << r.told.toStdString();

        platform::DesktopPlatform desktop(in(folder));
        core::Diagnostics log(desktop.platform());
        core::AppStore next(desktop.platform(), &log);
        const auto opens = keys.verifyPIN(kNewPin);
        ASSERT_TRUE(opens);
        // Never onboarded without the PIN (the next start would open unlocked).
        EXPECT_EQ(next.onboarded(), *opens);
        EXPECT_TRUE(next.onboarded());
        EXPECT_TRUE(next.hasPIN());
        EXPECT_TRUE(next.locked());
    }
}

// The PIN sheet closes as saved only once the new PIN is stored; with the quit waiting for it,
// the new PIN unlocks the next start and the old one no longer does.
TEST_F(KeyringWorkQuitTest, APinChangeSaysSavedOnlyOnceStoredAtAnyQuitSignal)
{
    for (const int moment : kMoments) {
        SCOPED_TRACE(moment);
        removeItems();
        QTemporaryDir folder;
        onboardWithOldPin(folder);
        const Run r = run("change-pin", folder, moment);
        EXPECT_TRUE(ended(r)) << r.told.toStdString();
        const bool saidSaved = r.told.contains("sheet-closed");
        EXPECT_TRUE(saidSaved) << r.told.toStdString();

        const auto newOpens = keys.verifyPIN(kNewPin);
        const auto oldOpens = keys.verifyPIN(kOldPin);
        ASSERT_TRUE(newOpens && oldOpens);
        EXPECT_EQ(*newOpens, saidSaved);
        EXPECT_NE(*oldOpens, *newOpens);
    }
}

// An unlock with the right PIN is answered before the run ends, as a success: never "wrong
// PIN", and no wrong attempt counted.
TEST_F(KeyringWorkQuitTest, AnUnlockCountsNoWrongAttemptAtAnyQuitSignal)
{
    const QString mismatch = core::localized(QString::fromLatin1(core::AppStore::kErrorPinMismatch), core::AppLanguage::vi);
    for (const int moment : kMoments) {
        SCOPED_TRACE(moment);
        removeItems();
        QTemporaryDir folder;
        onboardWithOldPin(folder);
        const Run r = run("unlock", folder, moment);
        EXPECT_TRUE(ended(r)) << r.told.toStdString();
        EXPECT_FALSE(QString::fromUtf8(r.told).contains(mismatch)) << r.told.toStdString();
        EXPECT_TRUE(r.told.contains("unlock:\n")) << r.told.toStdString();

        platform::DesktopPlatform desktop(in(folder));
        EXPECT_EQ(desktop.platform().preferences->value(QString::fromLatin1(core::AppStore::kPinFailuresPreference)).toLongLong(), 0);
    }
}

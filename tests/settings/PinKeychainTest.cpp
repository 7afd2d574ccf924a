// A PIN set in the settings sheet locks and unlocks the journal through the real desktop
// keychain (the test command's private D-Bus session with an unlocked keyring).
#include "settings/PinSetupController.h"

#include "platform/DesktopAppFiles.h"
#include "platform/KeychainSecretStore.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::testing;

TEST(PinKeychainTest, ASavedPinLocksAndUnlocksTheJournal)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs the test command's D-Bus session with an unlocked keyring";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::KeychainSecretStore keychain;
    platform::DesktopAppFiles files(dir.path());
    FakePlatform fake;
    platform::Platform p = fake.platform();
    p.secrets = &keychain;
    p.files = &files;
    const QString service = QString::fromLatin1(core::AppStore::kKeychainService);
    {
        core::Diagnostics log(p);
        core::AppStore store(p, &log);
        ASSERT_TRUE(store.ready());
        // Settings are there once the journal is: onboarded and on disk.
        ASSERT_TRUE(QCoro::waitFor(store.save([](core::Journal &journal) { journal.onboarded = true; })));
        settings::PinSetupController sheet;
        sheet.setStore(&store);
        sheet.open();
        sheet.setPin(QStringLiteral("581302"));
        sheet.setConfirmation(QStringLiteral("581302"));
        ASSERT_TRUE(sheet.save());
        QCoro::waitFor(sheet.settled());
        EXPECT_FALSE(sheet.shown());
        EXPECT_TRUE(store.hasPIN());

        store.setLocked(true);
        EXPECT_FALSE(store.unlock(QStringLiteral("000000")).isEmpty());
        EXPECT_TRUE(store.locked());
        EXPECT_TRUE(store.unlock(QStringLiteral("581302")).isEmpty());
        EXPECT_FALSE(store.locked());
    }
    {
        // The next start finds the PIN and starts locked.
        core::Diagnostics log(p);
        core::AppStore again(p, &log);
        EXPECT_TRUE(again.hasPIN());
        EXPECT_TRUE(again.locked());
        EXPECT_TRUE(again.unlock(QStringLiteral("581302")).isEmpty());
    }
    keychain.remove(service, QStringLiteral("vault-key"));
    keychain.remove(service, QStringLiteral("pin-verifier"));
}

#pragma once

// For the app's tests that run it over a folder of their own with the session's keyring (the
// test command's private D-Bus session, unlocked): the journal's items are taken out of the
// keyring before and after each test, so no run meets another's key or PIN.
#include "core/AppStore.h"
#include "core/SecureKeys.h"
#include "platform/DesktopPlatform.h"
#include "platform/KeychainSecretStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vessora::testing {

inline void removeJournalKeyringItems(platform::KeychainSecretStore &keychain)
{
    for (const char *account : {core::SecureKeys::kVaultKeyAccount, core::SecureKeys::kPinVerifierAccount})
        keychain.remove(QString::fromLatin1(core::AppStore::kKeychainService), QString::fromLatin1(account));
}

class SessionKeyringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs the test command's D-Bus session with an unlocked keyring";
        removeItems();
    }
    void TearDown() override { removeItems(); }

    void removeItems() { removeJournalKeyringItems(keychain); }

    // The app's platform over the folder: its files and settings there, the session's keychain.
    static platform::DesktopPlatform::Options in(const QTemporaryDir &folder)
    {
        return {folder.filePath(QStringLiteral("files")), folder.filePath(QStringLiteral("settings.ini"))};
    }

    platform::KeychainSecretStore keychain;
};

} // namespace vessora::testing

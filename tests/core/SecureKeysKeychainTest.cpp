// The vault key and PIN verifier in the real desktop keychain (the test command's private
// D-Bus session with an unlocked keyring).
#include "core/EncryptedVault.h"
#include "core/Journal.h"
#include "core/SecureKeys.h"
#include "platform/DesktopAppFiles.h"
#include "platform/KeychainSecretStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

using vessora::core::EncryptedVault;
using vessora::core::Journal;
using vessora::core::SecureKeys;
using vessora::core::SecurityError;
using vessora::platform::DesktopAppFiles;
using vessora::platform::KeychainSecretStore;
using vessora::platform::SecretStore;

namespace {

// Every test runs against the real keychain under a service name of its own and clears both items
// afterwards.
class SecureKeysKeychainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a session bus the keychain cannot be reached, so the tests are skipped rather
        // than failed.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs the test command's D-Bus session with an unlocked keyring";
    }
    // The remove results are ignored, since a test may never have made one of the items.
    void TearDown() override
    {
        store.remove(service, QStringLiteral("vault-key"));
        store.remove(service, QStringLiteral("pin-verifier"));
    }

    KeychainSecretStore store;
    // A service of its own, so runs never meet each other's items.
    const QString service = QStringLiteral("com.mirovant.vessora.test-") + QUuid::createUuid().toString(QUuid::Id128);
    // Members are built in declaration order, so store and service must stay above keys, which
    // takes both when it is built.
    SecureKeys keys{store, service};
};

} // namespace

// The argument says whether an existing key is required: true with no item gives missingKey, while
// false makes a 32-byte key that a second instance reads back unchanged.
TEST_F(SecureKeysKeychainTest, VaultKeyIsCreatedOnceAndReadBackAcrossInstances)
{
    auto r = keys.vaultKey(true);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SecurityError::missingKey());

    const auto created = keys.vaultKey(false);
    ASSERT_TRUE(created) << int(created.error().kind) << " " << created.error().status;
    EXPECT_EQ(created->size(), 32);

    SecureKeys later(store, service);
    const auto read = later.vaultKey(true);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *created);
    const auto raw = store.read(service, QStringLiteral("vault-key"));
    ASSERT_EQ(raw.status, SecretStore::Status::Ok);
    EXPECT_EQ(raw.data, *created);  // the 32 raw bytes, nothing around them

    // A 16-byte item is rejected as invalidKey and not replaced, even though this call passes
    // false.
    ASSERT_TRUE(keys.writeData(QByteArray(16, '\x01'), QStringLiteral("vault-key")));
    r = later.vaultKey(false);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SecurityError::invalidKey());
}

// Without a verifier, verifyPIN succeeds and answers false; setPIN replaces the 64-byte verifier,
// so only the last PIN matches, and a verifier cut to 63 bytes answers false rather than an error.
TEST_F(SecureKeysKeychainTest, PinVerifierLifecycle)
{
    auto v = keys.verifyPIN(QStringLiteral("123456"));
    ASSERT_TRUE(v);
    EXPECT_FALSE(*v);

    ASSERT_TRUE(keys.setPIN(QStringLiteral("123456")));
    ASSERT_TRUE(keys.setPIN(QStringLiteral("000000")));
    const auto item = store.read(service, QStringLiteral("pin-verifier"));
    ASSERT_EQ(item.status, SecretStore::Status::Ok);
    EXPECT_EQ(item.data.size(), 64);
    v = keys.verifyPIN(QStringLiteral("000000"));
    ASSERT_TRUE(v);
    EXPECT_TRUE(*v);
    v = keys.verifyPIN(QStringLiteral("123456"));
    ASSERT_TRUE(v);
    EXPECT_FALSE(*v);

    ASSERT_TRUE(keys.writeData(item.data.left(63), QStringLiteral("pin-verifier")));
    v = keys.verifyPIN(QStringLiteral("000000"));
    ASSERT_TRUE(v);
    EXPECT_FALSE(*v);

    // The vault key is made first so the removal below can be shown to leave it; removing an
    // absent verifier a second time still succeeds.
    ASSERT_TRUE(keys.vaultKey(false));
    ASSERT_TRUE(keys.removePINVerifier());
    EXPECT_EQ(store.read(service, QStringLiteral("pin-verifier")).status, SecretStore::Status::NotFound);
    EXPECT_EQ(store.read(service, QStringLiteral("vault-key")).status, SecretStore::Status::Ok);
    EXPECT_TRUE(keys.removePINVerifier());
}

// The key argument is whether the journal file exists, as on a real start.
TEST_F(SecureKeysKeychainTest, JournalFileWithoutKeyItemFailsWithMissingKeyAndLeavesTheFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    DesktopAppFiles files(tmp.path());
    const QString path = EncryptedVault::journalPath(files);

    // First start: no file, no key item.
    const auto key = keys.vaultKey(files.exists(path));
    ASSERT_TRUE(key);
    Journal journal;
    journal.onboarded = true;
    ASSERT_TRUE(EncryptedVault(files, path, *key).save(journal));

    // Next start with the same items opens the journal.
    const auto again = SecureKeys(store, service).vaultKey(files.exists(path));
    ASSERT_TRUE(again);
    const auto loaded = EncryptedVault(files, path, *again).load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, journal);

    // The key item is gone but the file is there: no new key, and the file stays as it was.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray sealed = f.readAll();
    f.close();
    // With the file present, a lost key item is not replaced: vaultKey answers missingKey, writes
    // no new item and leaves the sealed bytes as they were.
    ASSERT_TRUE(store.remove(service, QStringLiteral("vault-key")).ok());
    const auto missing = SecureKeys(store, service).vaultKey(files.exists(path));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), SecurityError::missingKey());
    EXPECT_EQ(store.read(service, QStringLiteral("vault-key")).status, SecretStore::Status::NotFound);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), sealed);
}

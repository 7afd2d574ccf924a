// Runs against the real secret service of the session bus (gnome-keyring in the test session).
#include "platform/KeychainSecretStore.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using vessora::platform::KeychainSecretStore;
using Status = vessora::platform::SecretStore::Status;

namespace {

class KeychainSecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no D-Bus session: run inside dbus-run-session with an unlocked keyring";
        service = QStringLiteral("com.mirovant.vessora.test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    void TearDown() override
    {
        for (const QString &account : std::as_const(accounts))
            store.remove(service, account);
    }
    QString account(const QString &name)
    {
        accounts.append(name);
        return name;
    }

    KeychainSecretStore store;
    QString service;
    QStringList accounts;
};

QByteArray binaryBytes(int n, int seed)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 37 + seed) & 0xff); // includes NUL, high bytes and invalid UTF-8
    return bytes;
}

} // namespace

TEST_F(KeychainSecretStoreTest, WritesReadsBackAndUpdates)
{
    const QString key = account(QStringLiteral("vault-key"));
    const auto missing = store.read(service, key);
    EXPECT_EQ(missing.status, Status::NotFound);
    EXPECT_EQ(missing.code, 0);

    ASSERT_EQ(store.write(service, key, "first value").status, Status::Ok);
    auto read = store.read(service, key);
    ASSERT_EQ(read.status, Status::Ok) << "backend code " << read.code;
    EXPECT_EQ(read.data, QByteArray("first value"));

    // A second write updates the same item instead of adding another.
    ASSERT_EQ(store.write(service, key, "second").status, Status::Ok);
    read = store.read(service, key);
    ASSERT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.data, QByteArray("second"));

    // Items are kept apart by account and by service.
    const QString other = account(QStringLiteral("pin-verifier"));
    EXPECT_EQ(store.read(service, other).status, Status::NotFound);
    EXPECT_EQ(store.read(service + QStringLiteral(".other"), key).status, Status::NotFound);
}

TEST_F(KeychainSecretStoreTest, BinaryDataRoundTripsExactly)
{
    for (const int size : {32, 64}) {
        SCOPED_TRACE(size);
        const QString key = account(QStringLiteral("binary-%1").arg(size));
        const QByteArray bytes = binaryBytes(size, size);
        ASSERT_EQ(store.write(service, key, bytes).status, Status::Ok);
        const auto read = store.read(service, key);
        ASSERT_EQ(read.status, Status::Ok);
        EXPECT_EQ(read.data.size(), size);
        EXPECT_EQ(read.data, bytes);
    }
}

TEST_F(KeychainSecretStoreTest, RemoveTellsMissingItemsApart)
{
    const QString key = account(QStringLiteral("to-remove"));
    EXPECT_EQ(store.remove(service, key).status, Status::NotFound);
    ASSERT_EQ(store.write(service, key, binaryBytes(32, 1)).status, Status::Ok);
    EXPECT_EQ(store.remove(service, key).status, Status::Ok);
    EXPECT_EQ(store.read(service, key).status, Status::NotFound);
}

TEST_F(KeychainSecretStoreTest, NothingFoundInALockedKeyringIsARefusalNotAMissingItem)
{
    // A cancelled unlock prompt leaves the keyring locked and the look-up empty.
    const QString key = account(QStringLiteral("behind-a-lock"));
    ASSERT_EQ(store.write(service, key, "stored").status, Status::Ok);
    KeychainSecretStore locked([] { return true; });
    const auto refused = locked.read(service, account(QStringLiteral("not-there")));
    EXPECT_EQ(refused.status, Status::Error);
    EXPECT_EQ(refused.code, 4); // access denied
    EXPECT_EQ(locked.read(service, key).status, Status::Ok);
    // The test keyring is unlocked, and the service says so.
    EXPECT_FALSE(KeychainSecretStore::defaultCollectionLocked());
    EXPECT_EQ(store.read(service, QStringLiteral("never-written")).status, Status::NotFound);
}

// A quit of the application ends every local event loop, the one a plain call waits in
// included: the job it cut short did nothing anyone can tell, and answers so, never as an empty
// success. The task form has no loop of its own: the same quit leaves its job running to its end.
TEST_F(KeychainSecretStoreTest, AQuitCutsAPlainCallShortAsAnErrorAndLeavesATaskToItsEnd)
{
    const QString key = account(QStringLiteral("at-a-quit"));
    ASSERT_EQ(store.write(service, key, "stored").status, Status::Ok);

    std::optional<vessora::platform::SecretStore::Result> cut;
    std::optional<QCoro::Task<vessora::platform::SecretStore::Result>> awaited;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        awaited.emplace(store.readAsync(service, key));
        cut = store.read(service, key);
    });
    QCoreApplication::exec();
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->status, Status::Error);
    EXPECT_NE(cut->code, 0);
    EXPECT_TRUE(cut->data.isEmpty());

    ASSERT_TRUE(awaited.has_value());
    const auto read = QCoro::waitFor(std::move(*awaited));
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.data, QByteArray("stored"));
    // A write and a removal as tasks.
    EXPECT_EQ(QCoro::waitFor(store.writeAsync(service, key, "again")).status, Status::Ok);
    EXPECT_EQ(store.read(service, key).data, QByteArray("again"));
    EXPECT_EQ(QCoro::waitFor(store.removeAsync(service, key)).status, Status::Ok);
    EXPECT_EQ(QCoro::waitFor(store.removeAsync(service, key)).status, Status::NotFound);
    EXPECT_EQ(QCoro::waitFor(store.readAsync(service, key)).status, Status::NotFound);
}

TEST(KeychainSecretStoreWithoutServiceTest, EveryCallFailsAndNothingFallsBackToAFile)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a session bus is present";
    KeychainSecretStore store;
    const auto write = store.write(QStringLiteral("com.mirovant.vessora.test"), QStringLiteral("vault-key"), "secret");
    EXPECT_EQ(write.status, Status::Error);
    EXPECT_NE(write.code, 0);
    // Without a keychain a read is an error, never "no such item".
    const auto read = store.read(QStringLiteral("com.mirovant.vessora.test"), QStringLiteral("vault-key"));
    EXPECT_EQ(read.status, Status::Error);
    EXPECT_NE(read.code, 0);
}

// The vault key and PIN verifier rules over the in-memory secret store, and the numeric text test.
#include "core/Characters.h"
#include "core/IsAllNumeric.h"
#include "core/SecureKeys.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using vessora::core::SecureKeys;
using vessora::core::SecurityError;
using vessora::testing::MemorySecretStore;

namespace {

// The service half of every item key in the store. The fixture passes the same value to
// SecureKeys, so item() names exactly the entries SecureKeys reads and writes.
const QString kKeychainService = QStringLiteral("com.mirovant.vessora");

// Builds the store's lookup key for one account under the fixture's service, so tests can inspect
// or plant raw items in MemorySecretStore.items directly.
QPair<QString, QString> item(const char *account)
{
    return qMakePair(kKeychainService, QString::fromLatin1(account));
}

// Each test gets a fresh, empty store, so the write counter starts at zero and no item exists
// until a test puts one there.
class SecureKeysTest : public ::testing::Test {
protected:
    MemorySecretStore store;
    // keys is built from store, and members are initialized in declaration order, so store must
    // stay declared first.
    SecureKeys keys{store, kKeychainService};
};

} // namespace

TEST_F(SecureKeysTest, VaultKeyIsMadeOnceWhenNotRequiredAndReusedAfterwards)
{
    // With no item stored and the key not required, vaultKey generates one. The checks below
    // expect it to be 32 bytes and to be saved under the vault-key account in exactly one write.
    const auto first = keys.vaultKey(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 32);
    EXPECT_EQ(store.items.value(item("vault-key")), *first);
    EXPECT_EQ(store.writes, 1);

    // Both later calls, required or not, must read back the stored key. The write count staying at
    // one shows that nothing was generated again.
    const auto again = keys.vaultKey(false);
    const auto required = keys.vaultKey(true);
    ASSERT_TRUE(again && required);
    EXPECT_EQ(*again, *first);
    EXPECT_EQ(*required, *first);
    EXPECT_EQ(store.writes, 1);
}

TEST_F(SecureKeysTest, VaultKeyFailuresWriteNothing)
{
    // Required but absent.
    auto r = keys.vaultKey(true);
    // When the key is required and absent, the call fails with missingKey rather than creating
    // one.
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SecurityError::missingKey());
    EXPECT_EQ(store.writes, 0);

    // A stored key of the wrong size is never replaced, required or not.
    store.items.insert(item("vault-key"), QByteArray(16, 'k'));
    // Both flags reach the 16-byte item and get invalidKey. The item still holds its 16 'k' bytes
    // afterwards, so neither path overwrote it.
    for (bool require : {true, false}) {
        r = keys.vaultKey(require);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), SecurityError::invalidKey());
    }
    EXPECT_EQ(store.items.value(item("vault-key")), QByteArray(16, 'k'));

    // A failed read is not a missing item: no new key may replace the one that could not be read.
    store.failReadCode = 4;
    // failReadCode makes the store's reads fail with that status. vaultKey(false) must pass it on
    // as keychain(4) instead of treating the failed read as a missing item and generating a key.
    r = keys.vaultKey(false);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SecurityError::keychain(4));
    EXPECT_EQ(store.writes, 0);
}

TEST_F(SecureKeysTest, FailedWriteOfANewKeyFailsWithItsStatus)
{
    // Generation succeeds but the write reports status 7. The error carries that status, and the
    // store stays empty.
    store.failWriteCode = 7;
    const auto r = keys.vaultKey(false);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SecurityError::keychain(7));
    EXPECT_TRUE(store.items.isEmpty());
}

TEST_F(SecureKeysTest, ReadAndWriteDataKeepMissingApartFromFailure)
{
    // An absent item is a success holding an empty optional, so the result has two levels: first
    // the outcome, then the optional value.
    auto missing = keys.readData(QStringLiteral("other"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());

    ASSERT_TRUE(keys.writeData("one", QStringLiteral("other")));
    // A second write to the same account replaces the first, so the read returns "two".
    ASSERT_TRUE(keys.writeData("two", QStringLiteral("other")));
    auto read = keys.readData(QStringLiteral("other"));
    ASSERT_TRUE(read && read->has_value());
    EXPECT_EQ(**read, QByteArray("two"));

    // A failing read reports its status as an error rather than as an empty optional, even though
    // the item exists.
    store.failReadCode = -25308;
    read = keys.readData(QStringLiteral("other"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), SecurityError::keychain(-25308));
}

TEST_F(SecureKeysTest, SetPINAcceptsOnlySixAsciiDigits)
{
    // Each entry fails for its own reason: five or seven digits, a letter, a space, a sign, empty
    // text, or characters that are numeric in Unicode but are not ASCII 0-9.
    const QString refused[] = {
        QStringLiteral("12345"),
        QStringLiteral("1234567"),
        QStringLiteral("12345a"),
        QStringLiteral("12 345"),
        QStringLiteral("-12345"),
        QString(),
        QString::fromUtf8("\u0661\u0662\u0663\u0664\u0665\u0666"),  // Arabic-Indic digits
        QString::fromUtf8("\uff11\uff12\uff13\uff14\uff15\uff16"),  // full-width digits
        QString::fromUtf8("12345\u2167"),                           // a Roman numeral
    };
    for (const QString &pin : refused) {
        const auto r = keys.setPIN(pin);
        // Streaming the PIN into the failure message shows which input was wrongly accepted.
        ASSERT_FALSE(r) << pin.toStdString();
        EXPECT_EQ(r.error(), SecurityError::invalidPIN()) << pin.toStdString();
    }
    // No refused PIN reaches the store.
    EXPECT_EQ(store.writes, 0);

    ASSERT_TRUE(keys.setPIN(QStringLiteral("000000")));
    // The stored verifier is 64 bytes. The format test below shows that it is a 32-byte salt
    // followed by a 32-byte hash.
    EXPECT_EQ(store.items.value(item("pin-verifier")).size(), 64);
    const auto ok = keys.verifyPIN(QStringLiteral("000000"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(*ok);
}

TEST_F(SecureKeysTest, OnlyTheLatestPINVerifies)
{
    // With no verifier stored, verifyPIN succeeds with false rather than failing.
    const auto none = keys.verifyPIN(QStringLiteral("123456"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);

    ASSERT_TRUE(keys.setPIN(QStringLiteral("123456")));
    const QByteArray firstVerifier = store.items.value(item("pin-verifier"));
    ASSERT_TRUE(keys.setPIN(QStringLiteral("987650")));
    const QByteArray secondVerifier = store.items.value(item("pin-verifier"));
    // The first 32 bytes are the salt. Setting a PIN again draws a new salt, so the two verifiers
    // already differ in that part.
    EXPECT_NE(firstVerifier.left(32), secondVerifier.left(32));  // a fresh salt each time

    // Only the PIN set last matches. The earlier PIN, a digit short, a digit over and empty text
    // all give false, not an error.
    const std::pair<QString, bool> checks[] = {
        {QStringLiteral("987650"), true}, {QStringLiteral("123456"), false}, {QStringLiteral("98765"), false},
        {QStringLiteral("9876500"), false}, {QString(), false},
    };
    for (const auto &[pin, expected] : checks) {
        const auto r = keys.verifyPIN(pin);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, expected) << pin.toStdString();
    }
}

TEST_F(SecureKeysTest, VerifierFormatIsSaltThenPbkdf2Hash)
{
    // Salt 0x20..0x3f and the hash of "123456" computed with Python's hashlib (120000 rounds).
    const QByteArray salt = QByteArray::fromHex("202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f");
    const QByteArray hash = QByteArray::fromHex("92d793648ef8c4fd83b68d2c5c033cf869141bc5e6cb87708f5e390602225a48");
    // deriveKey is static and takes the salt directly, so this fixed salt must reproduce the fixed
    // expected hash, with status 0.
    const auto derived = SecureKeys::deriveKey(QStringLiteral("123456"), salt);
    EXPECT_EQ(derived.status, 0);
    EXPECT_EQ(derived.bytes.toHex(), hash.toHex());

    // Planting salt + hash by hand shows that verifyPIN splits the 64 bytes as salt then hash, the
    // same layout setPIN writes.
    store.items.insert(item("pin-verifier"), salt + hash);
    auto r = keys.verifyPIN(QStringLiteral("123456"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(*r);

    // A verifier of the wrong size makes every PIN wrong instead of failing.
    for (const QByteArray &bad : {salt + hash + 'x', (salt + hash).left(63), QByteArray()}) {
        store.items.insert(item("pin-verifier"), bad);
        r = keys.verifyPIN(QStringLiteral("123456"));
        ASSERT_TRUE(r);
        EXPECT_FALSE(*r) << bad.size();
    }

    // A read failure, unlike a malformed verifier, still surfaces as keychain(9).
    store.failReadCode = 9;
    r = keys.verifyPIN(QStringLiteral("123456"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SecurityError::keychain(9));
}

TEST_F(SecureKeysTest, SetPINWriteFailureAndRemovalOfTheVerifier)
{
    // The first setPIN fails with the write status 25. Setting the code back to 0 lets the later
    // writes succeed.
    store.failWriteCode = 25;
    auto set = keys.setPIN(QStringLiteral("111111"));
    ASSERT_FALSE(set);
    EXPECT_EQ(set.error(), SecurityError::keychain(25));
    store.failWriteCode = 0;

    // Creating the vault key first puts a second item in the store, so the test can show that
    // removal touches only the verifier.
    ASSERT_TRUE(keys.vaultKey(false));
    ASSERT_TRUE(keys.setPIN(QStringLiteral("111111")));
    ASSERT_TRUE(keys.removePINVerifier());
    EXPECT_FALSE(store.items.contains(item("pin-verifier")));
    EXPECT_TRUE(store.items.contains(item("vault-key")));  // only the verifier goes
    // Removing when no verifier exists still succeeds.
    EXPECT_TRUE(keys.removePINVerifier());                  // nothing to remove is fine

    // The write-failure code also makes removal fail, so the fake treats a deletion as a write.
    store.failWriteCode = 3;
    const auto removed = keys.removePINVerifier();
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error(), SecurityError::keychain(3));
}

// Empty text passes. A digit followed by a combining keycap, and a surrogate pair, each count as
// numeric, while a space, a sign, a point or a letter fails the whole text.
TEST(IsAllNumeric, UnicodeNumericPerCharacter)
{
    const std::pair<QString, bool> cases[] = {
        {QString(), true},
        {QStringLiteral("0123456789"), true},
        {QString::fromUtf8("\u0660\u0669"), true},                 // Arabic-Indic digits
        {QString::fromUtf8("\u2167"), true},                       // Roman numeral eight
        {QString::fromUtf8("\u00bd\u00b2\u2460"), true},           // fraction, superscript, circled
        {QString::fromUtf8("\U0001D7D8"), true},                   // mathematical double-struck 0 (surrogates)
        {QString::fromUtf8("1\u20e3"), true},                      // digit with a combining keycap
        {QStringLiteral("12 3"), false},
        {QStringLiteral("-1"), false},
        {QStringLiteral("+1"), false},
        {QStringLiteral("1.5"), false},
        {QStringLiteral("12a"), false},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(vessora::core::isAllNumeric(text), expected) << text.toStdString();

    // "1" with its keycap plus "2" is two characters, and the surrogate-pair zero is one, so
    // characterCount counts whole characters rather than UTF-16 units.
    EXPECT_EQ(vessora::core::characterCount(QString::fromUtf8("1\u20e32")), 2);
    EXPECT_EQ(vessora::core::characterCount(QString::fromUtf8("\U0001D7D8")), 1);
}

// The sealed journal file: format, fresh nonces, tamper resistance and failure handling.
#include "core/EncryptedVault.h"
#include "core/Journal.h"
#include "core/SecureKeys.h"
#include "platform/Crypto.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <memory>

using vessora::core::EncryptedVault;
using vessora::core::Journal;
using vessora::core::SecureKeys;
using vessora::core::SecurityError;
using vessora::core::VaultError;
using vessora::testing::MemoryAppFiles;
using vessora::testing::MemorySecretStore;

namespace {

// A fixed 32-byte key, so sealing and the independent open below agree.
const QByteArray kSampleVaultKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// The note holds quotes and a newline, so JSON escaping is part of every round trip.
Journal vaultSampleJournal()
{
    Journal j;
    j.onboarded = true;
    j.profile.cycleLength = 30;
    j.profile.focus = QStringLiteral("Monitor irregular cycles");
    j.periodDays = {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), QStringLiteral("2024-03-29")};
    vessora::core::DailyEntry e;
    e.tags = {QStringLiteral("Cramps"), QStringLiteral("Pill taken")};
    e.flow = QStringLiteral("Light");
    e.note = QString::fromUtf8("Mệt một chút \"quoted\"\n");
    j.observations.emplace(QStringLiteral("2024-03-02"), e);
    j.excludedStarts = {QStringLiteral("2024-03-01")};
    return j;
}

// AES-256-GCM open written straight against OpenSSL, independent of the app's crypto code.
std::optional<QByteArray> independentOpen(const QByteArray &key, const QByteArray &file)
{
    // The layout is a 12-byte nonce, then the ciphertext, then a 16-byte tag. Anything shorter
    // than 28 bytes cannot hold both fixed parts.
    if (file.size() < 28)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(file.constData());
    // The ciphertext is everything between the nonce and the tag.
    QByteArray cipher = file.mid(12, file.size() - 28);
    QByteArray tag = file.right(16);
    // GCM output is as long as its input, so the extra 16 bytes are only spare room.
    QByteArray plain(cipher.size() + 16, '\0');
    int n = 0, m = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1)  // default IV length is 12
        return std::nullopt;
    if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &n,
                          reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size()))
        != 1)
        return std::nullopt;
    // The expected tag must be set before the final step, which is where a mismatch makes
    // decryption fail.
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data());
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()) + n, &m) != 1)
        return std::nullopt;
    // Keeps only the bytes actually produced.
    plain.truncate(n + m);
    return plain;
}

// Members initialise in declaration order: path needs files, and vault needs both, so the order
// must stay as written.
class VaultTest : public ::testing::Test {
protected:
    MemoryAppFiles files;
    QString path = EncryptedVault::journalPath(files);
    EncryptedVault vault{files, path, kSampleVaultKey};

    // Returns empty bytes when no file is stored at path.
    QByteArray fileBytes() const { return files.files.value(path); }
};

} // namespace

TEST_F(VaultTest, SaveThenLoadRoundTripsAndAddsExactly28Bytes)
{
    EXPECT_EQ(path, QStringLiteral("/memory/Vessora/journal.aesgcm"));
    const Journal journal = vaultSampleJournal();
    ASSERT_TRUE(vault.save(journal));

    EXPECT_EQ(fileBytes().size(), journal.toJson().size() + 28);
    EXPECT_TRUE(files.folders.contains(QStringLiteral("/memory/Vessora")));
    // Each save creates the folder and records it as excluded.
    EXPECT_TRUE(files.excluded.contains(QStringLiteral("/memory/Vessora")));

    const auto loaded = vault.load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, journal);

    const auto defaults = Journal::defaultValue();
    ASSERT_TRUE(vault.save(defaults));
    EXPECT_EQ(fileBytes().size(), defaults.toJson().size() + 28);
    // The count is 2 after two saves, so the exclusion is recorded once per save rather than once
    // overall.
    EXPECT_EQ(files.excluded.size(), 2);  // excluded again on every save
    ASSERT_TRUE(vault.load());
    EXPECT_EQ(*vault.load(), defaults);
}

TEST_F(VaultTest, TwoSavesOfOneJournalDiffer)
{
    const Journal journal = vaultSampleJournal();
    ASSERT_TRUE(vault.save(journal));
    const QByteArray first = fileBytes();
    ASSERT_TRUE(vault.save(journal));
    const QByteArray second = fileBytes();
    // The plaintext is the same, so the sizes match; only a fresh nonce explains the differences
    // checked below.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first.left(12), second.left(12));  // new nonce
    EXPECT_NE(first.mid(12), second.mid(12));    // hence new ciphertext and tag
}

TEST_F(VaultTest, FileOpensWithAnIndependentAesGcmAndIsTheJournalJson)
{
    const Journal journal = vaultSampleJournal();
    ASSERT_TRUE(vault.save(journal));
    const auto plain = independentOpen(kSampleVaultKey, fileBytes());
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, journal.toJson());
    EXPECT_EQ(Journal::fromJson(*plain), journal);

    // And the other way: a box made by hand with a chosen nonce opens through the vault.
    const QByteArray nonce = QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaab");
    const auto box = vessora::platform::crypto::sealAesGcmWithNonce(kSampleVaultKey, nonce, journal.toJson());
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(independentOpen(kSampleVaultKey, *box), journal.toJson());
    files.files.insert(path, *box);
    ASSERT_TRUE(vault.load());
    EXPECT_EQ(*vault.load(), journal);
}

TEST_F(VaultTest, EverySingleByteChangeIsRejectedAndLeavesTheFile)
{
    ASSERT_TRUE(vault.save(Journal::defaultValue()));
    const QByteArray original = fileBytes();
    const int writes = files.writeCount;
    // Every position covers the nonce, the ciphertext and the tag.
    for (qsizetype i = 0; i < original.size(); ++i) {
        for (char mask : {char(0x01), char(0x80), char(0xff)}) {
            QByteArray tampered = original;
            tampered[i] = char(tampered[i] ^ mask);
            files.files.insert(path, tampered);
            const auto r = vault.load();
            ASSERT_FALSE(r) << "byte " << i;
            EXPECT_EQ(r.error(), VaultError::authentication);
            // A rejected load leaves the stored bytes exactly as they were.
            ASSERT_EQ(fileBytes(), tampered);
        }
    }
    // The write count is unchanged, so no load, failed or not, wrote anything.
    EXPECT_EQ(files.writeCount, writes);
}

TEST_F(VaultTest, TruncatedFilesAndWrongKeysFailAuthentication)
{
    ASSERT_TRUE(vault.save(vaultSampleJournal()));
    const QByteArray original = fileBytes();
    // Every proper prefix, including the empty file and those shorter than 28 bytes, reports
    // authentication rather than fileRead.
    for (qsizetype n = 0; n < original.size(); ++n) {
        files.files.insert(path, original.left(n));
        const auto r = vault.load();
        ASSERT_FALSE(r) << n;
        EXPECT_EQ(r.error(), VaultError::authentication) << n;
    }
    files.files.insert(path, original);

    QByteArray otherKey = kSampleVaultKey;
    otherKey[0] = char(otherKey[0] ^ 0x01);
    // Neither of the other keys opens the file, and the correct key still does afterwards.
    for (const QByteArray &key : {otherKey, QByteArray(32, '\0')}) {
        const auto r = EncryptedVault(files, path, key).load();
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), VaultError::authentication);
    }
    EXPECT_EQ(fileBytes(), original);
    ASSERT_TRUE(vault.load());
}

TEST_F(VaultTest, FailedSavesKeepThePreviousFile)
{
    const Journal first = vaultSampleJournal();
    ASSERT_TRUE(vault.save(first));
    const QByteArray before = fileBytes();

    Journal second = first;
    second.onboarded = false;
    // Makes the in-memory store refuse writes, so the save fails with fileWrite and the previous
    // file remains.
    files.failWrites = true;
    auto r = vault.save(second);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VaultError::fileWrite);
    files.failWrites = false;
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(*vault.load(), first);

    // A key that cannot seal fails before anything is written.
    const int writes = files.writeCount;
    // A 16-byte key cannot seal, so the save fails with encoding before any write is attempted.
    r = EncryptedVault(files, path, QByteArray(16, 'k')).save(second);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VaultError::encoding);
    EXPECT_EQ(files.writeCount, writes);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(VaultTest, VersionAndDecodingFailures)
{
    // No file.
    auto r = vault.load();
    // A missing file reports fileRead, unlike a present file that fails to open.
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VaultError::fileRead);

    Journal future = vaultSampleJournal();
    future.schemaVersion = 2;
    // Saving a future schema version succeeds; only loading rejects it, and it does so after the
    // box has authenticated.
    ASSERT_TRUE(vault.save(future));
    r = vault.load();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VaultError::unsupportedVersion);

    // Authentic boxes whose plaintext is no complete journal.
    const QByteArray notJournals[] = {
        QByteArray(),
        QByteArray("not json"),
        QByteArray("{}"),
        QByteArray(vaultSampleJournal().toJson()).replace("\"pillReminder\":false,", ""),
    };
    // Each plaintext is sealed with the right key, so every failure here is a decoding error.
    // Dropping pillReminder shows that each profile field is required.
    for (const QByteArray &json : notJournals) {
        const auto box = vessora::platform::crypto::sealAesGcm(kSampleVaultKey, json);
        ASSERT_TRUE(box.has_value());
        files.files.insert(path, *box);
        r = vault.load();
        ASSERT_FALSE(r) << json.constData();
        EXPECT_EQ(r.error(), VaultError::decoding) << json.constData();
    }
}

// vaultKey is told whether the journal file exists. With no file it creates a key; with a file
// present and the key item gone it returns missingKey without writing to the store, so the sealed
// file is never orphaned by a new key.
TEST(VaultKeyRules, JournalFileWithoutKeyItemFailsWithMissingKeyAndLeavesTheFile)
{
    MemoryAppFiles files;
    MemorySecretStore store;
    const QString path = EncryptedVault::journalPath(files);
    SecureKeys keys(store, QStringLiteral("com.mirovant.vessora"));

    // First start: no file, so a key is made; the journal is saved under it.
    const auto key = keys.vaultKey(files.exists(path));
    ASSERT_TRUE(key);
    ASSERT_TRUE(EncryptedVault(files, path, *key).save(vaultSampleJournal()));
    const QByteArray sealed = files.files.value(path);

    // The key item is lost while the file stays: opening must not make a new key.
    store.items.clear();
    const int writes = store.writes;
    const auto again = keys.vaultKey(files.exists(path));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), SecurityError::missingKey());
    EXPECT_EQ(store.writes, writes);
    EXPECT_TRUE(store.items.isEmpty());
    EXPECT_EQ(files.files.value(path), sealed);
}

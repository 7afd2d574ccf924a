// Known-answer tests of the crypto primitives under the vault and the PIN verifier.
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSet>

namespace crypto = vessora::platform::crypto;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Every field is hex text, and the nonce, ciphertext and tag together make the combined box.
struct GcmVector {
    const char *name;
    const char *key;
    const char *nonce;
    const char *plaintext;
    const char *ciphertext;
    const char *tag;
};

// The GCM specification's test cases 13, 14 and 15 (256-bit keys, no associated data).
const GcmVector kGcmVectors[] = {
    {"case13", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
     "", "530f8afbc74536b9a963b4f1c4cb738b"},
    {"case14", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
     "00000000000000000000000000000000", "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
    {"case15", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de6"
     "57ba637b391aafd255",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0a"
     "bcc9f662898015ad",
     "b094dac5d93471bdec1a502270e3cc6c"},
};

} // namespace

TEST(CryptoAesGcm, KnownAnswersSealToCombinedFormAndOpen)
{
    for (const GcmVector &v : kGcmVectors) {
        SCOPED_TRACE(v.name);
        // The combined box is the nonce, then the ciphertext, then the tag, and the test compares
        // it in hex so a failure prints readable bytes.
        const QByteArray expected = hex(v.nonce) + hex(v.ciphertext) + hex(v.tag);
        const auto box = crypto::sealAesGcmWithNonce(hex(v.key), hex(v.nonce), hex(v.plaintext));
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->toHex(), expected.toHex());

        // This opens the box built from the vector, not the one just sealed, so opening is checked
        // on its own.
        const auto opened = crypto::openAesGcm(hex(v.key), expected);
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->toHex(), hex(v.plaintext).toHex());
    }
}

// Sealing in place gives exactly the box the copying seal gives for the nonce it chose.
TEST(CryptoAesGcm, InPlaceSealMatchesTheKnownAnswersForItsNonce)
{
    for (const GcmVector &v : kGcmVectors) {
        SCOPED_TRACE(v.name);
        const QByteArray plaintext = hex(v.plaintext);
        // The buffer reserves 12 bytes at the front for the nonce and 16 at the back for the tag,
        // and the seal fills both around the plaintext.
        QByteArray box = QByteArray(12, '\0') + plaintext + QByteArray(16, '\0');
        ASSERT_TRUE(crypto::sealAesGcmInPlace(hex(v.key), box));
        // The box is 28 bytes (12 + 16) longer than the plaintext.
        ASSERT_EQ(box.size(), plaintext.size() + 28);
        const QByteArray nonce = box.left(12);
        // The seal picks its own nonce, so the reserved bytes must not stay zero.
        EXPECT_NE(nonce, QByteArray(12, '\0'));
        // Sealing again with that nonce through the copying seal must give the same box byte for
        // byte.
        EXPECT_EQ(box.toHex(), crypto::sealAesGcmWithNonce(hex(v.key), nonce, plaintext)->toHex());
        EXPECT_EQ(crypto::openAesGcm(hex(v.key), box), plaintext);
    }
    // 27 bytes is one short of 12 + 16, too little room for a nonce and a tag even with no
    // plaintext.
    QByteArray tooShort(27, 'x');
    EXPECT_FALSE(crypto::sealAesGcmInPlace(QByteArray(32, '\0'), tooShort));
    QByteArray badKey = QByteArray(12, '\0') + QByteArray("secret") + QByteArray(16, '\0');
    // A 16-byte key is refused, and even then the plaintext region of the buffer must be wiped.
    EXPECT_FALSE(crypto::sealAesGcmInPlace(QByteArray(16, '\0'), badKey));
    EXPECT_FALSE(badKey.contains("secret"));  // the plaintext does not linger
}

TEST(CryptoAesGcm, RefusesBadKeyAndNonceSizes)
{
    // Only 32-byte keys are taken: 16 and 33 bytes fail, a nonce must be 12 bytes, and opening
    // refuses a short key even when the box is long enough.
    EXPECT_FALSE(crypto::sealAesGcm(QByteArray(16, '\0'), "x").has_value());
    EXPECT_FALSE(crypto::sealAesGcm(QByteArray(33, '\0'), "x").has_value());
    EXPECT_FALSE(crypto::sealAesGcmWithNonce(QByteArray(32, '\0'), QByteArray(16, '\0'), "x").has_value());
    EXPECT_FALSE(crypto::openAesGcm(QByteArray(16, '\0'), QByteArray(40, '\0')).has_value());
}

TEST(CryptoAesGcm, FreshNonceEverySealAndShortBoxesFail)
{
    const QByteArray key(32, '\x07');
    QSet<QByteArray> nonces;
    // Fifty seals of the same 14-byte plaintext each give 12 + 14 + 16 = 42 bytes, and the set
    // must end with 50 distinct nonces.
    for (int i = 0; i < 50; ++i) {
        const auto box = crypto::sealAesGcm(key, "same plaintext");
        ASSERT_TRUE(box.has_value());
        ASSERT_EQ(box->size(), 12 + 14 + 16);
        nonces.insert(box->left(12));
        EXPECT_EQ(crypto::openAesGcm(key, *box), QByteArray("same plaintext"));
    }
    EXPECT_EQ(nonces.size(), 50);

    const auto empty = crypto::sealAesGcm(key, {});
    ASSERT_TRUE(empty.has_value());
    // An empty plaintext seals to just the nonce and tag, 28 bytes.
    ASSERT_EQ(empty->size(), 28);
    EXPECT_EQ(crypto::openAesGcm(key, *empty), QByteArray());
    // Each box shorter than 28 bytes, from 0 to 27, must fail to open rather than give empty
    // plaintext.
    for (int n = 0; n < 28; ++n)
        EXPECT_FALSE(crypto::openAesGcm(key, empty->left(n)).has_value()) << n;
}

TEST(CryptoPbkdf2, KnownAnswers)
{
    struct Vector {
        QByteArray password, salt;
        int rounds;
        int length;
        const char *expected;
    };
    const Vector vectors[] = {
        // RFC 7914, section 11.
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e3"
         "0bd509112041d3a19783"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1"
         "d078478f62b397f33c8d"},
        // The PIN verifier's parameters, computed with Python's hashlib and with `openssl kdf`:
        // pbkdf2_hmac("sha256", b"123456", bytes(range(0x20, 0x40)), 120000, 32).
        {"123456", hex("202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f"), 120000, 32,
         "92d793648ef8c4fd83b68d2c5c033cf869141bc5e6cb87708f5e390602225a48"},
    };
    for (const Vector &v : vectors) {
        SCOPED_TRACE(v.password.constData());
        // rounds is the iteration count and length the output size in bytes, so the last vector
        // yields 32 bytes.
        const auto out = crypto::pbkdf2Sha256(v.password, v.salt, v.rounds, v.length);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(out->toHex(), QByteArray(v.expected));
    }
}

TEST(CryptoRandomAndCompare, BasicContracts)
{
    const auto a = crypto::randomBytes(32);
    const auto b = crypto::randomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32);
    EXPECT_NE(*a, *b);
    // A zero-length request succeeds with an empty array instead of failing.
    EXPECT_EQ(crypto::randomBytes(0), QByteArray());

    EXPECT_TRUE(crypto::constantTimeEqual(*a, *a));
    EXPECT_TRUE(crypto::constantTimeEqual({}, {}));
    QByteArray changed = *a;
    // Flipping one bit of the last byte must be enough to make the arrays unequal.
    changed[31] = char(changed[31] ^ 0x01);
    EXPECT_FALSE(crypto::constantTimeEqual(*a, changed));
    // Arrays of different lengths are unequal even when one is a prefix of the other.
    EXPECT_FALSE(crypto::constantTimeEqual(*a, a->left(31)));
}

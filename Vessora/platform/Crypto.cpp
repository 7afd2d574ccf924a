/*
 * Provides AES-256-GCM sealing and opening over OpenSSL's EVP interface, plus secure random bytes,
 * PBKDF2-HMAC-SHA256 and a constant-time comparison. Each seal or open builds its own cipher
 * context, which a unique_ptr frees on every return. sealAesGcm draws a nonce and hands it to
 * sealAesGcmWithNonce. sealAesGcmInPlace writes a fresh nonce into the box's front and encrypts
 * the middle where it lies. openAesGcm reads the same nonce, ciphertext and tag layout back,
 * setting the expected tag before the final step that checks it.
 */
#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace vessora::platform::crypto {

namespace {

// Lets every early return below release the context without an explicit free.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// data() detaches a shared QByteArray before OpenSSL writes through the pointer, so other copies
// stay untouched.
unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

} // namespace

std::optional<QByteArray> randomBytes(int n)
{
    if (n < 0)
        return std::nullopt;
    QByteArray out(n, Qt::Uninitialized);
    // A zero count skips the generator and returns an empty array.
    if (n > 0 && RAND_bytes(bytes(out), n) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> sealAesGcm(const QByteArray &key, const QByteArray &plaintext)
{
    const auto nonce = randomBytes(kNonceSize);
    if (!nonce)
        return std::nullopt;
    return sealAesGcmWithNonce(key, *nonce, plaintext);
}

std::optional<QByteArray> sealAesGcmWithNonce(const QByteArray &key, const QByteArray &nonce,
                                              const QByteArray &plaintext)
{
    if (key.size() != kKeySize || nonce.size() != kNonceSize)
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    // GCM is chosen first with no key, then the nonce length is set, then the key and nonce are
    // given, in the order the nonce length requires.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::nullopt;

    // Combined form: nonce || ciphertext || tag; GCM's ciphertext is as long as the plaintext.
    QByteArray box(kNonceSize + plaintext.size() + kTagSize, Qt::Uninitialized);
    std::copy(nonce.cbegin(), nonce.cend(), box.begin());
    unsigned char *out = bytes(box) + kNonceSize;
    int written = 0;
    // An empty plaintext skips the update; the final and tag steps still run, so it seals to a
    // 28-byte box (12 + 0 + 16).
    if (!plaintext.isEmpty()
        && EVP_EncryptUpdate(ctx.get(), out, &written, bytes(plaintext), int(plaintext.size())) != 1)
        return std::nullopt;
    int finalWritten = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out + written, &finalWritten) != 1)
        return std::nullopt;
    // The sum of both writes must equal the plaintext size, or the tag would land at the wrong
    // offset.
    if (written + finalWritten != plaintext.size())
        return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + plaintext.size()) != 1)
        return std::nullopt;
    return box;
}

bool sealAesGcmInPlace(const QByteArray &key, QByteArray &box)
{
    // A 40-byte box leaves 40 - 12 - 16 = 12 plaintext bytes; one shorter than 28 is refused
    // before anything is written or wiped.
    const qsizetype plainSize = box.size() - kNonceSize - kTagSize;
    if (plainSize < 0)
        return false;
    unsigned char *nonce = bytes(box);
    unsigned char *text = nonce + kNonceSize;
    // Every failure after the size check wipes the plaintext region, including a wrong key size.
    const auto fail = [&] {
        OPENSSL_cleanse(text, size_t(plainSize));
        return false;
    };
    // The fresh nonce is drawn straight into the box's first 12 bytes.
    if (key.size() != kKeySize || RAND_bytes(nonce, kNonceSize) != 1)
        return fail();
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return fail();
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), nonce) != 1)
        return fail();
    // GCM encrypts in place: the ciphertext overwrites the plaintext, byte for byte.
    int written = 0;
    if (plainSize > 0 && EVP_EncryptUpdate(ctx.get(), text, &written, text, int(plainSize)) != 1)
        return fail();
    int finalWritten = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), text + written, &finalWritten) != 1 || written + finalWritten != plainSize)
        return fail();
    // The tag fills the last 16 bytes, right after the ciphertext.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, text + plainSize) != 1)
        return fail();
    return true;
}

std::optional<QByteArray> openAesGcm(const QByteArray &key, const QByteArray &box)
{
    // A box under 28 bytes cannot hold a nonce and a tag.
    if (key.size() != kKeySize || box.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const qsizetype cipherSize = box.size() - kNonceSize - kTagSize;
    const unsigned char *nonce = bytes(box);
    const unsigned char *cipher = nonce + kNonceSize;
    // The tag control takes a non-const pointer; give it a copy.
    QByteArray tag = box.right(kTagSize);

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), nonce) != 1)
        return std::nullopt;

    QByteArray plain(cipherSize, Qt::Uninitialized);
    int written = 0;
    if (cipherSize > 0
        && EVP_DecryptUpdate(ctx.get(), bytes(plain), &written, cipher, int(cipherSize)) != 1)
        return std::nullopt;
    // The expected tag is given after the ciphertext and before the final step, which is where GCM
    // compares it.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1)
        return std::nullopt;
    int finalWritten = 0;
    // The final step reports a tag mismatch as a value of zero or less, so both cases are treated
    // as failure.
    if (EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + written, &finalWritten) <= 0) {
        // Never hand out bytes that failed authentication.
        OPENSSL_cleanse(bytes(plain), size_t(plain.size()));
        return std::nullopt;
    }
    if (written + finalWritten != cipherSize)
        return std::nullopt;
    return plain;
}

std::optional<QByteArray> pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int rounds,
                                       int outputLength)
{
    // Zero or negative rounds or lengths are refused before OpenSSL is called.
    if (rounds < 1 || outputLength < 1)
        return std::nullopt;
    QByteArray out(outputLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), bytes(salt), int(salt.size()), rounds,
                          EVP_sha256(), outputLength, bytes(out))
        != 1)
        return std::nullopt;
    return out;
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    // Only the lengths are compared in ordinary time; the bytes are compared in constant time.
    if (a.size() != b.size())
        return false;
    // Two empty arrays are equal without calling CRYPTO_memcmp.
    if (a.isEmpty())
        return true;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace vessora::platform::crypto

#pragma once

#include <QByteArray>

#include <optional>

// Cryptographic primitives: secure random bytes, AES-256-GCM in the combined box form
// (12-byte nonce || ciphertext || 16-byte tag, no associated data), PBKDF2-HMAC-SHA256 and a
// constant-time comparison.
namespace vessora::platform::crypto {

inline constexpr int kNonceSize = 12;
inline constexpr int kTagSize = 16;
inline constexpr int kKeySize = 32;

// n bytes from the system's secure generator, or nothing when it failed.
std::optional<QByteArray> randomBytes(int n);

// Seals with a fresh random nonce. Nothing when the key is not 32 bytes or a step failed.
std::optional<QByteArray> sealAesGcm(const QByteArray &key, const QByteArray &plaintext);
// Seals with the given 12-byte nonce (known-answer tests only; never reuse a nonce).
std::optional<QByteArray> sealAesGcmWithNonce(const QByteArray &key, const QByteArray &nonce,
                                              const QByteArray &plaintext);
// Seals in place with a fresh random nonce. `box` holds kNonceSize bytes of room, then the
// plaintext, then kTagSize bytes of room; afterwards it is the combined box. False (and the
// plaintext wiped) when the key is not 32 bytes, the box is too short or a step failed.
bool sealAesGcmInPlace(const QByteArray &key, QByteArray &box);
// Opens a combined box; nothing when it is shorter than nonce plus tag, or fails to authenticate.
std::optional<QByteArray> openAesGcm(const QByteArray &key, const QByteArray &box);

// PBKDF2 with HMAC-SHA256. Nothing when the derivation reported failure.
std::optional<QByteArray> pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int rounds,
                                       int outputLength);

// True when both have the same length and bytes; the time depends only on the length.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b);

} // namespace vessora::platform::crypto

#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <QCoro/QCoroTask>

#include <cstdint>
#include <optional>

namespace vessora::platform {
class SecretStore;
}

namespace vessora::core {

// Why a keychain operation failed. Carries no text of its own.
struct SecurityError {
    enum class Kind {
        keychain,    // a keychain call or the secure random generator failed; status holds its code
        invalidKey,  // the stored vault key is not 32 bytes, or the key derivation failed
        missingKey,  // the vault key is absent although it is required
        invalidPIN,  // a PIN to be stored is not six ASCII digits
    };

    Kind kind = Kind::keychain;
    std::int32_t status = 0;  // only for keychain

    static SecurityError keychain(std::int32_t status) { return {Kind::keychain, status}; }
    static SecurityError invalidKey() { return {Kind::invalidKey, 0}; }
    static SecurityError missingKey() { return {Kind::missingKey, 0}; }
    static SecurityError invalidPIN() { return {Kind::invalidPIN, 0}; }
    // A keychain call that got no answer in time (SecureKeys::kUnansweredStatus).
    bool unanswered() const;

    friend bool operator==(const SecurityError &, const SecurityError &) = default;
};

inline size_t qHash(const SecurityError &e, size_t seed = 0)
{
    return qHashMulti(seed, int(e.kind), e.status);
}

// The vault key and the PIN verifier, kept as two items of one service in the secret store.
// Holds nothing between calls: the items are the state. The plain calls answer before they
// return (the opening, before anything can quit the run); the tasks (…Async) answer once the
// store has, through its tasks, for whatever a quit can meet. A task holds what it needs of this
// object before it waits, so it may outlive it; the secret store must outlive it.
class SecureKeys {
public:
    static constexpr auto kVaultKeyAccount = "vault-key";
    static constexpr auto kPinVerifierAccount = "pin-verifier";
    static constexpr int kKeySize = 32;
    static constexpr int kSaltSize = 32;
    static constexpr int kHashSize = 32;
    static constexpr int kVerifierSize = kSaltSize + kHashSize;
    static constexpr int kPbkdf2Rounds = 120000;
    static constexpr int kPinLength = 6;
    // Status of a secure random generator that failed (it reports no code of its own).
    static constexpr std::int32_t kRandomFailureStatus = -1;
    // Status of a key derivation that failed.
    static constexpr std::int32_t kDerivationFailureStatus = -1;
    // Status of a keychain call that got no answer in time: what a write or a removal asked for
    // may still be done once the keychain answers.
    static constexpr std::int32_t kUnansweredStatus = -2;

    SecureKeys(platform::SecretStore &store, QString service);

    const QString &service() const { return m_service; }

    // The item's bytes, or nothing when there is no such item; keychain when the read failed.
    Result<std::optional<QByteArray>, SecurityError> readData(const QString &account) const;
    // Stores the bytes as the item, replacing its content when it exists.
    Result<void, SecurityError> writeData(const QByteArray &data, const QString &account) const;

    // The 32-byte vault key. A new one is made and stored only when there is no key item and
    // requireExisting is false.
    Result<QByteArray, SecurityError> vaultKey(bool requireExisting) const;

    // The rule every PIN must meet: six characters, all numeric, six bytes in UTF-8 (so six
    // ASCII digits).
    static bool isValidPIN(const QString &pin);
    // Validates the PIN (six ASCII digits) and stores a new verifier: a fresh 32-byte salt and
    // the PBKDF2 hash of the PIN.
    Result<void, SecurityError> setPIN(const QString &pin) const;
    // True when the PIN matches the stored verifier; false without one or with one of the wrong size.
    Result<bool, SecurityError> verifyPIN(const QString &pin) const;
    // The two halves of verifyPIN: reading the verifier item (fast, keychain), and matching a PIN
    // against it (the slow derivation; touches nothing shared, so any thread may run it).
    Result<std::optional<QByteArray>, SecurityError> readPINVerifier() const;
    static Result<bool, SecurityError> matchesVerifier(const QString &pin, const std::optional<QByteArray> &verifier);
    // Deletes the PIN verifier; succeeds when there was none. No other item is ever deleted.
    Result<void, SecurityError> removePINVerifier() const;

    // The same as tasks.
    QCoro::Task<Result<std::optional<QByteArray>, SecurityError>> readDataAsync(QString account) const;
    QCoro::Task<Result<void, SecurityError>> writeDataAsync(QByteArray data, QString account) const;
    QCoro::Task<Result<void, SecurityError>> setPINAsync(QString pin) const;
    QCoro::Task<Result<std::optional<QByteArray>, SecurityError>> readPINVerifierAsync() const;
    QCoro::Task<Result<void, SecurityError>> removePINVerifierAsync() const;

    struct DerivedKey {
        QByteArray bytes;      // 32 bytes
        std::int32_t status;   // 0 on success
    };
    // PBKDF2-HMAC-SHA256 of the PIN's UTF-8 bytes, 120000 rounds, 32 bytes.
    static DerivedKey deriveKey(const QString &pin, const QByteArray &salt);

    // Validates the PIN (six ASCII digits) and makes a fresh salt and the PIN's hash under it:
    // the verifier setPIN stores. A caller that stores it itself (writeData under
    // kPinVerifierAccount) can later tell its own verifier from any other.
    static Result<QByteArray, SecurityError> newVerifier(const QString &pin);

private:
    platform::SecretStore *m_store;
    QString m_service;
};

} // namespace vessora::core

/*
 * Maps secret-store results onto Result values carrying a SecurityError, and builds the vault key
 * and the PIN verifier from read, write and remove calls on two accounts of one service. The
 * verifier is 64 bytes: a random salt followed by the PBKDF2 hash of the PIN under that salt, so
 * checking a PIN derives the hash again from the stored salt. Each plain call has a task twin that
 * goes through the store's async calls and shares the same result mapping.
 */
#include "core/SecureKeys.h"

#include "core/Characters.h"
#include "core/IsAllNumeric.h"
#include "platform/Crypto.h"
#include "platform/SecretStore.h"

namespace vessora::core {

using platform::SecretStore;
namespace crypto = platform::crypto;

SecureKeys::SecureKeys(platform::SecretStore &store, QString service)
    : m_store(&store)
    , m_service(std::move(service))
{
}

bool SecurityError::unanswered() const
{
    return kind == Kind::keychain && status == SecureKeys::kUnansweredStatus;
}

namespace {

SecurityError keychainError(const SecretStore::Result &r)
{
    // An unanswered call is reported with kUnansweredStatus whatever code the store gave, so that
    // SecurityError::unanswered() can recognise it.
    return SecurityError::keychain(r.unanswered ? SecureKeys::kUnansweredStatus : r.code);
}

Result<std::optional<QByteArray>, SecurityError> dataOf(const SecretStore::Result &r)
{
    switch (r.status) {
    case SecretStore::Status::Ok:
        return std::optional<QByteArray>(r.data);
    case SecretStore::Status::NotFound:
        // A missing item is a success with no value, not an error.
        return std::optional<QByteArray>();
    case SecretStore::Status::Error:
        break;
    }
    return fail(keychainError(r));
}

Result<void, SecurityError> writtenOf(const SecretStore::Result &r)
{
    if (r.ok())
        return {};
    return fail(keychainError(r));
}

// Removing succeeds when there was nothing to remove.
Result<void, SecurityError> removedOf(const SecretStore::Result &r)
{
    if (r.status == SecretStore::Status::Error)
        return fail(keychainError(r));
    return {};
}

} // namespace

Result<std::optional<QByteArray>, SecurityError> SecureKeys::readData(const QString &account) const
{
    return dataOf(m_store->read(m_service, account));
}

Result<void, SecurityError> SecureKeys::writeData(const QByteArray &data, const QString &account) const
{
    return writtenOf(m_store->write(m_service, account, data));
}

Result<QByteArray, SecurityError> SecureKeys::vaultKey(bool requireExisting) const
{
    const QString account = QLatin1String(kVaultKeyAccount);
    auto stored = readData(account);
    if (!stored)
        return fail(stored.error());
    if (stored->has_value()) {
        const QByteArray &key = **stored;
        // A stored key of the wrong size is refused rather than replaced; this method writes only
        // when no key item exists.
        if (key.size() != kKeySize)
            return fail(SecurityError::invalidKey());
        return key;
    }
    if (requireExisting)
        return fail(SecurityError::missingKey());

    // The new key is returned only after it was written: if the write fails, the caller gets the
    // error, not a key the store does not hold.
    const auto key = crypto::randomBytes(kKeySize);
    if (!key)
        return fail(SecurityError::keychain(kRandomFailureStatus));
    if (auto written = writeData(*key, account); !written)
        return fail(written.error());
    return *key;
}

bool SecureKeys::isValidPIN(const QString &pin)
{
    // All three tests are needed: a six-character numeric PIN made of non-ASCII digits takes more
    // than six UTF-8 bytes and fails the last one.
    return characterCount(pin) == kPinLength && isAllNumeric(pin) && pin.toUtf8().size() == kPinLength;
}

Result<QByteArray, SecurityError> SecureKeys::newVerifier(const QString &pin)
{
    if (!isValidPIN(pin))
        return fail(SecurityError::invalidPIN());

    const auto salt = crypto::randomBytes(kSaltSize);
    if (!salt)
        return fail(SecurityError::keychain(kRandomFailureStatus));
    const DerivedKey derived = deriveKey(pin, *salt);
    if (derived.status != 0)
        return fail(SecurityError::invalidKey());
    // 32 salt bytes followed by 32 hash bytes make the 64 bytes of kVerifierSize that
    // matchesVerifier expects.
    return *salt + derived.bytes;
}

Result<void, SecurityError> SecureKeys::setPIN(const QString &pin) const
{
    const auto verifier = newVerifier(pin);
    if (!verifier)
        return fail(verifier.error());
    return writeData(*verifier, QLatin1String(kPinVerifierAccount));
}

Result<bool, SecurityError> SecureKeys::verifyPIN(const QString &pin) const
{
    auto stored = readPINVerifier();
    if (!stored)
        return fail(stored.error());
    return matchesVerifier(pin, *stored);
}

Result<std::optional<QByteArray>, SecurityError> SecureKeys::readPINVerifier() const
{
    return readData(QLatin1String(kPinVerifierAccount));
}

Result<bool, SecurityError> SecureKeys::matchesVerifier(const QString &pin, const std::optional<QByteArray> &stored)
{
    // A missing or wrongly sized verifier answers false, not an error, so the caller sees a plain
    // mismatch.
    if (!stored || stored->size() != kVerifierSize)
        return false;
    const QByteArray &verifier = *stored;
    // The first 32 bytes are the salt the verifier was made with; the last 32 are compared in
    // constant time against the hash derived again from the PIN.
    const DerivedKey derived = deriveKey(pin, verifier.first(kSaltSize));
    if (derived.status != 0)
        return fail(SecurityError::invalidKey());
    return crypto::constantTimeEqual(derived.bytes, verifier.last(kHashSize));
}

Result<void, SecurityError> SecureKeys::removePINVerifier() const
{
    return removedOf(m_store->remove(m_service, QLatin1String(kPinVerifierAccount)));
}

QCoro::Task<Result<std::optional<QByteArray>, SecurityError>> SecureKeys::readDataAsync(QString account) const
{
    // The store call, and with it this object's members, is evaluated before the suspension; after
    // resuming only the answer is used, so the task does not touch this object while or after it
    // waits.
    co_return dataOf(co_await m_store->readAsync(m_service, account));
}

QCoro::Task<Result<void, SecurityError>> SecureKeys::writeDataAsync(QByteArray data, QString account) const
{
    co_return writtenOf(co_await m_store->writeAsync(m_service, account, data));
}

QCoro::Task<Result<void, SecurityError>> SecureKeys::setPINAsync(QString pin) const
{
    const auto verifier = newVerifier(pin);
    if (!verifier)
        co_return fail(verifier.error());
    co_return co_await writeDataAsync(*verifier, QLatin1String(kPinVerifierAccount));
}

QCoro::Task<Result<std::optional<QByteArray>, SecurityError>> SecureKeys::readPINVerifierAsync() const
{
    return readDataAsync(QLatin1String(kPinVerifierAccount));
}

QCoro::Task<Result<void, SecurityError>> SecureKeys::removePINVerifierAsync() const
{
    co_return removedOf(co_await m_store->removeAsync(m_service, QLatin1String(kPinVerifierAccount)));
}

SecureKeys::DerivedKey SecureKeys::deriveKey(const QString &pin, const QByteArray &salt)
{
    // On failure the bytes are 32 zeros with a nonzero status; every caller here checks status
    // before using the bytes.
    const auto out = crypto::pbkdf2Sha256(pin.toUtf8(), salt, kPbkdf2Rounds, kHashSize);
    if (!out)
        return {QByteArray(kHashSize, '\0'), kDerivationFailureStatus};
    return {*out, 0};
}

} // namespace vessora::core

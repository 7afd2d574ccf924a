#pragma once

#include "platform/SecretStore.h"

#include <functional>

namespace vessora::platform {

// Generic-password items in the desktop keychain (the freedesktop secret service through
// QtKeychain). The plain calls wait for the keychain job in a local event loop, which a quit of
// the application ends early: a job that did not finish answers Error (OtherError), never an
// empty success. The tasks (readAsync, writeAsync, removeAsync) await the job itself, with no
// event loop of their own, so only the job's answer ends them: the app's calls that can meet a
// quit use those. A missing item is NotFound; every other failure is Error with the backend's
// code. There is never a plain-file fallback: without a keychain, every call fails.
//
// A write is Ok when the item holds its bytes: one the keychain answered with an error that is
// no refusal (a secret service that stalled past the bus's call timeout, and may store the item
// all the same) is read back, and is Ok if the item holds them, Error otherwise.
//
// A locked keyring whose unlock prompt was cancelled answers a look-up with "no such item"; a
// read that finds nothing while the keyring is still locked is therefore Error (access denied),
// never NotFound, so a refused keyring is not taken for a missing key.
class KeychainSecretStore : public SecretStore {
public:
    // Whether the keyring that holds the items (the secret service's default collection) is
    // locked; false when that cannot be told.
    using LockedQuery = std::function<bool()>;
    // By default the secret service on the session bus is asked.
    explicit KeychainSecretStore(LockedQuery isLocked = {});
    static bool defaultCollectionLocked();

    Result read(const QString &service, const QString &account) override;
    Result write(const QString &service, const QString &account, const QByteArray &data) override;
    Result remove(const QString &service, const QString &account) override;

    QCoro::Task<Result> readAsync(QString service, QString account) override;
    QCoro::Task<Result> writeAsync(QString service, QString account, QByteArray data) override;
    QCoro::Task<Result> removeAsync(QString service, QString account) override;

private:
    LockedQuery m_isLocked;
};

} // namespace vessora::platform

#pragma once

#include "platform/SecretStore.h"

namespace vessora::platform {

// Generic-password items in the desktop keychain (the freedesktop secret service through
// QtKeychain). Every call is synchronous: it waits for the keychain job in a local event loop.
// A missing item is NotFound; every other failure is Error with the backend's code. There is
// never a plain-file fallback: without a keychain, every call fails.
class KeychainSecretStore : public SecretStore {
public:
    Result read(const QString &service, const QString &account) override;
    Result write(const QString &service, const QString &account, const QByteArray &data) override;
    Result remove(const QString &service, const QString &account) override;
};

} // namespace vessora::platform

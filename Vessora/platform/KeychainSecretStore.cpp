#include "platform/KeychainSecretStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace vessora::platform {

namespace {

// Runs a keychain job to its end and leaves it for the caller to inspect.
void runToEnd(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

SecretStore::Result failure(const QKeychain::Job &job)
{
    if (job.error() == QKeychain::EntryNotFound)
        return {SecretStore::Status::NotFound, {}, 0};
    const int code = static_cast<int>(job.error());
    return {SecretStore::Status::Error, {}, code != 0 ? code : static_cast<int>(QKeychain::OtherError)};
}

} // namespace

KeychainSecretStore::KeychainSecretStore(LockedQuery isLocked)
    : m_isLocked(isLocked ? std::move(isLocked) : LockedQuery(&KeychainSecretStore::defaultCollectionLocked))
{
}

bool KeychainSecretStore::defaultCollectionLocked()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

SecretStore::Result KeychainSecretStore::read(const QString &service, const QString &account)
{
    QKeychain::ReadPasswordJob job(service);
    job.setKey(account);
    runToEnd(job);
    if (job.error() == QKeychain::EntryNotFound && m_isLocked())
        return {Status::Error, {}, static_cast<int>(QKeychain::AccessDenied)};
    if (job.error() != QKeychain::NoError)
        return failure(job);
    return {Status::Ok, job.binaryData(), 0};
}

SecretStore::Result KeychainSecretStore::write(const QString &service, const QString &account, const QByteArray &data)
{
    // The secret service replaces an item with the same attributes, so one store call is
    // "update, else add".
    QKeychain::WritePasswordJob job(service);
    job.setKey(account);
    job.setBinaryData(data);
    runToEnd(job);
    if (job.error() != QKeychain::NoError)
        return failure(job);
    return {Status::Ok, {}, 0};
}

SecretStore::Result KeychainSecretStore::remove(const QString &service, const QString &account)
{
    // The backend reports success for deleting nothing; look first so a missing item is told apart.
    const Result existing = read(service, account);
    if (!existing.ok())
        return existing;
    QKeychain::DeletePasswordJob job(service);
    job.setKey(account);
    runToEnd(job);
    if (job.error() != QKeychain::NoError)
        return failure(job);
    return {Status::Ok, {}, 0};
}

} // namespace vessora::platform

#include "platform/KeychainSecretStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>

#include <QCoro/QCoroSignal>

#include <qt6keychain/keychain.h>

#include <memory>

namespace vessora::platform {

namespace {

template<class Job>
std::unique_ptr<Job> makeJob(const QString &service, const QString &account)
{
    auto job = std::make_unique<Job>(service);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

// Runs a keychain job in a local event loop and leaves it for the caller to inspect. False when
// the loop ended before the job did (a quit of the application ends every local loop): the job
// is then let go to end on its own, as the keychain's answer still comes to it, and frees itself.
template<class Job>
bool runToEnd(std::unique_ptr<Job> &job)
{
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        job->setAutoDelete(true);
        (void)job.release();
    }
    return finished;
}

// Starts a keychain job and ends with its answer, with no event loop of its own: nothing but the
// job's end resumes the caller. False should the job go without finishing.
QCoro::Task<bool> runToEndAsync(QKeychain::Job *job)
{
    const auto finished = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [finished] { *finished = true; });
    job->start();
    if (!*finished)
        co_await qCoro(job, &QKeychain::Job::finished);
    co_return *finished;
}

// A job that never answered did nothing as far as anyone can tell: never a success.
SecretStore::Result unfinished()
{
    return {SecretStore::Status::Error, {}, static_cast<int>(QKeychain::OtherError)};
}

SecretStore::Result failure(const QKeychain::Job &job)
{
    if (job.error() == QKeychain::EntryNotFound)
        return {SecretStore::Status::NotFound, {}, 0};
    const int code = static_cast<int>(job.error());
    return {SecretStore::Status::Error, {}, code != 0 ? code : static_cast<int>(QKeychain::OtherError)};
}

SecretStore::Result readAnswer(const QKeychain::ReadPasswordJob &job, const KeychainSecretStore::LockedQuery &isLocked)
{
    if (job.error() == QKeychain::EntryNotFound && isLocked())
        return {SecretStore::Status::Error, {}, static_cast<int>(QKeychain::AccessDenied)};
    if (job.error() != QKeychain::NoError)
        return failure(job);
    return {SecretStore::Status::Ok, job.binaryData(), 0};
}

SecretStore::Result plainAnswer(const QKeychain::Job &job)
{
    if (job.error() != QKeychain::NoError)
        return failure(job);
    return {SecretStore::Status::Ok, {}, 0};
}

// A write the keychain answered with an error other than a refusal may still have been stored: a
// secret service that stalls past the bus's call timeout is answered "no reply" by the bus, then
// stores the item anyway. Only the item read back afterwards tells (a stalled service answers
// the read in its turn, after the write): holding the bytes written, the write is a success.
// A refusal (access denied, no keychain backend) stored nothing and is not asked again, which
// could only bring up another unlock prompt.
bool outcomeUnknown(const SecretStore::Result &answer)
{
    return answer.status == SecretStore::Status::Error && answer.code == static_cast<int>(QKeychain::OtherError);
}

SecretStore::Result writtenAnswer(const SecretStore::Result &answer, const SecretStore::Result &readBack,
                                  const QByteArray &data)
{
    if (readBack.ok() && readBack.data == data)
        return {SecretStore::Status::Ok, {}, 0};
    return answer;
}

QCoro::Task<SecretStore::Result> readItemAsync(QString service, QString account,
                                               KeychainSecretStore::LockedQuery isLocked)
{
    const auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    if (!co_await runToEndAsync(job.get()))
        co_return unfinished();
    co_return readAnswer(*job, isLocked);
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
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    if (!runToEnd(job))
        return unfinished();
    return readAnswer(*job, m_isLocked);
}

SecretStore::Result KeychainSecretStore::write(const QString &service, const QString &account, const QByteArray &data)
{
    // The secret service replaces an item with the same attributes, so one store call is
    // "update, else add".
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(data);
    if (!runToEnd(job))
        return unfinished();
    const Result answer = plainAnswer(*job);
    if (!outcomeUnknown(answer))
        return answer;
    return writtenAnswer(answer, read(service, account), data);
}

SecretStore::Result KeychainSecretStore::remove(const QString &service, const QString &account)
{
    // The backend reports success for deleting nothing; look first so a missing item is told apart.
    const Result existing = read(service, account);
    if (!existing.ok())
        return existing;
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    if (!runToEnd(job))
        return unfinished();
    return plainAnswer(*job);
}

QCoro::Task<SecretStore::Result> KeychainSecretStore::readAsync(QString service, QString account)
{
    // Nothing of the store is used once the job runs.
    return readItemAsync(std::move(service), std::move(account), m_isLocked);
}

QCoro::Task<SecretStore::Result> KeychainSecretStore::writeAsync(QString service, QString account, QByteArray data)
{
    const LockedQuery isLocked = m_isLocked;
    const auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(data);
    if (!co_await runToEndAsync(job.get()))
        co_return unfinished();
    const Result answer = plainAnswer(*job);
    if (!outcomeUnknown(answer))
        co_return answer;
    const Result readBack = co_await readItemAsync(service, account, isLocked);
    co_return writtenAnswer(answer, readBack, data);
}

QCoro::Task<SecretStore::Result> KeychainSecretStore::removeAsync(QString service, QString account)
{
    const Result existing = co_await readAsync(service, account);
    if (!existing.ok())
        co_return existing;
    const auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    if (!co_await runToEndAsync(job.get()))
        co_return unfinished();
    co_return plainAnswer(*job);
}

} // namespace vessora::platform

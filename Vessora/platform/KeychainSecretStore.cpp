#include "platform/KeychainSecretStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>

#include <QCoro/QCoroSignal>

#include <qt6keychain/keychain.h>

#include <memory>

namespace vessora::platform {

struct KeychainSecretStore::LastJob {
    QPointer<QKeychain::Job> job;
    std::shared_ptr<bool> ended;
};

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

// A task's job, freed once the event loop is back: when the task that ran it ends, the job's
// finished signal may still be on its way to the next task waiting for its turn.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
template<class Job>
using TaskJob = std::unique_ptr<Job, DeleteLater>;

template<class Job>
TaskJob<Job> makeTaskJob(const QString &service, const QString &account)
{
    return TaskJob<Job>(makeJob<Job>(service, account).release());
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

using LastJob = KeychainSecretStore::LastJob;

// Waits, until the deadline at most, for the end of the job the store's tasks started last (and
// of any started while this waited). True once none is running.
QCoro::Task<bool> turnCame(std::shared_ptr<LastJob> last, QDeadlineTimer deadline)
{
    while (last->job && !*last->ended) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
        if (left.count() <= 0)
            co_return false;
        (void)co_await qCoro(last->job.data(), &QKeychain::Job::finished, left);
    }
    co_return true;
}

enum class Answer { given, notStarted, notGiven };

// Starts a keychain job once the store's earlier jobs have ended and waits for its answer, with no
// event loop of its own, until the deadline at most. A job the deadline left unanswered is let go
// to end on its own (it then frees itself: runInTurn releases it); the store's next job still
// waits for it. A job that was never started is the caller's to free.
QCoro::Task<Answer> runJobInTurn(QKeychain::Job *job, std::shared_ptr<LastJob> last, QDeadlineTimer deadline)
{
    if (!co_await turnCame(last, deadline))
        co_return Answer::notStarted;
    const auto ended = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [ended] { *ended = true; });
    last->job = job;
    last->ended = ended;
    job->start();
    while (!*ended) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
        if (left.count() <= 0)
            break;
        (void)co_await qCoro(job, &QKeychain::Job::finished, left);
    }
    if (*ended)
        co_return Answer::given;
    job->setAutoDelete(true);
    co_return Answer::notGiven;
}

// runJobInTurn for a task's job, which stays the task's unless it was let go unanswered.
template<class Job>
QCoro::Task<Answer> runInTurn(TaskJob<Job> &job, std::shared_ptr<LastJob> last, QDeadlineTimer deadline)
{
    const Answer answer = co_await runJobInTurn(job.get(), std::move(last), deadline);
    if (answer == Answer::notGiven)
        (void)job.release();
    co_return answer;
}

// What a task tells when the keychain's answer did not come in time.
SecretStore::Result unanswered()
{
    return {SecretStore::Status::Error, {}, static_cast<int>(QKeychain::OtherError), true};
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

// The write's outcome from the item read back after it: its bytes there, a success; a read that
// answered otherwise, the write's own failure. A read that failed leaves a write that was never
// answered unknown (unanswered), and a write that failed a failure.
SecretStore::Result writtenAnswer(const SecretStore::Result &answer, const SecretStore::Result &readBack,
                                  const QByteArray &data)
{
    if (readBack.ok() && readBack.data == data)
        return {SecretStore::Status::Ok, {}, 0};
    if (readBack.unanswered || (answer.unanswered && readBack.status == SecretStore::Status::Error))
        return unanswered();
    SecretStore::Result failed = answer;
    failed.unanswered = false;
    return failed;
}

QCoro::Task<SecretStore::Result> readItemAsync(QString service, QString account,
                                               KeychainSecretStore::LockedQuery isLocked,
                                               std::shared_ptr<LastJob> last, QDeadlineTimer deadline)
{
    auto job = makeTaskJob<QKeychain::ReadPasswordJob>(service, account);
    if (co_await runInTurn(job, last, deadline) != Answer::given)
        co_return unanswered();
    co_return readAnswer(*job, isLocked);
}

} // namespace

KeychainSecretStore::KeychainSecretStore(LockedQuery isLocked)
    : m_isLocked(isLocked ? std::move(isLocked) : LockedQuery(&KeychainSecretStore::defaultCollectionLocked))
    , m_lastJob(std::make_shared<LastJob>())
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
    // Nothing of the store is used once the task runs.
    return readItemAsync(std::move(service), std::move(account), m_isLocked, m_lastJob, QDeadlineTimer(m_answerWait));
}

QCoro::Task<SecretStore::Result> KeychainSecretStore::writeAsync(QString service, QString account, QByteArray data)
{
    const LockedQuery isLocked = m_isLocked;
    const std::shared_ptr<LastJob> last = m_lastJob;
    const std::chrono::milliseconds wait = m_answerWait;
    auto job = makeTaskJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(data);
    Result answer;
    switch (co_await runInTurn(job, last, QDeadlineTimer(wait))) {
    case Answer::given:
        answer = plainAnswer(*job);
        if (!outcomeUnknown(answer))
            co_return answer;
        break;
    case Answer::notGiven:
        answer = unanswered();
        break;
    case Answer::notStarted:
        // Nothing was asked of the keychain: the one before it never answered.
        co_return unanswered();
    }
    // The read goes once the write's job has ended, whenever that is, within a wait of its own.
    const Result readBack = co_await readItemAsync(service, account, isLocked, last, QDeadlineTimer(wait));
    co_return writtenAnswer(answer, readBack, data);
}

QCoro::Task<SecretStore::Result> KeychainSecretStore::removeAsync(QString service, QString account)
{
    const std::shared_ptr<LastJob> last = m_lastJob;
    const QDeadlineTimer deadline(m_answerWait);
    const Result existing = co_await readItemAsync(service, account, m_isLocked, last, deadline);
    if (!existing.ok())
        co_return existing;
    auto job = makeTaskJob<QKeychain::DeletePasswordJob>(service, account);
    if (co_await runInTurn(job, last, deadline) != Answer::given)
        co_return unanswered();
    co_return plainAnswer(*job);
}

} // namespace vessora::platform

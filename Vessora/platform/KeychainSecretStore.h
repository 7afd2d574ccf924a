#pragma once

#include "platform/SecretStore.h"

#include <chrono>
#include <functional>
#include <memory>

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
// The tasks keep the keychain's calls in the order they were asked: a task's job starts once the
// job the task before it started has ended. Each task waits for its answer (its turn included)
// for answerWait at most; a keychain that has not answered by then is told as such (Error,
// unanswered), and its job is let go to end on its own, still holding back the jobs after it. A
// write not answered in time is read back in turn, within a wait of its own: it is Ok when the
// item holds its bytes, a plain Error when the read shows it does not, and unanswered when the
// read was not answered either (what was written may be stored later).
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

    // How long a task waits for the keychain's answer: less than the bus's own 25-second call
    // timeout, so that a keyring that answers nothing is told as such rather than by the bus's
    // error, which reads as any other failure.
    static constexpr std::chrono::milliseconds kAnswerWait{20000};
    std::chrono::milliseconds answerWait() const { return m_answerWait; }
    void setAnswerWait(std::chrono::milliseconds wait) { m_answerWait = wait; }

    Result read(const QString &service, const QString &account) override;
    Result write(const QString &service, const QString &account, const QByteArray &data) override;
    Result remove(const QString &service, const QString &account) override;

    QCoro::Task<Result> readAsync(QString service, QString account) override;
    QCoro::Task<Result> writeAsync(QString service, QString account, QByteArray data) override;
    QCoro::Task<Result> removeAsync(QString service, QString account) override;

    // The job a task started last, until it has ended (shared with the tasks, which may outlive
    // a call's return).
    struct LastJob;

private:
    LockedQuery m_isLocked;
    std::chrono::milliseconds m_answerWait = kAnswerWait;
    std::shared_ptr<LastJob> m_lastJob;
};

} // namespace vessora::platform

#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

namespace vessora::platform {

// A generic-password item store (the desktop keychain). Items never leave the machine.
//
// Each call comes in two forms: the plain one answers before it returns (the start of the run,
// before anything can quit it), the task answers once the store has (an event loop turns
// meanwhile, and nothing in between cuts it short). A store that answers at once need only give
// the plain ones: the tasks answer through them.
class SecretStore {
public:
    enum class Status { Ok, NotFound, Error };
    struct Result {
        Status status = Status::Error;
        QByteArray data;  // the item's bytes when status is Ok (reads only)
        int code = 0;     // non-zero backend code when status is Error
        // Error only: the store gave no answer in time. What a write or a removal asked for may
        // still be done once it answers; only a later look at the item tells.
        bool unanswered = false;
        bool ok() const { return status == Status::Ok; }
    };

    virtual ~SecretStore() = default;
    // The item's bytes, NotFound when there is no such item, Error when the read itself failed.
    virtual Result read(const QString &service, const QString &account) = 0;
    // Replaces the item's bytes, adding the item when it does not exist.
    virtual Result write(const QString &service, const QString &account, const QByteArray &data) = 0;
    // Deletes the item; NotFound when there was none.
    virtual Result remove(const QString &service, const QString &account) = 0;

    // The same three, answered once the store has answered. The store outlives every task it
    // started (it is the platform's, for the whole run).
    virtual QCoro::Task<Result> readAsync(QString service, QString account)
    {
        co_return read(service, account);
    }
    virtual QCoro::Task<Result> writeAsync(QString service, QString account, QByteArray data)
    {
        co_return write(service, account, data);
    }
    virtual QCoro::Task<Result> removeAsync(QString service, QString account)
    {
        co_return remove(service, account);
    }
};

} // namespace vessora::platform

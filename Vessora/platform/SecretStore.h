#pragma once

#include <QByteArray>
#include <QString>

namespace vessora::platform {

// A generic-password item store (the desktop keychain). Items never leave the machine.
class SecretStore {
public:
    enum class Status { Ok, NotFound, Error };
    struct Result {
        Status status = Status::Error;
        QByteArray data;  // the item's bytes when status is Ok (reads only)
        int code = 0;     // non-zero backend code when status is Error
        bool ok() const { return status == Status::Ok; }
    };

    virtual ~SecretStore() = default;
    // The item's bytes, NotFound when there is no such item, Error when the read itself failed.
    virtual Result read(const QString &service, const QString &account) = 0;
    // Replaces the item's bytes, adding the item when it does not exist.
    virtual Result write(const QString &service, const QString &account, const QByteArray &data) = 0;
    // Deletes the item; NotFound when there was none.
    virtual Result remove(const QString &service, const QString &account) = 0;
};

} // namespace vessora::platform

#pragma once

#include <QByteArray>
#include <QList>

#include <QCoro/QCoroTask>

namespace vessora::platform {

enum class PhotoAuthorization { NotDetermined, Restricted, Denied, Authorized, Limited };

// Add-only access to the user's pictures.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;
    // Asks for add-only access (at most once per run on the desktop) and answers the status.
    virtual QCoro::Task<PhotoAuthorization> requestAddAuthorization() = 0;
    // Saves every JPEG as one picture, in order; all or nothing.
    virtual QCoro::Task<bool> saveJpegs(QList<QByteArray> jpegs) = 0;
};

} // namespace vessora::platform

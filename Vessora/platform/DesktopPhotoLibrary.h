#pragma once

#include "platform/PhotoLibrary.h"

#include <QString>

namespace vessora::platform {

// Pictures are files in the "Vessora" folder of the user's pictures folder. Writing there needs
// no permission on the desktop, so access is always granted.
class DesktopPhotoLibrary : public PhotoLibrary {
public:
    // folder: where pictures go; empty for <pictures>/Vessora.
    explicit DesktopPhotoLibrary(QString folder = {});

    QCoro::Task<PhotoAuthorization> requestAddAuthorization() override;
    QCoro::Task<bool> saveJpegs(QList<QByteArray> jpegs) override;
    QString folder() const { return m_folder; }

private:
    QString m_folder;
};

} // namespace vessora::platform

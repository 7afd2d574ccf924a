#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vessora::platform {

// Hands images to the system. The desktop has no share sheet: the images can be copied to
// the clipboard or saved to a folder, which can then be opened in the file manager.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Puts the first image on the clipboard; false when none decodes.
    virtual bool copyToClipboard(const QList<QByteArray> &jpegs) = 0;
    // Saves every image as a file; the folder, or empty on failure.
    virtual QString saveToFolder(const QList<QByteArray> &jpegs) = 0;
    virtual bool openFolder(const QString &folder) = 0;
};

} // namespace vessora::platform

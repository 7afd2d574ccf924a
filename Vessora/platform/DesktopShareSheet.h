#pragma once

#include "platform/ShareSheet.h"

namespace vessora::platform {

// Clipboard, a "Vessora" folder in the downloads folder, and the desktop's file manager.
class DesktopShareSheet : public ShareSheet {
public:
    // folder: where shared images are saved; empty for <downloads>/Vessora.
    explicit DesktopShareSheet(QString folder = {});
    bool copyToClipboard(const QList<QByteArray> &jpegs) override;
    QString saveToFolder(const QList<QByteArray> &jpegs) override;
    bool openFolder(const QString &folder) override;

private:
    QString m_folder;
};

} // namespace vessora::platform

#pragma once

#include "platform/UrlOpener.h"

namespace vessora::platform {

// Opens web, mail and file links with the desktop's default handlers. Install links of phone
// app stores ("itms-services") have no handler here.
class DesktopUrlOpener : public UrlOpener {
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url) override;
};

} // namespace vessora::platform

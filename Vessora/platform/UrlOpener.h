#pragma once

#include <QUrl>

namespace vessora::platform {

// Opens links with the desktop's handlers.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Whether some handler can open links of this kind ("itms-services" never can here).
    virtual bool canOpen(const QUrl &url) const = 0;
    // Hands the link over; false when nothing took it.
    virtual bool open(const QUrl &url) = 0;
};

} // namespace vessora::platform

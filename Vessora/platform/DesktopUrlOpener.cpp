/*
 * Opens only http, https, file and mailto links, with the scheme compared case-insensitively,
 * through the desktop's default handlers.
 */
#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>

namespace vessora::platform {

bool DesktopUrlOpener::canOpen(const QUrl &url) const
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"file" || scheme == u"mailto";
}

bool DesktopUrlOpener::open(const QUrl &url)
{
    // Other schemes and invalid URLs never reach QDesktopServices.
    if (!canOpen(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace vessora::platform

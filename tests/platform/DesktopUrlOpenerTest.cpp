/*
 * Checks which links the desktop opener accepts: web, mail and file links are openable, while
 * install manifests, phone numbers, script links and the empty URL are refused, and open() refuses
 * an install link as canOpen() does.
 */
#include "platform/DesktopUrlOpener.h"

#include <gtest/gtest.h>

using vessora::platform::DesktopUrlOpener;

TEST(DesktopUrlOpenerTest, CanOpenWebMailAndFileLinksButNoInstallLinks)
{
    DesktopUrlOpener opener;
    const struct {
        const char *url;
        bool openable;
    } cases[] = {
        {"https://vessora.example/Qirel", true},
        {"http://127.0.0.1:8080/logs", true},
        {"HTTPS://VESSORA.EXAMPLE/", true},
        {"mailto:care@vessora.example", true},
        {"file:///tmp/report.png", true},
        {"itms-services://?action=download-manifest&url=https://vessora.example/Qirel/manifest.plist", false},
        {"tel:+84123456789", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    // The upper-case HTTPS row shows the scheme check ignores case; each failing row prints its
    // URL.
    for (const auto &c : cases)
        EXPECT_EQ(opener.canOpen(QUrl(QString::fromLatin1(c.url))), c.openable) << c.url;
    // Refused before reaching the desktop.
    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("itms-services://?action=download-manifest"))));
}

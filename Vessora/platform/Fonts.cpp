/*
 * Registers the bundled Noto font files from the build's font folder and sets the sans family as
 * the application font.
 */
#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vessora::platform {

bool installBundledFonts()
{
    // Registration runs first, but the application font is set even when a file failed.
    const bool registered = registerBundledFonts();
    useBundledSansAsApplicationFont();
    return registered;
}

bool registerBundledFonts()
{
    static const char *const kFiles[] = {
        "NotoSans-Regular.ttf",  "NotoSans-Bold.ttf",  "NotoSans-Italic.ttf",
        "NotoSerif-Regular.ttf", "NotoSerif-Bold.ttf", "NotoSerif-Italic.ttf",
    };
    bool ok = true;
    const QDir dir(QStringLiteral(VESSORA_FONT_DIR));
    for (const char *name : kFiles) {
        // A negative id marks a file that failed; the loop still tries the rest.
        if (QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(name))) < 0)
            ok = false;
    }
    return ok;
}

void useBundledSansAsApplicationFont()
{
    QFont font(kSansFamily);
    font.setPointSizeF(11);
    QGuiApplication::setFont(font);
}

} // namespace vessora::platform

#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vessora::platform {

bool installBundledFonts()
{
    bool ok = true;
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString &name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(dir.filePath(name)) < 0)
            ok = false;
    }
    QFont font(kSansFamily);
    font.setPointSizeF(11);
    QGuiApplication::setFont(font);
    return ok;
}

} // namespace vessora::platform

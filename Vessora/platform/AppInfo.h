#pragma once

#include <QString>

#include <optional>

namespace vessora::platform {

// What the app knows about itself and the machine.
struct AppInfo {
    std::optional<QString> shortVersion; // e.g. "0.1.1"; may be missing
    std::optional<QString> buildNumber;  // e.g. "1"; may be missing
    QString deviceModel;                 // machine name, e.g. "x86_64"
    QString systemName;                  // e.g. "Debian GNU/Linux"
    QString systemVersion;               // e.g. "12"
    QString inputMethod;                 // the desktop's input method, e.g. "IBus"; empty: none

    // The input method framework the environment names ("IBus", "Fcitx"), or empty: Qt's own
    // module setting first, then the X and GTK ones.
    static QString inputMethodName(const QString &qtModule, const QString &xModifiers, const QString &gtkModule);

    // This build's values (from the build settings) and this machine's.
    static AppInfo current();
};

} // namespace vessora::platform

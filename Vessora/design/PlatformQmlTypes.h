#pragma once

// The platform's Appearance and Haptics as QML singletons of Vessora.Design. QML reads the
// instances the app (or a test) installed with setInstance before the engine loaded.

#include "platform/Appearance.h"
#include "platform/Haptics.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

struct AppearanceForeign {
    Q_GADGET
    QML_FOREIGN(vessora::platform::Appearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
public:
    static platform::Appearance *create(QQmlEngine *, QJSEngine *)
    {
        platform::Appearance *appearance = platform::Appearance::instance();
        QJSEngine::setObjectOwnership(appearance, QJSEngine::CppOwnership);
        return appearance;
    }
};

struct HapticsForeign {
    Q_GADGET
    QML_FOREIGN(vessora::platform::Haptics)
    QML_NAMED_ELEMENT(Haptics)
    QML_SINGLETON
public:
    static platform::Haptics *create(QQmlEngine *, QJSEngine *)
    {
        platform::Haptics *haptics = platform::Haptics::instance();
        QJSEngine::setObjectOwnership(haptics, QJSEngine::CppOwnership);
        return haptics;
    }
};

} // namespace vessora::design

/*
 * Adds the resource import root to the engine, then installs the item accessibility reading.
 */
#include "platform/QmlSetup.h"

#include "platform/ItemAccessible.h"

#include <QQmlEngine>

namespace vessora::platform {

void configureQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installItemAccessibility();
}

} // namespace vessora::platform

#include "platform/QmlSetup.h"

#include "platform/MaskedTextAccessible.h"

#include <QQmlEngine>

namespace vessora::platform {

void configureQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installMaskedTextAccessibility();
}

} // namespace vessora::platform

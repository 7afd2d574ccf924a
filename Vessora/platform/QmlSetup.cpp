#include "platform/QmlSetup.h"

#include "platform/ButtonAccessible.h"
#include "platform/MaskedTextAccessible.h"

#include <QQmlEngine>

namespace vessora::platform {

void configureQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installButtonAccessibility();
    installMaskedTextAccessibility();
}

} // namespace vessora::platform

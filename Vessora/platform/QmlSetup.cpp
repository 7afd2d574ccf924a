#include "platform/QmlSetup.h"

#include <QQmlEngine>

namespace vessora::platform {

void configureQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace vessora::platform

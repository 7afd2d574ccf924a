#pragma once

class QQmlEngine;

namespace vessora::platform {

// Makes our QML modules, compiled into the resources under one root, importable.
void configureQmlEngine(QQmlEngine &engine);

} // namespace vessora::platform

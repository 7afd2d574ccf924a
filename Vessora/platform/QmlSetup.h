#pragma once

class QQmlEngine;

namespace vessora::platform {

// Makes our QML modules, compiled into the resources under one root, importable, and lets the
// desktop's accessibility bridge read only the mask of a field that hides its text (PIN fields).
void configureQmlEngine(QQmlEngine &engine);

} // namespace vessora::platform

#pragma once

class QQmlEngine;

namespace vessora::platform {

// Makes our QML modules, compiled into the resources under one root, importable, and sets up what
// the desktop's accessibility bridge reads of the items (installItemAccessibility()).
void configureQmlEngine(QQmlEngine &engine);

// Puts the app's reading of Qt Quick items in front of Qt Quick's own: the states QML cannot set
// (disabled, invisible under a cover, expanded) and only the mask of a field that hides its text
// (PIN fields). Qt Quick installs its own reading with its types, and the one installed last is
// asked first: call it again once the window is made; calling again moves it back to the front.
// It also keeps the names items get while they are built from reaching the bridge as changes;
// the updates it lets through go to the update handler installed before it, if any. As
// accessibility turns on (a screen reader came), the item with the keyboard is told as focused.
void installItemAccessibility();

} // namespace vessora::platform

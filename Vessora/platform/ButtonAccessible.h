#pragma once

// What the desktop's accessibility bridge reads of a button: Qt Quick's own reading, plus the
// disabled state while the button is disabled (this Qt Quick leaves it out, so a greyed-out
// button would read as one that can be pressed). A change of the enabled flag is announced.

#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace vessora::platform {

class ButtonAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override;
};

// Lets ButtonAccessible stand for every Qt Quick item that takes part in accessibility (a text
// input's own factory, installed later, still answers first); it differs from Qt Quick's reading
// only for a disabled button. Call once the application object exists; later calls do nothing.
void installButtonAccessibility();

} // namespace vessora::platform

#pragma once

// What the desktop's accessibility bridge reads of a Qt Quick item: Qt Quick's own reading plus the
// states this Qt Quick cannot say from QML. An item drawn disabled (`enabled` false) is disabled and
// out of the focus chain, and a button announces when that changes; an item faded out with an
// ancestor (a page behind a cover) is invisible; an item with an `accessibleExpanded` property is an
// expander, expanded while it is true. An item with an `accessibleRole` property reads as that role
// (a Controls button otherwise puts back its own role when accessibility turns on). A range control
// that names its ends `from` and `to` (a Controls spin box) reports that range. Only the item with
// the keyboard reads as focused, never a focus scope around it.

#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace vessora::platform {

class ItemAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
};

} // namespace vessora::platform

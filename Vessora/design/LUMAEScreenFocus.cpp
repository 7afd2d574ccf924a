#include "design/LUMAEScreenFocus.h"

#include <QAccessible>
#include <QQuickWindow>

namespace vessora::design {

namespace {

// What QML's `Accessible` attached to the item says of it (the attached object is the item's
// child), or null when QML attached nothing.
const QObject *screenFocusAccessibleOf(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

bool screenFocusIsControl(const QQuickItem *item)
{
    return item->activeFocusOnTab() && item->isEnabled();
}

bool screenFocusIsStop(const QQuickItem *item)
{
    return LUMAEScreenFocus::isHeading(item) || screenFocusIsControl(item);
}

// The first item of `item`, in the order Tab walks it, that shows and `matches`; an item a
// screen reader passes over is passed over with what it holds.
QQuickItem *screenFocusFirstIn(QQuickItem *item, bool (*matches)(const QQuickItem *))
{
    if (!item->isVisible())
        return nullptr;
    const QObject *accessible = screenFocusAccessibleOf(item);
    if (accessible && accessible->property("ignored").toBool())
        return nullptr;
    if (matches(item))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = screenFocusFirstIn(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

bool LUMAEScreenFocus::isHeading(const QQuickItem *item)
{
    const QObject *accessible = item ? screenFocusAccessibleOf(item) : nullptr;
    return accessible && accessible->property("role").toInt() == QAccessible::Heading;
}

QQuickItem *LUMAEScreenFocus::firstStop(QQuickItem *content)
{
    if (!content)
        return nullptr;
    // The heading says where the user is, also when a control stands before it (the staff
    // home's role switcher, at the end of the row above its title).
    if (QQuickItem *heading = screenFocusFirstIn(content, &LUMAEScreenFocus::isHeading))
        return heading;
    return screenFocusFirstIn(content, &screenFocusIsControl);
}

bool LUMAEScreenFocus::land(QQuickItem *content)
{
    QQuickItem *stop = firstStop(content);
    if (!stop)
        return false;
    stop->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

bool LUMAEScreenFocus::landUnlessPlaced(QQuickItem *scope)
{
    if (!scope)
        return false;
    // Where the keyboard goes within the scope: down the chain of focus scopes that hold it.
    QQuickItem *placed = scope->scopedFocusItem();
    while (placed && placed->isFocusScope() && placed->scopedFocusItem())
        placed = placed->scopedFocusItem();
    if (placed && placed->isVisible() && screenFocusIsStop(placed))
        return false;
    return land(scope);
}

bool LUMAEScreenFocus::landUnlessHeld(QQuickItem *content)
{
    if (!content)
        return false;
    const QQuickWindow *window = content->window();
    const QQuickItem *held = window ? window->activeFocusItem() : nullptr;
    if (held && content->isAncestorOf(held))
        return false;
    return land(content);
}

} // namespace vessora::design

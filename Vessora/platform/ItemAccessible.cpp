#include "platform/ItemAccessible.h"

#include "platform/MaskedTextAccessible.h"
#include "platform/QmlSetup.h"

#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>

namespace vessora::platform {

namespace {

void announceEnabledChanges(QQuickItem *item)
{
    // The interface lives as long as the item; so does this connection.
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface || iface->role() != QAccessible::Button)
            return;
        QAccessible::State changed;
        changed.disabled = true;
        changed.focusable = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    });
}

QAccessibleInterface *quickItemFactory(const QString &, QObject *object)
{
    // The same rule as Qt Quick's own factory: only items that take part in accessibility.
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    announceEnabledChanges(item);
    // Every text input, whatever its echo mode now: the mode is read at each question, so a
    // field that hides its text later is covered too.
    if (object->inherits("QQuickTextInput"))
        return new MaskedTextAccessible(item);
    return new ItemAccessible(item);
}

} // namespace

QAccessible::Role ItemAccessible::role() const
{
    if (const QQuickItem *quickItem = item()) {
        const QVariant declared = quickItem->property("accessibleRole");
        if (declared.isValid())
            return QAccessible::Role(declared.toInt());
    }
    return QAccessibleQuickItem::role();
}

QAccessible::State ItemAccessible::state() const
{
    QAccessible::State st = QAccessibleQuickItem::state();
    const QQuickItem *quickItem = item();
    if (!quickItem)
        return st;
    // Qt reads only the item's own opacity: content faded out under a cover is invisible too.
    qreal opacity = 1.0;
    for (const QQuickItem *it = quickItem; it && opacity > 0.0; it = it->parentItem())
        opacity *= it->opacity();
    if (opacity < 0.01)
        st.invisible = true;
    if (!quickItem->isEnabled()) {
        st.disabled = true;
        st.focusable = false;
        st.focused = false;
    }
    const QVariant expanded = quickItem->property("accessibleExpanded");
    if (expanded.isValid()) {
        st.expandable = true;
        st.expanded = expanded.toBool();
    }
    return st;
}

void installItemAccessibility()
{
    QAccessible::removeFactory(&quickItemFactory);
    QAccessible::installFactory(&quickItemFactory);
}

} // namespace vessora::platform

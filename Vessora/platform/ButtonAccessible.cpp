#include "platform/ButtonAccessible.h"

#include <QtQuick/private/qquickitem_p.h>

namespace vessora::platform {

namespace {

QAccessibleInterface *buttonFactory(const QString &className, QObject *object)
{
    // The same rule as Qt Quick's own factory, asked at the same step of the class walk (a more
    // specific factory still answers first): only items that take part in accessibility. The
    // interface outlives role changes, so the role is read at each question, not here.
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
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
    return new ButtonAccessible(item);
}

} // namespace

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleQuickItem::state();
    if (role() == QAccessible::Button && !item()->isEnabled()) {
        state.disabled = true;
        state.focusable = false;
        state.focused = false;
    }
    return state;
}

void installButtonAccessibility()
{
    // Factories installed later are asked first, so this one answers before Qt Quick's.
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    (void)installed;
}

} // namespace vessora::platform

#include "LUMAEAccessibleStates.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace vessora::design {

namespace {

class StatedQuickItem : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleQuickItem::state();
        const QQuickItem *quickItem = item();
        if (!quickItem)
            return st;
        // Qt reads only the item's own opacity: content faded out under a cover (a page behind
        // an overlay) is invisible too.
        qreal opacity = 1.0;
        for (const QQuickItem *it = quickItem; it && opacity > 0.0; it = it->parentItem())
            opacity *= it->opacity();
        if (opacity < 0.01)
            st.invisible = true;
        if (!quickItem->isEnabled()) {
            st.disabled = true;
            st.focusable = false;
        }
        const QVariant expanded = quickItem->property("accessibleExpanded");
        if (expanded.isValid()) {
            st.expandable = true;
            st.expanded = expanded.toBool();
        }
        return st;
    }
};

QAccessibleInterface *statedItemFactory(const QString &, QObject *object)
{
    auto *quickItem = qobject_cast<QQuickItem *>(object);
    if (!quickItem || !QQuickItemPrivate::get(quickItem)->isAccessible)
        return nullptr;
    return new StatedQuickItem(quickItem);
}

} // namespace

void installAccessibleStates()
{
    // The last factory installed is asked first: moved to the end again, in case Qt Quick
    // installed its own since.
    QAccessible::removeFactory(&statedItemFactory);
    QAccessible::installFactory(&statedItemFactory);
}

} // namespace vessora::design

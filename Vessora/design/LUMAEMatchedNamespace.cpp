/*
 * Holds the selection source and a table from identity to item. Both hand back rectangles mapped
 * into a caller's item, so that QML can animate between the two places.
 */
#include "design/LUMAEMatchedNamespace.h"

namespace vessora::design {

void LUMAEMatchedNamespace::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
}

QRectF LUMAEMatchedNamespace::sourceRectIn(QQuickItem *item) const
{
    if (!m_source || !item)
        return {};
    return m_source->mapRectToItem(item, QRectF(0, 0, m_source->width(), m_source->height()));
}

void LUMAEMatchedNamespace::setItem(const QString &identity, QQuickItem *item)
{
    if (identity.isEmpty() || !item)
        return;
    m_items.insert(identity, item);
}

void LUMAEMatchedNamespace::clearItem(const QString &identity, QQuickItem *item)
{
    const auto it = m_items.constFind(identity);
    // A null pointer means the registered item was destroyed, so that stale entry is removed
    // whatever item is passed.
    if (it != m_items.cend() && (it->isNull() || it->data() == item))
        m_items.remove(identity);
}

QRectF LUMAEMatchedNamespace::itemRectIn(const QString &identity, QQuickItem *item) const
{
    const QQuickItem *element = m_items.value(identity);
    // Hidden elements, and items in a different window from the caller's, yield the empty
    // rectangle instead of a mapping.
    if (!element || !item || !element->isVisible() || element->window() != item->window())
        return {};
    return element->mapRectToItem(item, QRectF(0, 0, element->width(), element->height()));
}

} // namespace vessora::design

#include "moc_LUMAEMatchedNamespace.cpp"

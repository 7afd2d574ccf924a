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

} // namespace vessora::design

/*
 * Shifts attached items by a stored offset as a Qt Quick transform; setOffset reaches applyTo
 * through update().
 */
#include "design/LUMAEOffsetTransform.h"

#include <QMatrix4x4>

namespace vessora::design {

void LUMAEOffsetTransform::setOffset(QPointF offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    update();
}

void LUMAEOffsetTransform::applyTo(QMatrix4x4 *matrix) const
{
    // A zero offset leaves the matrix untouched.
    if (!m_offset.isNull())
        matrix->translate(float(m_offset.x()), float(m_offset.y()));
}

} // namespace vessora::design

#include "moc_LUMAEOffsetTransform.cpp"

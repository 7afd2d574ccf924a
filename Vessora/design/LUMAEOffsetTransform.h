#pragma once

#include <QPointF>
#include <QQuickItem>

namespace vessora::design {

// Moves an item by an offset without touching its geometry (the base of the entrance and
// drift helpers).
class LUMAEOffsetTransform : public QQuickTransform {
    Q_OBJECT
public:
    using QQuickTransform::QQuickTransform;
    QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset);
    void applyTo(QMatrix4x4 *matrix) const override;

private:
    QPointF m_offset;
};

} // namespace vessora::design

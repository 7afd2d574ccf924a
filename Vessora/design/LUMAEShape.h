#pragma once

// Painted shapes the plain Rectangle cannot draw: a rounded rectangle, capsule or circle filled
// with a colour or a linear gradient in any direction, stroked with a colour or a gradient,
// optionally dashed. Strokes are drawn inside the item's bounds. Drawn ahead on the design
// layer's painting workers (see LUMAEPrerenderedItem).

#include "design/LUMAEPrerenderedItem.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAEShape : public vessora::design::LUMAEPrerenderedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY changed)
    // Gradient fill: colours evenly spread unless positions are given; from and to are unit
    // points of the bounds (0,0 top-leading, 1,1 bottom-trailing).
    Q_PROPERTY(QVariantList gradientColors READ gradientColors WRITE setGradientColors NOTIFY changed)
    Q_PROPERTY(QVariantList gradientPositions READ gradientPositions WRITE setGradientPositions NOTIFY changed)
    Q_PROPERTY(QPointF gradientFrom READ gradientFrom WRITE setGradientFrom NOTIFY changed)
    Q_PROPERTY(QPointF gradientTo READ gradientTo WRITE setGradientTo NOTIFY changed)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY changed)
    Q_PROPERTY(QVariantList strokeGradientColors READ strokeGradientColors WRITE setStrokeGradientColors NOTIFY changed)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
    // Dash lengths in points (on, off, …); empty for a solid line.
    Q_PROPERTY(QVariantList dashPattern READ dashPattern WRITE setDashPattern NOTIFY changed)
public:
    enum Shape { RoundedRect, Capsule, Circle };
    Q_ENUM(Shape)

    explicit LUMAEShape(QQuickItem *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape s);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double r);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &c);
    QVariantList gradientColors() const { return m_gradient; }
    void setGradientColors(const QVariantList &c);
    QVariantList gradientPositions() const { return m_positions; }
    void setGradientPositions(const QVariantList &p);
    QPointF gradientFrom() const { return m_from; }
    void setGradientFrom(QPointF p);
    QPointF gradientTo() const { return m_to; }
    void setGradientTo(QPointF p);
    QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor &c);
    QVariantList strokeGradientColors() const { return m_strokeGradient; }
    void setStrokeGradientColors(const QVariantList &c);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double w);
    QVariantList dashPattern() const { return m_dash; }
    void setDashPattern(const QVariantList &d);

    // The outline of a shape in a rectangle (the corner radius only counts for RoundedRect).
    static QPainterPath outline(Shape shape, const QRectF &rect, double cornerRadius);

signals:
    void changed();

protected:
    Drawing drawing() const override;

private:
    Shape m_shape = RoundedRect;
    double m_cornerRadius = 0;
    QColor m_fill = Qt::transparent;
    QVariantList m_gradient;
    QVariantList m_positions;
    QPointF m_from{0, 0};
    QPointF m_to{1, 1};
    QColor m_stroke = Qt::transparent;
    QVariantList m_strokeGradient;
    double m_strokeWidth = 0;
    QVariantList m_dash;
};

} // namespace vessora::design

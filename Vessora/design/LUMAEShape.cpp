#include "design/LUMAEShape.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace vessora::design {

namespace {

QLinearGradient gradientFor(const QRectF &rect, QPointF from, QPointF to, const QVariantList &colors,
                            const QVariantList &positions)
{
    QLinearGradient g(rect.left() + from.x() * rect.width(), rect.top() + from.y() * rect.height(),
                      rect.left() + to.x() * rect.width(), rect.top() + to.y() * rect.height());
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) {
        const double pos = i < positions.size() ? positions[i].toDouble() : (n == 1 ? 0.0 : double(i) / double(n - 1));
        g.setColorAt(std::clamp(pos, 0.0, 1.0), colors[i].value<QColor>());
    }
    return g;
}

} // namespace

QPainterPath LUMAEShape::outline(Shape shape, const QRectF &rect, double cornerRadius)
{
    QPainterPath path;
    switch (shape) {
    case Circle: {
        const double d = std::min(rect.width(), rect.height());
        path.addEllipse(QRectF(rect.center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
        break;
    }
    case Capsule: {
        const double r = std::min(rect.width(), rect.height()) / 2;
        path.addRoundedRect(rect, r, r);
        break;
    }
    case RoundedRect: {
        const double r = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
        path.addRoundedRect(rect, r, r);
        break;
    }
    }
    return path;
}

LUMAEShape::LUMAEShape(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &LUMAEShape::changed, this, [this] { update(); });
}

#define LUMAE_SETTER(Setter, Type, field)                                                                               \
    void LUMAEShape::Setter(Type value)                                                                                 \
    {                                                                                                                   \
        if (field == value)                                                                                             \
            return;                                                                                                     \
        field = value;                                                                                                  \
        emit changed();                                                                                                 \
    }
LUMAE_SETTER(setShape, Shape, m_shape)
LUMAE_SETTER(setCornerRadius, double, m_cornerRadius)
LUMAE_SETTER(setFillColor, const QColor &, m_fill)
LUMAE_SETTER(setGradientColors, const QVariantList &, m_gradient)
LUMAE_SETTER(setGradientPositions, const QVariantList &, m_positions)
LUMAE_SETTER(setGradientFrom, QPointF, m_from)
LUMAE_SETTER(setGradientTo, QPointF, m_to)
LUMAE_SETTER(setStrokeColor, const QColor &, m_stroke)
LUMAE_SETTER(setStrokeGradientColors, const QVariantList &, m_strokeGradient)
LUMAE_SETTER(setStrokeWidth, double, m_strokeWidth)
LUMAE_SETTER(setDashPattern, const QVariantList &, m_dash)
#undef LUMAE_SETTER

void LUMAEShape::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = boundingRect();
    if (bounds.isEmpty())
        return;

    const QPainterPath fillPath = outline(m_shape, bounds, m_cornerRadius);
    if (!m_gradient.isEmpty())
        painter->fillPath(fillPath, gradientFor(bounds, m_from, m_to, m_gradient, m_positions));
    else if (m_fill.alpha() > 0)
        painter->fillPath(fillPath, m_fill);

    const bool hasStroke = m_strokeWidth > 0 && (m_stroke.alpha() > 0 || !m_strokeGradient.isEmpty());
    if (!hasStroke)
        return;
    // Inside the bounds: the centre line runs half a width in from the edge.
    const double half = m_strokeWidth / 2;
    const QRectF inner = bounds.adjusted(half, half, -half, -half);
    const QPainterPath strokePath = outline(m_shape, inner, std::max(0.0, m_cornerRadius - half));
    QPen pen;
    pen.setWidthF(m_strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!m_strokeGradient.isEmpty())
        pen.setBrush(gradientFor(bounds, m_from, m_to, m_strokeGradient, {}));
    else
        pen.setColor(m_stroke);
    if (!m_dash.isEmpty()) {
        QList<qreal> pattern;
        for (const QVariant &v : m_dash)
            pattern.append(v.toDouble() / m_strokeWidth); // Qt measures dashes in pen widths
        pen.setDashPattern(pattern);
    }
    painter->strokePath(strokePath, pen);
}

} // namespace vessora::design

#include "moc_LUMAEShape.cpp"

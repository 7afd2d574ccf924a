/*
 * Paints a circle, capsule or rounded rectangle, filled with a colour or a linear gradient and
 * optionally stroked, through LUMAEPrerenderedItem's Drawing. Each setter emits changed, which the
 * constructor forwards to contentChanged. drawing() then returns a key that spells out every
 * property and the size, together with a paint closure that holds copies of those values. The
 * closure never reads the item. The static outline is shared with the shadow canvas, so a shadow
 * follows the same geometry.
 */
#include "design/LUMAEShape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace vessora::design {

namespace {

QLinearGradient gradientFor(const QRectF &rect, QPointF from, QPointF to, const QVariantList &colors,
                            const QVariantList &positions)
{
    // from and to are fractions of the rect. For example, a rect 100 wide and 40 high at (10, 20),
    // with from (0, 0) and to (0, 1), gives a vertical line from (10, 20) to (10, 60).
    QLinearGradient g(rect.left() + from.x() * rect.width(), rect.top() + from.y() * rect.height(),
                      rect.left() + to.x() * rect.width(), rect.top() + to.y() * rect.height());
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A colour without a position gets an even share. Three colours with no positions land at
        // 0, 0.5 and 1, and a single colour lands at 0. Any position given is clamped into 0 ...
        // 1.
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
        // The circle takes the shorter side as its diameter and is centred: a 100 by 40 rect gives
        // a circle 40 across in its middle.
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
        // The radius is kept between zero and half the shorter side. A radius of 30 on a 100 by 40
        // rect becomes 20, which draws the same shape as a capsule.
        const double r = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
        path.addRoundedRect(rect, r, r);
        break;
    }
    }
    return path;
}

LUMAEShape::LUMAEShape(QQuickItem *parent) : LUMAEPrerenderedItem(parent)
{
    setAntialiasing(true);
    // This is how any property change reaches the base class and gets the item painted again.
    connect(this, &LUMAEShape::changed, this, &LUMAEShape::contentChanged);
}

// Each setter does nothing when the value is unchanged, so setting an equal value never causes a
// repaint.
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

LUMAEPrerenderedItem::Drawing LUMAEShape::drawing() const
{
    const QRectF bounds = boundingRect();
    // An item with no area returns an empty Drawing.
    if (bounds.isEmpty())
        return {};
    // Colour lists and number lists become comma-joined text, so the gradient, its positions and
    // the dash pattern each take part in the key.
    const auto colors = [](const QVariantList &list) {
        QStringList names;
        for (const QVariant &v : list)
            names.append(v.value<QColor>().name(QColor::HexArgb));
        return names.join(QLatin1Char(','));
    };
    const auto numbers = [](const QVariantList &list) {
        QStringList values;
        for (const QVariant &v : list)
            values.append(keyNumber(v.toDouble()));
        return values.join(QLatin1Char(','));
    };
    Drawing result;
    // The key is filled by three arg calls, each filling the lowest placeholders still open: %1
    // first, then %2 to %9, then %10 to %15. Because the size is part of the key, resizing the
    // item gives a new key.
    result.key = QStringLiteral("shape|%1|%2x%3|%4|%5|%6|%7|%8,%9-%10,%11|%12|%13|%14|%15")
                     .arg(int(m_shape))
                     .arg(keyNumber(bounds.width()), keyNumber(bounds.height()), keyNumber(m_cornerRadius),
                          m_fill.name(QColor::HexArgb), colors(m_gradient), numbers(m_positions), keyNumber(m_from.x()),
                          keyNumber(m_from.y()))
                     .arg(keyNumber(m_to.x()), keyNumber(m_to.y()), m_stroke.name(QColor::HexArgb), colors(m_strokeGradient),
                          keyNumber(m_strokeWidth), numbers(m_dash));
    result.paint = [bounds, shape = m_shape, cornerRadius = m_cornerRadius, fill = m_fill, gradient = m_gradient,
                    positions = m_positions, from = m_from, to = m_to, stroke = m_stroke,
                    strokeGradient = m_strokeGradient, strokeWidth = m_strokeWidth, dash = m_dash](QPainter *painter) {
        painter->setRenderHint(QPainter::Antialiasing);
        const QPainterPath fillPath = outline(shape, bounds, cornerRadius);
        // A gradient takes precedence over the fill colour, and a fully transparent fill paints
        // nothing.
        if (!gradient.isEmpty())
            painter->fillPath(fillPath, gradientFor(bounds, from, to, gradient, positions));
        else if (fill.alpha() > 0)
            painter->fillPath(fillPath, fill);
        // A stroke is drawn only with a positive width and either a visible colour or a stroke
        // gradient.
        const bool hasStroke = strokeWidth > 0 && (stroke.alpha() > 0 || !strokeGradient.isEmpty());
        if (!hasStroke)
            return;
        // Inside the bounds: the centre line runs half a width in from the edge.
        const double half = strokeWidth / 2;
        const QRectF inner = bounds.adjusted(half, half, -half, -half);
        // The radius shrinks by half the width so the stroke keeps the fill's corner. With radius
        // 12 and width 2, the path is inset by 1 and rounded at 11.
        const QPainterPath strokePath = outline(shape, inner, std::max(0.0, cornerRadius - half));
        QPen pen;
        pen.setWidthF(strokeWidth);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        if (!strokeGradient.isEmpty())
            pen.setBrush(gradientFor(bounds, from, to, strokeGradient, {}));
        else
            pen.setColor(stroke);
        if (!dash.isEmpty()) {
            QList<qreal> pattern;
            for (const QVariant &v : dash)
                pattern.append(v.toDouble() / strokeWidth); // Qt measures dashes in pen widths
            pen.setDashPattern(pattern);
        }
        painter->strokePath(strokePath, pen);
    };
    return result;
}

} // namespace vessora::design

#include "moc_LUMAEShape.cpp"

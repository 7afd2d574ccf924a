/*
 * Lays out children in rows from left to right, each at its implicit size, and wraps when the next
 * child would pass the right edge. sizeThatFits measures and placements positions; both use the
 * same wrapping rule, so the measured height matches the drawn rows. relayout runs on
 * componentComplete and on each polish. A polish is requested when a spacing or the item's size
 * changes, and when a child is added or removed or changes its implicit size or visibility. The
 * implicit width is the single-row width; the implicit height is for the current width.
 */
#include "design/LUMAEChipFlowLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vessora::design {

namespace flow {

QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<double> proposedWidth, double horizontalSpacing,
                    double verticalSpacing)
{
    // With no proposal the limit is infinite, so everything stays on one row.
    const double maxWidth = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    double x = 0;
    double rowHeight = 0;
    double rowsAbove = 0;
    double widest = 0;
    for (const QSizeF &s : sizes) {
        const double w = s.width();
        const double h = s.height();
        // A child first in its row never wraps, so a child wider than the limit stands alone on a
        // row and overflows it. Example, at 8 horizontal and 6 vertical spacing with a width of
        // 100: sizes 40×20 and 50×30 share a row (x ends at 106), then 30×20 wraps, giving a
        // height of 30+6+20 = 56.
        if (x > 0 && x + w > maxWidth) {
            rowsAbove += rowHeight + verticalSpacing;
            // A wrapped child starts its row at 0, so its own width is that row's width so far.
            widest = std::max(widest, w);
            rowHeight = std::max(h, 0.0);
            x = w + horizontalSpacing;
        } else {
            rowHeight = std::max(rowHeight, h);
            // Measured before adding spacing, so trailing spacing never counts toward the width.
            widest = std::max(widest, x + w);
            x += w + horizontalSpacing;
        }
    }
    const bool finite = proposedWidth && std::isfinite(*proposedWidth);
    // With a finite proposal, the reported width is the proposal itself even when the rows are
    // narrower.
    return {finite ? *proposedWidth : widest, rowsAbove + rowHeight};
}

QList<QPointF> placements(const QList<QSizeF> &sizes, const QRectF &bounds, double horizontalSpacing,
                          double verticalSpacing)
{
    QList<QPointF> out;
    out.reserve(sizes.size());
    double x = bounds.left();
    double y = bounds.top();
    double rowHeight = 0;
    for (const QSizeF &s : sizes) {
        // The same wrap rule as sizeThatFits; the height of the bounds is never read. The example
        // above places the children at (0,0), (48,0) and (0,36).
        if (x > bounds.left() && x + s.width() > bounds.right()) {
            x = bounds.left();
            y += rowHeight + verticalSpacing;
            rowHeight = 0;
        }
        out.append(QPointF(x, y));
        rowHeight = std::max(rowHeight, s.height());
        x += s.width() + horizontalSpacing;
    }
    return out;
}

} // namespace flow

LUMAEChipFlowLayout::LUMAEChipFlowLayout(QQuickItem *parent) : QQuickItem(parent) {}

void LUMAEChipFlowLayout::setHorizontalSpacing(double spacing)
{
    if (qFuzzyCompare(m_horizontalSpacing, spacing))
        return;
    m_horizontalSpacing = spacing;
    emit horizontalSpacingChanged();
    polish();
}

void LUMAEChipFlowLayout::setVerticalSpacing(double spacing)
{
    if (qFuzzyCompare(m_verticalSpacing, spacing))
        return;
    m_verticalSpacing = spacing;
    emit verticalSpacingChanged();
    polish();
}

QList<QQuickItem *> LUMAEChipFlowLayout::laidOutChildren() const
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : childItems()) {
        // Repeaters stand in the child list without being laid out.
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            out.append(child);
    }
    return out;
}

QList<QSizeF> LUMAEChipFlowLayout::idealSizes(const QList<QQuickItem *> &children) const
{
    QList<QSizeF> sizes;
    for (QQuickItem *child : children)
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    return sizes;
}

double LUMAEChipFlowLayout::heightForWidth(double width) const
{
    // Measures the wrapped height of the current visible children at the given width.
    return flow::sizeThatFits(idealSizes(laidOutChildren()), width, m_horizontalSpacing, m_verticalSpacing).height();
}

void LUMAEChipFlowLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = data.item;
        // Each of these changes alters the layout, so each one schedules a relayout.
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Drops every connection from the removed child to this layout.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void LUMAEChipFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Laid out in the next polish pass, not inside the parent layout's own pass.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void LUMAEChipFlowLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // Lays out at once, so the implicit size is known before the first polish.
    relayout();
}

void LUMAEChipFlowLayout::updatePolish()
{
    relayout();
}

void LUMAEChipFlowLayout::relayout()
{
    const QList<QQuickItem *> children = laidOutChildren();
    const QList<QSizeF> sizes = idealSizes(children);
    // The ideal size: everything on one row.
    const QSizeF ideal = flow::sizeThatFits(sizes, std::nullopt, m_horizontalSpacing, m_verticalSpacing);
    setImplicitWidth(ideal.width());
    // The height for the width the layout was given (its ideal width while it has none).
    const double proposal = width() > 0 ? width() : ideal.width();
    setImplicitHeight(flow::sizeThatFits(sizes, proposal, m_horizontalSpacing, m_verticalSpacing).height());

    // The placement starts at x 0 and uses the same proposal as the implicit height.
    const QList<QPointF> points =
        flow::placements(sizes, QRectF(0, 0, proposal, 0), m_horizontalSpacing, m_verticalSpacing);
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition(points[i]);
        // Children keep their implicit size; the layout never stretches them.
        children[i]->setSize(sizes[i]);
    }
}

} // namespace vessora::design

#include "moc_LUMAEChipFlowLayout.cpp"

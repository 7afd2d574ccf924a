/*
 * Paints the glow with QPainter. Each setter ignores a value equal to the current one, otherwise
 * stores it and emits the one changed signal. The constructor ties that signal to update(), so any
 * real change repaints the whole item.
 */
#include "design/LUMAERadialGlow.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace vessora::design {

LUMAERadialGlow::LUMAERadialGlow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &LUMAERadialGlow::changed, this, [this] { update(); });
}

void LUMAERadialGlow::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    emit changed();
}

void LUMAERadialGlow::setCenter(QPointF p)
{
    if (m_center == p)
        return;
    m_center = p;
    emit changed();
}

void LUMAERadialGlow::setStartRadius(double r)
{
    if (m_start == r)
        return;
    m_start = r;
    emit changed();
}

void LUMAERadialGlow::setEndRadius(double r)
{
    if (m_end == r)
        return;
    m_end = r;
    emit changed();
}

void LUMAERadialGlow::paint(QPainter *painter)
{
    // A zero or negative end radius, or a fully clear colour, leaves the item transparent; it also
    // keeps the division below away from zero.
    if (m_end <= 0 || m_color.alpha() == 0)
        return;
    // The centre is in unit coordinates: (0.5, 0.5) on a 200 by 100 item lands at (100, 50).
    const QPointF c(m_center.x() * width(), m_center.y() * height());
    QRadialGradient g(c, m_end);
    QColor clear = m_color;
    clear.setAlpha(0);
    // The colour is solid out to the start radius, then fades. A start of 30 and an end of 100
    // give a solid stop at 0.3; a start beyond the end is clamped to 1, a hard edge.
    const double startAt = std::clamp(m_start / m_end, 0.0, 1.0);
    g.setColorAt(0, m_color);
    g.setColorAt(startAt, m_color);
    g.setColorAt(1, clear);
    painter->fillRect(boundingRect(), g);
}

} // namespace vessora::design

#include "moc_LUMAERadialGlow.cpp"

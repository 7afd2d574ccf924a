#include "design/LUMAECycleRingCanvas.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vessora::design {

namespace ring {

std::optional<double> clampedProgress(std::optional<double> progress)
{
    if (!progress)
        return std::nullopt;
    const double p = *progress;
    if (std::isnan(p) || p <= 0)
        return 0.0;
    return std::min(p, 1.0);
}

std::optional<double> progressFromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double p = value.toDouble(&ok);
    const int type = value.metaType().id();
    if (!ok || type == QMetaType::QString || type == QMetaType::Bool)
        return std::nullopt;
    return p;
}

QPointF fertileDotCenter(double size, double fraction)
{
    const double r = size / 2;
    const double theta = 2 * std::numbers::pi * fraction - std::numbers::pi / 2;
    return {r + r * std::cos(theta), r + r * std::sin(theta)};
}

double gradientSpanDegrees(double animatedProgress)
{
    return std::max(animatedProgress, 0.05) * 360.0;
}

double markerRotationDegrees(double animatedProgress)
{
    return animatedProgress * 360.0;
}

} // namespace ring

LUMAECycleRingCanvas::LUMAECycleRingCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &LUMAECycleRingCanvas::changed, this, [this] { update(); });
}

void LUMAECycleRingCanvas::set(double &field, double value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void LUMAECycleRingCanvas::setColor(QColor &field, const QColor &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void LUMAECycleRingCanvas::setHasProgress(bool v)
{
    if (m_hasProgress == v)
        return;
    m_hasProgress = v;
    emit changed();
}

void LUMAECycleRingCanvas::setFertileFractions(const QVariantList &v)
{
    if (m_fractions == v)
        return;
    m_fractions = v;
    emit changed();
}

void LUMAECycleRingCanvas::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The ring's square sits inside a margin of lineWidth on every side.
    const double m = m_lineWidth;
    const double r = m_size / 2;
    const QPointF centre(m + r, m + r);
    const QRectF circle(m, m, m_size, m_size);

    // Track.
    QPen track(m_track, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter->setPen(track);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);

    // Arc: clockwise from the top, with a copper gradient that starts at the top too.
    if (m_hasProgress && m_progress > 0) {
        const double span = ring::gradientSpanDegrees(m_progress);
        // QConicalGradient runs counter-clockwise from its start angle: a clockwise angle a
        // from the top sits at position 1 - a / 360. Past the span the end colour holds.
        QConicalGradient gradient(centre, 90.0);
        const double endPosition = std::max(0.0, 1.0 - span / 360.0);
        // A sliver just before the top keeps the start colour for the arc's round start cap.
        const double capSliver = 0.02;
        gradient.setColorAt(0.0, m_start);
        if (endPosition > capSliver) {
            gradient.setColorAt(capSliver, m_end);
            gradient.setColorAt(endPosition, m_end);
        }
        gradient.setColorAt(1.0, m_start);
        QPen arc(QBrush(gradient), m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        painter->setPen(arc);
        const int spanSixteenths = -int(std::lround(m_progress * 360.0 * 16));
        painter->drawArc(circle, 90 * 16, spanSixteenths);
    }

    if (m_decoration <= 0)
        return;
    painter->save();
    painter->setOpacity(m_decoration);
    painter->setPen(Qt::NoPen);
    // Fertile dots: a background-coloured rim under a sage disc.
    for (const QVariant &v : m_fractions) {
        const QPointF c = ring::fertileDotCenter(m_size, v.toDouble()) + QPointF(m, m);
        painter->setBrush(m_dotRim);
        painter->drawEllipse(c, 5.5, 5.5);
        painter->setBrush(m_dot);
        painter->drawEllipse(c, 3.75, 3.75);
    }
    // Marker on the arc's tip.
    if (m_hasProgress) {
        const double angle = ring::markerRotationDegrees(m_progress) * std::numbers::pi / 180.0;
        const QPointF c(centre.x() + r * std::sin(angle), centre.y() - r * std::cos(angle));
        QColor shadow = m_marker;
        shadow.setAlphaF(0.28f * shadow.alphaF());
        for (int i = 3; i >= 1; --i) { // a soft shadow, 1 point down
            QColor s = shadow;
            s.setAlphaF(shadow.alphaF() / 3);
            painter->setBrush(s);
            painter->drawEllipse(c + QPointF(0, 1), 6 + i, 6 + i);
        }
        painter->setBrush(m_marker);
        painter->drawEllipse(c, 6, 6);
        QPen rim(Qt::white, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter->setPen(rim);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(c, 6, 6);
    }
    painter->restore();
}

} // namespace vessora::design

#include "moc_LUMAECycleRingCanvas.cpp"

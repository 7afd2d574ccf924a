/*
 * Paints one soft white band that slides once across its item. componentComplete starts a delayed
 * animation that drives the phase, and each phase change repaints. The band's left edge sits at
 * phase times the width and the band is 0.65 widths wide, so it shows only while phase lies
 * between −0.65 and 1.
 */
#include "design/LUMAEHeroShimmer.h"

#include "design/LUMAEMotionCurves.h"
#include "platform/Appearance.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <cmath>

namespace vessora::design {

LUMAEHeroShimmer::LUMAEHeroShimmer(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_phase(motion::kShimmerStartPhase)
{
    setAntialiasing(true);
}

void LUMAEHeroShimmer::setPhase(double phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
    update();
}

void LUMAEHeroShimmer::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // With reduce motion on there is no band and no run; a later switch does not start it.
    if (motion::reducesMotion(platform::Appearance::instance()) || m_hasRun)
        return;
    m_hasRun = true;
    emit hasRunChanged();
    setPhase(motion::kShimmerStartPhase);
    // The animation is a child of the group, and the group deletes itself when it stops, so both
    // are gone once the sweep ends.
    auto *group = new QSequentialAnimationGroup(this);
    group->addPause(motion::kShimmerDelayMs);
    auto *anim = new QVariantAnimation(group);
    anim->setStartValue(motion::kShimmerStartPhase);
    anim->setEndValue(motion::kShimmerEndPhase);
    anim->setDuration(motion::kShimmerDurationMs);
    anim->setEasingCurve(motion::easeInOut());
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setPhase(v.toDouble()); });
    group->addAnimation(anim);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void LUMAEHeroShimmer::paint(QPainter *painter)
{
    const double w = width();
    const double h = height();
    // Reduce motion is read again at each paint, so turning it on during the sweep hides the band
    // at once.
    if (w <= 0 || h <= 0 || motion::reducesMotion(platform::Appearance::instance()))
        return;
    const QRectF band(m_phase * w, 0, 0.65 * w, h);
    if (!band.intersects(boundingRect()))
        return;
    // The gradient runs from corner to corner of the band, so the bright stripe lies on a slant.
    QLinearGradient g(band.topLeft(), band.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor::fromRgbF(1, 1, 1, 0.16f));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    // The band can reach past the item's edge, and the clip keeps the paint inside.
    painter->setClipRect(boundingRect());
    painter->fillRect(band, g);
}

} // namespace vessora::design

#include "moc_LUMAEHeroShimmer.cpp"

#include "design/LUMAEAmbientDrift.h"

#include "design/MotionCurves.h"
#include "platform/Appearance.h"

#include <QVariantAnimation>

namespace vessora::design {

LUMAEAmbientDrift::LUMAEAmbientDrift(QObject *parent) : QObject(parent)
{
    m_appearance = platform::Appearance::instance();
    connect(m_appearance, &platform::Appearance::reduceMotionChanged, this, [this] {
        if (!m_complete)
            return;
        if (motion::reducesMotion(m_appearance))
            settle(motion::press(true).durationMs); // back to rest within 0.1 s
        else
            update();
    });
}

LUMAEAmbientDrift::~LUMAEAmbientDrift()
{
    delete m_animation;
}

void LUMAEAmbientDrift::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    delete m_transform; // takes the offset off the old target
    m_target = target;
    if (m_target) {
        m_transform = new LUMAEOffsetTransform(m_target);
        m_transform->appendToItem(m_target);
        connect(m_target, &QQuickItem::visibleChanged, this, &LUMAEAmbientDrift::update);
        apply(m_position);
    }
    emit targetChanged();
    update();
}

void LUMAEAmbientDrift::setAmplitude(double amplitude)
{
    if (qFuzzyCompare(m_amplitude, amplitude))
        return;
    m_amplitude = amplitude;
    emit amplitudeChanged();
    apply(m_position);
}

void LUMAEAmbientDrift::componentComplete()
{
    m_complete = true;
    update();
}

void LUMAEAmbientDrift::update()
{
    if (!m_complete)
        return;
    const bool shown = m_target && m_target->isVisible();
    if (shown && !motion::reducesMotion(m_appearance)) {
        if (!m_drifting)
            startLoop();
    } else if (!shown) {
        // Leaving the screen stops the loop without animation.
        delete m_animation;
        m_animation = nullptr;
        apply(0);
        if (m_drifting) {
            m_drifting = false;
            emit driftingChanged();
        }
    }
}

void LUMAEAmbientDrift::startLoop()
{
    delete m_animation;
    auto *anim = new QVariantAnimation();
    anim->setStartValue(m_position);
    anim->setEndValue(1.0);
    anim->setDuration(motion::kDriftDurationMs);
    anim->setEasingCurve(motion::easeInOut());
    // Forever, reversing each time: glide out and back.
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { apply(v.toDouble()); });
    connect(anim, &QAbstractAnimation::finished, this, [this, anim] {
        const double target = anim->endValue().toDouble() > 0.5 ? 0.0 : 1.0;
        anim->setStartValue(m_position);
        anim->setEndValue(target);
        anim->start();
    });
    m_animation = anim;
    m_drifting = true;
    emit driftingChanged();
    anim->start();
}

void LUMAEAmbientDrift::settle(int durationMs)
{
    delete m_animation;
    m_animation = nullptr;
    if (m_drifting) {
        m_drifting = false;
        emit driftingChanged();
    }
    auto *anim = new QVariantAnimation();
    anim->setStartValue(m_position);
    anim->setEndValue(0.0);
    anim->setDuration(durationMs);
    anim->setEasingCurve(motion::easeOut());
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { apply(v.toDouble()); });
    m_animation = anim;
    anim->start();
}

void LUMAEAmbientDrift::apply(double position)
{
    m_position = position;
    if (m_transform)
        m_transform->setOffset(motion::driftOffset(m_amplitude) * position);
}

} // namespace vessora::design

#include "moc_LUMAEAmbientDrift.cpp"

#include "design/LUMAEMotion.h"

#include "platform/Appearance.h"
#include "platform/Haptics.h"

#include <QJSEngine>
#include <QMatrix4x4>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vessora::design {

namespace motion {

namespace {

// Step response of a damped spring started at 0 and pulled to 1.
double springStep(double t, double response, double damping)
{
    const double w0 = 2 * std::numbers::pi / response;
    const double wd = w0 * std::sqrt(1 - damping * damping);
    const double decay = damping * w0;
    return 1 - std::exp(-decay * t) * (std::cos(wd * t) + decay / wd * std::sin(wd * t));
}

// Time after which the spring stays within 0.1 % of its target.
double settlingTime(double response, double damping)
{
    return std::log(1000.0) / (damping * 2 * std::numbers::pi / response);
}

template <int ResponseMs, int DampingPercent>
qreal springCurve(qreal progress)
{
    constexpr double response = ResponseMs / 1000.0;
    constexpr double damping = DampingPercent / 100.0;
    if (progress >= 1)
        return 1;
    return springStep(progress * settlingTime(response, damping), response, damping);
}

QEasingCurve::EasingFunction springFunction(int responseMs, int dampingPercent)
{
    if (responseMs == 240 && dampingPercent == 84)
        return &springCurve<240, 84>;
    if (responseMs == 280 && dampingPercent == 84)
        return &springCurve<280, 84>;
    if (responseMs == 300 && dampingPercent == 88)
        return &springCurve<300, 88>;
    if (responseMs == 440 && dampingPercent == 88)
        return &springCurve<440, 88>;
    return nullptr;
}

MotionCurve easeOutFor(int ms)
{
    return {ms, easeOut()};
}

} // namespace

QEasingCurve easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QEasingCurve easeInOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

MotionCurve spring(double response, double dampingFraction)
{
    const int responseMs = int(std::lround(response * 1000));
    const int dampingPercent = int(std::lround(dampingFraction * 100));
    MotionCurve out;
    out.durationMs = int(std::lround(settlingTime(response, dampingFraction) * 1000));
    if (auto fn = springFunction(responseMs, dampingPercent)) {
        out.easing.setCustomType(fn);
    } else {
        out.easing = QEasingCurve(QEasingCurve::OutCubic);
    }
    return out;
}

MotionCurve press(bool reduceMotion) { return reduceMotion ? easeOutFor(100) : spring(0.24, 0.84); }
MotionCurve selection(bool reduceMotion) { return reduceMotion ? easeOutFor(120) : spring(0.28, 0.84); }
MotionCurve value(bool reduceMotion) { return reduceMotion ? easeOutFor(100) : spring(0.3, 0.88); }
MotionCurve ring(bool reduceMotion) { return reduceMotion ? MotionCurve{0, easeOut()} : spring(0.44, 0.88); }
MotionCurve ringFade(bool reduceMotion) { return reduceMotion ? easeOutFor(120) : spring(0.44, 0.88); }
MotionCurve appear(bool reduceMotion) { return easeOutFor(reduceMotion ? 100 : 340); }

double appearDelay(int index, bool reduceMotion)
{
    if (reduceMotion || index < 1)
        return 0;
    return std::min(index * 0.036, 0.2);
}

double appearOffset(bool reduceMotion)
{
    return reduceMotion ? 0 : 8;
}

double pressScale(bool pressed, double pressedScale, bool reduceMotion)
{
    return pressed && !reduceMotion ? pressedScale : 1.0;
}

double pressOpacity(bool pressed)
{
    return pressed ? 0.94 : 1.0;
}

double primaryActionOpacity(bool enabled, bool pressed)
{
    if (!enabled)
        return 0.38;
    return pressed ? 0.8 : 1.0;
}

QPointF driftOffset(double amplitude)
{
    return {amplitude, -0.65 * amplitude};
}

bool reducesMotion(const platform::Appearance *appearance)
{
    return appearance && appearance->reduceMotion();
}

} // namespace motion

// ---- LUMAEMotion

LUMAEMotion::LUMAEMotion(QObject *parent) : QObject(parent)
{
    m_appearance = platform::Appearance::instance();
    connect(m_appearance, &platform::Appearance::reduceMotionChanged, this, &LUMAEMotion::reduceMotionChanged);
}

bool LUMAEMotion::reduceMotion() const
{
    return motion::reducesMotion(m_appearance);
}

// ---- haptic triggers

LUMAEHapticTrigger::LUMAEHapticTrigger(Kind kind, QObject *parent) : QObject(parent), m_kind(kind) {}

void LUMAEHapticTrigger::setTrigger(const QVariant &trigger)
{
    if (m_trigger == trigger && m_trigger.metaType() == trigger.metaType())
        return;
    m_trigger = trigger;
    emit triggerChanged();
    if (!m_complete || motion::reducesMotion(platform::Appearance::instance()))
        return;
    if (m_kind == Kind::lightImpact)
        platform::Haptics::instance()->lightImpact();
    else
        platform::Haptics::instance()->selection();
}

// ---- offset transform

void LUMAEOffsetTransform::setOffset(QPointF offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    update();
}

void LUMAEOffsetTransform::applyTo(QMatrix4x4 *matrix) const
{
    if (!m_offset.isNull())
        matrix->translate(float(m_offset.x()), float(m_offset.y()));
}

// ---- appear

LUMAEAppear::LUMAEAppear(QObject *parent) : QObject(parent) {}

LUMAEAppear::~LUMAEAppear()
{
    delete m_animation;
}

void LUMAEAppear::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // The old target leaves the helper as if its entrance had finished.
    if (m_target && m_transform && m_progress < 1)
        m_target->setOpacity(1);
    delete m_transform;
    m_target = target;
    emit targetChanged();
    if (!m_complete)
        return;
    if (!m_appeared) {
        prepare();
        start();
    } else if (m_target && m_animation && m_animation->state() == QAbstractAnimation::Running) {
        // An entrance under way carries on with the new target.
        attachTransform();
        apply(m_progress);
    }
}

void LUMAEAppear::attachTransform()
{
    m_transform = new LUMAEOffsetTransform(m_target);
    m_transform->appendToItem(m_target);
}

void LUMAEAppear::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
}

void LUMAEAppear::componentComplete()
{
    m_complete = true;
    prepare();
    start();
}

void LUMAEAppear::prepare()
{
    if (!m_target || m_appeared)
        return;
    if (!m_transform)
        attachTransform();
    m_reduce = motion::reducesMotion(platform::Appearance::instance());
    apply(0);
}

void LUMAEAppear::start()
{
    if (!m_target || m_appeared || m_animation)
        return;
    const MotionCurve curve = motion::appear(m_reduce);
    auto *group = new QSequentialAnimationGroup();
    const int delayMs = int(std::lround(motion::appearDelay(m_index, m_reduce) * 1000));
    if (delayMs > 0)
        group->addPause(delayMs);
    auto *fade = new QVariantAnimation(group);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(curve.durationMs);
    fade->setEasingCurve(curve.easing);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { apply(v.toDouble()); });
    group->addAnimation(fade);
    m_animation = group;
    m_appeared = true; // set inside the animation: it never returns to false
    emit appearedChanged();
    group->start();
}

void LUMAEAppear::apply(double progress)
{
    m_progress = progress;
    if (!m_target)
        return;
    m_target->setOpacity(progress);
    if (m_transform)
        m_transform->setOffset(QPointF(0, (1 - progress) * motion::appearOffset(m_reduce)));
}

// ---- ambient drift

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

/*
 * Turns the design system's timing table into LUMAEMotionCurve values. A spring becomes a duration
 * equal to its settling time, and a custom easing that samples the spring's step response across
 * that time. Only a fixed set of response and damping pairs has such an easing; other pairs fall
 * back to OutCubic. The named curves choose between a spring or fixed ease and a short ease-out
 * according to reduce motion, and the remaining helpers are plain formulas.
 */
#include "design/LUMAEMotionCurves.h"

#include "platform/Appearance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vessora::design {

namespace motion {

namespace {

// Step response of a damped spring started at 0 and pulled to 1.
double springStep(double t, double response, double damping)
{
    // The angular frequency comes from the response period, then the damped frequency and the
    // decay rate are derived from it. Damping must stay below 1 for the square root and the
    // division by wd to hold.
    const double w0 = 2 * std::numbers::pi / response;
    const double wd = w0 * std::sqrt(1 - damping * damping);
    const double decay = damping * w0;
    return 1 - std::exp(-decay * t) * (std::cos(wd * t) + decay / wd * std::sin(wd * t));
}

// Time after which the spring stays within 0.1 % of its target.
double settlingTime(double response, double damping)
{
    // The envelope e^(-ζω0 t) falls to 1/1000 at t = ln 1000 / (ζω0). For response 0.44 and
    // damping 0.88 that is 0.44 × 6.908 / 5.529 ≈ 0.55 s.
    return std::log(1000.0) / (damping * 2 * std::numbers::pi / response);
}

// Template parameters bake each spring into a plain function, because QEasingCurve::setCustomType
// takes a bare function pointer with no context.
template <int ResponseMs, int DampingPercent>
qreal springCurve(qreal progress)
{
    constexpr double response = ResponseMs / 1000.0;
    constexpr double damping = DampingPercent / 100.0;
    // Returning exactly 1 at the end drops the remaining 0.1 % of oscillation on the last frame.
    if (progress >= 1)
        return 1;
    return springStep(progress * settlingTime(response, damping), response, damping);
}

QEasingCurve::EasingFunction springFunction(int responseMs, int dampingPercent)
{
    // Only these eight pairs have a curve. Callers round to whole milliseconds and percent first,
    // so 0.3 and 0.88 match 300 and 88.
    if (responseMs == 240 && dampingPercent == 84)
        return &springCurve<240, 84>;
    if (responseMs == 280 && dampingPercent == 84)
        return &springCurve<280, 84>;
    if (responseMs == 300 && dampingPercent == 85)
        return &springCurve<300, 85>;
    if (responseMs == 300 && dampingPercent == 88)
        return &springCurve<300, 88>;
    if (responseMs == 320 && dampingPercent == 86)
        return &springCurve<320, 86>;
    if (responseMs == 340 && dampingPercent == 82)
        return &springCurve<340, 82>;
    if (responseMs == 360 && dampingPercent == 86)
        return &springCurve<360, 86>;
    if (responseMs == 440 && dampingPercent == 88)
        return &springCurve<440, 88>;
    return nullptr;
}

LUMAEMotionCurve easeOutFor(int ms)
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

LUMAEMotionCurve spring(double response, double dampingFraction)
{
    // Rounding lets inputs such as 0.28 that are not exact in floating point still match the
    // table.
    const int responseMs = int(std::lround(response * 1000));
    const int dampingPercent = int(std::lround(dampingFraction * 100));
    LUMAEMotionCurve out;
    // The duration uses the unrounded inputs, so every pair gets its settling time even when its
    // easing falls back.
    out.durationMs = int(std::lround(settlingTime(response, dampingFraction) * 1000));
    if (auto fn = springFunction(responseMs, dampingPercent)) {
        out.easing.setCustomType(fn);
    } else {
        out.easing = QEasingCurve(QEasingCurve::OutCubic);
    }
    return out;
}

LUMAEMotionCurve press(bool reduceMotion) { return reduceMotion ? easeOutFor(100) : spring(0.24, 0.84); }
LUMAEMotionCurve selection(bool reduceMotion) { return reduceMotion ? easeOutFor(120) : spring(0.28, 0.84); }
LUMAEMotionCurve value(bool reduceMotion) { return reduceMotion ? easeOutFor(100) : spring(0.3, 0.88); }
// Under reduce motion the ring's duration is 0, which makes the change a jump.
LUMAEMotionCurve ring(bool reduceMotion) { return reduceMotion ? LUMAEMotionCurve{0, easeOut()} : spring(0.44, 0.88); }
// Shares the ring's spring normally and differs only under reduce motion, where it fades over 120
// ms instead of jumping.
LUMAEMotionCurve ringFade(bool reduceMotion) { return reduceMotion ? easeOutFor(120) : spring(0.44, 0.88); }
LUMAEMotionCurve appear(bool reduceMotion) { return easeOutFor(reduceMotion ? 100 : 340); }
LUMAEMotionCurve tabFade(bool reduceMotion) { return {reduceMotion ? 80 : 200, QEasingCurve(QEasingCurve::OutQuad)}; }
LUMAEMotionCurve sheet(bool reduceMotion)
{
    return reduceMotion ? easeOutFor(100) : LUMAEMotionCurve{260, QEasingCurve(QEasingCurve::OutCubic)};
}
LUMAEMotionCurve fade(bool reduceMotion)
{
    return reduceMotion ? easeOutFor(100) : LUMAEMotionCurve{200, QEasingCurve(QEasingCurve::OutQuad)};
}
LUMAEMotionCurve dismiss(bool reduceMotion) { return easeOutFor(reduceMotion ? 100 : 250); }
LUMAEMotionCurve tint(bool reduceMotion)
{
    return reduceMotion ? easeOutFor(100) : LUMAEMotionCurve{160, QEasingCurve(QEasingCurve::InOutQuad)};
}
LUMAEMotionCurve toast(bool reduceMotion) { return reduceMotion ? easeOutFor(120) : spring(0.3, 0.85); }
LUMAEMotionCurve thumbnail(bool reduceMotion) { return reduceMotion ? easeOutFor(120) : spring(0.34, 0.82); }

double appearDelay(int index, bool reduceMotion)
{
    // Index 0 and below enter at once. From index 1 the delay grows 36 ms per step until the 0.2 s
    // cap, which index 6 reaches at 0.216 s.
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
    // An amplitude of 10 drifts to (10, -6.5).
    return {amplitude, -0.65 * amplitude};
}

bool reducesMotion(const platform::Appearance *appearance)
{
    // A missing appearance counts as no reduce motion.
    return appearance && appearance->reduceMotion();
}

} // namespace motion

} // namespace vessora::design

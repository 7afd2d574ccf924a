#pragma once

// The design system's motion vocabulary: the curves and timings of presses, selection
// changes, value changes, entrances, drifts and sweeps, each with its reduce-motion form.
#include <QEasingCurve>
#include <QPointF>

namespace vessora::platform {
class Appearance;
}

namespace vessora::design {

// One animation: its length in milliseconds (0 = a jump) and its curve.
struct LUMAEMotionCurve {
    int durationMs = 0;
    QEasingCurve easing;
};

namespace motion {

// The platform's ease-out and ease-in-out curves.
QEasingCurve easeOut();
QEasingCurve easeInOut();
// A critically damped-ish spring as a curve over its settling time: response in seconds,
// damping fraction below 1. Only the springs the design system uses are available.
LUMAEMotionCurve spring(double response, double dampingFraction);

// Press feedback: spring 0.24 / 0.84, or ease-out 0.1 s under reduce motion.
LUMAEMotionCurve press(bool reduceMotion);
// Selection changes: spring 0.28 / 0.84, or ease-out 0.12 s under reduce motion.
LUMAEMotionCurve selection(bool reduceMotion);
// Rolling values (stats rows, stat tiles): spring 0.3 / 0.88, or ease-out 0.1 s.
LUMAEMotionCurve value(bool reduceMotion);
// The cycle ring's sweep and progress changes: spring 0.44 / 0.88; under reduce motion a
// progress change jumps (duration 0).
LUMAEMotionCurve ring(bool reduceMotion);
// Fades of the ring's dots and marker under reduce motion: ease-out 0.12 s.
LUMAEMotionCurve ringFade(bool reduceMotion);
// Entrance: ease-out 0.34 s, or 0.1 s under reduce motion.
LUMAEMotionCurve appear(bool reduceMotion);
// The cross-fade between the pages of a tab host: a quadratic ease-out of 0.2 s, or 0.08 s
// under reduce motion.
LUMAEMotionCurve tabFade(bool reduceMotion);
// Sheets rising and sinking: a cubic ease-out of 0.26 s, or an ease-out of 0.1 s under reduce
// motion.
LUMAEMotionCurve sheet(bool reduceMotion);
// Fades of scrims and banners: a quadratic ease-out of 0.2 s, or an ease-out of 0.1 s.
LUMAEMotionCurve fade(bool reduceMotion);
// Small overlays leaving (the report toast, the screenshot thumbnail): an ease-out of 0.25 s,
// or 0.1 s.
LUMAEMotionCurve dismiss(bool reduceMotion);
// The colour of a chosen segment changing: a quadratic ease-in-out of 0.16 s, or an ease-out
// of 0.1 s.
LUMAEMotionCurve tint(bool reduceMotion);
// The report toast arriving: spring 0.3 / 0.85; the screenshot thumbnail arriving: spring
// 0.34 / 0.82; each an ease-out of 0.12 s under reduce motion.
LUMAEMotionCurve toast(bool reduceMotion);
LUMAEMotionCurve thumbnail(bool reduceMotion);

// Delay of a staggered entrance in seconds: index × 0.036 from index 1, at most 0.2; none for
// index 0 or below and none under reduce motion.
double appearDelay(int index, bool reduceMotion = false);
// Offset of an entering view before it has appeared: 8 points down, none under reduce motion.
double appearOffset(bool reduceMotion);

// Scale of a pressed surface: the style's pressed scale, 1 under reduce motion.
double pressScale(bool pressed, double pressedScale, bool reduceMotion);
// Opacity of a pressed surface: 0.94 while pressed whatever reduce motion says.
double pressOpacity(bool pressed);
// Fill opacity of the primary action capsule: 1, 0.8 while pressed, 0.38 when disabled.
double primaryActionOpacity(bool enabled, bool pressed);

// Ambient drift offset for an amplitude: (a, -0.65 a).
QPointF driftOffset(double amplitude);
inline constexpr int kDriftDurationMs = 14000;
// Whether the appearance asks for reduced motion; false when there is none (any more).
bool reducesMotion(const platform::Appearance *appearance);
// Hero shimmer: the band's phase runs from -1.25 to 1.65 over 1.85 s after 0.42 s, once.
inline constexpr double kShimmerStartPhase = -1.25;
inline constexpr double kShimmerEndPhase = 1.65;
inline constexpr int kShimmerDurationMs = 1850;
inline constexpr int kShimmerDelayMs = 420;

} // namespace motion

} // namespace vessora::design

#pragma once

// The design system's motion vocabulary: the curves and timings of presses, selection
// changes, value changes, entrances, drifts and sweeps, each with its reduce-motion form,
// and the helpers that apply them (staggered entrance, ambient drift, haptic triggers).

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QAbstractAnimation;
class QVariantAnimation;

namespace vessora::platform {
class Appearance;
}

namespace vessora::design {

// One animation: its length in milliseconds (0 = a jump) and its curve.
struct MotionCurve {
    int durationMs = 0;
    QEasingCurve easing;
};

namespace motion {

// The platform's ease-out and ease-in-out curves.
QEasingCurve easeOut();
QEasingCurve easeInOut();
// A critically damped-ish spring as a curve over its settling time: response in seconds,
// damping fraction below 1. Only the springs the design system uses are available.
MotionCurve spring(double response, double dampingFraction);

// Press feedback: spring 0.24 / 0.84, or ease-out 0.1 s under reduce motion.
MotionCurve press(bool reduceMotion);
// Selection changes: spring 0.28 / 0.84, or ease-out 0.12 s under reduce motion.
MotionCurve selection(bool reduceMotion);
// Rolling values (stats rows, stat tiles): spring 0.3 / 0.88, or ease-out 0.1 s.
MotionCurve value(bool reduceMotion);
// The cycle ring's sweep and progress changes: spring 0.44 / 0.88; under reduce motion a
// progress change jumps (duration 0).
MotionCurve ring(bool reduceMotion);
// Fades of the ring's dots and marker under reduce motion: ease-out 0.12 s.
MotionCurve ringFade(bool reduceMotion);
// Entrance: ease-out 0.34 s, or 0.1 s under reduce motion.
MotionCurve appear(bool reduceMotion);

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

// The curves for QML, following the current Appearance's reduce-motion setting.
class LUMAEMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(int pressDuration READ pressDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve pressEasing READ pressEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int selectionDuration READ selectionDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve selectionEasing READ selectionEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int valueDuration READ valueDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve valueEasing READ valueEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int ringDuration READ ringDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve ringEasing READ ringEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int ringFadeDuration READ ringFadeDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QEasingCurve easeInOut READ easeInOut CONSTANT)
public:
    // One per engine, following the app's Appearance.
    explicit LUMAEMotion(QObject *parent = nullptr);

    bool reduceMotion() const;
    int pressDuration() const { return motion::press(reduceMotion()).durationMs; }
    QEasingCurve pressEasing() const { return motion::press(reduceMotion()).easing; }
    int selectionDuration() const { return motion::selection(reduceMotion()).durationMs; }
    QEasingCurve selectionEasing() const { return motion::selection(reduceMotion()).easing; }
    int valueDuration() const { return motion::value(reduceMotion()).durationMs; }
    QEasingCurve valueEasing() const { return motion::value(reduceMotion()).easing; }
    int ringDuration() const { return motion::ring(reduceMotion()).durationMs; }
    QEasingCurve ringEasing() const { return motion::ring(reduceMotion()).easing; }
    int ringFadeDuration() const { return motion::ringFade(reduceMotion()).durationMs; }
    QEasingCurve easeOut() const { return motion::easeOut(); }
    QEasingCurve easeInOut() const { return motion::easeInOut(); }

    Q_INVOKABLE double pressScale(bool pressed, double pressedScale) const
    {
        return motion::pressScale(pressed, pressedScale, reduceMotion());
    }
    Q_INVOKABLE double pressOpacity(bool pressed) const { return motion::pressOpacity(pressed); }
    // Seconds.
    Q_INVOKABLE double appearDelay(int index) const { return motion::appearDelay(index, reduceMotion()); }

signals:
    void reduceMotionChanged();

private:
    QPointer<platform::Appearance> m_appearance;
};

// Plays a haptic each time `trigger` takes a different value after the component is
// complete, unless reduce motion is on at that moment. The first value plays nothing.
class LUMAEHapticTrigger : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant trigger READ trigger WRITE setTrigger NOTIFY triggerChanged)
    QML_ANONYMOUS
public:
    enum class Kind { lightImpact, selection };
    explicit LUMAEHapticTrigger(Kind kind, QObject *parent = nullptr);

    QVariant trigger() const { return m_trigger; }
    void setTrigger(const QVariant &trigger);

    void classBegin() override {}
    void componentComplete() override { m_complete = true; }

signals:
    void triggerChanged();

private:
    Kind m_kind;
    QVariant m_trigger;
    bool m_complete = false;
};

// A light impact on every change of `trigger`.
class LUMAELightHaptic : public LUMAEHapticTrigger {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LUMAELightHaptic(QObject *parent = nullptr) : LUMAEHapticTrigger(Kind::lightImpact, parent) {}
};

// A selection tick on every change of `trigger`.
class LUMAESelectionHaptic : public LUMAEHapticTrigger {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LUMAESelectionHaptic(QObject *parent = nullptr) : LUMAEHapticTrigger(Kind::selection, parent) {}
};

// Moves an item by an offset without touching its geometry (the base of the entrance and
// drift helpers).
class LUMAEOffsetTransform : public QQuickTransform {
    Q_OBJECT
public:
    using QQuickTransform::QQuickTransform;
    QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset);
    void applyTo(QMatrix4x4 *matrix) const override;

private:
    QPointF m_offset;
};

// The staggered entrance of `target`: transparent and 8 points lower until it appears, then a
// fade and rise (only a short fade under reduce motion). Plays once per helper: a target that
// is hidden and shown again does not enter again.
class LUMAEAppear : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
public:
    explicit LUMAEAppear(QObject *parent = nullptr);
    ~LUMAEAppear() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    int index() const { return m_index; }
    void setIndex(int index);
    bool appeared() const { return m_appeared; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void indexChanged();
    void appearedChanged();

private:
    void prepare();
    void attachTransform();
    void start();
    void apply(double progress);

    QPointer<QQuickItem> m_target;
    QPointer<LUMAEOffsetTransform> m_transform;
    double m_progress = 0;
    int m_index = 0;
    bool m_appeared = false;
    bool m_complete = false;
    bool m_reduce = false;
    QAbstractAnimation *m_animation = nullptr;
};

// The slow endless drift of a decorative layer: glides to (a, -0.65 a) and back over 14 s,
// forever, while it is visible with motion allowed; at rest under reduce motion.
class LUMAEAmbientDrift : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(double amplitude READ amplitude WRITE setAmplitude NOTIFY amplitudeChanged)
    Q_PROPERTY(bool drifting READ drifting NOTIFY driftingChanged)
public:
    explicit LUMAEAmbientDrift(QObject *parent = nullptr);
    ~LUMAEAmbientDrift() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    double amplitude() const { return m_amplitude; }
    void setAmplitude(double amplitude);
    bool drifting() const { return m_drifting; }
    // Where the layer stands between rest (0) and full offset (1).
    double position() const { return m_position; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void amplitudeChanged();
    void driftingChanged();

private:
    void update();
    void startLoop();
    void settle(int durationMs);
    void apply(double position);

    QPointer<QQuickItem> m_target;
    QPointer<LUMAEOffsetTransform> m_transform;
    QPointer<platform::Appearance> m_appearance;
    double m_amplitude = 0;
    double m_position = 0;
    bool m_drifting = false;
    bool m_complete = false;
    QVariantAnimation *m_animation = nullptr;
};

} // namespace vessora::design

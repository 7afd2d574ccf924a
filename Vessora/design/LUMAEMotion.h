/*
 * Exposes the motion functions to QML as a singleton. Each duration and easing getter calls the
 * matching motion function with the current reduce-motion answer, so nothing is cached and a read
 * after reduceMotionChanged gets the other form. Every property except easeOut and easeInOut
 * shares that one notify signal, so a change to the setting re-evaluates all their bindings
 * together. The invokable helpers take the press state or an index from the caller, and the spring
 * pair also takes reduce motion as an argument.
 */
#pragma once

// The motion curves for QML: durations and easings that follow the app's reduce-motion setting.
#include "design/LUMAEMotionCurves.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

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
    Q_PROPERTY(int tabFadeDuration READ tabFadeDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve tabFadeEasing READ tabFadeEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int sheetDuration READ sheetDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve sheetEasing READ sheetEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int fadeDuration READ fadeDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve fadeEasing READ fadeEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int dismissDuration READ dismissDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve dismissEasing READ dismissEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int tintDuration READ tintDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve tintEasing READ tintEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int toastDuration READ toastDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve toastEasing READ toastEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(int thumbnailDuration READ thumbnailDuration NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve thumbnailEasing READ thumbnailEasing NOTIFY reduceMotionChanged)
    Q_PROPERTY(QEasingCurve easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QEasingCurve easeInOut READ easeInOut CONSTANT)
public:
    // One per engine, following the app's Appearance.
    explicit LUMAEMotion(QObject *parent = nullptr);

    // Asks the Appearance held since construction; once that is destroyed the pointer is null and
    // this reads false.
    bool reduceMotion() const;
    // Each getter builds the whole LUMAEMotionCurve and keeps one half. For press, reduce motion
    // gives 100 ms; otherwise it gives the spring's settling time, 0.24 × ln 1000 / (2π × 0.84) ≈
    // 0.314 s, so 314 ms.
    int pressDuration() const { return motion::press(reduceMotion()).durationMs; }
    QEasingCurve pressEasing() const { return motion::press(reduceMotion()).easing; }
    int selectionDuration() const { return motion::selection(reduceMotion()).durationMs; }
    QEasingCurve selectionEasing() const { return motion::selection(reduceMotion()).easing; }
    int valueDuration() const { return motion::value(reduceMotion()).durationMs; }
    QEasingCurve valueEasing() const { return motion::value(reduceMotion()).easing; }
    // Under reduce motion the ring's duration is 0, so an animation bound to it jumps straight to
    // the new value.
    int ringDuration() const { return motion::ring(reduceMotion()).durationMs; }
    QEasingCurve ringEasing() const { return motion::ring(reduceMotion()).easing; }
    // Without reduce motion this is the ring's own spring length, 0.44 × ln 1000 / (2π × 0.88) ≈
    // 550 ms. Only the duration is exposed, not the easing.
    int ringFadeDuration() const { return motion::ringFade(reduceMotion()).durationMs; }
    int tabFadeDuration() const { return motion::tabFade(reduceMotion()).durationMs; }
    QEasingCurve tabFadeEasing() const { return motion::tabFade(reduceMotion()).easing; }
    int sheetDuration() const { return motion::sheet(reduceMotion()).durationMs; }
    QEasingCurve sheetEasing() const { return motion::sheet(reduceMotion()).easing; }
    int fadeDuration() const { return motion::fade(reduceMotion()).durationMs; }
    QEasingCurve fadeEasing() const { return motion::fade(reduceMotion()).easing; }
    int dismissDuration() const { return motion::dismiss(reduceMotion()).durationMs; }
    QEasingCurve dismissEasing() const { return motion::dismiss(reduceMotion()).easing; }
    int tintDuration() const { return motion::tint(reduceMotion()).durationMs; }
    QEasingCurve tintEasing() const { return motion::tint(reduceMotion()).easing; }
    int toastDuration() const { return motion::toast(reduceMotion()).durationMs; }
    QEasingCurve toastEasing() const { return motion::toast(reduceMotion()).easing; }
    int thumbnailDuration() const { return motion::thumbnail(reduceMotion()).durationMs; }
    QEasingCurve thumbnailEasing() const { return motion::thumbnail(reduceMotion()).easing; }
    QEasingCurve easeOut() const { return motion::easeOut(); }
    QEasingCurve easeInOut() const { return motion::easeInOut(); }

    // The caller's pressed scale applies only while pressed and motion is not reduced; otherwise
    // the scale is 1.
    Q_INVOKABLE double pressScale(bool pressed, double pressedScale) const
    {
        return motion::pressScale(pressed, pressedScale, reduceMotion());
    }
    // Unlike the scale, opacity ignores reduce motion.
    Q_INVOKABLE double pressOpacity(bool pressed) const { return motion::pressOpacity(pressed); }
    // A spring of the design system (response in seconds, damping fraction), or the short
    // 0.12 s ease-out that stands in for it under reduce motion. Bindings pass
    // LUMAEMotion.reduceMotion, so that they follow its changes.
    Q_INVOKABLE int springDuration(double response, double dampingFraction, bool reduceMotion) const
    {
        // Otherwise the duration is the spring's settling time, so response 0.3 with damping 0.85
        // lasts 0.3 × ln 1000 / (2π × 0.85) ≈ 388 ms.
        return reduceMotion ? 120 : motion::spring(response, dampingFraction).durationMs;
    }
    Q_INVOKABLE QEasingCurve springEasing(double response, double dampingFraction, bool reduceMotion) const
    {
        // A response and damping pair outside the fixed set of springs gets an OutCubic curve,
        // while its duration still follows the spring formula.
        return reduceMotion ? motion::easeOut() : motion::spring(response, dampingFraction).easing;
    }
    // Seconds.
    Q_INVOKABLE double appearDelay(int index) const { return motion::appearDelay(index, reduceMotion()); }

signals:
    // This is the notify signal of nearly every property above, so QML re-reads them all when it
    // fires.
    void reduceMotionChanged();

private:
    // Guarded, so a destroyed Appearance leaves a null pointer rather than a dangling one.
    QPointer<platform::Appearance> m_appearance;
};

} // namespace vessora::design

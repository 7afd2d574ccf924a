#pragma once

#include "design/LUMAEOffsetTransform.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QVariantAnimation;
class QQuickWindow;

namespace vessora::platform {
class Appearance;
}

namespace vessora::design {

class LUMAEAmbientDrift;

// The one clock of every drift. A drift moves a layer a few points over 14 s, a hundredth of a
// pixel per frame at 60 frames a second, and every frame redraws the window: instead, the clock
// ticks four times a second while some drift runs, and on a tick where a layer has come a
// quarter of a device pixel or more from where it is drawn, every running drift moves to where
// its glide stands (one frame for all of them). Steps that small, that seldom, read as a glide.
class LUMAEDriftClock : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 250;
    static constexpr double kStepDevicePixels = 0.25;

    static LUMAEDriftClock &instance();

    // The time in milliseconds the drifts read; by default a monotonic clock. Tests set their own
    // (an empty function restores the default).
    void setNow(std::function<qint64()> now);
    qint64 now() const;
    // Whether the tick is running (some drift is shown in an active window with motion allowed).
    bool ticking() const { return m_timer.isActive(); }
    // One tick: moves the running drifts when one of them has come a step from where it is drawn.
    void tick();

private:
    friend class LUMAEAmbientDrift;
    LUMAEDriftClock();
    void setRunning(LUMAEAmbientDrift *drift, bool running);

    QTimer m_timer;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_now;
    QList<LUMAEAmbientDrift *> m_running;
};

// The slow endless drift of a decorative layer: glides to (a, -0.65 a) and back over 14 s,
// forever, while it is visible with motion allowed; at rest under reduce motion. The glide is
// drawn in the drift clock's steps, and holds still while the window is not active, minimised
// or hidden (it carries on from there when the window is active again).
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
    // Where the layer is drawn between rest (0) and full offset (1).
    double position() const { return m_position; }
    // Where the glide stands at `nowMs` on the drift clock, between rest (0) and full offset (1).
    double glideAt(qint64 nowMs) const;
    // Whether the glide runs now: drifting, in a shown and active window.
    bool running() const { return m_running; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void amplitudeChanged();
    void driftingChanged();

private:
    friend class LUMAEDriftClock;
    void update();
    void startLoop();
    void settle(int durationMs);
    void apply(double position);
    void followWindow();
    void updateRunning();
    bool windowShowsMotion() const;
    // How far the glide at `nowMs` is from where the layer is drawn, in device pixels.
    double stepAt(qint64 nowMs) const;
    void moveTo(qint64 nowMs);

    QPointer<QQuickItem> m_target;
    QPointer<LUMAEOffsetTransform> m_transform;
    QPointer<platform::Appearance> m_appearance;
    QPointer<QQuickWindow> m_window;
    double m_amplitude = 0;
    double m_position = 0;
    bool m_drifting = false;
    bool m_complete = false;
    bool m_running = false;
    // The glide's current leg: from one position to the other over 14 s, starting at m_legStart
    // on the drift clock (moved on by the time the glide held still).
    double m_legFrom = 0;
    double m_legTo = 1;
    qint64 m_legStart = 0;
    qint64 m_heldSince = 0;
    QVariantAnimation *m_animation = nullptr;
};

} // namespace vessora::design

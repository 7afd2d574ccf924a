/*
 * Moves a QML item back and forth in a slow ambient drift. Each drift glides a position between 0
 * and 1, and the offset applied to its target is driftOffset(amplitude) scaled by that position.
 * One shared clock owns a coarse timer and the list of running drifts, and it moves all of them
 * together. A drift drifts while its target is visible and motion is not reduced, and it runs only
 * while its window is also active and shown. Pausing and resuming keep the glide's phase. Turning
 * on reduced motion animates the position back to 0.
 */
#include "design/LUMAEAmbientDrift.h"

#include "design/LUMAEMotionCurves.h"
#include "platform/Appearance.h"

#include <QQuickWindow>
#include <QVariantAnimation>

#include <cmath>

namespace vessora::design {

LUMAEDriftClock &LUMAEDriftClock::instance()
{
    // A function-local static, built on first use and shared by every drift.
    static LUMAEDriftClock clock;
    return clock;
}

LUMAEDriftClock::LUMAEDriftClock()
{
    m_monotonic.start();
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LUMAEDriftClock::tick);
}

void LUMAEDriftClock::setNow(std::function<qint64()> now)
{
    m_now = std::move(now);
}

qint64 LUMAEDriftClock::now() const
{
    // With no function set, time is the monotonic milliseconds since the clock was built.
    return m_now ? m_now() : m_monotonic.elapsed();
}

void LUMAEDriftClock::tick()
{
    const qint64 time = now();
    // Time is read once so every drift is measured at the same moment. Nothing moves until at
    // least one drift would shift by a whole step, which skips redraws for sub-step changes.
    const bool due = std::any_of(m_running.cbegin(), m_running.cend(), [time](const LUMAEAmbientDrift *drift) {
        return drift->stepAt(time) >= kStepDevicePixels;
    });
    if (!due)
        return;
    // Every running drift moves in the same frame.
    for (LUMAEAmbientDrift *drift : std::as_const(m_running))
        drift->moveTo(time);
}

void LUMAEDriftClock::setRunning(LUMAEAmbientDrift *drift, bool running)
{
    if (running) {
        // Registering twice keeps one entry. The timer runs only while some drift is registered.
        if (!m_running.contains(drift))
            m_running.append(drift);
    } else {
        m_running.removeAll(drift);
    }
    if (m_running.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

LUMAEAmbientDrift::LUMAEAmbientDrift(QObject *parent) : QObject(parent)
{
    m_appearance = platform::Appearance::instance();
    connect(m_appearance, &platform::Appearance::reduceMotionChanged, this, [this] {
        // Changes that arrive before componentComplete are ignored; update() runs then anyway.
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
    // Unregistering first keeps the clock from ticking a destroyed drift.
    LUMAEDriftClock::instance().setRunning(this, false);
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
        connect(m_target, &QQuickItem::windowChanged, this, &LUMAEAmbientDrift::followWindow);
        // The new target takes the current position at once, so the layer does not jump.
        apply(m_position);
    }
    emit targetChanged();
    followWindow();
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

void LUMAEAmbientDrift::followWindow()
{
    // The window follows the target, and it is rechecked whenever the target moves to another
    // window.
    QQuickWindow *window = m_target ? m_target->window() : nullptr;
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window) {
        connect(m_window, &QWindow::activeChanged, this, &LUMAEAmbientDrift::updateRunning);
        connect(m_window, &QWindow::visibilityChanged, this, &LUMAEAmbientDrift::updateRunning);
    }
    updateRunning();
}

bool LUMAEAmbientDrift::windowShowsMotion() const
{
    if (!m_window)
        return false;
    const QWindow::Visibility visibility = m_window->visibility();
    return m_window->isActive() && visibility != QWindow::Hidden && visibility != QWindow::Minimized;
}

void LUMAEAmbientDrift::updateRunning()
{
    // Example: held still at 5000 ms and resumed at 8000 ms, legStart grows by 3000, so elapsed
    // time and position are where they stopped.
    const bool running = m_drifting && windowShowsMotion();
    if (running == m_running)
        return;
    LUMAEDriftClock &clock = LUMAEDriftClock::instance();
    const qint64 now = clock.now();
    if (running)
        m_legStart += now - m_heldSince; // the glide carries on from where it held still
    else
        m_heldSince = now;
    m_running = running;
    clock.setRunning(this, running);
}

void LUMAEAmbientDrift::update()
{
    if (!m_complete)
        return;
    const bool shown = m_target && m_target->isVisible();
    // When the target is shown but motion is reduced, nothing happens here; settle has already
    // moved it to rest.
    if (shown && !motion::reducesMotion(m_appearance)) {
        if (!m_drifting)
            startLoop();
    } else if (!shown) {
        // Leaving the screen stops the loop without animation.
        delete m_animation;
        m_animation = nullptr;
        // Position 0 is the rest offset.
        apply(0);
        if (m_drifting) {
            m_drifting = false;
            emit driftingChanged();
        }
        updateRunning();
    }
}

void LUMAEAmbientDrift::startLoop()
{
    delete m_animation;
    m_animation = nullptr;
    // The first leg glides from where the layer is to the full offset; then back and forth.
    m_legFrom = m_position;
    m_legTo = 1;
    m_legStart = LUMAEDriftClock::instance().now();
    m_heldSince = m_legStart;
    m_drifting = true;
    emit driftingChanged();
    updateRunning();
}

double LUMAEAmbientDrift::glideAt(qint64 nowMs) const
{
    // Clamped so a clock reading before legStart gives the leg's start.
    const qint64 elapsed = std::max<qint64>(0, nowMs - m_legStart);
    const qint64 legs = elapsed / motion::kDriftDurationMs;
    double from = m_legFrom;
    double to = m_legTo;
    if (legs > 0) {
        // Every later leg runs between the two ends, turning at each.
        from = (legs % 2 == 1) ? m_legTo : 1 - m_legTo;
        to = 1 - from;
    }
    static const QEasingCurve curve = motion::easeInOut();
    // t is the fraction of the current leg, from 0 up to just under 1.
    const double t = double(elapsed % motion::kDriftDurationMs) / motion::kDriftDurationMs;
    return from + (to - from) * curve.valueForProgress(t);
}

double LUMAEAmbientDrift::stepAt(qint64 nowMs) const
{
    const QPointF full = motion::driftOffset(m_amplitude);
    const double ratio = m_window ? m_window->effectiveDevicePixelRatio() : 1.0;
    // The move is measured in device pixels. Example: a position change of 0.02, a full offset 10
    // long and ratio 2 give 0.4 px.
    return std::abs(glideAt(nowMs) - m_position) * std::hypot(full.x(), full.y()) * ratio;
}

void LUMAEAmbientDrift::moveTo(qint64 nowMs)
{
    apply(glideAt(nowMs));
}

void LUMAEAmbientDrift::settle(int durationMs)
{
    delete m_animation;
    m_animation = nullptr;
    if (m_drifting) {
        m_drifting = false;
        emit driftingChanged();
        updateRunning();
    }
    // The animation has no parent and is held in m_animation. Another settle, startLoop, update or
    // the destructor deletes it.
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
    // The offset scales linearly with position: 0 is rest and 1 is the full drift offset.
    if (m_transform)
        m_transform->setOffset(motion::driftOffset(m_amplitude) * position);
}

} // namespace vessora::design

#include "moc_LUMAEAmbientDrift.cpp"

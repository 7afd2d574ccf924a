#include "platform/SystemClock.h"

#include <QTimer>

#include <algorithm>

namespace vessora::platform {

struct SystemClock::Wake {
    SystemClock *clock;
    std::chrono::milliseconds duration;

    bool await_ready() const noexcept { return clock->m_ending; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // A precise timer: a coarse one may end a long sleep some hundreds of milliseconds early.
        auto *timer = new QTimer(&clock->m_timers);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [clock = clock, timer] { clock->wake(timer); });
        clock->m_sleepers.push_back({timer, handle});
        timer->start(std::max(duration, std::chrono::milliseconds(0)));
    }
    void await_resume() const noexcept {}
};

SystemClock::~SystemClock()
{
    m_ending = true;
    // A task woken here may begin another sleep, which ends at once.
    while (!m_sleepers.empty())
        wake(m_sleepers.front().timer);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QCoro::Task<> SystemClock::sleep(std::chrono::milliseconds duration)
{
    co_await Wake{this, duration};
}

void SystemClock::wake(QTimer *timer)
{
    const auto found = std::find_if(m_sleepers.begin(), m_sleepers.end(),
                                    [timer](const Sleeper &s) { return s.timer == timer; });
    if (found == m_sleepers.end())
        return;
    const std::coroutine_handle<> handle = found->handle;
    m_sleepers.erase(found);
    // Called from the timer's own signal: it goes once that has returned.
    timer->stop();
    timer->deleteLater();
    handle.resume();
}

} // namespace vessora::platform

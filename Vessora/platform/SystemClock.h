#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <coroutine>
#include <vector>

class QTimer;

namespace vessora::platform {

// The machine's clock in local time, and real sleeps on the event loop of the thread that made
// the clock. Sleeps still pending when the clock goes end then (their time cut short), so the
// tasks waiting on them run to their end and free their frames instead of staying suspended for
// ever: at quit, one whose owner is already gone finds it gone and stops. A sleep begun while the
// clock goes ends at once. Whatever sleeps on the clock should go before it.
class SystemClock : public Clock {
public:
    SystemClock() = default;
    ~SystemClock() override;
    SystemClock(const SystemClock &) = delete;
    SystemClock &operator=(const SystemClock &) = delete;

    QDateTime now() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;

private:
    struct Sleeper {
        QTimer *timer;
        std::coroutine_handle<> handle;
    };
    struct Wake;
    void wake(QTimer *timer);

    // The parent of the running sleeps' timers.
    QObject m_timers;
    std::vector<Sleeper> m_sleepers;
    bool m_ending = false;
};

} // namespace vessora::platform

#pragma once

// Small helpers the report parts share: the platform clock's "now" and sleeps (a missing clock
// means the wall clock and no wait). Tasks nobody waits for are started with core::detach.

#include "core/Detach.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>

#include <QCoro/QCoroTask>

#include <chrono>

namespace vessora::reports {

inline QDateTime clockNow(const platform::Clock *clock)
{
    return clock ? clock->now() : QDateTime::currentDateTime();
}

inline QCoro::Task<> clockSleep(platform::Clock *clock, std::chrono::milliseconds duration)
{
    if (clock)
        co_await clock->sleep(duration);
}

} // namespace vessora::reports

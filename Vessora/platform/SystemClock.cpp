#include "platform/SystemClock.h"

#include <QCoro/QCoroTimer>

namespace vessora::platform {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QCoro::Task<> SystemClock::sleep(std::chrono::milliseconds duration)
{
    co_await QCoro::sleepFor(duration);
}

} // namespace vessora::platform

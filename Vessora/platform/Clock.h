#pragma once

#include <QDateTime>

#include <QCoro/QCoroTask>

#include <chrono>

namespace vessora::platform {

// "Now" and task sleeps, injectable so tests run on a fixed clock and sleep in no time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual QCoro::Task<> sleep(std::chrono::milliseconds duration) = 0;
};

} // namespace vessora::platform

#pragma once

#include "platform/Clock.h"

namespace vessora::platform {

// The machine's clock in local time, and real sleeps on the event loop.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;
};

} // namespace vessora::platform

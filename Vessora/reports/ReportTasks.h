#pragma once

// Small helpers the report parts share: the platform clock's "now" and sleeps (a missing clock
// means the wall clock and no wait), running a task with nobody waiting for it, and the language
// the views pass as text.

#include "core/AppLanguage.h"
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

// Runs a task to its end without anyone waiting for it; it ends early when context goes.
inline void detachTask(QObject *context, QCoro::Task<> &&task)
{
    QCoro::connect(std::move(task), context, [] {});
}

inline core::AppLanguage languageFromRaw(const QString &raw)
{
    return core::appLanguageFromRaw(raw).value_or(core::AppLanguage::vi);
}

} // namespace vessora::reports

/*
 * Holds the single current toast and clears it after kDuration using a generation counter. Each
 * show bumps the counter and starts a detached sleep. Only the sleep whose generation is still
 * current clears the toast.
 */
#include "reports/ReportToasts.h"

#include "reports/ReportTasks.h"

#include <QPointer>

namespace vessora::reports {

ReportToasts::ReportToasts(platform::Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void ReportToasts::setToast(const std::optional<ReportToast> &toast)
{
    if (m_toast == toast)
        return;
    m_toast = toast;
    emit toastChanged();
}

void ReportToasts::show(const QString &message, bool isWarning)
{
    // Show at 0 s (generation 1), then again at 3 s (generation 2): the first sleep wakes at 4.2
    // s, sees 2 and leaves the newer toast until 7.2 s.
    const quint64 generation = ++m_generation;
    setToast(ReportToast{QUuid::createUuid(), message, isWarning});
    core::detach(clearAfterDelay(generation));
}

void ReportToasts::showKeyed(const char *key, bool isWarning, core::AppLanguage language)
{
    show(core::localized(QString::fromLatin1(key), language), isWarning);
}

void ReportToasts::showKeyedCount(const char *key, int count, bool isWarning, core::AppLanguage language)
{
    show(core::localizedCount(QString::fromLatin1(key), language, count), isWarning);
}

QCoro::Task<> ReportToasts::clearAfterDelay(quint64 generation)
{
    // self reads null if this object is destroyed during the sleep, and nothing is touched then.
    QPointer<ReportToasts> self(this);
    co_await clockSleep(m_clock, kDuration);
    if (!self || generation != m_generation)
        co_return;
    setToast(std::nullopt);
}

} // namespace vessora::reports

#include "moc_ReportToasts.cpp"

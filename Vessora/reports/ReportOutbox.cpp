/*
 * Delivers report bodies through the uploader and keeps failed ones in the storage's queue file,
 * capped at ReportStorage::kQueueCapacity with the oldest dropped. deliver tries once and queues
 * on failure; flush uploads each queued entry in turn and merges the results into the file as read
 * afresh at its end. scheduleRetry times the next flush from the first entry's attempt count, and
 * a generation counter makes older timers give up. queuedCount follows the file after every write,
 * and timers and timestamps use the platform clock.
 */
#include "reports/ReportOutbox.h"

#include "platform/Reachability.h"
#include "reports/ReportTasks.h"
#include "reports/ReportToasts.h"

#include <QPointer>
#include <QSet>

namespace vessora::reports {

using core::AppLanguage;

ReportOutbox::ReportOutbox(const platform::Platform &platform, ReportConfig config, ReportStorage &storage,
                           ReportToasts &toasts, QObject *parent)
    : QObject(parent)
    , m_clock(platform.clock)
    , m_storage(storage)
    , m_toasts(toasts)
    , m_uploader(platform.http, std::move(config))
{
    // The folder is made before the queue is read, so the first count comes from an existing
    // location.
    m_storage.ensureFolder();
    m_queuedCount = int(m_storage.loadQueue().size());
    // Without a reachability source, flushes come only from activation, explicit calls and timers.
    if (platform.reachability) {
        connect(platform.reachability, &platform::Reachability::pathUpdated, this, &ReportOutbox::handlePathUpdate);
        platform.reachability->start();
    }
}

std::optional<std::chrono::milliseconds> ReportOutbox::retryDelay(int attempts)
{
    using namespace std::chrono_literals;
    // Attempts map to 0→5 s, 1→15 s, 2→45 s, 3 and 4→120 s, 5 or more→none; the clamp also sends
    // negative counts to 5 s.
    if (attempts > 4)
        return std::nullopt;
    static constexpr std::chrono::milliseconds delays[] = {5s, 15s, 45s, 120s};
    return delays[std::clamp(attempts, 0, 3)];
}

void ReportOutbox::setQueuedCount(int count)
{
    if (m_queuedCount == count)
        return;
    m_queuedCount = count;
    emit queuedCountChanged();
}

void ReportOutbox::setLastSentFolder(const std::optional<QString> &folder)
{
    if (m_lastSentFolder == folder)
        return;
    m_lastSentFolder = folder;
    emit lastSentFolderChanged();
}

void ReportOutbox::setLastKnownLanguage(AppLanguage language)
{
    if (m_lastKnownLanguage == language)
        return;
    m_lastKnownLanguage = language;
    emit lastKnownLanguageChanged();
}

QCoro::Task<UploadResult> ReportOutbox::upload(QByteArray body) const
{
    return m_uploader.upload(std::move(body));
}

QCoro::Task<ReportOutbox::Delivery> ReportOutbox::deliver(QByteArray body)
{
    QPointer<ReportOutbox> self(this);
    // The body is passed as a copy because it is still needed for enqueue if the upload fails.
    const UploadResult folder = co_await upload(body);
    // If the outbox was destroyed during the upload, the result counts as not queued.
    if (!self)
        co_return Delivery::notQueued;
    if (folder) {
        setLastSentFolder(*folder);
        co_return Delivery::sent;
    }
    co_return enqueue(body) ? Delivery::queued : Delivery::notQueued;
}

bool ReportOutbox::enqueue(const QByteArray &body)
{
    QList<QueuedReport> list = loadQueue();
    // A new entry starts with zero attempts and the current clock time.
    list.append(QueuedReport{QUuid::createUuid(), body, clockNow(m_clock), 0});
    // Over capacity, the oldest entries go first.
    while (list.size() > ReportStorage::kQueueCapacity)
        list.removeFirst();
    return saveQueue(list);
}

bool ReportOutbox::saveQueue(const QList<QueuedReport> &list)
{
    const bool written = m_storage.writeQueue(list, clockNow(m_clock));
    // When the write fails, the count is re-read from the file so it matches what is actually
    // stored.
    setQueuedCount(int(written ? list.size() : loadQueue().size()));
    return written;
}

void ReportOutbox::scheduleRetry(AppLanguage language)
{
    // Bumped before the early returns, so every call cancels a pending timed flush even when it
    // schedules none.
    const quint64 generation = ++m_retryGeneration;
    const QList<QueuedReport> list = loadQueue();
    if (list.isEmpty())
        return;
    // The first entry's attempts set the delay; once it reaches 5, only activation, network return
    // or explicit calls flush.
    const auto delay = retryDelay(list.first().attempts);
    if (!delay)
        return;
    core::detach(flushAfterDelay(generation, *delay, language));
}

QCoro::Task<> ReportOutbox::flushAfterDelay(quint64 generation, std::chrono::milliseconds delay, AppLanguage language)
{
    QPointer<ReportOutbox> self(this);
    co_await clockSleep(m_clock, delay);
    // A newer scheduleRetry since this timer started makes it give up.
    if (!self || generation != m_retryGeneration)
        co_return;
    co_await flush(language);
}

QCoro::Task<> ReportOutbox::flush(AppLanguage language)
{
    setLastKnownLanguage(language);
    // A flush already in progress only gets its language updated.
    if (m_flushing)
        co_return;
    const QList<QueuedReport> list = loadQueue();
    if (list.isEmpty()) {
        // An empty file resets a stale count to zero.
        setQueuedCount(0);
        co_return;
    }
    m_flushing = true;
    QPointer<ReportOutbox> self(this);
    QSet<QUuid> delivered;
    QHash<QUuid, int> failedAttempts;
    for (const QueuedReport &entry : list) {
        // Uploads run one after another, each awaited, in queue order.
        const UploadResult folder = co_await upload(entry.payloadJSON);
        if (!self)
            co_return;
        if (folder) {
            setLastSentFolder(*folder);
            delivered.insert(entry.id);
        } else {
            failedAttempts.insert(entry.id, entry.attempts + 1);
        }
    }

    // Write back into the queue as it is now: entries queued meanwhile stay, delivered ones go.
    // When the file cannot be read any more, the entries of this flush are the queue.
    QList<QueuedReport> merged;
    for (QueuedReport entry : m_storage.readQueue().value_or(list)) {
        if (delivered.contains(entry.id))
            continue;
        // Entries queued during the flush are in neither set and keep their attempt counts.
        if (const auto attempts = failedAttempts.constFind(entry.id); attempts != failedAttempts.cend())
            entry.attempts = *attempts;
        merged.append(entry);
    }
    // Writing updates queuedCount, which the toast check below relies on.
    saveQueue(merged);
    m_flushing = false;

    // "Sent" only when nothing waits any more, reports queued during the flush included.
    if (m_queuedCount == 0)
        m_toasts.showKeyed(ReportToasts::kQueuedSent, false, language);
    // Any entry still waiting, failed or newly queued, starts the next timed flush.
    if (!merged.isEmpty())
        scheduleRetry(language);
}

void ReportOutbox::handlePathUpdate(bool usable)
{
    // Nothing flushes when the path is unusable or the queue is empty.
    if (!usable || m_queuedCount <= 0)
        return;
    // Network events carry no language, so the last one remembered is used.
    core::detach(flush(m_lastKnownLanguage));
}

void ReportOutbox::sceneBecameActive(AppLanguage language)
{
    setLastKnownLanguage(language);
    if (m_queuedCount > 0)
        core::detach(flush(language));
}

} // namespace vessora::reports

#include "moc_ReportOutbox.cpp"

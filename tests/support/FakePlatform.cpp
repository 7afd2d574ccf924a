/*
 * Carries out the doubles declared in FakePlatform.h: a key store, files and notifications kept in
 * containers, two clocks, an HTTP client, a photo library and an image picker. Each call is
 * counted or logged for the test to read, then answered from fields the test set. The failure
 * switches are checked before any stored data is touched. SteppingClock keeps suspended sleeps as
 * coroutine handles and resumes them, earliest end first, from advance or its destructor.
 */
#include "support/FakePlatform.h"


namespace vessora::testing {

// Reads are counted even when they fail, and failReadCode wins over any stored item.
SecretStore::Result MemorySecretStore::read(const QString &service, const QString &account)
{
    ++reads;
    if (failReadCode)
        return {Status::Error, {}, failReadCode};
    const auto key = qMakePair(service, account);
    if (!items.contains(key))
        return {Status::NotFound, {}, 0};
    return {Status::Ok, items.value(key), 0};
}

// With unansweredChanges at 2 and lostWhenUnanswered false, two writes each store their data yet
// answer Error code 7 marked unanswered, and the third answers Ok.
SecretStore::Result MemorySecretStore::write(const QString &service, const QString &account, const QByteArray &data)
{
    ++writes;
    if (failWriteCode)
        return {Status::Error, {}, failWriteCode};
    const bool unanswered = unansweredChanges > 0;
    if (unanswered)
        --unansweredChanges;
    // The data is dropped only when the change is both unanswered and lost.
    if (!(unanswered && lostWhenUnanswered))
        items.insert(qMakePair(service, account), data);
    if (unanswered)
        return {Status::Error, {}, 7, true};
    return {Status::Ok, {}, 0};
}

// Removals draw on the same unanswered budget as writes; an unanswered removal answers Error even
// for an item that was never there, so NotFound comes only from answered calls.
SecretStore::Result MemorySecretStore::remove(const QString &service, const QString &account)
{
    ++removes;
    if (failWriteCode)
        return {Status::Error, {}, failWriteCode};
    if (unansweredChanges > 0) {
        --unansweredChanges;
        if (!lostWhenUnanswered)
            items.remove(qMakePair(service, account));
        return {Status::Error, {}, 7, true};
    }
    if (items.remove(qMakePair(service, account)) == 0)
        return {Status::NotFound, {}, 0};
    return {Status::Ok, {}, 0};
}

// A folder asked for with create is recorded once, so exists() sees it though no file lies under
// it.
QString MemoryAppFiles::folder(const QString &relative, bool create)
{
    const QMutexLocker lock(&m_lock);
    const QString path = root() + u'/' + relative;
    if (create && !folders.contains(path))
        folders.append(path);
    return path;
}

// failWrites returns before counting, so writeCount counts only stored writes.
bool MemoryAppFiles::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    const QMutexLocker lock(&m_lock);
    if (failWrites) {
        if (error)
            *error = QStringLiteral("simulated write failure");
        return false;
    }
    ++writeCount;
    files.insert(path, data);
    return true;
}

// The size limit is inclusive: a file of exactly maxBytes is answered.
std::optional<QByteArray> MemoryAppFiles::read(const QString &path, qint64 maxBytes) const
{
    const QMutexLocker lock(&m_lock);
    if (failReads || !files.contains(path) || files.value(path).size() > maxBytes)
        return std::nullopt;
    return files.value(path);
}

bool MemoryAppFiles::exists(const QString &path) const
{
    const QMutexLocker lock(&m_lock);
    return files.contains(path) || folders.contains(path);
}

bool MemoryAppFiles::remove(const QString &path)
{
    const QMutexLocker lock(&m_lock);
    return files.remove(path) > 0;
}

// A missing source or an existing destination refuses the move, so nothing is overwritten.
bool MemoryAppFiles::move(const QString &from, const QString &to)
{
    const QMutexLocker lock(&m_lock);
    if (!files.contains(from) || files.contains(to))
        return false;
    files.insert(to, files.take(from));
    return true;
}

bool MemoryAppFiles::excludeFromBackup(const QString &path)
{
    const QMutexLocker lock(&m_lock);
    excluded.append(path);
    return true;
}

FixedClock::FixedClock(QDateTime start)
    : current(std::move(start))
{
}

// Time moves by the whole duration before the task returns, without suspending, so after the await
// now() reads the start plus the duration.
QCoro::Task<> FixedClock::sleep(std::chrono::milliseconds duration)
{
    sleeps.push_back(duration);
    advance(duration);
    co_return;
}

// A set handler answers every request and leaves the queue untouched.
QCoro::Task<HttpResponse> FakeHttpClient::send(HttpRequest request)
{
    requests.push_back(request);
    if (handler)
        co_return handler(request);
    if (!queued.empty()) {
        HttpResponse r = queued.front();
        queued.pop_front();
        co_return r;
    }
    co_return transportFailure(QStringLiteral("no scripted response"));
}

HttpResponse FakeHttpClient::reply(int status, QByteArray body)
{
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResponse FakeHttpClient::transportFailure(QString text)
{
    HttpResponse r;
    r.transportError = true;
    r.errorText = std::move(text);
    return r;
}

QCoro::Task<NotificationAuthorization> FakeNotificationCenter::authorizationStatus()
{
    co_return status;
}

// Only NotDetermined changes; an Authorized or Denied status is answered again as is. A failing
// request is still counted and leaves the status alone.
QCoro::Task<NotificationAuthorizationResult> FakeNotificationCenter::requestAuthorization()
{
    ++authorizationRequests;
    if (failRequest)
        co_return NotificationAuthorizationResult{false, true};
    if (status == NotificationAuthorization::NotDetermined)
        status = grantOnRequest ? NotificationAuthorization::Authorized : NotificationAuthorization::Denied;
    co_return NotificationAuthorizationResult{status == NotificationAuthorization::Authorized, false};
}

// Each call lands in added before failAdd is checked; an id already pending is replaced in place,
// keeping its position.
QCoro::Task<bool> FakeNotificationCenter::add(NotificationRequest request, QString *errorText)
{
    added.append(request);
    if (failAdd) {
        if (errorText)
            *errorText = QStringLiteral("simulated add failure");
        co_return false;
    }
    for (qsizetype i = 0; i < pendingRequests.size(); ++i) {
        if (pendingRequests[i].id == request.id) {
            pendingRequests[i] = request;
            co_return true;
        }
    }
    pendingRequests.append(request);
    co_return true;
}

// Ids that match nothing pending are logged all the same.
void FakeNotificationCenter::removePending(const QStringList &ids)
{
    removals.append(ids);
    pendingRequests.removeIf([&](const NotificationRequest &r) { return ids.contains(r.id); });
}

SteppingClock::SteppingClock(QDateTime start)
    : current(std::move(start))
{
}

// The target is the latest end at entry; a sleep begun by a woken task that ends later than that
// stays pending.
SteppingClock::~SteppingClock()
{
    // Time runs on from end to end up to the last pending one; a sleep begun meanwhile that ends
    // by then wakes too.
    const auto byEnd = [](const Waiter &a, const Waiter &b) { return a.end < b.end; };
    const auto last = std::max_element(m_waiters.begin(), m_waiters.end(), byEnd);
    if (last == m_waiters.end())
        return;
    const QDateTime until = last->end;
    for (auto next = std::min_element(m_waiters.begin(), m_waiters.end(), byEnd);
         next != m_waiters.end() && next->end <= until;
         next = std::min_element(m_waiters.begin(), m_waiters.end(), byEnd)) {
        current = std::max(current, next->end);
        wakeDue();
    }
}

// A sleep whose end has already come, such as one of zero milliseconds, never suspends and adds no
// waiter.
struct SteppingClock::Wake {
    SteppingClock *clock;
    QDateTime end;
    bool await_ready() const noexcept { return clock->current >= end; }
    void await_suspend(std::coroutine_handle<> handle) { clock->m_waiters.push_back({end, handle}); }
    void await_resume() const noexcept {}
};

QCoro::Task<> SteppingClock::sleep(std::chrono::milliseconds duration)
{
    sleeps.push_back(duration);
    co_await Wake{this, current.addMSecs(duration.count())};
}

// The earliest waiter is searched again after each resume, and erased before it, because resumed
// code may add waiters and invalidate the iterator.
void SteppingClock::wakeDue()
{
    for (;;) {
        auto due = std::min_element(m_waiters.begin(), m_waiters.end(),
                                    [](const Waiter &a, const Waiter &b) { return a.end < b.end; });
        if (due == m_waiters.end() || due->end > current)
            return;
        const std::coroutine_handle<> handle = due->handle;
        m_waiters.erase(due);
        handle.resume();
    }
}

// With by 250 ms and step 100 ms, time moves +100, +100, +50; a sleep ending at +150 wakes at +200
// and sees now() there.
void SteppingClock::advance(std::chrono::milliseconds by, std::chrono::milliseconds step)
{
    const QDateTime target = current.addMSecs(by.count());
    while (current < target) {
        current = std::min(target, current.addMSecs(step.count()));
        wakeDue();
    }
}

// Counts the request and answers status without changing it.
QCoro::Task<PhotoAuthorization> FakePhotoLibrary::requestAddAuthorization()
{
    ++authorizationRequests;
    co_return status;
}

// A failed save is not recorded, so saved holds only good batches.
QCoro::Task<bool> FakePhotoLibrary::saveJpegs(QList<QByteArray> jpegs)
{
    if (failSave)
        co_return false;
    saved.append(jpegs);
    co_return true;
}

// Only the first kMaxPerPick addresses are looked at; one also listed in files but in oversized is
// reported too large by file name, and one in neither list is dropped.
QCoro::Task<PickedImages> FakeImagePicker::load(QList<QUrl> picked)
{
    PickedImages out;
    for (qsizetype i = 0; i < picked.size() && i < kMaxPerPick; ++i) {
        if (oversized.contains(picked.at(i)))
            out.tooLarge.append(picked.at(i).fileName());
        else if (files.contains(picked.at(i)))
            out.images.append(files.value(picked.at(i)));
    }
    co_return out;
}

} // namespace vessora::testing

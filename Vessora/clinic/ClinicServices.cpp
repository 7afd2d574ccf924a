/*
 * Holds the clinic facade that screens use: it owns a repository (given, remote or local), keeps
 * the session and the record lists, and re-reads them through refresh() after sign-in, sign-out,
 * role switches and every stored write. Each setter stores through assign() and emits only on an
 * actual change; the derived flags isSignedIn and showsStaffShell are compared before and after a
 * change, and notifyDerived emits their signals. Each coroutine guards itself with a QPointer and
 * returns at once if the facade was destroyed during an await. When the repository is the local
 * store, storeReady stays false until that store reports how it loaded its file.
 */
#include "clinic/ClinicServices.h"

#include "clinic/ClinicMockSnapshot.h"
#include "clinic/LocalClinicRepository.h"
#include "clinic/RemoteClinicRepository.h"
#include "platform/AppFiles.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"

#include <QPointer>

#include <utility>

namespace vessora::clinic {

namespace {

// Stores the value and says whether it changed; an equal value is stored silently.
template<class T>
bool assign(T &member, T value)
{
    // Needs an equality operator on T; records and lists therefore compare field by field and
    // element by element, so an identical reload emits nothing.
    if (member == value)
        return false;
    member = std::move(value);
    return true;
}

std::unique_ptr<ClinicRepository> makeRepository(const ClinicServiceConfig &config, ClinicBuildMode buildMode,
                                                 const platform::Platform &platform)
{
    // A remote configuration ignores the platform's files and clock entirely.
    if (config.isRemote)
        return std::make_unique<RemoteClinicRepository>(config.baseURL);
    std::optional<QString> path;
    // Without a files service the path stays empty, and the local store is built with no file to
    // read or write.
    if (platform.files)
        path = platform.files->folder(QString::fromLatin1(kClinicMockFolder), false) + u'/'
            + QString::fromLatin1(kClinicMockFileName);
    // The same clock choice as now(), so the seeded store and the screens agree on the current
    // moment.
    const QDateTime now = platform.clock ? platform.clock->now() : QDateTime::currentDateTime();
    return std::make_unique<LocalClinicRepository>(platform.files, platform.clock, path, now, buildMode);
}

} // namespace

// m_repository is built from m_config rather than `config`, which has already been moved from;
// this relies on m_config being declared before m_repository.
ClinicServices::ClinicServices(ClinicServiceConfig config, ClinicBuildMode buildMode,
                               const platform::Platform &platform, std::unique_ptr<ClinicRepository> repository,
                               QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_buildMode(buildMode)
    , m_clock(platform.clock)
    , m_notifications(platform.notifications)
    , m_repository(repository ? std::move(repository) : makeRepository(m_config, buildMode, platform))
    , m_packages(ServicePackage::catalog())
{
    // Only the local store has a load to wait for; with any other repository storeReady keeps its
    // initial true.
    if (auto *local = dynamic_cast<LocalClinicRepository *>(m_repository.get())) {
        m_storeReady = false;
        // The coroutine starts right away and finishes on its own; the returned task is not kept.
        auto task = awaitStoreLoad(local);
        Q_UNUSED(task);
    }
}

QCoro::Task<> ClinicServices::awaitStoreLoad(LocalClinicRepository *local)
{
    QPointer<ClinicServices> self(this);
    const ClinicMockStore::LoadReport report = co_await local->loadReport();
    // The facade may have been destroyed while the store loaded; no member is touched then.
    if (!self)
        co_return;
    using Outcome = ClinicMockStore::LoadOutcome;
    // Only the set-aside reason separates the two move-aside notices: a file from a newer schema
    // versus an unreadable one.
    const bool newer = report.reason == ClinicMockStore::SetAsideReason::newerSchema;
    // Stays empty for every other outcome, which clears any earlier notice.
    QString notice;
    if (report.outcome == Outcome::seededAfterMoveAside)
        notice = newer ? QString::fromLatin1(QT_TRID_NOOP("clinic.store.notice_newer"))
                       : QString::fromLatin1(QT_TRID_NOOP("clinic.store.notice_unreadable"));
    else if (report.outcome == Outcome::seededWithoutWriting)
        notice = QString::fromLatin1(QT_TRID_NOOP("clinic.store.notice_not_kept"));
    // Notice and path share one signal, so it fires once when either changes.
    if (notice != m_storeNotice || report.movedAsidePath != m_storeNoticePath) {
        m_storeNotice = notice;
        m_storeNoticePath = report.movedAsidePath;
        emit storeNoticeChanged();
    }
    // Set and announced whatever the outcome, so screens leave their waiting state even after a
    // failed load.
    m_storeReady = true;
    emit storeReadyChanged();
}

ClinicServices::~ClinicServices() = default;

QString ClinicServices::reminderNotificationID(const QString &reminderID)
{
    // Stable per reminder, so scheduling the same reminder again reuses its identifier.
    return QStringLiteral("lumae.clinic.rem.") + reminderID;
}

QDateTime ClinicServices::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

// ---- Observed state ----

bool ClinicServices::isSignedIn() const
{
    // A guest session counts as signed out: the lists are then emptied by refresh().
    return m_session.has_value() && m_session->role != ClinicRole::guest;
}

bool ClinicServices::showsStaffShell() const
{
    // For example, a staff session in the internal mock build shows the customer screens while
    // previewPersonalTracker is true.
    return m_buildMode == ClinicBuildMode::internalMock && m_session.has_value() && isStaffRole(m_session->role)
        && !m_previewPersonalTracker;
}

void ClinicServices::notifyDerived(bool wasSignedIn, bool wasStaffShell)
{
    // Takes the flags as they were before the change and emits only for those whose value moved.
    if (wasSignedIn != isSignedIn())
        emit isSignedInChanged();
    if (wasStaffShell != showsStaffShell())
        emit showsStaffShellChanged();
}

void ClinicServices::setSession(std::optional<ClinicSession> session)
{
    // Captured before the assignment, since assign replaces m_session and the derived flags follow
    // it at once.
    const bool wasSignedIn = isSignedIn();
    const bool wasStaffShell = showsStaffShell();
    if (!assign(m_session, std::move(session)))
        return;
    emit sessionChanged();
    notifyDerived(wasSignedIn, wasStaffShell);
}

void ClinicServices::setPreviewPersonalTracker(bool value)
{
    const bool wasStaffShell = showsStaffShell();
    if (!assign(m_previewPersonalTracker, value))
        return;
    emit previewPersonalTrackerChanged();
    // The preview has no effect on isSignedIn, so its current value is passed as the old one and
    // no isSignedIn signal can fire.
    notifyDerived(isSignedIn(), wasStaffShell);
}

void ClinicServices::setShowSignInSheet(bool value)
{
    if (assign(m_showSignInSheet, value))
        emit showSignInSheetChanged();
}

void ClinicServices::setShowRoleSwitcher(bool value)
{
    if (assign(m_showRoleSwitcher, value))
        emit showRoleSwitcherChanged();
}

void ClinicServices::setReminderNotificationNote(std::optional<QString> value)
{
    if (assign(m_reminderNotificationNote, std::move(value)))
        emit reminderNotificationNoteChanged();
}

// Expands to one change-checked setter per list, each emitting its own list's signal.
#define VESSORA_CLINIC_LIST(Type, name, Name)                                                                        \
    void ClinicServices::set##Name(QList<Type> value)                                                               \
    {                                                                                                                \
        if (assign(m_##name, std::move(value)))                                                                      \
            emit name##Changed();                                                                                    \
    }

VESSORA_CLINIC_LIST(ServicePackage, packages, Packages)
VESSORA_CLINIC_LIST(PreRegistration, preRegistrations, PreRegistrations)
VESSORA_CLINIC_LIST(ClinicAppointment, appointments, Appointments)
VESSORA_CLINIC_LIST(ChatThread, chatThreads, ChatThreads)
VESSORA_CLINIC_LIST(ClinicVisitRecord, visitHistory, VisitHistory)
VESSORA_CLINIC_LIST(DailyClinicCheckIn, dailyCheckIns, DailyCheckIns)
VESSORA_CLINIC_LIST(CustomerProfileRecord, customers, Customers)
VESSORA_CLINIC_LIST(ClinicOrder, orders, Orders)
VESSORA_CLINIC_LIST(CarePlan, carePlans, CarePlans)
VESSORA_CLINIC_LIST(ClinicReminder, reminders, Reminders)

#undef VESSORA_CLINIC_LIST

QVariant ClinicServices::sessionVariant() const
{
    // A null QVariant, so QML sees null rather than an empty map.
    if (!m_session)
        return QVariant();
    return json::recordToVariant(*m_session);
}

// ---- Operations ----

QCoro::Task<> ClinicServices::refresh()
{
    QPointer<ClinicServices> self(this);
    // Taken once; each later use comes only after the self check, so it is not used after the
    // facade, which owns it, is gone.
    ClinicRepository *repo = m_repository.get();

    auto packages = co_await repo->listPackages();
    if (!self)
        co_return;
    // A failed package call falls back to the catalogue instead of leaving the list empty.
    setPackages(packages.has_value() ? std::move(packages).value() : ServicePackage::catalog());

    // Signed out or guest: every list but packages is emptied, with no repository calls.
    if (!isSignedIn()) {
        setPreRegistrations({});
        setAppointments({});
        setChatThreads({});
        setVisitHistory({});
        setDailyCheckIns({});
        setCustomers({});
        setOrders({});
        setCarePlans({});
        setReminders({});
        co_return;
    }

    // Each list is replaced as soon as its own call returns; a failed call leaves it empty.
#define VESSORA_LOAD(call, setter)                                                                                   \
    {                                                                                                                \
        auto result = co_await repo->call();                                                                         \
        if (!self)                                                                                                   \
            co_return;                                                                                               \
        if (result.has_value())                                                                                             \
            setter(std::move(result).value());                                                                       \
        else                                                                                                         \
            setter({});                                                                                              \
    }
    // The loads run one after another in this order, each awaited before the next starts.
    VESSORA_LOAD(listPreRegistrations, setPreRegistrations)
    VESSORA_LOAD(listAppointments, setAppointments)
    VESSORA_LOAD(listChatThreads, setChatThreads)
    VESSORA_LOAD(listVisitHistory, setVisitHistory)
    VESSORA_LOAD(listDailyCheckIns, setDailyCheckIns)
    VESSORA_LOAD(listOrders, setOrders)
    VESSORA_LOAD(listCarePlans, setCarePlans)
    if (m_session && isStaffRole(m_session->role)) {
        VESSORA_LOAD(listCustomers, setCustomers)
        VESSORA_LOAD(listReminders, setReminders)
    } else {
        // Emptied for non-staff sessions so a previous staff session's customers and reminders do
        // not linger.
        setCustomers({});
        setReminders({});
    }
#undef VESSORA_LOAD
}

QCoro::Task<ClinicResult<void>> ClinicServices::verifyOTP(QString phone, QString code,
                                                          std::optional<QString> displayName)
{
    QPointer<ClinicServices> self(this);
    auto result = co_await m_repository->verifyOTP(phone, code, displayName);
    // The facade is gone: the repository's outcome is still handed back, but no state is changed.
    if (!self)
        co_return result.has_value() ? ClinicResult<void>() : ClinicResult<void>(core::fail(result.error()));
    if (!result.has_value()) {
        // A storage failure is also shown through changeNotStored; the error is handed back to the
        // caller either way.
        reportIfNotStored(result.error());
        co_return core::fail(result.error());
    }
    setSession(std::move(result).value());
    setPreviewPersonalTracker(false);
    // Awaited before returning, so the caller sees the lists of the new session once success comes
    // back.
    co_await refresh();
    co_return ClinicResult<void>();
}

QCoro::Task<> ClinicServices::signOut()
{
    QPointer<ClinicServices> self(this);
    const auto result = co_await m_repository->signOut();
    if (!self)
        co_return;
    // Any other refusal, such as a remote error, still signs out locally below.
    if (!result.has_value() && result.error().kind() == ClinicAPIError::Kind::storageFailed) {
        // The stored session stays (it would be back at the next start): still signed in.
        reportIfNotStored(result.error());
        co_return;
    }
    // Clearing the session makes the following refresh() empty every list but packages.
    setSession(std::nullopt);
    setPreviewPersonalTracker(false);
    co_await refresh();
}

namespace {

// Awaits a write and, when it was stored and the facade still exists, the refresh that shows
// it; hands back the write's result either way.
template<typename T>
QCoro::Task<ClinicResult<T>> refreshedAfter(QPointer<ClinicServices> services, QCoro::Task<ClinicResult<T>> write)
{
    // The repository call was made when the write argument was evaluated, before this coroutine
    // began.
    auto result = co_await std::move(write);
    // A failure is reported only through reportIfNotStored and causes no refresh; once the facade
    // is gone, neither happens and the result is still returned.
    if (services && result.has_value())
        co_await services->refresh();
    else if (services)
        services->reportIfNotStored(result.error());
    co_return result;
}

} // namespace

void ClinicServices::reportIfNotStored(const ClinicAPIError &error)
{
    // Other kinds of error are not signalled here.
    if (error.kind() == ClinicAPIError::Kind::storageFailed)
        emit changeNotStored(error.messageKey());
}

QCoro::Task<ClinicResult<PreRegistration>> ClinicServices::submitPreRegistration(PreRegistrationDraft draft)
{
    // `this` becomes the QPointer that refreshedAfter checks after the write; every write method
    // below follows this same pattern.
    return refreshedAfter(this, m_repository->submitPreRegistration(std::move(draft)));
}

QCoro::Task<ClinicResult<ClinicAppointment>> ClinicServices::bookAppointment(BookingDraft draft)
{
    return refreshedAfter(this, m_repository->bookAppointment(std::move(draft)));
}

QCoro::Task<ClinicResult<ClinicAppointment>>
ClinicServices::updateAppointmentStatus(QString appointmentID, AppointmentStatus status,
                                        std::optional<QDateTime> scheduledAt)
{
    return refreshedAfter(this, m_repository->updateAppointmentStatus(std::move(appointmentID), status,
                                                                      std::move(scheduledAt)));
}

QCoro::Task<ClinicResult<ChatMessage>> ClinicServices::sendMessage(std::optional<QString> threadID, QString body,
                                                                   bool isUrgent)
{
    return refreshedAfter(this, m_repository->sendMessage(std::move(threadID), std::move(body), isUrgent));
}

QCoro::Task<ClinicResult<DailyClinicCheckIn>> ClinicServices::submitDailyCheckIn(DailyClinicCheckInDraft draft)
{
    return refreshedAfter(this, m_repository->submitDailyCheckIn(std::move(draft)));
}

QCoro::Task<ClinicResult<CustomerProfileRecord>>
ClinicServices::updateCustomerStatus(QString customerID, CustomerPipelineStatus status, QString staffNotes)
{
    return refreshedAfter(this,
                          m_repository->updateCustomerStatus(std::move(customerID), status, std::move(staffNotes)));
}

QCoro::Task<ClinicResult<ClinicOrder>> ClinicServices::updateOrderProgress(QString orderID, OrderStatus status,
                                                                           qint64 completedSessions)
{
    return refreshedAfter(this, m_repository->updateOrderProgress(std::move(orderID), status, completedSessions));
}

QCoro::Task<ClinicResult<CarePlan>> ClinicServices::toggleCareChecklistItem(QString planID, QString itemID)
{
    return refreshedAfter(this, m_repository->toggleCareChecklistItem(std::move(planID), std::move(itemID)));
}

QCoro::Task<ClinicResult<CarePlan>> ClinicServices::addCareFollowUp(QString planID, QString note)
{
    return refreshedAfter(this, m_repository->addCareFollowUp(std::move(planID), std::move(note)));
}

QCoro::Task<ClinicResult<ClinicReminder>> ClinicServices::toggleReminderCompleted(QString reminderID)
{
    return refreshedAfter(this, m_repository->toggleReminderCompleted(std::move(reminderID)));
}

QCoro::Task<ClinicResult<ClinicReminder>> ClinicServices::addReminder(ClinicReminderDraft draft)
{
    return refreshedAfter(this, m_repository->addReminder(std::move(draft)));
}

QCoro::Task<> ClinicServices::switchRole(ClinicRole role)
{
    // In the external production build the request is dropped without calling the repository.
    if (m_buildMode == ClinicBuildMode::externalProduction)
        co_return;
    QPointer<ClinicServices> self(this);
    auto result = co_await m_repository->debugSwitchRole(role);
    if (!self)
        co_return;
    if (!result.has_value()) {
        reportIfNotStored(result.error());
        co_return;
    }
    // May set no session (guest), which signs the user out locally before the refresh.
    setSession(std::move(result).value());
    setPreviewPersonalTracker(false);
    co_await refresh();
}

QCoro::Task<> ClinicServices::scheduleReminderNotification(ClinicReminder reminder, core::AppLanguage language)
{
    QPointer<ClinicServices> self(this);
    // Computed up front because the same text is used when there is no notification centre, when
    // permission is refused and when adding fails.
    const QString denied = core::localized(QString::fromLatin1(QT_TRID_NOOP("clinic.reminder.notif_denied")), language);
    if (!m_notifications) {
        setReminderNotificationNote(denied);
        co_return;
    }
    platform::NotificationCenter *center = m_notifications;
    const auto authorization = co_await center->requestAuthorization();
    if (!self)
        co_return;
    // An authorisation request that failed is treated like a refusal.
    if (authorization.failed || !authorization.granted) {
        setReminderNotificationNote(denied);
        co_return;
    }

    // The later of the due date and a minute from now, at the start of its minute.
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTime();
    const QDateTime soonest = now.addSecs(60);
    // Example: now 10:00:30 and due 09:00 gives soonest 10:01:30, which wins; after the truncation
    // below it fires at 10:01:00, possibly under 60 s away.
    const QDateTime fire = (reminder.dueDate > soonest ? reminder.dueDate : soonest).toLocalTime();
    platform::NotificationRequest request;
    request.id = reminderNotificationID(reminder.id);
    request.title = QStringLiteral("LUMÁE");
    request.body = reminder.title;
    // One-shot: a completed or edited reminder does not fire again from this request.
    request.repeat = platform::NotificationRequest::Repeat::Once;
    // Seconds and milliseconds are dropped; a due time of 12:34:50 fires at 12:34:00.
    request.fireAt = QDateTime(fire.date(), QTime(fire.time().hour(), fire.time().minute()), Qt::LocalTime);

    const bool added = co_await center->add(request);
    if (!self)
        co_return;
    // A false return from add gives the denied text as well.
    setReminderNotificationNote(
        added ? core::localized(QString::fromLatin1(QT_TRID_NOOP("clinic.reminder.notif_scheduled")), language) : denied);
}

void ClinicServices::startRefresh()
{
    // Started at once and left to finish; QML gets no result, only the changed properties.
    auto task = refresh();
    Q_UNUSED(task);
}

void ClinicServices::startSignOut()
{
    auto task = signOut();
    Q_UNUSED(task);
}

void ClinicServices::startSwitchRole(const QString &role)
{
    // Text that is not a ClinicRole raw value is ignored without calling the repository.
    const auto parsed = fromRawValue<ClinicRole>(role);
    if (!parsed)
        return;
    auto task = switchRole(*parsed);
    Q_UNUSED(task);
}

} // namespace vessora::clinic

#include "moc_ClinicServices.cpp"

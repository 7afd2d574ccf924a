/*
 * The mock clinic backend keeps the whole clinic data set as one ClinicMockSnapshot in memory and,
 * when it is given a storage path and file access, mirrors that snapshot to a JSON file. The
 * constructor loads it once: without a path it uses sample data in memory; with no file yet it
 * seeds the sample and writes it; an unreadable or newer-schema file is kept aside before
 * reseeding. Each public change copies the snapshot, edits it and then commits; a failed write
 * puts the copy back and returns the storage error, so memory never runs ahead of the file. Reads
 * and changes check the session through requireSignedIn or requireStaff, and ownsOrStaff and
 * scoped limit non-staff sessions to their own customer's records.
 */
#include "clinic/ClinicMockStore.h"

#include "BuildSettings.h"
#include "clinic/ClinicPhone.h"
#include "clinic/ClinicRepository.h"
#include "core/DayKey.h"
#include "core/KeepAside.h"
#include "platform/AppFiles.h"
#include "platform/Clock.h"

#include <algorithm>

namespace vessora::clinic {

namespace {

// Customer id given to sessions that have none: new sign-ins whose phone matches no customer,
// every debug customer session, and records a session without a customer id creates.
const QString kFallbackCustomer = QString::fromLatin1(kFallbackCustomerID);
// Detail text sent with forbidden errors for calls that need a staff role.
const QString kStaffOrManager = QStringLiteral("staff_or_manager");
// Detail text sent with forbidden errors for calls on a customer-owned record (a thread or a care
// plan).
const QString kOwnerOrStaff = QStringLiteral("owner_or_staff");

// A staff session may act on any record; another only on its own customer's.
bool ownsOrStaff(const ClinicSession &session, const QString &customerID)
{
    // A staff role skips the ownership test entirely, whatever the record's customer.
    if (isStaffRole(session.role))
        return true;
    // A session without a customer id owns nothing, so a non-staff session like that is refused
    // every owned record.
    return session.customerID.has_value() && *session.customerID == customerID;
}

// Staff see every record; other sessions their own customer's (none without a customer id).
template<class R>
QList<R> scoped(const QList<R> &records, const ClinicSession &session)
{
    // Staff get a full copy of the list, unfiltered.
    if (isStaffRole(session.role))
        return records;
    QList<R> out;
    // A non-staff session with no customer id gets an empty list, never records that merely lack
    // an id themselves.
    if (!session.customerID)
        return out;
    for (const R &r : records)
        if (r.customerID == *session.customerID)
            out.append(r);
    return out;
}

// Stable sort by a date, newest or earliest first.
template<class R>
void sortByDate(QList<R> &records, QDateTime R::*date, bool newestFirst)
{
    // Stable, so records with equal dates keep their stored order; newly prepended records
    // therefore stay ahead of older ones with the same time. The strict > and < keep the
    // comparator a valid ordering for std::stable_sort.
    std::stable_sort(records.begin(), records.end(), [&](const R &a, const R &b) {
        return newestFirst ? (a.*date > b.*date) : (a.*date < b.*date);
    });
}

// Linear search returning the index of the first record with this id, or -1 when none has it; with
// duplicate ids only the first is ever found or changed.
template<class R>
qsizetype indexOfID(const QList<R> &records, const QString &id)
{
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records[i].id == id)
            return i;
    return -1;
}

// Bookable exam times of every day, in order; the index is part of the slot id.
struct SlotTemplate {
    // Local wall-clock hour of the slot on the requested day.
    int hour;
    int minute;
    // Pointers into the sample strings rather than copies, so the table holds only addresses; the
    // strings are read when slots are built, long after static initialisation.
    const QString *clinician;
    const QString *room;
};

// Five slots a day, indexed 0 to 4 in the order written; for example the slot id ending in "-3" is
// always 15:30 with doctor2 in examRoom3.
const SlotTemplate kSlotTemplates[] = {
    {9, 0, &sample::doctor1, &sample::examRoom1},  {10, 30, &sample::doctor1, &sample::examRoom1},
    {14, 0, &sample::specialist, &sample::careRoom2}, {15, 30, &sample::doctor2, &sample::examRoom3},
    {17, 0, &sample::specialist, &sample::careRoom2},
};

// The folder part of a path, relative to the root of the app's files when it lies inside it.
QString relativeFolderOf(const QString &path, const QString &root)
{
    // No slash, or only a leading one, means there is no folder worth creating, so the caller
    // skips it.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return {};
    QString folder = path.left(slash);
    // Testing against root plus '/' keeps a sibling such as "/database" from matching root
    // "/data". Example: root "/data", path "/data/Vessora-ClinicMock/clinic-mock.json" gives
    // "Vessora-ClinicMock"; path "/data/x.json" gives the root itself, returned as empty; a folder
    // outside root is returned unchanged.
    if (!root.isEmpty() && folder.startsWith(root + u'/'))
        folder = folder.mid(root.size() + 1);
    else if (folder == root)
        return {};
    return folder;
}

} // namespace

ClinicMockStore::ClinicMockStore(platform::AppFiles *files, platform::Clock *clock,
                                 std::optional<QString> storagePath, const QDateTime &now, ClinicBuildMode buildMode)
    : m_files(files)
    , m_clock(clock)
    , m_storagePath(std::move(storagePath))
    , m_buildMode(buildMode)
{
    // Without file access there is nowhere to read or write, so the store drops the path and load
    // falls to in-memory sample data.
    if (!m_files)
        m_storagePath.reset();
    // Loading happens once, here; every later call works on the resulting m_db.
    load(now);
}

void ClinicMockStore::load(const QDateTime &now)
{
    // In-memory mode never enables writes, and persist returns early anyway because there is no
    // path, so all changes live only for this run.
    if (!m_storagePath) {
        m_db = ClinicMockSnapshot::sample(now);
        m_loadOutcome = LoadOutcome::inMemory;
        return;
    }
    const QString path = *m_storagePath;
    if (!m_files->exists(path)) {
        m_db = ClinicMockSnapshot::sample(now);
        // Must be set before persist, which writes nothing while writes are disabled.
        m_writesEnabled = true;
        m_loadOutcome = LoadOutcome::seeded;
        // A store that cannot write its first file still works; the next change reports it.
        (void)persist();
        return;
    }
    // Reads at most kClinicMockMaxFileBytes; a read that yields nothing is handled like a bad
    // decode below, and the possibly absent bytes are passed on to be kept aside.
    const std::optional<QByteArray> bytes = m_files->read(path, kClinicMockMaxFileBytes);
    std::optional<ClinicMockSnapshot> decoded;
    if (bytes)
        decoded = ClinicMockSnapshot::decode(*bytes);
    if (!decoded) {
        seedInPlaceOf(path, bytes, SetAsideReason::unreadable, now);
        return;
    }
    if (decoded->schemaVersion > ClinicMockSnapshot::kSchemaVersion) {
        // Written by a newer build: this one would drop what it does not know at the next write.
        seedInPlaceOf(path, bytes, SetAsideReason::newerSchema, now);
        return;
    }
    // Any schema version up to the current one is taken as it stands; no conversion happens here.
    m_db = std::move(*decoded);
    // A staff session never survives a load outside the internal build (in memory only; the
    // file keeps it until the next write).
    if (m_buildMode == ClinicBuildMode::externalProduction && m_db.session && isStaffRole(m_db.session->role))
        m_db.session.reset();
    // Writes are enabled only after a successful decode, so a later commit can overwrite the file.
    m_writesEnabled = true;
    m_loadOutcome = LoadOutcome::loaded;
}

void ClinicMockStore::seedInPlaceOf(const QString &path, const std::optional<QByteArray> &bytes,
                                    SetAsideReason reason, const QDateTime &now)
{
    // Keep the file aside before seeding, so nothing is lost. When it cannot be kept, leave it
    // alone and write nothing this run.
    m_db = ClinicMockSnapshot::sample(now);
    // The reason is recorded whether or not the old file can be kept aside.
    m_setAsideReason = reason;
    // Tag handed to keepAside to mark why the file was set aside.
    const QString tag = reason == SetAsideReason::newerSchema ? QStringLiteral("newer") : QStringLiteral("unreadable");
    if (moveAside(path, bytes, tag, now)) {
        // Writes start only after the old file was kept, so the seeded sample can never overwrite
        // the unread original.
        m_writesEnabled = true;
        m_loadOutcome = LoadOutcome::seededAfterMoveAside;
        (void)persist();
    } else {
        // Writes are not enabled on this path: later commits report success but keep their changes
        // in memory only, and the unread file stays where it was.
        m_loadOutcome = LoadOutcome::seededWithoutWriting;
    }
}

bool ClinicMockStore::moveAside(const QString &path, const std::optional<QByteArray> &bytes, const QString &tag,
                                const QDateTime &now)
{
    // keepAside returns the path the file was kept under, or nothing when it could not be kept;
    // only a success is remembered.
    const std::optional<QString> kept = core::keepAside(*m_files, path, bytes, tag, now);
    if (kept)
        m_movedAsidePath = *kept;
    return kept.has_value();
}

std::optional<ClinicAPIError> ClinicMockStore::persist()
{
    // Reports success without writing when there is no path or writes are off, so callers cannot
    // tell a skipped write from a real one.
    if (!m_storagePath || !m_writesEnabled)
        return std::nullopt;
    const QString folder = relativeFolderOf(*m_storagePath, m_files->root());
    // The folder is created relative to the app's root when the path lies inside it; its result is
    // not checked, and a missing folder surfaces as the write's error.
    if (!folder.isEmpty())
        m_files->folder(folder, true);
    QString error;
    if (!m_files->writeWithin(*m_storagePath, m_db.encode(), kClinicMockMaxFileBytes, &error))
        return ClinicAPIError::storageFailed(error.isEmpty() ? *m_storagePath : error);
    return std::nullopt;
}

std::optional<ClinicAPIError> ClinicMockStore::commit(ClinicMockSnapshot before)
{
    // On failure the pre-change copy is moved back, so m_db again equals the last state written;
    // callers copy their result out before calling this because the restore replaces the records
    // they referenced.
    auto failed = persist();
    if (failed)
        m_db = std::move(before);
    return failed;
}

QDateTime ClinicMockStore::now() const
{
    // The injected clock when there is one, else the system's local time; every timestamp the
    // store sets goes through here.
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

ClinicResult<ClinicSession> ClinicMockStore::requireSignedIn() const
{
    // A guest session counts as not signed in, just like no session.
    if (!m_db.session || m_db.session->role == ClinicRole::guest)
        return core::fail(ClinicAPIError::unauthenticated());
    return *m_db.session;
}

ClinicResult<ClinicSession> ClinicMockStore::requireStaff() const
{
    // The unauthenticated error passes through unchanged; forbidden is returned only for signed-in
    // non-staff sessions.
    auto session = requireSignedIn();
    if (!session)
        return session;
    if (!isStaffRole(session.value().role))
        return core::fail(ClinicAPIError::forbidden(kStaffOrManager));
    return session;
}

// ---- Sign-in, sessions and the role switch ----

std::optional<ClinicSession> ClinicMockStore::currentSession() const
{
    // Returns the stored session as it is, a guest one included; no role check.
    return m_db.session;
}

ClinicResult<QString> ClinicMockStore::requestOTP(const QString &phone) const
{
    // Demo sign-in exists only outside the external production build.
    if (m_buildMode == ClinicBuildMode::externalProduction)
        return core::fail(ClinicAPIError::internalBuildRequired());
    if (!isValidClinicPhone(normalizedClinicPhone(phone)))
        return core::fail(ClinicAPIError::invalidPhoneNumber());
    // No code is sent anywhere: the build's fixed demo code is handed back to the caller.
    return QString::fromLatin1(build::kClinicDemoCode);
}

ClinicResult<ClinicSession> ClinicMockStore::verifyOTP(const QString &phone, const QString &code,
                                                      const std::optional<QString> &displayName)
{
    if (m_buildMode == ClinicBuildMode::externalProduction)
        return core::fail(ClinicAPIError::internalBuildRequired());
    // The normalised phone is what gets validated and what the session stores.
    const QString normalized = normalizedClinicPhone(phone);
    if (!isValidClinicPhone(normalized))
        return core::fail(ClinicAPIError::invalidPhoneNumber());
    // Surrounding whitespace in the entered code is ignored; the comparison is otherwise exact.
    if (code.trimmed() != QLatin1String(build::kClinicDemoCode))
        return core::fail(ClinicAPIError::invalidOTP());
    return makeSession(normalized, displayName);
}

ClinicResult<ClinicSession> ClinicMockStore::makeSession(const QString &normalizedPhone, const std::optional<QString> &displayName)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const CustomerProfileRecord *found = nullptr;
    // The first customer whose stored phone equals the normalised phone wins; the pointer stays
    // valid because only m_db.session changes before it is last read.
    for (const CustomerProfileRecord &c : m_db.customers) {
        if (c.phone == normalizedPhone) {
            found = &c;
            break;
        }
    }
    ClinicSession session;
    session.id = newClinicID(QStringLiteral("sess-"));
    session.phone = normalizedPhone;
    const QString given = displayName ? displayName->trimmed() : QString();
    // Name precedence: a non-empty trimmed given name, then the matched customer's full name, then
    // the first sample customer's name.
    session.displayName = !given.isEmpty() ? given : (found ? found->fullName : sample::customer1);
    session.role = ClinicRole::customer;
    session.customerID = found ? found->id : kFallbackCustomer;
    session.signedInAt = now();
    session.isMockSession = true;
    // Replaces any current session, a staff one included, and each sign-in gets a fresh session
    // id.
    m_db.session = session;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return session;
}

ClinicResult<void> ClinicMockStore::signOut()
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    // Writes the file even when there was no session to clear.
    m_db.session.reset();
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return {};
}

ClinicResult<std::optional<ClinicSession>> ClinicMockStore::debugSwitchRole(ClinicRole role)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    if (m_buildMode == ClinicBuildMode::externalProduction)
        return core::fail(ClinicAPIError::internalBuildRequired());
    // Switching to guest simply clears the session and returns no session.
    if (role == ClinicRole::guest) {
        m_db.session.reset();
        if (auto failed = commit(std::move(before)))
            return core::fail(*failed);
        return std::optional<ClinicSession>();
    }
    ClinicSession session;
    // Debug session ids depend only on the role, so switching to the same role twice gives the
    // same id.
    session.id = QStringLiteral("debug-") + rawValue(role);
    session.role = role;
    session.signedInAt = now();
    session.isMockSession = true;
    switch (role) {
    case ClinicRole::customer: {
        // Switching customer to customer keeps the current phone and name, but the customer id is
        // always reset to the fallback customer.
        const bool keep = m_db.session && m_db.session->role == ClinicRole::customer;
        session.phone = keep ? m_db.session->phone : QStringLiteral("0909123456");
        session.displayName = keep ? m_db.session->displayName : sample::customer1;
        session.customerID = kFallbackCustomer;
        break;
    }
    // Staff and manager debug sessions get fixed sample phones and names and no customer id is set
    // for them.
    case ClinicRole::staffReception:
        session.phone = QStringLiteral("0908000101");
        session.displayName = sample::receptionist;
        break;
    case ClinicRole::staffClinical:
        session.phone = QStringLiteral("0908000102");
        session.displayName = sample::doctor1;
        break;
    case ClinicRole::manager:
        session.phone = QStringLiteral("0908000100");
        session.displayName = sample::managerLabel;
        break;
    case ClinicRole::guest:
        break;
    }
    m_db.session = session;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return std::optional<ClinicSession>(session);
}

ClinicResult<QList<ServicePackage>> ClinicMockStore::listPackages() const
{
    // The package catalog needs no session at all.
    return ServicePackage::catalog();
}

// ---- Pre-registration, exam slots, appointments and chat ----

ClinicResult<QList<PreRegistration>> ClinicMockStore::listPreRegistrations() const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    // Phone matching lets a customer see pre-registrations filed under their phone before they had
    // a customer id; the result is newest first.
    const ClinicSession &s = session.value();
    QList<PreRegistration> out;
    for (const PreRegistration &p : m_db.preRegistrations) {
        // Staff see all; others by customer id (two absent ids match) or by phone.
        if (isStaffRole(s.role) || p.customerID == s.customerID || p.phone == s.phone)
            out.append(p);
    }
    sortByDate(out, &PreRegistration::createdAt, true);
    return out;
}

ClinicResult<PreRegistration> ClinicMockStore::submitPreRegistration(const PreRegistrationDraft &draft)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    const QString name = draft.fullName.trimmed();
    const QString phone = normalizedClinicPhone(draft.phone);
    // Name is checked before phone, so a draft missing both reports name_required.
    if (name.isEmpty())
        return core::fail(ClinicAPIError::validationFailed(QStringLiteral("name_required")));
    if (!isValidClinicPhone(phone))
        return core::fail(ClinicAPIError::invalidPhoneNumber());
    PreRegistration record;
    record.id = newClinicID(QStringLiteral("prereg-"));
    // The record takes the session's customer id as is, possibly absent, not the fallback id.
    record.customerID = session.value().customerID;
    record.fullName = name;
    record.phone = phone;
    record.preferredPackageID = draft.preferredPackageID;
    record.preferredTimeframe = draft.preferredTimeframe.trimmed();
    record.notes = draft.notes.trimmed();
    record.status = PreRegistrationStatus::submitted;
    record.createdAt = now();
    record.isExample = false;
    // Prepended, so the stored list stays newest first.
    m_db.preRegistrations.prepend(record);
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return record;
}

ClinicResult<QList<ExamSlot>> ClinicMockStore::examSlots(const QDateTime &day) const
{
    // The day is taken in local time and every slot time is built as local time on that date.
    const QDate date = day.toLocalTime().date();
    const QString key = core::dayKey(date);
    const QDateTime current = now();
    QList<ExamSlot> out;
    int index = 0;
    for (const SlotTemplate &t : kSlotTemplates) {
        const int slotIndex = index++;
        // Needs no session; the index still advances for skipped slots, so each slot keeps its id
        // whatever happens to the others.
        const QDateTime time(date, QTime(t.hour, t.minute), Qt::LocalTime);
        // A time that does not exist locally, such as one in a daylight-saving gap, yields no
        // slot.
        if (!time.isValid())
            continue;
        // Taken when an appointment that is not cancelled is in the same room less than
        // 30 minutes before or after; a time already past cannot be booked either.
        bool available = time >= current;
        for (const ClinicAppointment &a : m_db.appointments) {
            if (!available)
                break;
            // Example: a pending appointment at 9:20 in examRoom1 takes the 9:00 slot (20 minutes
            // apart) but not 10:30 (70 minutes); exactly 30 minutes apart still counts as free.
            // The appointment's own duration is not considered, and only the room is compared, not
            // the clinician.
            if (a.status != AppointmentStatus::cancelled && a.roomName == *t.room
                && qAbs(a.scheduledAt.msecsTo(time)) < 1800 * 1000)
                available = false;
        }
        out.append({.id = QStringLiteral("slot-%1-%2").arg(key).arg(slotIndex),
                      .date = time,
                      .clinicianName = *t.clinician,
                      .roomName = *t.room,
                      .available = available});
    }
    return out;
}

ClinicResult<QList<ClinicAppointment>> ClinicMockStore::listAppointments() const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    auto out = scoped(m_db.appointments, session.value());
    // Appointments come back earliest first.
    sortByDate(out, &ClinicAppointment::scheduledAt, false);
    return out;
}

ClinicResult<ClinicAppointment> ClinicMockStore::bookAppointment(const BookingDraft &draft)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    // Only the package is checked against the catalog; the draft's time, clinician and room are
    // stored as given, without consulting examSlots.
    const ServicePackage *package = findCatalogPackage(draft.packageID);
    if (!package)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("package:") + draft.packageID));
    const ClinicSession &s = session.value();
    ClinicAppointment a;
    a.id = newClinicID(QStringLiteral("appt-"));
    // A session without a customer id books under the fallback customer.
    a.customerID = s.customerID.value_or(kFallbackCustomer);
    a.customerName = s.displayName;
    a.phone = s.phone;
    a.packageID = package->id;
    a.packageTitleKey = package->titleKey;
    a.clinicianName = draft.clinicianName;
    a.roomName = draft.roomName;
    a.scheduledAt = draft.slotDate;
    // Every booking gets a fixed 45-minute duration and starts pending.
    a.durationMinutes = 45;
    a.status = AppointmentStatus::pending;
    a.notes = draft.notes.trimmed();
    a.isExample = false;
    m_db.appointments.append(a);
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return a;
}

ClinicResult<ClinicAppointment> ClinicMockStore::updateAppointmentStatus(const QString &appointmentID,
                                                                         AppointmentStatus status,
                                                                         const std::optional<QDateTime> &scheduledAt)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    const qsizetype i = indexOfID(m_db.appointments, appointmentID);
    if (i < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("appointment:") + appointmentID));
    const ClinicSession &s = session.value();
    // Customers may only cancel their own appointments; staff may set anything.
    if (!isStaffRole(s.role)
        && (status != AppointmentStatus::cancelled || !ownsOrStaff(s, m_db.appointments[i].customerID)))
        return core::fail(ClinicAPIError::forbidden(kStaffOrManager));
    ClinicAppointment &a = m_db.appointments[i];
    a.status = status;
    if (scheduledAt)
        a.scheduledAt = *scheduledAt;
    // Copied before commit, whose restore on failure would otherwise leave this reference pointing
    // at replaced data.
    const ClinicAppointment result = a;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return result;
}

ClinicResult<QList<ChatThread>> ClinicMockStore::listChatThreads() const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    auto out = scoped(m_db.chatThreads, session.value());
    // Threads come back with the most recent message first.
    sortByDate(out, &ChatThread::lastMessageAt, true);
    return out;
}

ClinicResult<QList<ChatMessage>> ClinicMockStore::listMessages(const QString &threadID) const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    const qsizetype i = indexOfID(m_db.chatThreads, threadID);
    // An unknown thread reports not found before ownership is checked.
    if (i < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("thread:") + threadID));
    if (!ownsOrStaff(session.value(), m_db.chatThreads[i].customerID))
        return core::fail(ClinicAPIError::forbidden(kOwnerOrStaff));
    QList<ChatMessage> out;
    for (const ChatMessage &m : m_db.chatMessages)
        if (m.threadID == threadID)
            out.append(m);
    // The thread's messages are picked from the one flat list and returned oldest first.
    sortByDate(out, &ChatMessage::sentAt, false);
    return out;
}

ClinicResult<ChatMessage> ClinicMockStore::sendMessage(const std::optional<QString> &threadID, const QString &body,
                                                      bool isUrgent)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    const ClinicSession &s = session.value();
    const QString text = body.trimmed();
    if (text.isEmpty())
        return core::fail(ClinicAPIError::validationFailed(QStringLiteral("empty_message")));

    const bool staffSender = isStaffRole(s.role);
    // A named thread that does not exist is not an error: it falls through to the
    // customer's-thread lookup below.
    const qsizetype given = threadID ? indexOfID(m_db.chatThreads, *threadID) : -1;
    if (given >= 0 && !ownsOrStaff(s, m_db.chatThreads[given].customerID))
        return core::fail(ClinicAPIError::forbidden(kOwnerOrStaff));

    // Checks done; from here on the store changes.
    const QDateTime sentAt = now();
    // The sender has read the thread; the other side gets one more unread message.
    const auto touch = [&](ChatThread &thread) {
        thread.lastMessagePreview = text;
        thread.lastMessageAt = sentAt;
        // Urgency is only ever set on a thread, never cleared by a later normal message.
        if (isUrgent)
            thread.isUrgent = true;
        // Example: a customer sending into a thread with unreadForStaff 2 leaves it at 3 and
        // resets unreadForCustomer to 0; a staff reply does the mirror image.
        if (staffSender) {
            thread.unreadForStaff = 0;
            thread.unreadForCustomer += 1;
        } else {
            thread.unreadForCustomer = 0;
            thread.unreadForStaff += 1;
        }
    };

    QString resolvedThread;
    if (given >= 0) {
        touch(m_db.chatThreads[given]);
        resolvedThread = m_db.chatThreads[given].id;
    } else {
        // No thread named (or an unknown one): the customer's first thread, else a new one.
        const QString customer = s.customerID.value_or(kFallbackCustomer);
        qsizetype existing = -1;
        for (qsizetype i = 0; i < m_db.chatThreads.size(); ++i) {
            if (m_db.chatThreads[i].customerID == customer) {
                existing = i;
                break;
            }
        }
        if (existing >= 0) {
            touch(m_db.chatThreads[existing]);
            resolvedThread = m_db.chatThreads[existing].id;
        } else {
            ChatThread thread;
            thread.id = newClinicID(QStringLiteral("thread-"));
            thread.customerID = customer;
            thread.customerName = s.displayName;
            thread.customerPhone = s.phone;
            thread.lastMessagePreview = text;
            thread.lastMessageAt = sentAt;
            // A new thread starts with exactly one unread message, on the side that did not send
            // it.
            thread.unreadForStaff = staffSender ? 0 : 1;
            thread.unreadForCustomer = staffSender ? 1 : 0;
            thread.isUrgent = isUrgent;
            thread.isExample = false;
            // Prepended, so new threads sit ahead of older ones in store order.
            m_db.chatThreads.prepend(thread);
            resolvedThread = thread.id;
        }
    }

    ChatMessage message;
    message.id = newClinicID(QStringLiteral("msg-"));
    message.threadID = resolvedThread;
    message.senderRole = s.role;
    message.senderName = s.displayName;
    message.body = text;
    message.sentAt = sentAt;
    message.isUrgent = isUrgent;
    message.isExample = false;
    // Messages are appended to the shared list; listMessages sorts them by time.
    m_db.chatMessages.append(message);
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return message;
}

// ---- Visits, check-ins, customers, orders, care plans and reminders ----

ClinicResult<QList<ClinicVisitRecord>> ClinicMockStore::listVisitHistory() const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    auto out = scoped(m_db.visitHistory, session.value());
    // Visits come back newest first.
    sortByDate(out, &ClinicVisitRecord::visitedAt, true);
    return out;
}

ClinicResult<QList<DailyClinicCheckIn>> ClinicMockStore::listDailyCheckIns() const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    QList<DailyClinicCheckIn> out;
    // Staff see shared check-ins from every customer; a customer sees all of their own, shared or
    // not.
    if (isStaffRole(session.value().role)) {
        // Staff see only what customers chose to share.
        for (const DailyClinicCheckIn &c : m_db.dailyCheckIns)
            if (c.sharedWithClinic)
                out.append(c);
    } else {
        out = scoped(m_db.dailyCheckIns, session.value());
    }
    sortByDate(out, &DailyClinicCheckIn::createdAt, true);
    return out;
}

ClinicResult<DailyClinicCheckIn> ClinicMockStore::submitDailyCheckIn(const DailyClinicCheckInDraft &draft)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    const ClinicSession &s = session.value();
    const QDateTime createdAt = now();
    DailyClinicCheckIn c;
    c.id = newClinicID(QStringLiteral("daily-"));
    c.customerID = s.customerID.value_or(kFallbackCustomer);
    c.customerName = s.displayName;
    // The day key is the local date of creation, not a date from the draft.
    c.dateKey = core::dayKey(createdAt.toLocalTime().date());
    // Levels are forced into 1 to 5: for example 0 becomes 1 and 9 becomes 5.
    c.energyLevel = std::clamp<qint64>(draft.energyLevel, 1, 5);
    c.comfortLevel = std::clamp<qint64>(draft.comfortLevel, 1, 5);
    c.symptomsNote = draft.symptomsNote.trimmed();
    c.sharedWithClinic = draft.shareWithClinic;
    c.createdAt = createdAt;
    c.isExample = false;
    // Prepended, newest first in store order.
    m_db.dailyCheckIns.prepend(c);
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return c;
}

ClinicResult<QList<CustomerProfileRecord>> ClinicMockStore::listCustomers() const
{
    const auto session = requireStaff();
    if (!session)
        return core::fail(session.error());
    // Staff only, returned in stored order with no sorting.
    return m_db.customers;
}

ClinicResult<CustomerProfileRecord> ClinicMockStore::updateCustomerStatus(const QString &customerID,
                                                                          CustomerPipelineStatus status,
                                                                          const QString &staffNotes)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireStaff();
    if (!session)
        return core::fail(session.error());
    const qsizetype i = indexOfID(m_db.customers, customerID);
    if (i < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("customer:") + customerID));
    CustomerProfileRecord &c = m_db.customers[i];
    c.status = status;
    // The notes are replaced, not appended; an empty or blank text clears them.
    c.staffNotes = staffNotes.trimmed();
    const CustomerProfileRecord result = c;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return result;
}

ClinicResult<QList<ClinicOrder>> ClinicMockStore::listOrders() const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    auto out = scoped(m_db.orders, session.value());
    sortByDate(out, &ClinicOrder::updatedAt, true);
    return out;
}

ClinicResult<ClinicOrder> ClinicMockStore::updateOrderProgress(const QString &orderID, OrderStatus status,
                                                              qint64 completedSessions)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireStaff();
    if (!session)
        return core::fail(session.error());
    const qsizetype i = indexOfID(m_db.orders, orderID);
    if (i < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("order:") + orderID));
    ClinicOrder &o = m_db.orders[i];
    o.status = status;
    // Clamped into 0 to totalSessions: with 6 total, 9 becomes 6 and -2 becomes 0; a negative
    // total yields 0.
    o.completedSessions = std::max<qint64>(0, std::min(completedSessions, o.totalSessions));
    // Every progress change stamps the current time, which orders listOrders newest first.
    o.updatedAt = now();
    const ClinicOrder result = o;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return result;
}

ClinicResult<QList<CarePlan>> ClinicMockStore::listCarePlans() const
{
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    // Care plans are returned in stored order, unsorted.
    return scoped(m_db.carePlans, session.value());
}

ClinicResult<CarePlan> ClinicMockStore::toggleCareChecklistItem(const QString &planID, const QString &itemID)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    const qsizetype p = indexOfID(m_db.carePlans, planID);
    if (p < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("carePlan:") + planID));
    // Checks run in order: plan exists, caller owns it or is staff, then the checklist item
    // exists.
    if (!ownsOrStaff(session.value(), m_db.carePlans[p].customerID))
        return core::fail(ClinicAPIError::forbidden(kOwnerOrStaff));
    const qsizetype item = indexOfID(m_db.carePlans[p].instructions, itemID);
    if (item < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("careItem:") + itemID));
    CarePlan &plan = m_db.carePlans[p];
    // Flips the item, so calling twice restores it.
    plan.instructions[item].completed = !plan.instructions[item].completed;
    const CarePlan result = plan;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return result;
}

ClinicResult<CarePlan> ClinicMockStore::addCareFollowUp(const QString &planID, const QString &note)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireSignedIn();
    if (!session)
        return core::fail(session.error());
    const QString text = note.trimmed();
    // An empty note is rejected before the plan is looked up, so it reports validation failure
    // even for an unknown plan.
    if (text.isEmpty())
        return core::fail(ClinicAPIError::validationFailed(QStringLiteral("empty_note")));
    const qsizetype p = indexOfID(m_db.carePlans, planID);
    if (p < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("carePlan:") + planID));
    const ClinicSession &s = session.value();
    if (!ownsOrStaff(s, m_db.carePlans[p].customerID))
        return core::fail(ClinicAPIError::forbidden(kOwnerOrStaff));
    CareFollowUpEntry entry;
    entry.id = newClinicID(QStringLiteral("carelog-"));
    entry.authorName = s.displayName;
    entry.authorRole = s.role;
    entry.note = text;
    entry.createdAt = now();
    CarePlan &plan = m_db.carePlans[p];
    // Prepended, so each plan's follow-up log stays newest first.
    plan.followUpLogs.prepend(entry);
    const CarePlan result = plan;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return result;
}

ClinicResult<QList<ClinicReminder>> ClinicMockStore::listReminders() const
{
    const auto session = requireStaff();
    if (!session)
        return core::fail(session.error());
    auto out = m_db.reminders;
    // Staff only, with the earliest due date first.
    sortByDate(out, &ClinicReminder::dueDate, false);
    return out;
}

ClinicResult<ClinicReminder> ClinicMockStore::toggleReminderCompleted(const QString &reminderID)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireStaff();
    if (!session)
        return core::fail(session.error());
    const qsizetype i = indexOfID(m_db.reminders, reminderID);
    if (i < 0)
        return core::fail(ClinicAPIError::notFound(QStringLiteral("reminder:") + reminderID));
    ClinicReminder &r = m_db.reminders[i];
    // Flips completion, so a second call undoes the first.
    r.completed = !r.completed;
    const ClinicReminder result = r;
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return result;
}

ClinicResult<ClinicReminder> ClinicMockStore::addReminder(const ClinicReminderDraft &draft)
{
    ClinicMockSnapshot before = m_db; // put back when the change cannot be written
    const auto session = requireStaff();
    if (!session)
        return core::fail(session.error());
    const QString title = draft.title.trimmed();
    if (title.isEmpty())
        return core::fail(ClinicAPIError::validationFailed(QStringLiteral("title_required")));
    ClinicReminder r;
    r.id = newClinicID(QStringLiteral("rem-"));
    // Reminders added here are never tied to a customer id; only the optional name is kept,
    // trimmed, and may end up empty.
    r.customerID = std::nullopt;
    if (draft.customerName)
        r.customerName = draft.customerName->trimmed();
    r.kind = draft.kind;
    r.title = title;
    r.detail = draft.detail.trimmed();
    r.dueDate = draft.dueDate;
    r.completed = false;
    r.isExample = false;
    // Appended; listReminders sorts by due date on each read.
    m_db.reminders.append(r);
    if (auto failed = commit(std::move(before)))
        return core::fail(*failed);
    return r;
}

} // namespace vessora::clinic

#pragma once

// The local clinic store's data and operations, run synchronously. LocalClinicRepository owns
// one and runs every operation on its own thread, one at a time; tests may drive it directly.
//
// Every operation makes all of its checks before its first change, so a refused operation
// leaves the data and the file untouched. Every change rewrites the whole file before the
// operation returns; when that write fails, the data goes back to what it was before the
// operation and the operation fails with storageFailed, so nothing is confirmed that is not saved.

#include "clinic/ClinicAPIError.h"
#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicRecords.h"
#include "clinic/ServicePackage.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vessora::platform {
class AppFiles;
class Clock;
} // namespace vessora::platform

namespace vessora::clinic {

class ClinicMockStore {
public:
    // How the store came by its data when it was created.
    enum class LoadOutcome {
        inMemory,           // no storage location: the sample, never written
        loaded,             // the file was read and used as it is (not rewritten)
        seeded,             // no file: the sample was written
        seededAfterMoveAside, // the file could not be read or decoded: it was kept aside, then seeded
        seededWithoutWriting, // the unusable file could not be kept aside: it is left alone and
                              // nothing is written this run
    };
    // Why a file was not used (with seededAfterMoveAside and seededWithoutWriting).
    enum class SetAsideReason {
        none,
        unreadable,   // it could not be read or decoded
        newerSchema,  // it decoded, but with a schema version newer than this build's
    };

    // Loads the file at `storagePath` (a path within `files`), or seeds it with the sample for
    // `now`. Without a storage location the store lives in memory only. Cannot fail.
    ClinicMockStore(platform::AppFiles *files, platform::Clock *clock, std::optional<QString> storagePath,
                    const QDateTime &now, ClinicBuildMode buildMode);

    // What creation found and did, in one value.
    struct LoadReport {
        LoadOutcome outcome = LoadOutcome::inMemory;
        SetAsideReason reason = SetAsideReason::none;
        QString movedAsidePath; // empty when no file was moved aside
    };

    LoadOutcome loadOutcome() const { return m_loadOutcome; }
    LoadReport loadReport() const { return {m_loadOutcome, m_setAsideReason, m_movedAsidePath}; }
    SetAsideReason setAsideReason() const { return m_setAsideReason; }
    // Where an unusable file was moved; empty when none was.
    QString movedAsidePath() const { return m_movedAsidePath; }
    const ClinicMockSnapshot &snapshot() const { return m_db; }
    ClinicBuildMode buildMode() const { return m_buildMode; }

    // Sign-in, sessions and the role switch.
    std::optional<ClinicSession> currentSession() const;
    ClinicResult<QString> requestOTP(const QString &phone) const;
    ClinicResult<ClinicSession> verifyOTP(const QString &phone, const QString &code,
                                          const std::optional<QString> &displayName);
    ClinicResult<void> signOut();
    ClinicResult<std::optional<ClinicSession>> debugSwitchRole(ClinicRole role);
    ClinicResult<QList<ServicePackage>> listPackages() const;

    // Pre-registration, exam slots, appointments and chat.
    ClinicResult<QList<PreRegistration>> listPreRegistrations() const;
    ClinicResult<PreRegistration> submitPreRegistration(const PreRegistrationDraft &draft);
    ClinicResult<QList<ExamSlot>> examSlots(const QDateTime &day) const;
    ClinicResult<QList<ClinicAppointment>> listAppointments() const;
    ClinicResult<ClinicAppointment> bookAppointment(const BookingDraft &draft);
    ClinicResult<ClinicAppointment> updateAppointmentStatus(const QString &appointmentID, AppointmentStatus status,
                                                            const std::optional<QDateTime> &scheduledAt);
    ClinicResult<QList<ChatThread>> listChatThreads() const;
    ClinicResult<QList<ChatMessage>> listMessages(const QString &threadID) const;
    ClinicResult<ChatMessage> sendMessage(const std::optional<QString> &threadID, const QString &body, bool isUrgent);

    // Visits, check-ins, customers, orders, care plans and reminders.
    ClinicResult<QList<ClinicVisitRecord>> listVisitHistory() const;
    ClinicResult<QList<DailyClinicCheckIn>> listDailyCheckIns() const;
    ClinicResult<DailyClinicCheckIn> submitDailyCheckIn(const DailyClinicCheckInDraft &draft);
    ClinicResult<QList<CustomerProfileRecord>> listCustomers() const;
    ClinicResult<CustomerProfileRecord> updateCustomerStatus(const QString &customerID, CustomerPipelineStatus status,
                                                             const QString &staffNotes);
    ClinicResult<QList<ClinicOrder>> listOrders() const;
    ClinicResult<ClinicOrder> updateOrderProgress(const QString &orderID, OrderStatus status, qint64 completedSessions);
    ClinicResult<QList<CarePlan>> listCarePlans() const;
    ClinicResult<CarePlan> toggleCareChecklistItem(const QString &planID, const QString &itemID);
    ClinicResult<CarePlan> addCareFollowUp(const QString &planID, const QString &note);
    ClinicResult<QList<ClinicReminder>> listReminders() const;
    ClinicResult<ClinicReminder> toggleReminderCompleted(const QString &reminderID);
    ClinicResult<ClinicReminder> addReminder(const ClinicReminderDraft &draft);

private:
    void load(const QDateTime &now);
    // Seeds the sample in place of an unusable file, after keeping that file aside.
    void seedInPlaceOf(const QString &path, const std::optional<QByteArray> &bytes, SetAsideReason reason,
                       const QDateTime &now);
    bool moveAside(const QString &path, const std::optional<QByteArray> &bytes, const QString &tag,
                   const QDateTime &now);
    // Writes the data; nothing when it was written (or there is nothing to write to), else the error.
    std::optional<ClinicAPIError> persist();
    // Writes the data after a change; when that fails, puts `before` (the data as it was before
    // the change) back and gives the error.
    std::optional<ClinicAPIError> commit(ClinicMockSnapshot before);
    QDateTime now() const;
    // The stored session when it is present and not a guest; else unauthenticated.
    ClinicResult<ClinicSession> requireSignedIn() const;
    // Signed in with a staff role; else unauthenticated or forbidden "staff_or_manager".
    ClinicResult<ClinicSession> requireStaff() const;
    ClinicResult<ClinicSession> makeSession(const QString &normalizedPhone, const std::optional<QString> &displayName);

    platform::AppFiles *m_files;
    platform::Clock *m_clock;
    std::optional<QString> m_storagePath;
    ClinicBuildMode m_buildMode;
    ClinicMockSnapshot m_db;
    LoadOutcome m_loadOutcome = LoadOutcome::inMemory;
    SetAsideReason m_setAsideReason = SetAsideReason::none;
    QString m_movedAsidePath;
    bool m_writesEnabled = false;
};

} // namespace vessora::clinic

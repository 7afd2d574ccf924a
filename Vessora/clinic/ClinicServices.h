#pragma once

// The one object through which the screens reach the clinic: it owns the repository, holds the
// session and the lists the screens show, refreshes them in a fixed order, signs in and out,
// switches the debug role, holds the presentation flags, says when the staff shell replaces
// the customer screens and schedules clinic reminder notifications.
//
// Confined to the main thread. Every property notifies only when its value changes (records
// field by field, lists element by element), so screens do not re-render needlessly. QML sees a
// record as a map of its fields (see ClinicJson.h); the lists reach QML only through the screen
// objects' list models.

#include "clinic/ClinicAPIError.h"
#include "clinic/ClinicRecords.h"
#include "clinic/ClinicRepository.h"
#include "clinic/ServicePackage.h"
#include "core/AppLanguage.h"
#include "platform/Platform.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vessora::clinic {

class LocalClinicRepository;

class ClinicServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ClinicServices is built once at start-up and handed to the screens")

    // The signed-in session as a map, or null.
    Q_PROPERTY(QVariant session READ sessionVariant NOTIFY sessionChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY isSignedInChanged)
    Q_PROPERTY(bool showsStaffShell READ showsStaffShell NOTIFY showsStaffShellChanged)
    Q_PROPERTY(bool previewPersonalTracker READ previewPersonalTracker WRITE setPreviewPersonalTracker NOTIFY
                   previewPersonalTrackerChanged)
    Q_PROPERTY(bool showSignInSheet READ showSignInSheet WRITE setShowSignInSheet NOTIFY showSignInSheetChanged)
    Q_PROPERTY(bool showRoleSwitcher READ showRoleSwitcher WRITE setShowRoleSwitcher NOTIFY showRoleSwitcherChanged)
    // Empty when there is none.
    Q_PROPERTY(QString reminderNotificationNote READ reminderNotificationNoteText NOTIFY
                   reminderNotificationNoteChanged)
    // False while the local store still loads its file (on its own thread); true otherwise.
    Q_PROPERTY(bool storeReady READ storeReady NOTIFY storeReadyChanged)
    // When the local store could not use its file: the text key that says what happened (its %1
    // is storeNoticePath), and where the old file was kept (empty when it could not be kept).
    // Both empty otherwise.
    Q_PROPERTY(QString storeNotice READ storeNotice NOTIFY storeNoticeChanged)
    Q_PROPERTY(QString storeNoticePath READ storeNoticePath NOTIFY storeNoticeChanged)

public:
    // Builds the repository at once: the given one when there is one; else the remote
    // placeholder for a remote configuration; else the local mock store on
    // "Vessora-ClinicMock/clinic-mock.json" of the app's files, created now in `buildMode`
    // (which loads or seeds the file on its own thread; storeReady turns true when it is done).
    ClinicServices(ClinicServiceConfig config, ClinicBuildMode buildMode, const platform::Platform &platform,
                   std::unique_ptr<ClinicRepository> repository = nullptr, QObject *parent = nullptr);
    ~ClinicServices() override;

    ClinicServiceConfig config() const { return m_config; }
    ClinicBuildMode buildMode() const { return m_buildMode; }
    // Screens read through it; they change data through the write methods below.
    ClinicRepository &repository() const { return *m_repository; }
    // The current moment of the platform clock the facade was built with (the system time
    // without one), so screens reckon "today" and "now" by the same clock as the store.
    QDateTime now() const;

    const std::optional<ClinicSession> &session() const { return m_session; }
    // Set also by the home shell at start-up, from the repository's currentSession.
    void setSession(std::optional<ClinicSession> session);
    // A session is present and its role is not guest.
    bool isSignedIn() const;
    // The internal mock build, a staff session, and no personal-tracker preview.
    bool showsStaffShell() const;

    const QList<ServicePackage> &packages() const { return m_packages; }
    const QList<PreRegistration> &preRegistrations() const { return m_preRegistrations; }
    const QList<ClinicAppointment> &appointments() const { return m_appointments; }
    const QList<ChatThread> &chatThreads() const { return m_chatThreads; }
    const QList<ClinicVisitRecord> &visitHistory() const { return m_visitHistory; }
    const QList<DailyClinicCheckIn> &dailyCheckIns() const { return m_dailyCheckIns; }
    const QList<CustomerProfileRecord> &customers() const { return m_customers; }
    const QList<ClinicOrder> &orders() const { return m_orders; }
    const QList<CarePlan> &carePlans() const { return m_carePlans; }
    const QList<ClinicReminder> &reminders() const { return m_reminders; }

    void setPackages(QList<ServicePackage> value);
    void setPreRegistrations(QList<PreRegistration> value);
    void setAppointments(QList<ClinicAppointment> value);
    void setChatThreads(QList<ChatThread> value);
    void setVisitHistory(QList<ClinicVisitRecord> value);
    void setDailyCheckIns(QList<DailyClinicCheckIn> value);
    void setCustomers(QList<CustomerProfileRecord> value);
    void setOrders(QList<ClinicOrder> value);
    void setCarePlans(QList<CarePlan> value);
    void setReminders(QList<ClinicReminder> value);

    bool previewPersonalTracker() const { return m_previewPersonalTracker; }
    void setPreviewPersonalTracker(bool value);
    bool showSignInSheet() const { return m_showSignInSheet; }
    void setShowSignInSheet(bool value);
    bool showRoleSwitcher() const { return m_showRoleSwitcher; }
    void setShowRoleSwitcher(bool value);
    const std::optional<QString> &reminderNotificationNote() const { return m_reminderNotificationNote; }
    bool storeReady() const { return m_storeReady; }
    QString storeNotice() const { return m_storeNotice; }
    QString storeNoticePath() const { return m_storeNoticePath; }

    // Reloads the lists: packages (the catalogue when that fails), then, signed in,
    // pre-registrations, appointments, chat threads, visits, check-ins, orders and care plans,
    // and for a staff session customers and reminders; a failing list is left empty and the
    // refresh goes on. Signed out, every list but packages is emptied. Never fails.
    QCoro::Task<> refresh();
    // Signs in through the repository; on success takes the session, ends the tracker preview
    // and refreshes. A refusal is handed back unchanged and changes nothing.
    QCoro::Task<ClinicResult<void>> verifyOTP(QString phone, QString code, std::optional<QString> displayName);
    // Signs out through the repository (a refusal is ignored), clears the session and the
    // preview, and refreshes.
    QCoro::Task<> signOut();
    // The debug role switch (internal mock build only). On success takes the new session (none
    // for guest), ends the preview and refreshes; a refusal changes nothing
    // (a change that could not be stored is told through changeNotStored).
    QCoro::Task<> switchRole(ClinicRole role);

    // The writes: each goes through the repository and, when the change is stored and the facade
    // still exists, awaits refresh() before handing back the repository's result; a refusal is
    // handed back unchanged and refreshes nothing.
    QCoro::Task<ClinicResult<PreRegistration>> submitPreRegistration(PreRegistrationDraft draft);
    QCoro::Task<ClinicResult<ClinicAppointment>> bookAppointment(BookingDraft draft);
    QCoro::Task<ClinicResult<ClinicAppointment>>
    updateAppointmentStatus(QString appointmentID, AppointmentStatus status, std::optional<QDateTime> scheduledAt);
    QCoro::Task<ClinicResult<ChatMessage>> sendMessage(std::optional<QString> threadID, QString body, bool isUrgent);
    QCoro::Task<ClinicResult<DailyClinicCheckIn>> submitDailyCheckIn(DailyClinicCheckInDraft draft);
    QCoro::Task<ClinicResult<CustomerProfileRecord>> updateCustomerStatus(QString customerID,
                                                                          CustomerPipelineStatus status,
                                                                          QString staffNotes);
    QCoro::Task<ClinicResult<ClinicOrder>> updateOrderProgress(QString orderID, OrderStatus status,
                                                               qint64 completedSessions);
    QCoro::Task<ClinicResult<CarePlan>> toggleCareChecklistItem(QString planID, QString itemID);
    QCoro::Task<ClinicResult<CarePlan>> addCareFollowUp(QString planID, QString note);
    QCoro::Task<ClinicResult<ClinicReminder>> toggleReminderCompleted(QString reminderID);
    QCoro::Task<ClinicResult<ClinicReminder>> addReminder(ClinicReminderDraft draft);

    // Asks for notification permission and schedules a one-shot notification for the reminder
    // ("lumae.clinic.rem." + id) at the later of its due date and now + 60 s, to the minute;
    // reminderNotificationNote gets the outcome text in `language`. Never fails.
    QCoro::Task<> scheduleReminderNotification(ClinicReminder reminder, core::AppLanguage language);

    // The same for QML, started and left to finish on their own.
    Q_INVOKABLE void startRefresh();
    Q_INVOKABLE void startSignOut();
    // `role` is a ClinicRole raw text; any other text does nothing.
    Q_INVOKABLE void startSwitchRole(const QString &role);

    // The identifier of a clinic reminder's notification.
    static QString reminderNotificationID(const QString &reminderID);

    // Tells the user, through changeNotStored, about a change the repository refused because it
    // could not write the clinic data; other errors are left to the screen that made the change.
    void reportIfNotStored(const ClinicAPIError &error);

signals:
    // A change was refused because the clinic data on this device could not be written (a full
    // disk): `key` is the text key that tells the user so. The root shows it in its alert.
    void changeNotStored(const QString &key);
    void sessionChanged();
    void isSignedInChanged();
    void showsStaffShellChanged();
    void packagesChanged();
    void preRegistrationsChanged();
    void appointmentsChanged();
    void chatThreadsChanged();
    void visitHistoryChanged();
    void dailyCheckInsChanged();
    void customersChanged();
    void ordersChanged();
    void carePlansChanged();
    void remindersChanged();
    void previewPersonalTrackerChanged();
    void showSignInSheetChanged();
    void showRoleSwitcherChanged();
    void reminderNotificationNoteChanged();
    void storeReadyChanged();
    void storeNoticeChanged();

private:
    QVariant sessionVariant() const;
    QString reminderNotificationNoteText() const { return m_reminderNotificationNote.value_or(QString()); }

    void setReminderNotificationNote(std::optional<QString> value);
    // Waits for the local store's load, then sets storeReady and the notice.
    QCoro::Task<> awaitStoreLoad(LocalClinicRepository *local);
    // Emits the derived flags' signals when their values moved.
    void notifyDerived(bool wasSignedIn, bool wasStaffShell);

    ClinicServiceConfig m_config;
    ClinicBuildMode m_buildMode;
    platform::Clock *m_clock = nullptr;
    platform::NotificationCenter *m_notifications = nullptr;
    std::unique_ptr<ClinicRepository> m_repository;

    std::optional<ClinicSession> m_session;
    QList<ServicePackage> m_packages;
    QList<PreRegistration> m_preRegistrations;
    QList<ClinicAppointment> m_appointments;
    QList<ChatThread> m_chatThreads;
    QList<ClinicVisitRecord> m_visitHistory;
    QList<DailyClinicCheckIn> m_dailyCheckIns;
    QList<CustomerProfileRecord> m_customers;
    QList<ClinicOrder> m_orders;
    QList<CarePlan> m_carePlans;
    QList<ClinicReminder> m_reminders;
    bool m_previewPersonalTracker = false;
    bool m_showSignInSheet = false;
    bool m_showRoleSwitcher = false;
    std::optional<QString> m_reminderNotificationNote;
    bool m_storeReady = true;
    QString m_storeNotice;
    QString m_storeNoticePath;
};

} // namespace vessora::clinic

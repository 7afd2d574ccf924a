/*
 * Declares the clinic's enums and record types and ties each to the JSON helpers of ClinicJson.h
 * through static members instead of hand-written code. An EnumInfo specialisation pairs every case
 * with its raw text and, for every enum but CarePhase, a label prefix and suffix; the key
 * functions in ClinicRecords.cpp build their texts from these. Each struct's static fields()
 * returns a tuple of json::field entries, each a key text with a member pointer, and its defaulted
 * operator== compares all members. The four draft types have neither an id nor an isExample
 * member.
 */
#pragma once

// The clinic's value types: the session, the stored records, the exam slot, the drafts the
// screens hand to the repository, and the role and status enums with their label keys.
// Records point at each other only through id texts; every record compares field by field and
// has the strict JSON form of ClinicJson.h (keys are the field names, in declaration order).

#include "clinic/ClinicJson.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vessora::clinic {

// ---- Enums (cases in declaration order; the raw text is the stored form) ----

enum class ClinicRole { guest, customer, staffReception, staffClinical, manager };
// PreRegistration::status defaults to submitted, the first case.
enum class PreRegistrationStatus { submitted, reviewed, convertedToBooking };
enum class AppointmentStatus { pending, confirmed, rescheduled, completed, cancelled };
enum class CustomerPipelineStatus { newLead, preRegistered, checkedIn, inService, followUp, inactive };
// Shares the raw texts "pending", "completed" and "cancelled" with AppointmentStatus; only the
// field holding the value tells them apart, and their label keys differ by prefix.
enum class OrderStatus { pending, confirmedPaid, inProgress, completed, cancelled };
enum class CarePhase { preTreatment, postTreatment };
// ClinicReminder and ClinicReminderDraft both default to postAppointment.
enum class ClinicReminderKind { postAppointment, birthday, holiday };

template<>
struct EnumInfo<ClinicRole> {
    // Raw texts are snake_case where case names are camel case, so staffReception is stored as
    // "staff_reception"; changing a text here changes what stored files must contain.
    static constexpr std::pair<ClinicRole, const char *> cases[] = {
        {ClinicRole::guest, "guest"},
        {ClinicRole::customer, "customer"},
        {ClinicRole::staffReception, "staff_reception"},
        {ClinicRole::staffClinical, "staff_clinical"},
        {ClinicRole::manager, "manager"},
    };
    // The role's label is its title.
    static constexpr const char *labelPrefix = "clinic.role.";
    // Together with the prefix this gives the titleKey text, such as
    // "clinic.role.staff_clinical.title"; descriptionKey swaps in ".desc", which has no entry
    // here.
    static constexpr const char *labelSuffix = ".title";
};

template<>
struct EnumInfo<PreRegistrationStatus> {
    // convertedToBooking is stored as "converted_to_booking".
    static constexpr std::pair<PreRegistrationStatus, const char *> cases[] = {
        {PreRegistrationStatus::submitted, "submitted"},
        {PreRegistrationStatus::reviewed, "reviewed"},
        {PreRegistrationStatus::convertedToBooking, "converted_to_booking"},
    };
    static constexpr const char *labelPrefix = "clinic.prereg.status.";
    // Empty, so the key ends with the raw text: reviewed gives "clinic.prereg.status.reviewed".
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<AppointmentStatus> {
    static constexpr std::pair<AppointmentStatus, const char *> cases[] = {
        {AppointmentStatus::pending, "pending"},
        {AppointmentStatus::confirmed, "confirmed"},
        {AppointmentStatus::rescheduled, "rescheduled"},
        {AppointmentStatus::completed, "completed"},
        {AppointmentStatus::cancelled, "cancelled"},
    };
    // Example: rescheduled gives "clinic.appt.status.rescheduled".
    static constexpr const char *labelPrefix = "clinic.appt.status.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<CustomerPipelineStatus> {
    // newLead is stored as "new", not as its case name, and its label key is
    // "clinic.crm.status.new"; the other cases follow the snake_case rule.
    static constexpr std::pair<CustomerPipelineStatus, const char *> cases[] = {
        {CustomerPipelineStatus::newLead, "new"},
        {CustomerPipelineStatus::preRegistered, "pre_registered"},
        {CustomerPipelineStatus::checkedIn, "checked_in"},
        {CustomerPipelineStatus::inService, "in_service"},
        {CustomerPipelineStatus::followUp, "follow_up"},
        {CustomerPipelineStatus::inactive, "inactive"},
    };
    static constexpr const char *labelPrefix = "clinic.crm.status.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<OrderStatus> {
    static constexpr std::pair<OrderStatus, const char *> cases[] = {
        {OrderStatus::pending, "pending"},
        {OrderStatus::confirmedPaid, "confirmed_paid"},
        {OrderStatus::inProgress, "in_progress"},
        {OrderStatus::completed, "completed"},
        {OrderStatus::cancelled, "cancelled"},
    };
    // Example: confirmedPaid gives "clinic.order.status.confirmed_paid", a different key from the
    // "clinic.appt.status.confirmed" of AppointmentStatus::confirmed.
    static constexpr const char *labelPrefix = "clinic.order.status.";
    static constexpr const char *labelSuffix = "";
};

// No label key in this layer: the care-plan screen builds its own.
template<>
struct EnumInfo<CarePhase> {
    static constexpr std::pair<CarePhase, const char *> cases[] = {
        {CarePhase::preTreatment, "pre_treatment"},
        {CarePhase::postTreatment, "post_treatment"},
    };
};

template<>
struct EnumInfo<ClinicReminderKind> {
    static constexpr std::pair<ClinicReminderKind, const char *> cases[] = {
        {ClinicReminderKind::postAppointment, "post_appointment"},
        {ClinicReminderKind::birthday, "birthday"},
        {ClinicReminderKind::holiday, "holiday"},
    };
    // Example: postAppointment gives "clinic.reminder.kind.post_appointment".
    static constexpr const char *labelPrefix = "clinic.reminder.kind.";
    static constexpr const char *labelSuffix = "";
};

// "clinic.role." + raw + ".title" / ".desc".
QString titleKey(ClinicRole role);
// Unlike labelKey, this key has no prefix or suffix in EnumInfo<ClinicRole>; the ".desc" ending is
// written in descriptionKey itself.
QString descriptionKey(ClinicRole role);
// The enum's prefix + raw text.
QString labelKey(PreRegistrationStatus status);
QString labelKey(AppointmentStatus status);
QString labelKey(CustomerPipelineStatus status);
QString labelKey(OrderStatus status);
QString labelKey(ClinicReminderKind kind);

// staff_reception, staff_clinical and manager.
bool isStaffRole(ClinicRole role);

// ---- Records ----

struct ClinicSession {
    QString id;
    QString phone;
    QString displayName;
    // Defaults to guest, which the store's sign-in check refuses, so a default-built session
    // counts as signed out.
    ClinicRole role = ClinicRole::guest;
    // Optional: a session may hold no customer id at all.
    std::optional<QString> customerID;
    QDateTime signedInAt;
    bool isMockSession = false;

    // Compares every member, signedInAt included, so two sessions for the same phone and role made
    // at different times are unequal.
    bool operator==(const ClinicSession &) const = default;
    static constexpr auto fields()
    {
        using R = ClinicSession;
        // Key texts are the names in the stored file: renaming a member needs no change here, but
        // changing a key text makes earlier files carry a key this code no longer names.
        return std::tuple{json::field("id", &R::id), json::field("phone", &R::phone),
                          json::field("displayName", &R::displayName), json::field("role", &R::role),
                          json::field("customerID", &R::customerID), json::field("signedInAt", &R::signedInAt),
                          json::field("isMockSession", &R::isMockSession)};
    }
};

struct PreRegistration {
    QString id;
    // Optional, so a pre-registration can be stored with no customer id.
    std::optional<QString> customerID;
    QString fullName;
    QString phone;
    QString preferredPackageID;
    QString preferredTimeframe;
    QString notes;
    PreRegistrationStatus status = PreRegistrationStatus::submitted;
    QDateTime createdAt;
    // A stored member like the rest, so it takes part in == and in the JSON form.
    bool isExample = false;

    bool operator==(const PreRegistration &) const = default;
    static constexpr auto fields()
    {
        using R = PreRegistration;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("fullName", &R::fullName),
                          json::field("phone", &R::phone),
                          json::field("preferredPackageID", &R::preferredPackageID),
                          json::field("preferredTimeframe", &R::preferredTimeframe),
                          json::field("notes", &R::notes),
                          json::field("status", &R::status),
                          json::field("createdAt", &R::createdAt),
                          json::field("isExample", &R::isExample)};
    }
};

// Holds the five texts a caller fills in; id, customerID, status, createdAt and isExample exist
// only on PreRegistration.
struct PreRegistrationDraft {
    QString fullName;
    QString phone;
    QString preferredPackageID;
    QString preferredTimeframe;
    QString notes;

    bool operator==(const PreRegistrationDraft &) const = default;
    static constexpr auto fields()
    {
        using R = PreRegistrationDraft;
        return std::tuple{json::field("fullName", &R::fullName), json::field("phone", &R::phone),
                          json::field("preferredPackageID", &R::preferredPackageID),
                          json::field("preferredTimeframe", &R::preferredTimeframe),
                          json::field("notes", &R::notes)};
    }
};

// One bookable time of a day; never stored.
struct ExamSlot {
    QString id;
    QDateTime date;
    QString clinicianName;
    QString roomName;
    // Defaults to false, so a slot built without setting it reads as not bookable.
    bool available = false;

    bool operator==(const ExamSlot &) const = default;
    // Present even on this never-stored type, giving a slot the same keyed JSON form as the
    // records.
    static constexpr auto fields()
    {
        using R = ExamSlot;
        return std::tuple{json::field("id", &R::id), json::field("date", &R::date),
                          json::field("clinicianName", &R::clinicianName), json::field("roomName", &R::roomName),
                          json::field("available", &R::available)};
    }
};

// Holds its own customerName, phone and packageTitleKey texts beside customerID and packageID;
// nothing in this type keeps them in step with the customer or package.
struct ClinicAppointment {
    QString id;
    QString customerID;
    QString customerName;
    QString phone;
    QString packageID;
    QString packageTitleKey;
    QString clinicianName;
    QString roomName;
    QDateTime scheduledAt;
    // A plain count of minutes, 0 by default; this type enforces no range.
    qint64 durationMinutes = 0;
    // Starts at pending; updateAppointmentStatus in the store takes a new status and an optional
    // new scheduledAt.
    AppointmentStatus status = AppointmentStatus::pending;
    QString notes;
    bool isExample = false;

    bool operator==(const ClinicAppointment &) const = default;
    static constexpr auto fields()
    {
        using R = ClinicAppointment;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("customerName", &R::customerName),
                          json::field("phone", &R::phone),
                          json::field("packageID", &R::packageID),
                          json::field("packageTitleKey", &R::packageTitleKey),
                          json::field("clinicianName", &R::clinicianName),
                          json::field("roomName", &R::roomName),
                          json::field("scheduledAt", &R::scheduledAt),
                          json::field("durationMinutes", &R::durationMinutes),
                          json::field("status", &R::status),
                          json::field("notes", &R::notes),
                          json::field("isExample", &R::isExample)};
    }
};

// Names the chosen slot by date, clinician and room, the values of ExamSlot's date, clinicianName
// and roomName; an ExamSlot's id has no place here.
struct BookingDraft {
    QString packageID;
    QDateTime slotDate;
    QString clinicianName;
    QString roomName;
    QString notes;

    bool operator==(const BookingDraft &) const = default;
    static constexpr auto fields()
    {
        using R = BookingDraft;
        return std::tuple{json::field("packageID", &R::packageID), json::field("slotDate", &R::slotDate),
                          json::field("clinicianName", &R::clinicianName), json::field("roomName", &R::roomName),
                          json::field("notes", &R::notes)};
    }
};

// One customer's conversation in summary: the last message's preview and time, plus separate
// unread counts for staff and for the customer.
struct ChatThread {
    QString id;
    QString customerID;
    QString customerName;
    QString customerPhone;
    QString lastMessagePreview;
    QDateTime lastMessageAt;
    // Counts, 0 by default; each side's count is kept apart from the other's.
    qint64 unreadForStaff = 0;
    qint64 unreadForCustomer = 0;
    // Thread-level flag, stored beside the per-message isUrgent of ChatMessage.
    bool isUrgent = false;
    bool isExample = false;

    bool operator==(const ChatThread &) const = default;
    static constexpr auto fields()
    {
        using R = ChatThread;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("customerName", &R::customerName),
                          json::field("customerPhone", &R::customerPhone),
                          json::field("lastMessagePreview", &R::lastMessagePreview),
                          json::field("lastMessageAt", &R::lastMessageAt),
                          json::field("unreadForStaff", &R::unreadForStaff),
                          json::field("unreadForCustomer", &R::unreadForCustomer),
                          json::field("isUrgent", &R::isUrgent),
                          json::field("isExample", &R::isExample)};
    }
};

// isUrgent here belongs to one message; sendMessage in the store takes it along with an optional
// thread id.
struct ChatMessage {
    QString id;
    // The id of the ChatThread the message belongs to.
    QString threadID;
    // Defaults to guest; it uses the same ClinicRole raw texts as the session's role.
    ClinicRole senderRole = ClinicRole::guest;
    QString senderName;
    QString body;
    QDateTime sentAt;
    bool isUrgent = false;
    bool isExample = false;

    bool operator==(const ChatMessage &) const = default;
    static constexpr auto fields()
    {
        using R = ChatMessage;
        return std::tuple{json::field("id", &R::id),
                          json::field("threadID", &R::threadID),
                          json::field("senderRole", &R::senderRole),
                          json::field("senderName", &R::senderName),
                          json::field("body", &R::body),
                          json::field("sentAt", &R::sentAt),
                          json::field("isUrgent", &R::isUrgent),
                          json::field("isExample", &R::isExample)};
    }
};

// Holds its own customerName and clinicianName texts; summary and followUpNote are plain text with
// no length limit in this type.
struct ClinicVisitRecord {
    QString id;
    QString customerID;
    QString customerName;
    QString packageID;
    // Named serviceTitleKey, unlike packageTitleKey on ClinicAppointment and ClinicOrder, and its
    // JSON key follows this name.
    QString serviceTitleKey;
    QString clinicianName;
    QDateTime visitedAt;
    QString summary;
    QString followUpNote;
    bool isExample = false;

    bool operator==(const ClinicVisitRecord &) const = default;
    static constexpr auto fields()
    {
        using R = ClinicVisitRecord;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("customerName", &R::customerName),
                          json::field("packageID", &R::packageID),
                          json::field("serviceTitleKey", &R::serviceTitleKey),
                          json::field("clinicianName", &R::clinicianName),
                          json::field("visitedAt", &R::visitedAt),
                          json::field("summary", &R::summary),
                          json::field("followUpNote", &R::followUpNote),
                          json::field("isExample", &R::isExample)};
    }
};

struct DailyClinicCheckIn {
    QString id;
    QString customerID;
    QString customerName;
    // A text key for the day, kept beside the full createdAt time; its format is not checked by
    // this type.
    QString dateKey;
    // energyLevel and comfortLevel are plain qint64 values, 0 by default, with no range enforced
    // here.
    qint64 energyLevel = 0;
    qint64 comfortLevel = 0;
    QString symptomsNote;
    // Named sharedWithClinic here but shareWithClinic on the draft, so the two JSON forms use
    // different keys for the same choice.
    bool sharedWithClinic = false;
    QDateTime createdAt;
    bool isExample = false;

    bool operator==(const DailyClinicCheckIn &) const = default;
    static constexpr auto fields()
    {
        using R = DailyClinicCheckIn;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("customerName", &R::customerName),
                          json::field("dateKey", &R::dateKey),
                          json::field("energyLevel", &R::energyLevel),
                          json::field("comfortLevel", &R::comfortLevel),
                          json::field("symptomsNote", &R::symptomsNote),
                          json::field("sharedWithClinic", &R::sharedWithClinic),
                          json::field("createdAt", &R::createdAt),
                          json::field("isExample", &R::isExample)};
    }
};

// The four values a caller supplies; id, the customer fields, dateKey, createdAt and isExample
// appear only on DailyClinicCheckIn.
struct DailyClinicCheckInDraft {
    qint64 energyLevel = 0;
    qint64 comfortLevel = 0;
    QString symptomsNote;
    bool shareWithClinic = false;

    bool operator==(const DailyClinicCheckInDraft &) const = default;
    static constexpr auto fields()
    {
        using R = DailyClinicCheckInDraft;
        return std::tuple{json::field("energyLevel", &R::energyLevel), json::field("comfortLevel", &R::comfortLevel),
                          json::field("symptomsNote", &R::symptomsNote),
                          json::field("shareWithClinic", &R::shareWithClinic)};
    }
};

struct CustomerProfileRecord {
    QString id;
    QString fullName;
    QString phone;
    // Kept as text, not a date, so no check on its form happens in this type.
    QString birthdayMMDD;
    // Defaults to newLead, stored as "new".
    CustomerPipelineStatus status = CustomerPipelineStatus::newLead;
    QString assignedStaffName;
    // updateCustomerStatus in the store takes this text together with the new status.
    QString staffNotes;
    // The only optional time among the records here, so a customer with no visit has no value
    // instead of an invalid QDateTime.
    std::optional<QDateTime> lastVisitAt;
    bool isExample = false;

    bool operator==(const CustomerProfileRecord &) const = default;
    static constexpr auto fields()
    {
        using R = CustomerProfileRecord;
        return std::tuple{json::field("id", &R::id),
                          json::field("fullName", &R::fullName),
                          json::field("phone", &R::phone),
                          json::field("birthdayMMDD", &R::birthdayMMDD),
                          json::field("status", &R::status),
                          json::field("assignedStaffName", &R::assignedStaffName),
                          json::field("staffNotes", &R::staffNotes),
                          json::field("lastVisitAt", &R::lastVisitAt),
                          json::field("isExample", &R::isExample)};
    }
};

// Like ClinicAppointment, keeps customerName and packageTitleKey texts of its own beside the ids.
struct ClinicOrder {
    QString id;
    QString customerID;
    QString customerName;
    QString packageID;
    QString packageTitleKey;
    // totalSessions and completedSessions are separate counts starting at 0; nothing in this type
    // keeps completedSessions at or below totalSessions.
    qint64 totalSessions = 0;
    qint64 completedSessions = 0;
    OrderStatus status = OrderStatus::pending;
    // Text for display, not an amount; nothing here parses it.
    QString priceDisplay;
    QDateTime updatedAt;
    bool isExample = false;

    bool operator==(const ClinicOrder &) const = default;
    static constexpr auto fields()
    {
        using R = ClinicOrder;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("customerName", &R::customerName),
                          json::field("packageID", &R::packageID),
                          json::field("packageTitleKey", &R::packageTitleKey),
                          json::field("totalSessions", &R::totalSessions),
                          json::field("completedSessions", &R::completedSessions),
                          json::field("status", &R::status),
                          json::field("priceDisplay", &R::priceDisplay),
                          json::field("updatedAt", &R::updatedAt),
                          json::field("isExample", &R::isExample)};
    }
};

struct CareChecklistItem {
    // Identifies an item within its plan; toggleCareChecklistItem in the store takes the plan id
    // and this item id.
    QString id;
    QString title;
    bool completed = false;

    bool operator==(const CareChecklistItem &) const = default;
    static constexpr auto fields()
    {
        using R = CareChecklistItem;
        return std::tuple{json::field("id", &R::id), json::field("title", &R::title),
                          json::field("completed", &R::completed)};
    }
};

struct CareFollowUpEntry {
    QString id;
    QString authorName;
    // Defaults to guest, like the other role members in this file.
    ClinicRole authorRole = ClinicRole::guest;
    QString note;
    QDateTime createdAt;

    bool operator==(const CareFollowUpEntry &) const = default;
    static constexpr auto fields()
    {
        using R = CareFollowUpEntry;
        return std::tuple{json::field("id", &R::id), json::field("authorName", &R::authorName),
                          json::field("authorRole", &R::authorRole), json::field("note", &R::note),
                          json::field("createdAt", &R::createdAt)};
    }
};

struct CarePlan {
    QString id;
    QString customerID;
    QString customerName;
    // Both links are optional, so a plan may refer to no order and no appointment.
    std::optional<QString> relatedOrderID;
    std::optional<QString> relatedAppointmentID;
    QString title;
    // Defaults to preTreatment; addCareFollowUp in the store takes a plan id and a note text.
    CarePhase phase = CarePhase::preTreatment;
    // Nested lists: CareChecklistItem and CareFollowUpEntry each have their own fields() listing
    // the keys of their elements.
    QList<CareChecklistItem> instructions;
    QList<CareFollowUpEntry> followUpLogs;
    bool isExample = false;

    bool operator==(const CarePlan &) const = default;
    static constexpr auto fields()
    {
        using R = CarePlan;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("customerName", &R::customerName),
                          json::field("relatedOrderID", &R::relatedOrderID),
                          json::field("relatedAppointmentID", &R::relatedAppointmentID),
                          json::field("title", &R::title),
                          json::field("phase", &R::phase),
                          json::field("instructions", &R::instructions),
                          json::field("followUpLogs", &R::followUpLogs),
                          json::field("isExample", &R::isExample)};
    }
};

struct ClinicReminder {
    QString id;
    // customerID and customerName are both optional, so a reminder may name no customer.
    std::optional<QString> customerID;
    std::optional<QString> customerName;
    ClinicReminderKind kind = ClinicReminderKind::postAppointment;
    QString title;
    QString detail;
    QDateTime dueDate;
    // Defaults to false; toggleReminderCompleted in the store takes only the reminder id.
    bool completed = false;
    bool isExample = false;

    bool operator==(const ClinicReminder &) const = default;
    static constexpr auto fields()
    {
        using R = ClinicReminder;
        return std::tuple{json::field("id", &R::id),
                          json::field("customerID", &R::customerID),
                          json::field("customerName", &R::customerName),
                          json::field("kind", &R::kind),
                          json::field("title", &R::title),
                          json::field("detail", &R::detail),
                          json::field("dueDate", &R::dueDate),
                          json::field("completed", &R::completed),
                          json::field("isExample", &R::isExample)};
    }
};

// Carries an optional customerName but no customerID; id, completed and isExample exist only on
// ClinicReminder.
struct ClinicReminderDraft {
    std::optional<QString> customerName;
    ClinicReminderKind kind = ClinicReminderKind::postAppointment;
    QString title;
    QString detail;
    QDateTime dueDate;

    bool operator==(const ClinicReminderDraft &) const = default;
    static constexpr auto fields()
    {
        using R = ClinicReminderDraft;
        return std::tuple{json::field("customerName", &R::customerName), json::field("kind", &R::kind),
                          json::field("title", &R::title), json::field("detail", &R::detail),
                          json::field("dueDate", &R::dueDate)};
    }
};

} // namespace vessora::clinic

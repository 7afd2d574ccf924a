#pragma once

// The whole clinic data set of the local mock store, the current session included, and its
// file form: one JSON object, pretty-printed with sorted keys, dates in whole-second UTC.

#include "clinic/ClinicRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>

#include <optional>

namespace vessora::clinic {

struct ClinicMockSnapshot {
    // The newest file form this build reads as its own; a file with a higher version came from a
    // newer build and is not taken as current.
    static constexpr qint64 kSchemaVersion = 1;

    qint64 schemaVersion = kSchemaVersion;
    std::optional<ClinicSession> session;
    QList<PreRegistration> preRegistrations;
    QList<ClinicAppointment> appointments;
    QList<ChatThread> chatThreads;
    QList<ChatMessage> chatMessages; // every thread's messages in one list
    QList<ClinicVisitRecord> visitHistory;
    QList<DailyClinicCheckIn> dailyCheckIns;
    QList<CustomerProfileRecord> customers;
    QList<ClinicOrder> orders;
    QList<CarePlan> carePlans;
    QList<ClinicReminder> reminders;

    bool operator==(const ClinicMockSnapshot &) const = default;
    static constexpr auto fields()
    {
        using R = ClinicMockSnapshot;
        return std::tuple{json::field("schemaVersion", &R::schemaVersion),
                          json::field("session", &R::session),
                          json::field("preRegistrations", &R::preRegistrations),
                          json::field("appointments", &R::appointments),
                          json::field("chatThreads", &R::chatThreads),
                          json::field("chatMessages", &R::chatMessages),
                          json::field("visitHistory", &R::visitHistory),
                          json::field("dailyCheckIns", &R::dailyCheckIns),
                          json::field("customers", &R::customers),
                          json::field("orders", &R::orders),
                          json::field("carePlans", &R::carePlans),
                          json::field("reminders", &R::reminders)};
    }

    // The sample database for the moment `now`: schema 1, no session, every record an example.
    static ClinicMockSnapshot sample(const QDateTime &now);

    // The file bytes: UTF-8, no byte-order mark, indented, keys sorted (written directly, see
    // ClinicMockJson.h).
    QByteArray encode() const;
    // Nothing when the bytes are not a snapshot (bad JSON, a missing list, a date in another
    // form, an unknown enum text...). Read directly, falling back to the document reading.
    static std::optional<ClinicMockSnapshot> decode(QByteArrayView bytes);

    // The same through a QJsonObject and QJsonDocument: the reference the direct forms follow.
    QByteArray encodeThroughDocument() const;
    static std::optional<ClinicMockSnapshot> decodeThroughDocument(QByteArrayView bytes);
};

// The store file, inside the app's files.
inline constexpr char kClinicMockFolder[] = "Vessora-ClinicMock";
inline constexpr char kClinicMockFileName[] = "clinic-mock.json";
// The largest store file that is read: a clinic's worth of records (a hundred thousand customers
// take some 30 MiB) stays far below it; a larger file is none of the app's, and is kept aside
// unread.
inline constexpr qint64 kClinicMockMaxFileBytes = qint64(256) << 20;

// The sample people and rooms, shared by the sample database, the debug sessions and the exam
// slot templates. Vietnamese sample data: each name ends in "(Mẫu)", "sample".
namespace sample {
extern const QString customer1;     // C1, "cust-demo-01"
extern const QString customer2;     // C2, "cust-demo-02"
extern const QString customer3;     // C3, "cust-demo-03"
extern const QString doctor1;       // D1
extern const QString doctor2;       // D2
extern const QString specialist;    // SP
extern const QString receptionist;  // RC
extern const QString managerLabel;  // the debug manager session's name
extern const QString examRoom1;     // R1 "Phòng khám 01"
extern const QString careRoom2;     // R2 "Phòng chăm sóc 02"
extern const QString examRoom3;     // "Phòng khám 03"
} // namespace sample

} // namespace vessora::clinic

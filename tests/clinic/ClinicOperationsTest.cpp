// Booking, appointment, chat, visit, check-in, customer, order, care-plan and reminder
// operations of the local store: the access table, the exam slots, and each operation's rules.
#include "ClinicTestSupport.h"

#include "BuildSettings.h"

#include <QRegularExpression>

#include <functional>
#include <gtest/gtest.h>

using namespace vessora::clinic;
using namespace vessora::clinic::testing;
using vessora::testing::FakePlatform;

namespace {

// Turns a result into one short string so each table cell can be compared as text. Success gives
// "ok". The forbidden, notFound and validationFailed kinds give the kind name, a space and the
// error payload, e.g. "notFound appointment:x". Every other kind falls back to the error's
// description, which is where plain expectations such as "unauthenticated" and
// "invalidPhoneNumber" come from.
template<class T>
QString outcome(const ClinicResult<T> &result)
{
    // The value is checked first so that error() is read only when there is no value.
    if (result.has_value())
        return QStringLiteral("ok");
    const ClinicAPIError &e = result.error();
    switch (e.kind()) {
    case ClinicAPIError::Kind::forbidden:
        return QStringLiteral("forbidden ") + e.payload();
    case ClinicAPIError::Kind::notFound:
        return QStringLiteral("notFound ") + e.payload();
    case ClinicAPIError::Kind::validationFailed:
        return QStringLiteral("validationFailed ") + e.payload();
    default:
        return e.description();
    }
}

// A store whose file holds the sample with the given session.
std::unique_ptr<ClinicMockStore> storeWithSession(FakePlatform &fake, std::optional<ClinicSession> session,
                                                  std::function<void(ClinicMockSnapshot &)> edit = {})
{
    // The seed is built from the fake clock's current time, so the sample dates line up with the
    // clock the store will read; the session is put in afterwards, and then the optional edit
    // runs.
    auto db = ClinicMockSnapshot::sample(fake.clock.now());
    db.session = std::move(session);
    if (edit)
        edit(db);
    // The encoded snapshot is placed at the store's path in the fake file system before makeStore
    // runs, so the store is built over this file and not over an empty one.
    fake.files.files.insert(storePath(fake.files), db.encode());
    return makeStore(fake);
}

// Every session gets the same fixed id, display name and sign-in time, and is marked as mock.
// Staff sessions pass no customer id, which the fallback-customer cases further down depend on.
ClinicSession sessionOf(ClinicRole role, std::optional<QString> customerID = std::nullopt,
                        QString phone = QStringLiteral("0909123456"))
{
    return ClinicSession{.id = "s", .phone = phone, .displayName = "Người dùng", .role = role,
                         .customerID = std::move(customerID), .signedInAt = fixedNow(), .isMockSession = true};
}

// Accepts the whole id only when it is the prefix followed by exactly eight uppercase hex digits,
// e.g. "msg-00A1FF3C" for "msg-"; lowercase hex or a ninth digit fails.
bool hasID(const QString &id, const char *prefix)
{
    return QRegularExpression(QStringLiteral("^%1[0-9A-F]{8}$").arg(QLatin1String(prefix))).match(id).hasMatch();
}

} // namespace

// ---- Access rules: every operation for every kind of session ----

TEST(ClinicAccessRules, EachOperationForEachRole)
{
    using Op = std::function<QString(ClinicMockStore &)>;
    // Shorthand for the expected cells. U is the description that both a missing session and a
    // guest session produce. SM and OS are forbidden errors whose payload names the group that may
    // act.
    const QString U = "unauthenticated";
    const QString SM = "forbidden staff_or_manager";
    const QString OS = "forbidden owner_or_staff";
    const QString OK = "ok";
    // Three days past the fixed clock, so the slots asked for and the bookings made are not
    // already in the past.
    const QDateTime later = fixedNow().addDays(3);
    // Each expected list has one entry per session in the sessions list, in the same order, so
    // expected[i] pairs with sessions[i].
    struct Row {
        const char *name;
        Op op;
        // none, guest, customer C1, customer C2, reception, clinical, manager
        QStringList expected;
    };
    // The cells also pin the order of checks. An unknown appointment or thread gives notFound even
    // to customers, so the lookup comes before the ownership check. An unknown customer, order or
    // reminder gives SM to customers, so the role check comes first there. An unknown item in C1's
    // plan gives OS to C2, so plan ownership is checked before the item. A blank note gives
    // validationFailed before the unknown plan is looked up.
    const QList<Row> rows = {
        {"listPackages", [](auto &s) { return outcome(s.listPackages()); }, {OK, OK, OK, OK, OK, OK, OK}},
        {"examSlots", [&](auto &s) { return outcome(s.examSlots(later)); }, {OK, OK, OK, OK, OK, OK, OK}},
        {"listPreRegistrations", [](auto &s) { return outcome(s.listPreRegistrations()); }, {U, U, OK, OK, OK, OK, OK}},
        {"submitPreRegistration",
         [](auto &s) { return outcome(s.submitPreRegistration({"Hà", "0909123456", "essential-gyne-check", "", ""})); },
         {U, U, OK, OK, OK, OK, OK}},
        {"listAppointments", [](auto &s) { return outcome(s.listAppointments()); }, {U, U, OK, OK, OK, OK, OK}},
        {"bookAppointment",
         [&](auto &s) {
             // Any signed-in non-guest session may book; the slot is not checked against other
             // bookings here (see BookingCreatesAPendingAppointmentWithoutTestingTheSlot).
             return outcome(s.bookAppointment({"essential-gyne-check", later, sample::doctor1, sample::examRoom1, ""}));
         },
         {U, U, OK, OK, OK, OK, OK}},
        {"confirm appt-demo-02",
         [](auto &s) {
             // Confirming needs staff or manager, even for the customer who owns the appointment.
             return outcome(s.updateAppointmentStatus("appt-demo-02", AppointmentStatus::confirmed, std::nullopt));
         },
         {U, U, SM, SM, OK, OK, OK}},
        {"cancel appt-demo-02 (C2's)",
         [](auto &s) {
             // Cancelling is allowed to the owning customer (C2) as well as to staff, while C1 is
             // refused with SM.
             return outcome(s.updateAppointmentStatus("appt-demo-02", AppointmentStatus::cancelled, std::nullopt));
         },
         {U, U, SM, OK, OK, OK, OK}},
        {"update missing appointment",
         [](auto &s) { return outcome(s.updateAppointmentStatus("x", AppointmentStatus::cancelled, std::nullopt)); },
         {U, U, "notFound appointment:x", "notFound appointment:x", "notFound appointment:x",
          "notFound appointment:x", "notFound appointment:x"}},
        {"listChatThreads", [](auto &s) { return outcome(s.listChatThreads()); }, {U, U, OK, OK, OK, OK, OK}},
        {"listMessages thread-demo-01 (C1's)", [](auto &s) { return outcome(s.listMessages("thread-demo-01")); },
         {U, U, OK, OS, OK, OK, OK}},
        {"listMessages missing", [](auto &s) { return outcome(s.listMessages("t")); },
         {U, U, "notFound thread:t", "notFound thread:t", "notFound thread:t", "notFound thread:t",
          "notFound thread:t"}},
        {"sendMessage thread-demo-01",
         [](auto &s) { return outcome(s.sendMessage(QString("thread-demo-01"), "Chào", false)); },
         {U, U, OK, OS, OK, OK, OK}},
        {"sendMessage blank", [](auto &s) { return outcome(s.sendMessage(std::nullopt, " \n ", false)); },
         {U, U, "validationFailed empty_message", "validationFailed empty_message", "validationFailed empty_message",
          "validationFailed empty_message", "validationFailed empty_message"}},
        {"listVisitHistory", [](auto &s) { return outcome(s.listVisitHistory()); }, {U, U, OK, OK, OK, OK, OK}},
        {"listDailyCheckIns", [](auto &s) { return outcome(s.listDailyCheckIns()); }, {U, U, OK, OK, OK, OK, OK}},
        {"submitDailyCheckIn", [](auto &s) { return outcome(s.submitDailyCheckIn({3, 3, "", true})); },
         {U, U, OK, OK, OK, OK, OK}},
        {"listCustomers", [](auto &s) { return outcome(s.listCustomers()); }, {U, U, SM, SM, OK, OK, OK}},
        {"updateCustomerStatus missing",
         [](auto &s) { return outcome(s.updateCustomerStatus("c", CustomerPipelineStatus::inactive, "")); },
         {U, U, SM, SM, "notFound customer:c", "notFound customer:c", "notFound customer:c"}},
        {"listOrders", [](auto &s) { return outcome(s.listOrders()); }, {U, U, OK, OK, OK, OK, OK}},
        {"updateOrderProgress",
         [](auto &s) { return outcome(s.updateOrderProgress("ord-demo-01", OrderStatus::inProgress, 4)); },
         {U, U, SM, SM, OK, OK, OK}},
        {"updateOrderProgress missing",
         [](auto &s) { return outcome(s.updateOrderProgress("o", OrderStatus::inProgress, 4)); },
         {U, U, SM, SM, "notFound order:o", "notFound order:o", "notFound order:o"}},
        {"listCarePlans", [](auto &s) { return outcome(s.listCarePlans()); }, {U, U, OK, OK, OK, OK, OK}},
        {"toggle ci-2 of care-demo-01 (C1's)",
         [](auto &s) { return outcome(s.toggleCareChecklistItem("care-demo-01", "ci-2")); },
         {U, U, OK, OS, OK, OK, OK}},
        {"toggle missing item", [](auto &s) { return outcome(s.toggleCareChecklistItem("care-demo-01", "ci-9")); },
         {U, U, "notFound careItem:ci-9", OS, "notFound careItem:ci-9", "notFound careItem:ci-9",
          "notFound careItem:ci-9"}},
        {"toggle in missing plan", [](auto &s) { return outcome(s.toggleCareChecklistItem("p", "ci-1")); },
         {U, U, "notFound carePlan:p", "notFound carePlan:p", "notFound carePlan:p", "notFound carePlan:p",
          "notFound carePlan:p"}},
        {"addCareFollowUp", [](auto &s) { return outcome(s.addCareFollowUp("care-demo-01", "Ổn")); },
         {U, U, OK, OS, OK, OK, OK}},
        {"addCareFollowUp blank to missing plan", [](auto &s) { return outcome(s.addCareFollowUp("p", "  ")); },
         {U, U, "validationFailed empty_note", "validationFailed empty_note", "validationFailed empty_note",
          "validationFailed empty_note", "validationFailed empty_note"}},
        {"listReminders", [](auto &s) { return outcome(s.listReminders()); }, {U, U, SM, SM, OK, OK, OK}},
        {"toggleReminderCompleted", [](auto &s) { return outcome(s.toggleReminderCompleted("rem-demo-01")); },
         {U, U, SM, SM, OK, OK, OK}},
        {"toggleReminderCompleted missing", [](auto &s) { return outcome(s.toggleReminderCompleted("r")); },
         {U, U, SM, SM, "notFound reminder:r", "notFound reminder:r", "notFound reminder:r"}},
        {"addReminder blank title",
         [&](auto &s) {
             // Customers are refused by role before the title is looked at; only staff sessions
             // reach title_required.
             return outcome(s.addReminder({std::nullopt, ClinicReminderKind::holiday, "  ", "d", later}));
         },
         {U, U, SM, SM, "validationFailed title_required", "validationFailed title_required",
          "validationFailed title_required"}},
    };
    // The guest session carries C1's customer id, yet every guarded operation still answers U for
    // it, so the role decides before the customer id is used.
    const QList<std::optional<ClinicSession>> sessions = {
        std::nullopt,
        sessionOf(ClinicRole::guest, QString("cust-demo-01")),
        sessionOf(ClinicRole::customer, QString("cust-demo-01")),
        sessionOf(ClinicRole::customer, QString("cust-demo-02"), "0912345678"),
        sessionOf(ClinicRole::staffReception),
        sessionOf(ClinicRole::staffClinical),
        sessionOf(ClinicRole::manager),
    };
    // Used only to label failure messages.
    const QStringList roleNames{"none", "guest", "customer C1", "customer C2", "reception", "clinical", "manager"};
    // Each cell gets a fresh FakePlatform and store, so writes made by one cell never reach the
    // next.
    for (const Row &row : rows) {
        for (int i = 0; i < sessions.size(); ++i) {
            FakePlatform fake;
            auto store = storeWithSession(fake, sessions[i]);
            // The file bytes and write count are taken after the store is built, so only the
            // operation's own effect is measured.
            const QByteArray before = fake.files.files.value(storePath(fake.files));
            const int writes = fake.files.writeCount;
            const QString got = row.op(*store);
            EXPECT_EQ(got, row.expected[i]) << row.name << " as " << roleNames[i].toStdString();
            // A failed operation must leave the stored bytes unchanged and make no write at all,
            // not even a rewrite of the same bytes.
            if (got != OK) {
                EXPECT_EQ(fake.files.files.value(storePath(fake.files)), before) << row.name;
                EXPECT_EQ(fake.files.writeCount, writes) << row.name;
            }
        }
    }
}

// ---- Exam slots ----

TEST(ClinicExamSlots, FreshSeedAtAFixedClock)
{
    // The other date-bound expectations below are computed from this default clock time.
    FakePlatform fake; // 15 March 2026, 09:00
    auto store = makeStore(fake);
    struct Expect {
        QString id;
        QTime time;
        QString clinician;
        QString room;
        bool available;
    };
    // Each day has five slots with ids of the form "slot-<date>-<index>". Only index 2 (14:00,
    // Phòng chăm sóc 02) is taken today, by appt-demo-02.
    const QList<Expect> today = {
        {"slot-2026-03-15-0", QTime(9, 0), sample::doctor1, "Phòng khám 01", true},
        {"slot-2026-03-15-1", QTime(10, 30), sample::doctor1, "Phòng khám 01", true},
        {"slot-2026-03-15-2", QTime(14, 0), sample::specialist, "Phòng chăm sóc 02", false}, // appt-demo-02
        {"slot-2026-03-15-3", QTime(15, 30), sample::doctor2, "Phòng khám 03", true},
        {"slot-2026-03-15-4", QTime(17, 0), sample::specialist, "Phòng chăm sóc 02", true},
    };
    // The day is asked for at 18:45, yet the 09:00 slot is still available. Being in the past is
    // judged against the clock (09:00), not the time in the argument, and a slot that starts
    // exactly at the clock's time still counts as available.
    const auto daySlots = store->examSlots(QDateTime(QDate(2026, 3, 15), QTime(18, 45))).value();
    ASSERT_EQ(daySlots.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(daySlots[i].id, today[i].id);
        EXPECT_EQ(daySlots[i].date, QDateTime(QDate(2026, 3, 15), today[i].time));
        EXPECT_EQ(daySlots[i].clinicianName, today[i].clinician);
        EXPECT_EQ(daySlots[i].roomName, today[i].room);
        EXPECT_EQ(daySlots[i].available, today[i].available) << daySlots[i].id.toStdString();
    }
    // Sample names carry a title prefix and the " (Mẫu)" suffix.
    EXPECT_TRUE(sample::doctor1.startsWith("BS. ") && sample::doctor1.endsWith(" (Mẫu)"));
    EXPECT_TRUE(sample::specialist.startsWith("Chuyên viên ") && sample::specialist.endsWith(" (Mẫu)"));

    // Tomorrow 10:30 is taken by appt-demo-01 (confirmed, Phòng khám 01).
    QList<bool> tomorrow;
    // Index 1 (10:30) tomorrow is held by appt-demo-01.
    for (const ExamSlot &s : store->examSlots(fixedNow().addDays(1)).value())
        tomorrow.append(s.available);
    EXPECT_EQ(tomorrow, (QList<bool>{true, false, true, true, true}));
    // The slot id takes its date from the day asked for, not from today.
    EXPECT_EQ(store->examSlots(fixedNow().addDays(1)).value()[2].id, "slot-2026-03-16-2");
}

TEST(ClinicExamSlots, TimesAlreadyPastCannotBeBooked)
{
    FakePlatform fake;
    // One second past the 10:30 slot.
    fake.clock.current = QDateTime(QDate(2026, 3, 15), QTime(10, 30, 1));
    auto store = makeStore(fake);
    QList<bool> today;
    for (const ExamSlot &s : store->examSlots(fake.clock.now()).value())
        today.append(s.available);
    // 09:00 and 10:30 are now in the past, and 14:00 is still booked by appt-demo-02; only 15:30
    // and 17:00 stay open.
    EXPECT_EQ(today, (QList<bool>{false, false, false, true, true}));
    QList<bool> yesterday;
    for (const ExamSlot &s : store->examSlots(fake.clock.now().addDays(-1)).value())
        yesterday.append(s.available);
    // A day that is wholly in the past has no open slot.
    EXPECT_EQ(yesterday, (QList<bool>(5, false)));
}

// Each call builds its own store: it copies the first sample appointment, gives it a new id, time,
// room and status, appends it, and lists the slots of a day with no other booking. Slots 0 and 1
// are in Phòng khám 01, 2 and 4 in Phòng chăm sóc 02, and 3 in Phòng khám 03.
TEST(ClinicExamSlots, RoomConflictsWithinHalfAnHour)
{
    const QDate day(2026, 3, 20); // no sample appointment that day
    auto availability = [&](QTime at, const QString &room, AppointmentStatus status) {
        FakePlatform fake;
        auto store = storeWithSession(fake, std::nullopt, [&](ClinicMockSnapshot &db) {
            ClinicAppointment a = db.appointments[0];
            a.id = "appt-x";
            a.scheduledAt = QDateTime(day, at);
            a.roomName = room;
            a.status = status;
            db.appointments.append(a);
        });
        QList<bool> out;
        for (const ExamSlot &s : store->examSlots(QDateTime(day, QTime(0, 0))).value())
            out.append(s.available);
        return out;
    };
    const QString r1 = "Phòng khám 01", r2 = "Phòng chăm sóc 02", r3 = "Phòng khám 03";
    using L = QList<bool>;
    // 09:29 is 29 minutes after the 09:00 slot in the same room, so that slot is blocked. 09:30 is
    // exactly 30 minutes away and blocks nothing, so only a gap under 30 minutes counts as a
    // conflict.
    EXPECT_EQ(availability(QTime(9, 29), r1, AppointmentStatus::pending), (L{false, true, true, true, true}));
    EXPECT_EQ(availability(QTime(9, 30), r1, AppointmentStatus::pending), (L{true, true, true, true, true}));
    // A cancelled appointment never blocks, whatever its time.
    EXPECT_EQ(availability(QTime(9, 29), r1, AppointmentStatus::cancelled), (L{true, true, true, true, true}));
    // The same time in another room blocks nothing; conflicts are per room.
    EXPECT_EQ(availability(QTime(9, 0), r3, AppointmentStatus::pending), (L{true, true, true, true, true}));
    // A completed appointment still blocks: 14:10 is 10 minutes after the 14:00 slot.
    EXPECT_EQ(availability(QTime(14, 10), r2, AppointmentStatus::completed), (L{true, true, false, true, true}));
    // 16:31 is 29 minutes before the 17:00 slot, so appointments just before a slot block it as
    // well as those just after it.
    EXPECT_EQ(availability(QTime(16, 31), r2, AppointmentStatus::rescheduled), (L{true, true, true, true, false}));
}

// ---- Pre-registrations, booking and appointments ----

TEST(ClinicBooking, PreRegistrationChecksTheNameFirstThenThePhone)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::customer, QString("cust-demo-02"), "0912345678"));
    // The name is blank and the phone "12" is also bad, but only name_required is reported, so the
    // name is checked first.
    EXPECT_EQ(outcome(store->submitPreRegistration({"  ", "12", "x", "", ""})), "validationFailed name_required");
    // A bad phone gives an error whose description is "invalidPhoneNumber".
    EXPECT_EQ(outcome(store->submitPreRegistration({"Minh Anh", "12", "x", "", ""})), "invalidPhoneNumber");
    // The name, timeframe and notes are trimmed, and "+84 912 345 678" becomes "0912345678". The
    // package id is stored as given, spaces included, and is not looked up.
    const auto made =
        store->submitPreRegistration({" Minh Anh ", "+84 912 345 678", " any-id ", " Sáng thứ Hai ", " Ghi chú \n"});
    ASSERT_TRUE(made.has_value());
    const PreRegistration &p = made.value();
    EXPECT_TRUE(hasID(p.id, "prereg-"));
    EXPECT_EQ(p.customerID, "cust-demo-02");
    EXPECT_EQ(p.fullName, "Minh Anh");
    EXPECT_EQ(p.phone, "0912345678");
    EXPECT_EQ(p.preferredPackageID, " any-id ");
    EXPECT_EQ(p.preferredTimeframe, "Sáng thứ Hai");
    EXPECT_EQ(p.notes, "Ghi chú");
    EXPECT_EQ(p.status, PreRegistrationStatus::submitted);
    // createdAt is the clock's time, and the new record sits at the front of the stored list.
    EXPECT_EQ(p.createdAt, fake.clock.now());
    EXPECT_FALSE(p.isExample);
    EXPECT_EQ(store->snapshot().preRegistrations.first(), p);
}

// The session's phone belongs to no stored pre-registration. The appended copy with no customer id
// is listed, while the copy owned by cust-demo-02 is not.
TEST(ClinicBooking, PreRegistrationsAreSeenByCustomerIdOrPhone)
{
    FakePlatform fake;
    // A session without a customer id, carrying C3's phone.
    auto store = storeWithSession(fake, sessionOf(ClinicRole::customer, std::nullopt, "0987654321"),
                                  [](ClinicMockSnapshot &db) {
                                      PreRegistration anonymous = db.preRegistrations[0];
                                      anonymous.id = "prereg-anon";
                                      anonymous.customerID.reset();
                                      anonymous.phone = "0933000000";
                                      // One minute newer than its source, so it sorts ahead of
                                      // prereg-demo-01 in the newest-first listing.
                                      anonymous.createdAt = anonymous.createdAt.addSecs(60);
                                      PreRegistration other = db.preRegistrations[0];
                                      other.id = "prereg-other";
                                      other.customerID = "cust-demo-02";
                                      other.phone = "0912345678";
                                      db.preRegistrations << anonymous << other;
                                  });
    QStringList ids;
    for (const auto &p : store->listPreRegistrations().value())
        ids << p.id;
    EXPECT_EQ(ids, (QStringList{"prereg-anon", "prereg-demo-01"})) << "newest first";
    // With no customer id the session owns no appointment and no order, even though it is signed
    // in as a customer.
    EXPECT_TRUE(store->listAppointments().value().isEmpty()) << "no customer id owns no appointment";
    EXPECT_TRUE(store->listOrders().value().isEmpty());
}

// An unknown package fails with notFound and leaves the snapshot exactly as it was.
TEST(ClinicBooking, BookingCreatesAPendingAppointmentWithoutTestingTheSlot)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::customer, QString("cust-demo-02"), "0912345678"));
    const QDateTime slot(QDate(2026, 3, 17), QTime(17, 0));
    const auto snapshotBefore = store->snapshot();
    EXPECT_EQ(outcome(store->bookAppointment({"no-such-package", slot, "", "", ""})), "notFound package:no-such-package");
    EXPECT_EQ(store->snapshot(), snapshotBefore);

    const BookingDraft draft{"period-comfort-pelvic", slot, sample::specialist, sample::careRoom2, "  yên tĩnh "};
    // The same draft is booked twice at one slot and both bookings succeed with different ids, so
    // booking does not check for slot conflicts.
    const auto first = store->bookAppointment(draft);
    const auto second = store->bookAppointment(draft);
    ASSERT_TRUE(first.has_value() && second.has_value());
    const ClinicAppointment &a = first.value();
    EXPECT_TRUE(hasID(a.id, "appt-"));
    EXPECT_NE(a.id, second.value().id);
    EXPECT_EQ(a.customerID, "cust-demo-02");
    // The customer name and phone come from the session. The title key and the 45-minute duration
    // come from the package, and the notes are trimmed.
    EXPECT_EQ(a.customerName, "Người dùng");
    EXPECT_EQ(a.phone, "0912345678");
    EXPECT_EQ(a.packageTitleKey, "packages.item.pelvic.title");
    EXPECT_EQ(a.scheduledAt, slot);
    EXPECT_EQ(a.durationMinutes, 45);
    EXPECT_EQ(a.status, AppointmentStatus::pending);
    EXPECT_EQ(a.notes, "yên tĩnh");
    // New appointments are appended at the end of the stored list.
    EXPECT_EQ(store->snapshot().appointments.last(), second.value());
    // Once booked, the 17:00 slot in Phòng chăm sóc 02 (index 4) shows as taken through the
    // room-conflict rule.
    EXPECT_FALSE(store->examSlots(slot).value()[4].available);

    // Staff without a customer id book for the fallback customer.
    FakePlatform staff;
    auto staffStore = storeWithSession(staff, sessionOf(ClinicRole::staffReception));
    // A staff session has no customer id, so the booking goes to cust-demo-01, the fallback
    // customer.
    EXPECT_EQ(staffStore->bookAppointment(draft).value().customerID, "cust-demo-01");
}

TEST(ClinicBooking, AppointmentStatusChangesAndOrder)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::customer, QString("cust-demo-01")));
    QStringList order;
    for (const auto &a : store->listAppointments().value())
        order << a.id;
    // A customer sees only their own appointments, sorted by scheduledAt from earliest to latest.
    EXPECT_EQ(order, (QStringList{"appt-demo-03", "appt-demo-01"})) << "own appointments, earliest first";

    // A customer may cancel an own appointment, even a completed one; nothing else changes.
    const auto before = store->snapshot().appointments[2];
    const auto cancelled = store->updateAppointmentStatus("appt-demo-03", AppointmentStatus::cancelled, std::nullopt);
    ASSERT_TRUE(cancelled.has_value());
    ClinicAppointment expected = before;
    expected.status = AppointmentStatus::cancelled;
    EXPECT_EQ(cancelled.value(), expected);

    FakePlatform staffFake;
    auto staff = storeWithSession(staffFake, sessionOf(ClinicRole::staffClinical));
    // Staff see all three sample appointments.
    EXPECT_EQ(staff->listAppointments().value().size(), 3);
    const QDateTime moved(QDate(2026, 3, 18), QTime(15, 30));
    // Passing a time moves scheduledAt along with the status change.
    const auto rescheduled = staff->updateAppointmentStatus("appt-demo-01", AppointmentStatus::rescheduled, moved);
    EXPECT_EQ(rescheduled.value().scheduledAt, moved);
    EXPECT_EQ(rescheduled.value().status, AppointmentStatus::rescheduled);
    // Passing no time keeps the time set by the earlier reschedule.
    const auto kept = staff->updateAppointmentStatus("appt-demo-01", AppointmentStatus::completed, std::nullopt);
    EXPECT_EQ(kept.value().scheduledAt, moved);
}

// ---- Chat ----

TEST(ClinicChat, CustomerMessagesWithoutAThreadOpenOneAndRaiseTheStaffCount)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::customer, QString("cust-demo-02"), "0912345678"));
    // C2 has no thread yet, so sending without a thread id opens one. The new thread is placed
    // first in the stored list and takes its customer id and phone from the session, and the body
    // is trimmed.
    const auto first = store->sendMessage(std::nullopt, "  Chào phòng khám ", false);
    ASSERT_TRUE(first.has_value());
    const ChatThread thread = store->snapshot().chatThreads.first();
    EXPECT_TRUE(hasID(thread.id, "thread-"));
    EXPECT_TRUE(hasID(first.value().id, "msg-"));
    EXPECT_EQ(first.value().threadID, thread.id);
    EXPECT_EQ(first.value().body, "Chào phòng khám");
    EXPECT_EQ(first.value().senderRole, ClinicRole::customer);
    EXPECT_EQ(thread.customerID, "cust-demo-02");
    EXPECT_EQ(thread.customerPhone, "0912345678");
    // A customer's message counts as unread for staff only.
    EXPECT_EQ(thread.unreadForStaff, 1);
    EXPECT_EQ(thread.unreadForCustomer, 0);
    EXPECT_FALSE(thread.isUrgent);

    // An unknown thread id behaves as none: the same thread, one more for staff.
    const auto second = store->sendMessage(QString("thread-unknown"), "Gấp", true);
    EXPECT_EQ(second.value().threadID, thread.id);
    EXPECT_EQ(store->snapshot().chatThreads.first().unreadForStaff, 2);
    // Sending with the urgent flag marks the thread urgent.
    EXPECT_TRUE(store->snapshot().chatThreads.first().isUrgent);
    (void)store->sendMessage(QString(thread.id), "Không gấp nữa", false);
    EXPECT_TRUE(store->snapshot().chatThreads.first().isUrgent) << "sending never clears urgency";
    EXPECT_EQ(store->snapshot().chatThreads.first().lastMessagePreview, "Không gấp nữa");
    // Three sends added only one thread to the stored list.
    EXPECT_EQ(store->snapshot().chatThreads.size(), 2);
}

TEST(ClinicChat, RepliesZeroTheSendersCountAndRaiseTheOtherSide)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::staffReception));
    // Advanced so the reply's lastMessageAt can be told apart from the seeded value.
    fake.clock.advance(std::chrono::minutes(30));
    ASSERT_TRUE(store->sendMessage(QString("thread-demo-01"), "Dạ, chị chờ chút nhé", false).has_value());
    const ChatThread t = store->snapshot().chatThreads.first();
    // A staff reply zeroes the staff unread count and adds one for the customer.
    EXPECT_EQ(t.unreadForStaff, 0);
    EXPECT_EQ(t.unreadForCustomer, 1);
    EXPECT_EQ(t.lastMessageAt, fake.clock.now());

    const auto before = store->snapshot();
    const auto messages = store->listMessages("thread-demo-01");
    ASSERT_TRUE(messages.has_value());
    QStringList ids;
    for (const auto &m : messages.value())
        ids << m.id;
    // Messages are listed oldest first, and the reply is the third message in the thread.
    EXPECT_EQ(ids.mid(0, 2), (QStringList{"msg-demo-01", "msg-demo-02"}));
    EXPECT_EQ(ids.size(), 3);
    // Listing messages leaves the unread counters and everything else in the snapshot unchanged.
    EXPECT_EQ(store->snapshot(), before) << "reading changes no counter";
}

TEST(ClinicChat, FallbackPathRaisesTheOtherSidesCountForStaffToo)
{
    // A staff session has no customer id: without a thread id it writes to the fallback
    // customer's first thread, and its message is unread for the customer, not for staff.
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::manager));
    const auto sent = store->sendMessage(std::nullopt, "Chào chị", true);
    ASSERT_TRUE(sent.has_value());
    // A manager with no thread id writes to thread-demo-01, the fallback customer's first thread.
    EXPECT_EQ(sent.value().threadID, "thread-demo-01");
    const ChatThread t = store->snapshot().chatThreads.first();
    EXPECT_EQ(t.unreadForStaff, 0);
    EXPECT_EQ(t.unreadForCustomer, 1);

    // Without any thread of the fallback customer, a new one is made, unread for the customer.
    FakePlatform empty;
    auto fresh = storeWithSession(empty, sessionOf(ClinicRole::staffClinical),
                                  [](ClinicMockSnapshot &db) { db.chatThreads.clear(); });
    ASSERT_TRUE(fresh->sendMessage(std::nullopt, "Chào chị", false).has_value());
    const ChatThread made = fresh->snapshot().chatThreads.first();
    // The new thread belongs to the fallback customer and starts unread for the customer only,
    // because the sender is staff.
    EXPECT_EQ(made.customerID, "cust-demo-01");
    EXPECT_EQ(made.unreadForStaff, 0);
    EXPECT_EQ(made.unreadForCustomer, 1);
}

// ---- Check-ins, customers, orders, care plans, reminders ----

TEST(ClinicCare, CheckInsAreClampedKeptPerDayAndSharedByChoice)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::customer, QString("cust-demo-02"), "0912345678"));
    // Energy 0 is raised to 1 and comfort 9 is lowered to 5, so both are clamped to the range
    // 1..5; a blank note is trimmed to an empty string.
    const auto first = store->submitDailyCheckIn({0, 9, "  ", false});
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(hasID(first.value().id, "daily-"));
    EXPECT_EQ(first.value().energyLevel, 1);
    EXPECT_EQ(first.value().comfortLevel, 5);
    EXPECT_EQ(first.value().symptomsNote, "");
    // dateKey is the clock's date in yyyy-MM-dd form.
    EXPECT_EQ(first.value().dateKey, "2026-03-15");
    // Three hours later is still the same day, and both check-ins are kept.
    fake.clock.advance(std::chrono::hours(3));
    const auto second = store->submitDailyCheckIn({3, 4, "Ổn", true});
    const auto mine = store->listDailyCheckIns().value();
    ASSERT_EQ(mine.size(), 2);
    // The customer's own check-ins are listed newest first.
    EXPECT_EQ(mine[0].id, second.value().id);
    EXPECT_EQ(mine[1].id, first.value().id);

    FakePlatform staffFake;
    // The first store's saved file is copied into a new platform, which shows that both check-ins
    // were written to the file.
    staffFake.files.files.insert(storePath(staffFake.files), fake.files.files.value(storePath(fake.files)));
    auto staff = makeStore(staffFake);
    (void)staff->debugSwitchRole(ClinicRole::staffReception);
    QStringList shared;
    for (const auto &c : staff->listDailyCheckIns().value())
        shared << c.id;
    // Staff see only check-ins marked as shared: the second one, not the first (shared false),
    // plus the sample daily-demo-01.
    EXPECT_EQ(shared, (QStringList{second.value().id, "daily-demo-01"}));
}

TEST(ClinicCare, StaffChangesCustomersOrdersAndReminders)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::manager));
    // The status change returns the same record that is now stored at index 2, with the staff note
    // trimmed.
    const auto customer = store->updateCustomerStatus("cust-demo-03", CustomerPipelineStatus::checkedIn, "  Đã đến \n");
    ASSERT_TRUE(customer.has_value());
    CustomerProfileRecord expected = store->snapshot().customers[2];
    EXPECT_EQ(customer.value(), expected);
    EXPECT_EQ(expected.staffNotes, "Đã đến");
    // After the manager's change, assignedStaffName is expected to be sample::receptionist.
    EXPECT_EQ(expected.assignedStaffName, sample::receptionist);

    fake.clock.advance(std::chrono::minutes(1));
    // Completed sessions are clamped: 7 becomes 5 here, and -1 becomes 0 on the next line.
    EXPECT_EQ(store->updateOrderProgress("ord-demo-01", OrderStatus::inProgress, 7).value().completedSessions, 5);
    EXPECT_EQ(store->updateOrderProgress("ord-demo-01", OrderStatus::inProgress, -1).value().completedSessions, 0);
    fake.clock.advance(std::chrono::minutes(1));
    // Cancelling keeps the given session count of 3 and stamps updatedAt with the clock's time.
    const auto cancelled = store->updateOrderProgress("ord-demo-02", OrderStatus::cancelled, 3).value();
    EXPECT_EQ(cancelled.status, OrderStatus::cancelled);
    EXPECT_EQ(cancelled.completedSessions, 3);
    EXPECT_EQ(cancelled.updatedAt, fake.clock.now());
    // Orders are listed most recently updated first; ord-demo-02 was changed one minute after
    // ord-demo-01.
    EXPECT_EQ(store->listOrders().value().first().id, "ord-demo-02") << "the order just changed comes first";

    // A customer name given without a customer id is kept trimmed, and customerID stays empty. The
    // title and detail are trimmed too.
    const auto reminder = store->addReminder(
        {QString("  Hà  "), ClinicReminderKind::birthday, " Gọi chúc mừng ", " chi tiết ", fixedNow().addDays(2)});
    ASSERT_TRUE(reminder.has_value());
    EXPECT_TRUE(hasID(reminder.value().id, "rem-"));
    EXPECT_FALSE(reminder.value().customerID.has_value());
    EXPECT_EQ(reminder.value().customerName, "Hà");
    EXPECT_EQ(reminder.value().title, "Gọi chúc mừng");
    EXPECT_EQ(reminder.value().detail, "chi tiết");
    // With no name given, customerName stays empty. The due time is two days ago, which still gets
    // accepted.
    const auto noName = store->addReminder({std::nullopt, ClinicReminderKind::holiday, "T", "", fixedNow().addDays(-2)});
    EXPECT_FALSE(noName.value().customerName.has_value());
    QStringList byDue;
    for (const auto &r : store->listReminders().value())
        byDue << r.id;
    // Reminders are sorted by due time, earliest first. The one due two days ago comes first, and
    // the one due in two days falls between rem-demo-01 and rem-demo-02.
    EXPECT_EQ(byDue, (QStringList{noName.value().id, "rem-demo-01", reminder.value().id, "rem-demo-02",
                                  "rem-demo-03"}));
    // Each call flips completed, so two calls return it to its start.
    EXPECT_TRUE(store->toggleReminderCompleted("rem-demo-01").value().completed);
    EXPECT_FALSE(store->toggleReminderCompleted("rem-demo-01").value().completed);
}

TEST(ClinicCare, ChecklistTogglesAndFollowUpNotes)
{
    FakePlatform fake;
    auto store = storeWithSession(fake, sessionOf(ClinicRole::customer, QString("cust-demo-01")));
    const CarePlan original = store->snapshot().carePlans[0];
    EXPECT_TRUE(store->toggleCareChecklistItem("care-demo-01", "ci-2").value().instructions[1].completed);
    // Toggling the same item twice gives a plan equal to the original, so a toggle changes nothing
    // in the plan but the item's completed flag.
    EXPECT_EQ(store->toggleCareChecklistItem("care-demo-01", "ci-2").value(), original);

    (void)store->debugSwitchRole(ClinicRole::staffClinical);
    const auto plan = store->addCareFollowUp("care-demo-02", "  Đã gọi hỏi thăm ");
    ASSERT_TRUE(plan.has_value());
    // The new log entry goes first in followUpLogs. Its author role comes from the session, and
    // the note is trimmed.
    const CareFollowUpEntry &entry = plan.value().followUpLogs.first();
    EXPECT_TRUE(hasID(entry.id, "carelog-"));
    EXPECT_EQ(entry.authorRole, ClinicRole::staffClinical);
    EXPECT_EQ(entry.authorName, sample::doctor1);
    EXPECT_EQ(entry.note, "Đã gọi hỏi thăm");
    // care-demo-02 already had one entry, and this call adds the second.
    EXPECT_EQ(plan.value().followUpLogs.size(), 2);
    QStringList plans;
    for (const auto &p : store->listCarePlans().value())
        plans << p.id;
    // Care plans are listed in their stored order, not sorted.
    EXPECT_EQ(plans, (QStringList{"care-demo-01", "care-demo-02"})) << "stored order";
}

// The staff shell's tab names, the queue home's counters and queue, its actions over the local
// clinic store, and the hubs' rows and counts.
#include "clinic-customer/ClinicScreenHarness.h"

#include "clinic-staff/StaffCounts.h"
#include "clinic-staff/StaffHubController.h"
#include "clinic-staff/StaffQueueController.h"
#include "clinic-staff/StaffShellController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::clinic_staff;
using namespace vessora::clinic_customer::testing;
using Destination = vessora::core::Navigator::Destination;

namespace {

// Only the id and status are set; the other fields keep their defaults.
ClinicAppointment appointment(const char *id, AppointmentStatus status)
{
    ClinicAppointment a;
    a.id = QLatin1String(id);
    a.status = status;
    return a;
}

// Only the completion flag is set.
ClinicReminder reminder(bool completed)
{
    ClinicReminder r;
    r.completed = completed;
    return r;
}

// Only the staff unread count is set.
ChatThread thread(int unread)
{
    ChatThread t;
    t.unreadForStaff = unread;
    return t;
}

// The screens a hub's rows open, in order.
QList<Destination> screens(const vessora::core::ListModelBase &rows)
{
    QList<Destination> out;
    for (const QVariantMap &row : rowMaps(rows))
        out.append(Destination(row.value(QStringLiteral("screen")).toInt()));
    return out;
}

} // namespace

TEST(StaffCounters, CountOnlyWhatEachTileNames)
{
    using S = AppointmentStatus;
    const QList<ClinicAppointment> appointments = {appointment("a", S::pending), appointment("b", S::confirmed),
                                                   appointment("c", S::rescheduled), appointment("d", S::completed),
                                                   appointment("e", S::cancelled), appointment("f", S::pending)};
    // The inputs hold two customers, two open reminders out of three, and 2+0+5=7 messages unread
    // by staff. The expected 2, 2 and 7 match these. Empty inputs must give a default-constructed
    // StaffCounters.
    const StaffCounters counters = staffCounters(appointments, {CustomerProfileRecord{}, CustomerProfileRecord{}},
                                                 {reminder(true), reminder(false), reminder(false)},
                                                 {thread(2), thread(0), thread(5)});
    EXPECT_EQ(counters, (StaffCounters{3, 2, 2, 7}));
    EXPECT_EQ(staffCounters({}, {}, {}, {}), StaffCounters{});

    QStringList queued;
    // The expected queue is a, b, c, d in input order, so cancelled e and the later pending f are
    // not in it. A two-item input yields both items.
    for (const ClinicAppointment &a : staffQueue(appointments))
        queued << a.id;
    EXPECT_EQ(queued, QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(staffQueue(appointments.mid(0, 2)).size(), 2);
}

TEST(StaffShell, TabItemsFollowTheLanguage)
{
    StaffShellController shell;
    // Four tabs exist even before any context is set.
    EXPECT_EQ(shell.tabItems().size(), 4);

    // A context with no clock, starting in English.
    vessora::core::AppContext context(nullptr, vessora::core::AppLanguage::en);
    shell.setContext(&context);
    const QString english = shell.tabItems().at(0).toMap().value("title").toString();
    QSignalSpy tabItems(&shell, &StaffShellController::tabItemsChanged);
    context.setLanguage(vessora::core::AppLanguage::vi);
    // A single language change must emit tabItemsChanged exactly once, and the first tab's title
    // must differ from the English one.
    EXPECT_EQ(tabItems.count(), 1);
    EXPECT_NE(shell.tabItems().at(0).toMap().value("title").toString(), english);
}

TEST(StaffQueue, RoleHeaderManagerNoteAndPersonalTracker)
{
    const std::pair<ClinicRole, bool> roles[] = {
        {ClinicRole::staffReception, false}, {ClinicRole::staffClinical, false}, {ClinicRole::manager, true}};
    // Each role gets a fresh harness over the same sample store, so the counts are alike for all
    // roles. Only the manager shows the manager note.
    for (const auto &[role, note] : roles) {
        ClinicHarness harness;
        harness.become(role);
        StaffQueueController queue;
        const vessora::testing::CheckedModels checkedQueue{queue.queue()};
        queue.setClinic(harness.services.get());
        EXPECT_EQ(queue.showsManagerNote(), note) << int(role);
        EXPECT_EQ(queue.roleTitleKey(), titleKey(role));
        // The sample store: three appointments (confirmed, pending, completed), one thread with
        // one message unread by staff, three customers, three open reminders.
        EXPECT_EQ(queue.queue()->count(), 3);
        EXPECT_EQ(queue.activeAppointments(), 2);
        EXPECT_EQ(queue.unreadChat(), 1);
        EXPECT_EQ(queue.customers(), 3);
        EXPECT_EQ(queue.pendingReminders(), 3);
        // Switching to the personal tracker makes the services stop showing the staff shell.
        queue.switchToPersonalTracker();
        EXPECT_FALSE(harness.services->showsStaffShell());
    }
}

TEST(StaffQueue, ConfirmingAPendingAppointmentRefreshesTheQueue)
{
    ClinicHarness harness;
    harness.become(ClinicRole::staffReception);
    StaffQueueController queue;
    const vessora::testing::CheckedModels checkedQueue{queue.queue()};
    queue.setClinic(harness.services.get());
    QString pendingID;
    for (const QVariantMap &row : rowMaps(*queue.queue()))
        if (row.value("pending").toBool())
            pendingID = row.value("key").toString();
    ASSERT_FALSE(pendingID.isEmpty()) << "the sample data has a pending appointment among the first four";
    const int active = queue.activeAppointments();

    // Once confirmed, the row is no longer pending and is highlighted. The active count stays the
    // same, so a pending appointment already counts as active.
    await(queue.confirm(pendingID));
    for (const QVariantMap &row : rowMaps(*queue.queue()))
        if (row.value("key") == pendingID) {
            EXPECT_FALSE(row.value("pending").toBool());
            EXPECT_TRUE(row.value("statusHighlighted").toBool());
        }
    EXPECT_EQ(queue.activeAppointments(), active);

    // With updateAppointmentStatus set to fail, confirming again must not trigger another
    // listAppointments call.
    harness.repo->failing.insert(QStringLiteral("updateAppointmentStatus"));
    const int refreshes = harness.callCount(QStringLiteral("listAppointments"));
    await(queue.confirm(pendingID));
    EXPECT_EQ(harness.callCount(QStringLiteral("listAppointments")), refreshes);
}

TEST(StaffHubs, RowsCountTheirListsAndRemindersLeaveOutCompleted)
{
    ClinicHarness harness;
    harness.become(ClinicRole::manager);
    StaffHubController hub;
    const vessora::testing::CheckedModels checkedHub{hub.rows()};
    // The context is set before the clinic, so the first fill already uses English subtitles.
    hub.setContext(harness.context(vessora::core::AppLanguage::en));
    hub.setClinic(harness.services.get());
    EXPECT_EQ(column(*hub.rows(), "identifier"),
              QStringList({"staffOpenCustomerStatus", "staffOpenPreReg", "staffOpenVisitHistory", "staffOpenDailyReview"}));
    EXPECT_EQ(screens(*hub.rows()), QList<Destination>({Destination::CustomerStatus, Destination::PreRegistration,
                                                        Destination::VisitHistory, Destination::DailyStatus}));
    EXPECT_EQ(hub.rows()->row(0).value("subtitle").toString(),
              vessora::core::localizedCount("clinic.crm.hub_subtitle", vessora::core::AppLanguage::en, 3))
        << "the sample store's three customers";
    // Switching to the ops hub changes the screen identifier and the rows. The third row's
    // subtitle counts the three open reminders.
    hub.setHub("ops");
    EXPECT_EQ(hub.identifier(), "staffOpsHubScreen");
    EXPECT_EQ(screens(*hub.rows()), QList<Destination>({Destination::Orders, Destination::Care, Destination::Reminders}));
    EXPECT_EQ(hub.rows()->row(2).value("subtitle").toString(),
              vessora::core::localizedCount("clinic.reminder.hub_subtitle", vessora::core::AppLanguage::en, 3))
        << "the sample store's three open reminders";

    // Reception sees the same rows as the manager.
    harness.become(ClinicRole::staffReception);
    EXPECT_EQ(screens(*hub.rows()), QList<Destination>({Destination::Orders, Destination::Care, Destination::Reminders}));
}

// The staff operations screens over the local clinic store: order progress arithmetic and
// actions, the customer pipeline's filter and edit sheet (a refused save keeps the sheet and
// what was typed), care plan ticks, notes and drafts, and clinic reminders (add sheet, filter,
// notification note, and the withdrawn notification of a completed reminder).
#include "clinic-customer/ClinicScreenHarness.h"

#include "clinic-staff/CarePlansController.h"
#include "clinic-staff/ClinicRemindersController.h"
#include "clinic-staff/CustomerStatusController.h"
#include "clinic-staff/OrderProgress.h"
#include "clinic-staff/OrderStatusController.h"
#include "core/AppStore.h"
#include "core/DayKey.h"
#include "support/CheckedModels.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace vessora::clinic_staff;
using namespace vessora::clinic_customer::testing;

namespace {

// Sets only the session counts and the status; every other field keeps its default.
ClinicOrder order(qint64 done, qint64 total, OrderStatus status)
{
    ClinicOrder o;
    o.completedSessions = done;
    o.totalSessions = total;
    o.status = status;
    return o;
}

} // namespace

// Worked rows: 2 of 5 gives 0.4, and a session moves a pending order to inProgress with 3 done. 4
// of 5 plus one gives completed with 5. A cancelled 1 of 3 may still add and becomes inProgress
// with 2. 0 of 0 gives 0.0 rather than a division by zero. 6 of 4 gives an unclamped 1.5 and no
// add.
TEST(OrderProgress, FractionAndTheChangesEachButtonSends)
{
    using S = OrderStatus;
    const struct {
        ClinicOrder order;
        double fraction;
        bool canAdd;
        OrderChange add;
    } table[] = {
        {order(2, 5, S::pending), 0.4, true, {S::inProgress, 3}},
        {order(4, 5, S::confirmedPaid), 0.8, true, {S::completed, 5}},
        {order(5, 5, S::inProgress), 1.0, false, {S::completed, 5}},
        {order(1, 3, S::cancelled), 1.0 / 3, true, {S::inProgress, 2}},
        {order(0, 0, S::pending), 0.0, false, {S::completed, 0}},
        {order(6, 4, S::inProgress), 1.5, false, {S::completed, 4}},
    };
    for (const auto &row : table) {
        EXPECT_DOUBLE_EQ(orderProgressFraction(row.order.completedSessions, row.order.totalSessions), row.fraction);
        EXPECT_EQ(canAddSession(row.order), row.canAdd);
        // The add column is compared only where canAdd holds; rows that cannot add are not checked
        // against it.
        if (row.canAdd) {
            EXPECT_EQ(addSessionChange(row.order), row.add);
        }
        // For every row, whatever its status or count, mark-completed sends completed with the
        // total. For 6 of 4 that sets the done count down to 4.
        EXPECT_EQ(markCompletedChange(row.order), (OrderChange{S::completed, row.order.totalSessions}));
    }
}

TEST(OrderStatusScreen, StaffActOnOrdersAndCustomersOnlyRead)
{
    ClinicHarness harness;
    harness.become(ClinicRole::manager);
    OrderStatusController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.orders()};
    screen.setClinic(harness.services.get());
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ(screen.titleKey(), "clinic.order.staff_title");
    const QVariantMap first = screen.orders()->row(0);
    EXPECT_FALSE(first.value("customerName").toString().isEmpty());

    const ClinicOrder before = harness.services->orders().first();
    // Guarded because the first sample order may already be full, and then the screen offers no
    // add.
    if (canAddSession(before)) {
        await(screen.send(before.id, addSessionChange(before)));
        EXPECT_EQ(harness.services->orders().first().completedSessions, addSessionChange(before).completedSessions);
    }

    // With updateOrderProgress set to fail, the send must not trigger another listOrders call. An
    // unchanged call count shows that a failed change does not reload the list.
    harness.repo->failing.insert(QStringLiteral("updateOrderProgress"));
    const int refreshes = harness.callCount(QStringLiteral("listOrders"));
    await(screen.send(before.id, markCompletedChange(before)));
    EXPECT_EQ(harness.callCount(QStringLiteral("listOrders")), refreshes);

    // The role switch happens after setClinic, yet the title and customer names must follow it. So
    // the screen reacts to the session change without being given the clinic again.
    harness.become(ClinicRole::customer);
    EXPECT_EQ(screen.titleKey(), "clinic.order.title");
    for (const QVariantMap &row : rowMaps(*screen.orders()))
        EXPECT_TRUE(row.value("customerName").toString().isEmpty());
}

TEST(CustomerPipeline, FilterHighlightAndNotesLine)
{
    ClinicHarness harness;
    harness.become(ClinicRole::staffReception);
    CustomerStatusController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.filterChips(), screen.customers(), screen.statusChips()};
    screen.setClinic(harness.services.get());
    const QList<CustomerProfileRecord> &customers = harness.services->customers();
    ASSERT_FALSE(customers.isEmpty());
    EXPECT_EQ(screen.customers()->count(), customers.size());
    EXPECT_EQ(column(*screen.filterChips(), "identifier").first(), "crmFilter-all");
    EXPECT_TRUE(column(*screen.filterChips(), "identifier").contains("crmFilter-follow_up"));

    // For each pipeline status, the expected row count comes from counting the store's customers
    // directly. Rows are highlighted only under the inService and followUp filters.
    for (CustomerPipelineStatus status : allCases<CustomerPipelineStatus>()) {
        screen.selectFilter(rawValue(status));
        int expected = 0;
        for (const CustomerProfileRecord &c : customers)
            expected += c.status == status ? 1 : 0;
        EXPECT_EQ(screen.customers()->count(), expected) << rawValue(status).toStdString();
        for (int i = 0; i < screen.customers()->count(); ++i)
            EXPECT_EQ(screen.customers()->row(i).value("statusHighlighted").toBool(),
                      status == CustomerPipelineStatus::inService || status == CustomerPipelineStatus::followUp);
    }
    // An empty filter shows every customer. The index-by-index comparison then requires the screen
    // to list customers in the store's order.
    screen.selectFilter(QString());
    for (int i = 0; i < screen.customers()->count(); ++i)
        EXPECT_EQ(screen.customers()->row(i).value("showsNotes").toBool(), !customers.at(i).staffNotes.isEmpty());
}

TEST(CustomerPipeline, SavingClosesTheSheetAndARefusalKeepsWhatWasTyped)
{
    ClinicHarness harness;
    harness.become(ClinicRole::manager);
    CustomerStatusController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.filterChips(), screen.customers(), screen.statusChips()};
    screen.setClinic(harness.services.get());
    const QString id = harness.services->customers().first().id;

    screen.beginEdit(id);
    ASSERT_TRUE(screen.editing());
    screen.pickStatus("follow_up");
    // Notes made only of spaces and newlines are saved, but stored trimmed to empty (see the check
    // below).
    screen.setEditNotes(QStringLiteral("  \n "));
    await(screen.save());
    EXPECT_FALSE(screen.editing());
    EXPECT_EQ(harness.services->customers().first().status, CustomerPipelineStatus::followUp);
    EXPECT_FALSE(screen.customers()->row(0).value("showsNotes").toBool()); // stored trimmed, so no notes line

    // Cancelling drops the picked status; the store keeps followUp from the earlier save.
    screen.beginEdit(id);
    screen.pickStatus("inactive");
    screen.cancelEdit();
    EXPECT_EQ(harness.services->customers().first().status, CustomerPipelineStatus::followUp);

    // With updateCustomerStatus set to fail, the sheet stays open holding the typed status and
    // notes, shows clinic.crm.save_failed, and the store keeps its old status.
    harness.repo->failing.insert(QStringLiteral("updateCustomerStatus"));
    screen.beginEdit(id);
    screen.pickStatus("in_service");
    screen.setEditNotes(QStringLiteral("Gọi lại thứ Hai"));
    await(screen.save());
    EXPECT_TRUE(screen.editing());
    EXPECT_EQ(screen.editStatus(), "in_service");
    EXPECT_EQ(screen.editNotes(), QStringLiteral("Gọi lại thứ Hai"));
    EXPECT_EQ(screen.message().key, "clinic.crm.save_failed");
    EXPECT_EQ(harness.services->customers().first().status, CustomerPipelineStatus::followUp);
}

TEST(CarePlans, TicksNotesAndDraftsPerPlan)
{
    ClinicHarness harness;
    harness.become(ClinicRole::staffClinical);
    CarePlansController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.phaseChips(), screen.plans()};
    screen.setClinic(harness.services.get());
    ASSERT_GE(screen.plans()->count(), 1);
    const CarePlan plan = harness.services->carePlans().first();
    ASSERT_FALSE(plan.instructions.isEmpty());
    const CareChecklistItem item = plan.instructions.first();

    // A toggle flips the first item's completion, and its row identifier is "careItem-" followed
    // by the item id.
    await(screen.toggle(plan.id, item.id));
    const CarePlanItem ticked = screen.plans()->at(0).items.first();
    EXPECT_EQ(ticked.completed, !item.completed);
    EXPECT_EQ(ticked.identifier, QStringLiteral("careItem-") + item.id);

    // A second plan's draft is set only when the sample store has a second plan. It shows that
    // drafts are kept per plan and that adding a note clears only that plan's draft.
    const QString other = harness.services->carePlans().size() > 1 ? harness.services->carePlans().at(1).id : QString();
    screen.setDraft(plan.id, QStringLiteral("  mỏi nhẹ  "));
    if (!other.isEmpty())
        screen.setDraft(other, QStringLiteral("khác"));
    EXPECT_TRUE(screen.plans()->row(0).value("canAddNote").toBool());
    await(screen.addNote(plan.id));
    const CarePlan after = harness.services->carePlans().first();
    ASSERT_FALSE(after.followUpLogs.isEmpty());
    // The draft "  mỏi nhẹ  " is stored trimmed as "mỏi nhẹ".
    EXPECT_EQ(after.followUpLogs.first().note, QStringLiteral("mỏi nhẹ"));
    EXPECT_EQ(screen.draft(plan.id), QString());
    if (!other.isEmpty()) {
        EXPECT_EQ(screen.draft(other), QStringLiteral("khác"));
    }

    // A draft of only spaces disables adding, the same trimming rule the stored note follows.
    screen.setDraft(plan.id, QStringLiteral("   "));
    EXPECT_FALSE(screen.plans()->row(0).value("canAddNote").toBool());

    // Under the post_treatment phase, every remaining row must carry that phase's key.
    screen.selectPhase("post_treatment");
    for (const QVariantMap &row : rowMaps(*screen.plans()))
        EXPECT_EQ(row.value("phaseKey").toString(), "clinic.care.phase.post_treatment");
}

TEST(ClinicReminders, AddSheetFilterScheduleAndCompletion)
{
    ClinicHarness harness;
    harness.become(ClinicRole::manager);
    vessora::core::AppStore store(harness.fake.platform());
    ClinicRemindersController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.kindChips(), screen.reminders(), screen.newKindChips()};
    screen.setClinic(harness.services.get());
    screen.setStore(&store);
    // English is set here so the due-date check below starts from the English format.
    screen.setContext(harness.context(vessora::core::AppLanguage::en));

    screen.openAddSheet();
    EXPECT_TRUE(screen.showAddSheet());
    EXPECT_EQ(screen.newKind(), "post_appointment");
    EXPECT_EQ(screen.newDueDayKey(), "2026-03-17") << "two days after 2026-03-15";
    screen.pickNewDueDay(QStringLiteral("2026-08-30"));
    EXPECT_EQ(screen.newDueDayKey(), "2026-08-30");
    EXPECT_EQ(screen.newDueDate().toLocalTime().time(), QTime(9, 0)) << "a picked day keeps the clock time";
    // February 30 does not exist, so the pick is ignored and the previous day stays.
    screen.pickNewDueDay(QStringLiteral("2026-02-30"));
    EXPECT_EQ(screen.newDueDayKey(), "2026-08-30") << "no such day";
    // A title of only whitespace cannot be saved. A title with leading spaces can, and the row
    // lookup below trims it before comparing.
    screen.setNewTitle(QStringLiteral(" \n "));
    EXPECT_FALSE(screen.canSave());
    screen.setNewTitle(QStringLiteral("  Gọi hỏi thăm"));
    EXPECT_TRUE(screen.canSave());
    const qsizetype count = harness.services->reminders().size();
    await(screen.save());
    EXPECT_FALSE(screen.showAddSheet());
    EXPECT_EQ(harness.services->reminders().size(), count + 1);
    // Its due date shows the day and the abbreviated month only, in each language.
    const auto dueOfNew = [&screen] {
        for (const QVariantMap &row : rowMaps(*screen.reminders()))
            if (row.value("title").toString().trimmed() == QStringLiteral("Gọi hỏi thăm"))
                return row.value("due").toString();
        return QString();
    };
    EXPECT_EQ(dueOfNew(), "Aug 30");
    // Switching the harness context's language re-renders the due column in Vietnamese. The second
    // call then restores English.
    harness.context(vessora::core::AppLanguage::vi);
    EXPECT_EQ(dueOfNew(), "30 thg 8");
    harness.context(vessora::core::AppLanguage::en);

    // The birthday filter leaves only rows with the birthday kind key. The empty string then
    // clears the filter.
    screen.selectKind("birthday");
    for (const QVariantMap &row : rowMaps(*screen.reminders()))
        EXPECT_EQ(row.value("kindKey").toString(), "clinic.reminder.kind.birthday");
    screen.selectKind(QString());

    // Scheduling shows the outcome; completing withdraws the pending notification.
    ClinicReminder open;
    // The last open reminder in the store is used. Its notification is scheduled through the
    // services directly, and the screen must still show a note about the outcome.
    for (const ClinicReminder &r : harness.services->reminders())
        if (!r.completed)
            open = r;
    ASSERT_FALSE(open.id.isEmpty());
    await(harness.services->scheduleReminderNotification(open, vessora::core::AppLanguage::en));
    EXPECT_FALSE(screen.notificationNote().isEmpty());
    const QString notificationID = ClinicServices::reminderNotificationID(open.id);
    bool pending = false;
    for (const auto &request : harness.fake.notifications.pendingRequests)
        pending = pending || request.id == notificationID;
    ASSERT_TRUE(pending);
    // Completing through the screen must remove the pending request whose ID is derived from the
    // reminder id.
    await(screen.toggle(open.id));
    for (const auto &request : harness.fake.notifications.pendingRequests)
        EXPECT_NE(request.id, notificationID);
}

TEST(ClinicReminders, TheDefaultDueTimeInASkippedHourMovesForwardByIt)
{
    vessora::testing::ScopedTimeZone zone("Europe/Berlin"); // 02:00 becomes 03:00 on 2026-03-29
    ClinicHarness harness;
    harness.become(ClinicRole::manager);
    // 02:30 at +01:00 on March 27. The default due time, two days later at the same clock time,
    // falls on 02:30 on March 29, an hour Berlin skips.
    harness.fake.clock.current = QDateTime::fromString(QStringLiteral("2026-03-27T02:30:00+01:00"), Qt::ISODate);
    ClinicRemindersController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.kindChips(), screen.reminders(), screen.newKindChips()};
    screen.setClinic(harness.services.get());
    screen.openAddSheet();
    // The skipped hour pushes the due time forward by one hour, to 03:30 at +02:00, and the day
    // key stays March 29.
    EXPECT_EQ(screen.newDueDate(), QDateTime::fromString(QStringLiteral("2026-03-29T03:30:00+02:00"), Qt::ISODate));
    EXPECT_EQ(screen.newDueDayKey(), "2026-03-29");
}

// The appointments screen: the upcoming/past split at "now" moved back one calendar day, the
// action table by status and audience, reschedule by one calendar day at the same clock time
// (also across a change to summer time), and the audience's header and card lines.
#include "ClinicScreenHarness.h"

#include "clinic-customer/ClinicAppointmentsController.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;
using Offer = ClinicAppointmentsController::Offer;

namespace {

// Builds the smallest appointment that the split needs: a fixed id "a", and only the time and
// status vary between cases.
ClinicAppointment appointment(const QDateTime &at, AppointmentStatus status)
{
    ClinicAppointment out;
    out.id = QStringLiteral("a");
    out.scheduledAt = at;
    out.status = status;
    return out;
}

} // namespace

TEST(ClinicAppointments, UpcomingAndPastSplitAtOneCalendarDayBack)
{
    // With now at 2026-03-15 09:00, the bound is one calendar day back, 2026-03-14 09:00. "23 h
    // ago" is 03-14 10:00, after the bound, so it is upcoming. "25 h ago" is 03-14 08:00, before
    // the bound, so it is past. "Exactly one day back" equals the bound and still counts as
    // upcoming, so the bound is inclusive.
    const QDateTime now(QDate(2026, 3, 15), QTime(9, 0));
    struct Case {
        const char *name;
        QDateTime at;
        AppointmentStatus status;
        bool upcoming;
    } const cases[] = {
        {"pending 23 h ago", now.addSecs(-23 * 3600), AppointmentStatus::pending, true},
        {"pending 25 h ago", now.addSecs(-25 * 3600), AppointmentStatus::pending, false},
        {"exactly one day back", now.addDays(-1), AppointmentStatus::confirmed, true},
        {"rescheduled tomorrow", now.addDays(1), AppointmentStatus::rescheduled, true},
        {"completed tomorrow", now.addDays(1), AppointmentStatus::completed, false},
        {"cancelled tomorrow", now.addDays(1), AppointmentStatus::cancelled, false},
    };
    // The bound is worked out once from now, and both predicates take it rather than a clock, so
    // every case is judged against the same instant.
    const QDateTime bound = ClinicAppointmentsController::upcomingBound(now);
    for (const Case &c : cases) {
        EXPECT_EQ(ClinicAppointmentsController::isUpcoming(appointment(c.at, c.status), bound), c.upcoming) << c.name;
        // EXPECT_NE against the same flag makes isPast the exact complement of isUpcoming, so each
        // case lands in exactly one list. Completed and cancelled appointments tomorrow are past
        // whatever their time.
        EXPECT_NE(ClinicAppointmentsController::isPast(appointment(c.at, c.status), bound), c.upcoming) << c.name;
    }
}

// The second argument of offerFor picks the audience: true is staff, false is customer. A customer
// may cancel only a pending or confirmed appointment. Staff may confirm only pending and
// rescheduled ones. Completed and cancelled appointments offer nothing to anyone.
TEST(ClinicAppointments, ActionsByStatusAndAudience)
{
    struct Case {
        AppointmentStatus status;
        Offer staff;
        Offer customer;
    } const cases[] = {
        {AppointmentStatus::pending, {.confirm = true, .reschedule = true, .complete = true}, {.cancel = true}},
        {AppointmentStatus::confirmed, {.reschedule = true, .complete = true}, {.cancel = true}},
        {AppointmentStatus::rescheduled, {.confirm = true, .reschedule = true, .complete = true}, {}},
        {AppointmentStatus::completed, {}, {}},
        {AppointmentStatus::cancelled, {}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ClinicAppointmentsController::offerFor(c.status, true), c.staff) << labelKey(c.status).toStdString();
        EXPECT_EQ(ClinicAppointmentsController::offerFor(c.status, false), c.customer)
            << labelKey(c.status).toStdString();
    }
}

TEST(ClinicAppointments, SegmentsAndAudience)
{
    ClinicHarness h;
    h.become(ClinicRole::customer);
    ClinicAppointmentsController screen;
    // The checker is built before setClinic, so it is already wrapping the model when the first
    // rows arrive.
    const vessora::testing::CheckedModels checkedScreen{screen.appointments()};
    screen.setClinic(h.services.get());
    // The sample customer has one appointment tomorrow and one twelve days ago (completed).
    EXPECT_EQ(keys(*screen.appointments()), QStringList{"appt-demo-01"});
    EXPECT_EQ(screen.titleKey(), "clinic.appt.title");
    EXPECT_EQ(screen.emptyTitleKey(), "clinic.appt.nav_title");
    const QVariantMap card = screen.appointments()->row(0);
    EXPECT_EQ(card.value("identifier"), "appointmentCard-appt-demo-01");
    // On a customer's card the customer line stays empty, cancel is offered and staff actions are
    // hidden.
    EXPECT_TRUE(card.value("customerLine").toString().isEmpty());
    EXPECT_TRUE(card.value("showCancel").toBool());
    EXPECT_FALSE(card.value("showStaffActions").toBool());

    // Cancelling makes the appointment past whatever its time, so it leaves segment 0. Segment 1
    // is the past list, where it reappears.
    await(screen.act(QStringLiteral("appt-demo-01"), ClinicAppointmentsController::Action::cancel));
    EXPECT_TRUE(screen.appointments()->rows().isEmpty()) << "a cancelled appointment is past";
    screen.setSegment(1);
    EXPECT_TRUE(keys(*screen.appointments()).contains("appt-demo-01"));

    // The role changes on the harness without another setClinic, and the title, badge and cards
    // follow the new session.
    h.become(ClinicRole::staffReception);
    screen.setSegment(0);
    EXPECT_EQ(screen.titleKey(), "clinic.appt.staff_title");
    EXPECT_EQ(screen.badgeText(), vessora::core::localized("clinic.role.staff_reception.title",
                                                            vessora::core::AppLanguage::vi));
    ASSERT_GT(screen.appointments()->count(), 0);
    const QVariantMap staffCard = screen.appointments()->row(0);
    // A staff card fills the customer line, joining two parts with " · ", and never offers the
    // customer's cancel.
    EXPECT_TRUE(staffCard.value("customerLine").toString().contains(" · "));
    EXPECT_FALSE(staffCard.value("showCancel").toBool());
}

TEST(ClinicAppointments, RescheduleKeepsTheClockTimeAcrossSummerTime)
{
    vessora::testing::ScopedTimeZone zone("Europe/Berlin"); // clocks go forward on 2026-03-29
    ClinicHarness h;
    h.become(ClinicRole::customer);
    // Booking at 09:30 on the 28th is 08:30 UTC under +1. The 29th at 09:30 under +2 is 07:30 UTC,
    // which is 23 hours later.
    const QDateTime before(QDate(2026, 3, 28), QTime(9, 30), Qt::LocalTime);
    const QString id = h.book(before);
    ASSERT_FALSE(id.isEmpty());
    // The booking is made as the customer, then the screen acts as clinical staff, because
    // reschedule appears only in the staff offers.
    h.become(ClinicRole::staffClinical);
    ClinicAppointmentsController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.appointments()};
    screen.setClinic(h.services.get());

    await(screen.act(id, ClinicAppointmentsController::Action::reschedule));
    const std::optional<ClinicAppointment> moved = h.appointment(id);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->status, AppointmentStatus::rescheduled);
    EXPECT_EQ(moved->scheduledAt.toLocalTime().date(), QDate(2026, 3, 29));
    EXPECT_EQ(moved->scheduledAt.toLocalTime().time(), QTime(9, 30));
    EXPECT_EQ(before.secsTo(moved->scheduledAt), 23 * 3600) << "one calendar day, not 24 hours";
    // The per-appointment busy flag is cleared again once the awaited action finishes.
    EXPECT_FALSE(screen.acting(id));
}

TEST(ClinicAppointments, ARefusedActionChangesNothing)
{
    ClinicHarness h;
    h.become(ClinicRole::customer);
    ClinicAppointmentsController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.appointments()};
    screen.setClinic(h.services.get());
    // Taken after setClinic, so it is the loaded list that the refused action must leave
    // untouched.
    const auto before = h.services->appointments();
    // A customer may only cancel: confirming is refused by the store and nothing refreshes.
    await(screen.act(QStringLiteral("appt-demo-01"), ClinicAppointmentsController::Action::confirm));
    EXPECT_EQ(h.services->appointments(), before);
    // The single listAppointments call is the load from setClinic; a refused action triggers no
    // second one.
    EXPECT_EQ(h.callCount("listAppointments"), 1) << "no refresh after a refusal";
}

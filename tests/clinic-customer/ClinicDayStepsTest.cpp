// Calendar-day steps of the clinic screens at clock changes: the day helper over three zones
// (a change at 02:00/03:00, one at midnight, none at all) at both changes, at midnight and a
// millisecond either side; then the screens that step days (booking, appointments, the exam
// strip), at the times that once broke them.
#include "ClinicScreenHarness.h"

#include "clinic-customer/ClinicAppointmentsController.h"
#include "clinic-customer/ClinicBookingController.h"
#include "clinic-kit/ClinicDates.h"
#include "clinic-customer/ClinicExamCalendarController.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;
using vessora::testing::ScopedTimeZone;

namespace {

// Parses text in ISO form with milliseconds and keeps its written offset ("Z" means UTC). It uses
// EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros only work in functions that
// return void. A bad string fails the test, and the invalid value still goes back to the caller.
QDateTime iso(const char *text)
{
    const QDateTime out = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    EXPECT_TRUE(out.isValid()) << text;
    return out;
}

// The instant written with the offset the zone has then: "2026-03-29T03:30:00.000+02:00".
QString written(const QDateTime &instant, const QTimeZone &zone)
{
    // offsetFromUtc(instant) is the zone's offset at that very instant, so a clock time that shows
    // twice is written with the reading it really has. In Berlin, 00:00:00.895Z on 25 October
    // comes out as 02:00:00.895+02:00, and 01:00:00.895Z comes out as 02:00:00.895+01:00.
    return instant.toTimeZone(zone).toOffsetFromUtc(zone.offsetFromUtc(instant)).toString(Qt::ISODateWithMs);
}

} // namespace

TEST(ClinicDaySteps, SameClockTimeOnAnotherDayAtEveryClockChange)
{
    // Each case steps `from` by `days` calendar days in `zone` and gives the result as the zone
    // writes it. A clock time is kept. A time the clock skips moves forward by the gap: Berlin
    // 02:30 on 28 March plus one day is 03:30+02:00. A time shown twice takes its first, summer
    // reading: 02:30 on 24 October plus one day is 02:30+02:00.
    struct Case {
        const char *zone;
        const char *from;
        // Negative steps go back. For example, -2 from 02:30+02:00 on 30 March crosses the change
        // and lands at 02:30+01:00 on the 28th.
        int days;
        // In Santiago the skipped hour is midnight itself. Stepping onto 6 September from 00:00 to
        // 00:59:59.999 lands at 01:00 to 01:59:59.999-03:00, so 00:00 and 01:00 on the 5th both
        // reach 01:00-03:00.
        const char *expected;
    } const cases[] = {
        // Berlin: 02:00 CET jumps to 03:00 CEST on 29 March, 03:00 CEST falls back to 02:00 CET
        // on 25 October.
        {"Europe/Berlin", "2026-03-28T02:30:00.000+01:00", 1, "2026-03-29T03:30:00.000+02:00"},
        {"Europe/Berlin", "2026-03-28T02:00:00.000+01:00", 1, "2026-03-29T03:00:00.000+02:00"},
        {"Europe/Berlin", "2026-03-28T01:59:59.999+01:00", 1, "2026-03-29T01:59:59.999+01:00"},
        {"Europe/Berlin", "2026-03-28T02:59:59.999+01:00", 1, "2026-03-29T03:59:59.999+02:00"},
        {"Europe/Berlin", "2026-03-28T03:00:00.000+01:00", 1, "2026-03-29T03:00:00.000+02:00"},
        {"Europe/Berlin", "2026-03-30T02:30:00.000+02:00", -1, "2026-03-29T03:30:00.000+02:00"},
        {"Europe/Berlin", "2026-03-30T02:30:00.000+02:00", -2, "2026-03-28T02:30:00.000+01:00"},
        {"Europe/Berlin", "2026-03-28T00:00:00.000+01:00", 1, "2026-03-29T00:00:00.000+01:00"},
        {"Europe/Berlin", "2026-03-28T23:59:59.999+01:00", 1, "2026-03-29T23:59:59.999+02:00"},
        {"Europe/Berlin", "2026-03-29T00:00:00.001+01:00", 1, "2026-03-30T00:00:00.001+02:00"},
        {"Europe/Berlin", "2026-10-26T02:00:00.895+01:00", -1, "2026-10-25T02:00:00.895+02:00"},
        {"Europe/Berlin", "2026-10-24T02:30:00.000+02:00", 1, "2026-10-25T02:30:00.000+02:00"},
        {"Europe/Berlin", "2026-10-24T01:59:59.999+02:00", 1, "2026-10-25T01:59:59.999+02:00"},
        {"Europe/Berlin", "2026-10-24T02:59:59.999+02:00", 1, "2026-10-25T02:59:59.999+02:00"},
        {"Europe/Berlin", "2026-10-24T03:00:00.000+02:00", 1, "2026-10-25T03:00:00.000+01:00"},
        {"Europe/Berlin", "2026-10-24T23:59:59.999+02:00", 1, "2026-10-25T23:59:59.999+01:00"},
        {"Europe/Berlin", "2026-10-26T00:00:00.000+01:00", -1, "2026-10-25T00:00:00.000+02:00"},
        // Santiago: midnight jumps to 01:00 on 6 September; 24:00 falls back to 23:00 on 4 April.
        {"America/Santiago", "2026-09-05T00:00:00.000-04:00", 1, "2026-09-06T01:00:00.000-03:00"},
        {"America/Santiago", "2026-09-05T00:30:00.000-04:00", 1, "2026-09-06T01:30:00.000-03:00"},
        {"America/Santiago", "2026-09-05T00:59:59.999-04:00", 1, "2026-09-06T01:59:59.999-03:00"},
        {"America/Santiago", "2026-09-04T23:59:59.999-04:00", 1, "2026-09-05T23:59:59.999-04:00"},
        {"America/Santiago", "2026-09-05T01:00:00.000-04:00", 1, "2026-09-06T01:00:00.000-03:00"},
        {"America/Santiago", "2026-09-07T00:00:00.000-03:00", -1, "2026-09-06T01:00:00.000-03:00"},
        {"America/Santiago", "2026-09-07T00:00:00.001-03:00", -2, "2026-09-05T00:00:00.001-04:00"},
        {"America/Santiago", "2026-04-03T23:30:00.000-03:00", 1, "2026-04-04T23:30:00.000-03:00"},
        {"America/Santiago", "2026-04-05T23:30:00.000-04:00", -1, "2026-04-04T23:30:00.000-03:00"},
        {"America/Santiago", "2026-04-03T22:59:59.999-03:00", 1, "2026-04-04T22:59:59.999-03:00"},
        {"America/Santiago", "2026-04-04T00:00:00.000-03:00", 1, "2026-04-05T00:00:00.000-04:00"},
        {"America/Santiago", "2026-04-03T23:59:59.999-03:00", 1, "2026-04-04T23:59:59.999-03:00"},
        {"America/Santiago", "2026-04-06T00:00:00.000-04:00", -2, "2026-04-04T00:00:00.000-03:00"},
        // Ho Chi Minh City keeps one offset: the same dates are plain steps.
        {"Asia/Ho_Chi_Minh", "2026-03-28T02:30:00.000+07:00", 1, "2026-03-29T02:30:00.000+07:00"},
        {"Asia/Ho_Chi_Minh", "2026-10-26T02:00:00.895+07:00", -1, "2026-10-25T02:00:00.895+07:00"},
        {"Asia/Ho_Chi_Minh", "2026-09-05T00:00:00.000+07:00", 1, "2026-09-06T00:00:00.000+07:00"},
        {"Asia/Ho_Chi_Minh", "2026-04-03T23:59:59.999+07:00", 1, "2026-04-04T23:59:59.999+07:00"},
        {"Asia/Ho_Chi_Minh", "2026-04-05T00:00:00.001+07:00", -1, "2026-04-04T00:00:00.001+07:00"},
    };
    for (const Case &c : cases) {
        // All cases share one test body, so each failure is tagged with its zone, start and step.
        SCOPED_TRACE(std::string(c.zone) + " " + c.from + " " + std::to_string(c.days));
        const QTimeZone zone(c.zone);
        // ASSERT leaves the whole test, not just this case, when the system's zone data does not
        // know the zone.
        ASSERT_TRUE(zone.isValid());
        const QDateTime from = iso(c.from);
        // This overload takes an explicit zone, so it is checked apart from the device's own zone.
        const QDateTime given = dates::addDays(from, c.days, zone);
        EXPECT_EQ(written(given, zone), QString::fromLatin1(c.expected));
        EXPECT_EQ(dates::addDays(from, c.days, zone), given) << "the same instant at every call";
        {
            // The device's clock in that zone, from a local-time instant.
            ScopedTimeZone device(c.zone);
            // Inside this block the device's zone is the case's zone. The overload without a zone
            // works on the local-time value. It must keep the value in local time and reach the
            // same wall time as the zone overload.
            const QDateTime local = dates::addDays(from.toLocalTime(), c.days);
            EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(written(local, zone), QString::fromLatin1(c.expected));
            const QDateTime expected = iso(c.expected);
            // wallTime on the expected date and clock time, read in the device's zone, must name
            // the same instant as the step. Comparing milliseconds since the epoch ignores how
            // each value stores its time spec.
            EXPECT_EQ(dates::wallTime(expected.date(), expected.time()).toMSecsSinceEpoch(),
                      given.toMSecsSinceEpoch());
        }
    }
}

TEST(ClinicDaySteps, ClockTimesTheClockSkipsOrShowsTwice)
{
    // Berlin's 02:30 on 29 March never shows on the clock, so it is expected to move forward by
    // the skipped hour. 02:30 on 25 October shows twice, so it is expected at its first, +02:00
    // reading.
    const QTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(written(dates::wallTime(QDate(2026, 3, 29), QTime(2, 30), berlin), berlin),
              "2026-03-29T03:30:00.000+02:00");
    EXPECT_EQ(written(dates::wallTime(QDate(2026, 10, 25), QTime(2, 30), berlin), berlin),
              "2026-10-25T02:30:00.000+02:00");
    const QTimeZone santiago("America/Santiago");
    // Santiago skips from 00:00 to 01:00 on 6 September, so that midnight is expected as
    // 01:00-03:00. 23:00 on 4 April shows twice and takes the first, -03:00 reading.
    EXPECT_EQ(written(dates::wallTime(QDate(2026, 9, 6), QTime(0, 0), santiago), santiago),
              "2026-09-06T01:00:00.000-03:00");
    EXPECT_EQ(written(dates::wallTime(QDate(2026, 4, 4), QTime(23, 0), santiago), santiago),
              "2026-04-04T23:00:00.000-03:00");
    // A null start gives an invalid result, not a date counted from nothing.
    EXPECT_FALSE(dates::addDays(QDateTime(), 1, berlin).isValid());
}

TEST(ClinicDaySteps, BookingOpensOnTomorrowWhenItsClockTimeIsSkipped)
{
    ScopedTimeZone zone("Europe/Berlin");
    ClinicHarness h;
    h.become(ClinicRole::customer);
    // The clock is set to 02:30 CET on 28 March, in local time for the device zone above, so
    // tomorrow's 02:30 is a skipped time.
    h.fake.clock.current = iso("2026-03-28T02:30:00.000+01:00").toLocalTime();
    ClinicBookingController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.packages(), screen.slotRows()};
    screen.setClinic(h.services.get());
    screen.appear();
    // The screen opens on tomorrow. Its chosen instant is tomorrow at the current clock time,
    // moved past the gap to 03:30 CEST. QDateTime equality compares instants, so the local value
    // matches the one with an offset.
    EXPECT_EQ(screen.dayKey(), "2026-03-29");
    EXPECT_EQ(screen.selectedDate(), iso("2026-03-29T03:30:00.000+02:00"));
    // Slots load asynchronously, so settle spins the event loop for up to five seconds until some
    // arrive. Then the first slot must be on the 29th, one slot must be preselected, and submit
    // must be enabled.
    ASSERT_TRUE(settle([&] { return !screen.loadedSlots().isEmpty(); }));
    EXPECT_TRUE(screen.loadedSlots().first().id.startsWith("slot-2026-03-29-"));
    EXPECT_TRUE(screen.selectedSlotID().has_value());
    EXPECT_TRUE(screen.submitEnabled());
}

TEST(ClinicDaySteps, AppointmentsSplitAtAValidBoundTakenOncePerListing)
{
    ScopedTimeZone zone("Europe/Berlin");
    struct Case {
        const char *name;
        const char *now;
        const char *scheduled;
        // Whether the appointment is expected in segment 0. Segment 1 must then show exactly the
        // opposite.
        bool upcoming;
    } const cases[] = {
        // One calendar day back from 02:30 CEST on the 30th is 03:30 CEST on the 29th.
        {"1.6 days old, bound in the skipped hour", "2026-03-30T02:30:00.000+02:00", "2026-03-28T12:00:00.000+01:00",
         false},
        {"just after the bound", "2026-03-30T02:30:00.000+02:00", "2026-03-29T03:30:00.000+02:00", true},
        {"just before the bound", "2026-03-30T02:30:00.000+02:00", "2026-03-29T03:29:59.999+02:00", false},
        // Back from 02:00:00.895 CET on the 26th: the earlier 02:00:00.895 of the 25th (CEST).
        {"between the two readings of a doubled time", "2026-10-26T01:00:00.895Z", "2026-10-25T00:00:01.000Z", true},
        {"before both readings", "2026-10-26T01:00:00.895Z", "2026-10-25T00:00:00.000Z", false},
    };
    // The bound is the current time stepped back one calendar day: an appointment at or after it
    // is upcoming, one before it is past. In the doubled case, now is 02:00:00.895 CET on the
    // 26th, and the bound is the first 02:00:00.895 (CEST) of the 25th, which is 00:00:00.895Z.
    // 00:00:01Z is upcoming only because the first reading is taken; the second would be
    // 01:00:00.895Z.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case, so earlier bookings never show up in this case's lists.
        ClinicHarness h;
        h.become(ClinicRole::customer);
        const QString id = h.book(iso(c.scheduled));
        h.fake.clock.current = iso(c.now).toLocalTime();
        h.become(ClinicRole::customer); // reload the list
        ClinicAppointmentsController screen;
        const vessora::testing::CheckedModels checkedScreen{screen.appointments()};
        screen.setClinic(h.services.get());
        // Segment 0 shows on the first render. The id must appear in exactly one of the two
        // segments, and switching back must give the same split.
        EXPECT_EQ(keys(*screen.appointments()).contains(id), c.upcoming) << "upcoming on first render";
        screen.setSegment(1);
        EXPECT_EQ(keys(*screen.appointments()).contains(id), !c.upcoming) << "past: the exact complement";
        screen.setSegment(0);
        EXPECT_EQ(keys(*screen.appointments()).contains(id), c.upcoming) << "the same after a re-render";
    }
}

TEST(ClinicDaySteps, RescheduleIntoTheSkippedHourMovesForwardByIt)
{
    ScopedTimeZone zone("Europe/Berlin");
    ClinicHarness h;
    h.become(ClinicRole::customer);
    // The customer books at 02:30 CET on 28 March; the clinical staff role then reschedules it.
    const QString id = h.book(iso("2026-03-28T02:30:00.000+01:00"));
    h.become(ClinicRole::staffClinical);
    ClinicAppointmentsController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.appointments()};
    screen.setClinic(h.services.get());
    // Rescheduling is expected to move the appointment one calendar day, onto 29 March. 02:30 does
    // not exist on that day, so it lands an hour later at 03:30 CEST with the status rescheduled.
    await(screen.act(id, ClinicAppointmentsController::Action::reschedule));
    const std::optional<ClinicAppointment> moved = h.appointment(id);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->status, AppointmentStatus::rescheduled);
    EXPECT_EQ(moved->scheduledAt, iso("2026-03-29T03:30:00.000+02:00"));
}

TEST(ClinicDaySteps, ExamStripCountsTenDaysAcrossAMidnightThatIsSkipped)
{
    ScopedTimeZone zone("America/Santiago"); // 6 September 2026 starts at 01:00
    ClinicHarness h;
    h.become(ClinicRole::manager);
    // Today is 4 September at 10:00. The ten-day strip crosses 6 September, whose day starts at
    // 01:00.
    h.fake.clock.current = iso("2026-09-04T10:00:00.000-04:00").toLocalTime();
    ClinicExamCalendarController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.days(), screen.exams(), screen.slotRows()};
    screen.setClinic(h.services.get());
    screen.appear();
    // Ten consecutive keys with 6 September appearing once: no day is dropped or repeated where a
    // midnight is missing.
    const QStringList expected{"2026-09-04", "2026-09-05", "2026-09-06", "2026-09-07", "2026-09-08",
                               "2026-09-09", "2026-09-10", "2026-09-11", "2026-09-12", "2026-09-13"};
    EXPECT_EQ(keys(*screen.days()), expected);
}

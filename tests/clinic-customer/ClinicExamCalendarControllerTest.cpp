// The exam calendar: ten days from the start of today with today chosen, a day's exams
// (cancelled left out), the staff's customer names, and slot loads that end on the last day
// chosen.
#include "ClinicScreenHarness.h"
#include "HeldSlotsRepository.h"

#include "clinic-customer/ClinicExamCalendarController.h"
#include "clinic-kit/ClinicDates.h"

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;

TEST(ClinicExamCalendar, ExamsOfADayLeaveOutCancelledOnesAndKeepTheOrder)
{
    // Builds an appointment on March `day` at `hour`:00, in local time, with the given status.
    const auto make = [](const char *id, int day, int hour, AppointmentStatus status) {
        ClinicAppointment a;
        a.id = QString::fromLatin1(id);
        a.scheduledAt = QDateTime(QDate(2026, 3, day), QTime(hour, 0));
        a.status = status;
        return a;
    };
    // The 23:00 entry tests the late edge of the 16th, and the 17th entry tests the next day.
    const QList<ClinicAppointment> list{
        make("early", 16, 9, AppointmentStatus::completed),
        make("gone", 16, 10, AppointmentStatus::cancelled),
        make("late", 16, 23, AppointmentStatus::pending),
        make("other day", 17, 9, AppointmentStatus::confirmed),
    };
    QStringList ids;
    for (const ClinicAppointment &a : ClinicExamCalendarController::examsOn(list, "2026-03-16"))
        ids << a.id;
    // Only the day's appointments that are not cancelled, in the input order.
    EXPECT_EQ(ids, (QStringList{"early", "late"}));
    // A list holding only the cancelled appointment gives an empty result.
    EXPECT_TRUE(ClinicExamCalendarController::examsOn(list.mid(1, 1), "2026-03-16").isEmpty());
}

TEST(ClinicExamCalendar, StripStartsTodayWithTodayChosenAndItsSlotsLoaded)
{
    ClinicHarness h;
    // A staff role, so exam rows carry the customer's name.
    h.become(ClinicRole::staffReception);
    ClinicExamCalendarController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.days(), screen.exams(), screen.slotRows()};
    screen.setClinic(h.services.get());
    screen.appear();
    ASSERT_TRUE(settle([&] { return !screen.loadedSlots().isEmpty(); }));
    // Ten days from the fixed clock's date, 15 to 24 March, with row 0 selected.
    ASSERT_EQ(screen.days()->count(), 10);
    EXPECT_EQ(screen.days()->row(0).value("identifier"), "examDay-2026-03-15");
    EXPECT_EQ(screen.days()->row(9).value("identifier"), "examDay-2026-03-24");
    EXPECT_TRUE(screen.days()->row(0).value("selected").toBool());
    EXPECT_TRUE(screen.loadedSlots().first().id.startsWith("slot-2026-03-15-"));
    // Sample: an appointment today at 14:00 and one tomorrow at 10:30.
    EXPECT_TRUE(screen.days()->row(0).value("hasExams").toBool());
    EXPECT_TRUE(screen.days()->row(1).value("hasExams").toBool());
    EXPECT_FALSE(screen.days()->row(2).value("hasExams").toBool());
    // The exams list holds today's exams only, and the sample has one exam today.
    ASSERT_EQ(screen.exams()->count(), 1);
    EXPECT_FALSE(screen.exams()->row(0).value("customerName").toString().isEmpty()) << "staff see the customer";
    // No context is set here, and the title is expected in Vietnamese with today's date.
    EXPECT_EQ(screen.scheduledTitle(), vessora::core::localizedFormat("clinic.examcal.scheduled_title",
                                                                       vessora::core::AppLanguage::vi,
                                                                       QStringLiteral("15 tháng 3")));

    // Counts the slot loads so far, to show that choosing the current day again starts none.
    const int loads = h.callCount("examSlots");
    screen.selectDay(QStringLiteral("2026-03-15")); // the same day again: no reload
    EXPECT_EQ(h.callCount("examSlots"), loads);
    screen.selectDay(QStringLiteral("2026-03-16"));
    // Choosing a new day starts a fresh load. The test waits until slots for the 16th replace
    // today's; then only row 1 is selected.
    ASSERT_TRUE(settle([&] { return screen.loadedSlots().first().id.startsWith("slot-2026-03-16-"); }));
    EXPECT_TRUE(screen.days()->row(1).value("selected").toBool());
    EXPECT_FALSE(screen.days()->row(0).value("selected").toBool());
}

TEST(ClinicExamCalendar, TheLastDayChosenWinsWhateverOrderTheLoadsFinishIn)
{
    HeldSlotsHarness h;
    // Slot loads for the 15th and the 17th wait until they are released.
    h.repo->held = {"2026-03-15", "2026-03-17"};
    ClinicExamCalendarController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.days(), screen.exams(), screen.slotRows()};
    screen.setClinic(h.services.get());
    // Appearing starts today's load (the 15th), which is held. Choosing the 17th starts a second
    // load, also held.
    screen.appear();
    screen.selectDay(QStringLiteral("2026-03-17"));
    // Releases the newer load first and waits for its slots.
    h.repo->release(QStringLiteral("2026-03-17"));
    ASSERT_TRUE(settle([&] { return !screen.loadedSlots().isEmpty(); }));
    h.repo->release(QStringLiteral("2026-03-15")); // the older load finishes last
    // Gives the stale load time to finish before checking; its wait polls every 2 ms.
    QTest::qWait(100);
    // Every slot shown is for the 17th: the late answer for the 15th did not replace them.
    for (const ExamSlot &s : screen.loadedSlots())
        EXPECT_TRUE(s.id.startsWith("slot-2026-03-17-")) << s.id.toStdString();
}

// What a screen reader says of the strip's days, the exams and the slots, in the screen's
// language: the full date (and whether exams are booked), and each exam and slot as one line.
TEST(ClinicExamCalendar, SpokenLinesNameTheDayAndEachSlotInTheLanguage)
{
    ClinicHarness h;
    h.become(ClinicRole::staffReception);
    ClinicExamCalendarController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.days(), screen.exams(), screen.slotRows()};
    screen.setClinic(h.services.get());
    // English is set before the screen appears.
    screen.setContext(h.context(vessora::core::AppLanguage::en));
    screen.appear();
    ASSERT_TRUE(settle([&] { return screen.slotRows()->count() > 0; }));
    // Row 0 is Sunday 15 March, which has an exam in the sample. Row 2 has none, so its line has
    // no suffix.
    EXPECT_EQ(screen.days()->row(0).value("spokenName").toString(), "Sunday, March 15, exams booked");
    EXPECT_EQ(screen.days()->row(2).value("spokenName").toString(), "Tuesday, March 17");
    const ExamSlot &slot = screen.loadedSlots().first();
    const QString spokenSlot = screen.slotRows()->row(0).value("spoken").toString();
    // A slot's line begins with its time, clinician and room, each followed by a comma. What comes
    // after is not checked.
    EXPECT_TRUE(spokenSlot.startsWith(dates::time(slot.date, vessora::core::AppLanguage::en) + ", "
                                      + slot.clinicianName + ", " + slot.roomName + ", "))
        << spokenSlot.toStdString();
    const QString spokenExam = screen.exams()->row(0).value("spoken").toString();
    EXPECT_TRUE(spokenExam.contains(screen.exams()->row(0).value("customerName").toString())) << spokenExam.toStdString();

    // Switching the context's language rewrites the lines already shown, with no second appear.
    screen.setContext(h.context(vessora::core::AppLanguage::vi));
    EXPECT_EQ(screen.days()->row(0).value("spokenName").toString(), QStringLiteral("Chủ Nhật, 15 tháng 3, có buổi khám"));
}

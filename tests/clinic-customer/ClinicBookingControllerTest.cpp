// The booking screen: the first load (tomorrow, first free slot), slot choice after a load,
// the booking road (refresh, then banner, cleared notes and a reload that moves the choice),
// refusals, one booking per double tap, today's past slots, and rapid day changes that end on
// the last day chosen whatever order the loads finish in.
#include "ClinicScreenHarness.h"
#include "HeldSlotsRepository.h"

#include "clinic-customer/ClinicBookingController.h"
#include "core/DayKey.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;
using vessora::core::dayKey;

namespace {

// Only the id and availability are set, since those are all chooseSlot reads.
ExamSlot slot(const char *id, bool available)
{
    ExamSlot out;
    out.id = QString::fromLatin1(id);
    out.available = available;
    return out;
}

// With the default role a customer is signed in; std::nullopt leaves the session signed out.
// appear starts the slot load, and settle waits until slots have arrived.
struct BookingScreen : ClinicHarness {
    explicit BookingScreen(std::optional<ClinicRole> role = ClinicRole::customer)
    {
        if (role)
            become(*role);
        screen.setClinic(services.get());
        screen.appear();
        settle([&] { return !screen.loadedSlots().isEmpty(); });
    }
    ClinicBookingController screen;
    // Declared after screen, so it is built once the controller exists and destroyed before it.
    const vessora::testing::CheckedModels checkedScreen{screen.packages(), screen.slotRows()};
};

} // namespace

// chooseSlot keeps the current id only if that slot is listed and available; otherwise it takes
// the first available slot, and with none it returns nullopt. In the sample day, "a" is booked, so
// the first available slot is "b".
TEST(ClinicBooking, SlotChoiceAfterALoad)
{
    const QList<ExamSlot> day{slot("a", false), slot("b", true), slot("c", true)};
    struct Case {
        const char *name;
        QList<ExamSlot> candidates;
        std::optional<QString> current;
        std::optional<QString> chosen;
    } const cases[] = {
        {"nothing chosen: first available", day, std::nullopt, "b"},
        {"chosen and still available: kept", day, "c", "c"},
        {"chosen but booked: first available", day, "a", "b"},
        {"chosen but gone: first available", day, "z", "b"},
        {"every slot booked: none", {slot("a", false), slot("b", false)}, "b", std::nullopt},
        {"no slots: none", {}, "a", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClinicBookingController::chooseSlot(c.candidates, c.current), c.chosen) << c.name;
}

TEST(ClinicBooking, FirstLoadAsksForTomorrowAndChoosesTheFirstFreeSlot)
{
    BookingScreen b;
    // The fake clock's today is the 15th, so the first load asks for the 16th.
    EXPECT_EQ(b.screen.dayKey(), "2026-03-16");
    EXPECT_EQ(b.screen.selectedPackageID(), "essential-gyne-check");
    ASSERT_EQ(b.screen.loadedSlots().size(), 5);
    EXPECT_TRUE(b.screen.loadedSlots().first().id.startsWith("slot-2026-03-16-"));
    // The sample appointment tomorrow at 10:30 takes that slot; 09:00 is free.
    EXPECT_EQ(b.screen.selectedSlotID(), "slot-2026-03-16-0");
    // Row 1 is the slot taken by the sample appointment, so row 0 is chosen and marked selected.
    EXPECT_FALSE(b.screen.slotRows()->row(1).value("available").toBool());
    EXPECT_EQ(b.screen.slotRows()->row(0).value("identifier"), "bookingSlot-0");
    EXPECT_TRUE(b.screen.slotRows()->row(0).value("selected").toBool());
    EXPECT_TRUE(b.screen.submitEnabled());
    EXPECT_FALSE(b.screen.bannerVisible());
    EXPECT_EQ(b.screen.packages()->count(), 4);
    EXPECT_EQ(b.screen.packages()->row(1).value("artwork"), "LUMAEPkgCycleHormone");

    // Picking an unavailable slot is ignored and the earlier choice stays.
    b.screen.selectSlot(QStringLiteral("slot-2026-03-16-1")); // booked: not chosen
    EXPECT_EQ(b.screen.selectedSlotID(), "slot-2026-03-16-0");
    b.screen.selectSlot(QStringLiteral("slot-2026-03-16-3"));
    EXPECT_EQ(b.screen.selectedSlotID(), "slot-2026-03-16-3");
    // The line for the chosen slot is its clinician and room joined by " · ".
    EXPECT_EQ(b.screen.selectedSlotLine(), b.screen.loadedSlots().at(3).clinicianName + " · "
                                               + b.screen.loadedSlots().at(3).roomName);
}

TEST(ClinicBooking, BookingRefreshesThenShowsTheBannerAndMovesTheChoice)
{
    BookingScreen b;
    b.screen.selectPackage(QStringLiteral("cycle-hormone-balance"));
    b.screen.setNotes(QStringLiteral("  Đau lưng nhẹ  "));
    const QString booked = *b.screen.selectedSlotID();
    const qsizetype before = b.services->appointments().size();
    bool refreshedBeforeBanner = false;
    // At the moment the banner turns visible, this records whether the facade's list already holds
    // the new appointment, which proves the refresh ran before the banner.
    QObject::connect(&b.screen, &ClinicBookingController::bannerChanged, [&] {
        if (b.screen.bannerVisible())
            refreshedBeforeBanner = b.services->appointments().size() == before + 1;
    });

    await(b.screen.submit());
    EXPECT_TRUE(refreshedBeforeBanner) << "the banner shows only after the facade's refresh";
    ASSERT_TRUE(b.screen.bannerVisible());
    EXPECT_EQ(b.screen.bookedAppointment()->packageID, "cycle-hormone-balance");
    // The notes are stored trimmed of their surrounding spaces.
    EXPECT_EQ(b.screen.bookedAppointment()->notes, "Đau lưng nhẹ");
    EXPECT_TRUE(b.screen.bannerDetail().startsWith(vessora::core::localized("packages.item.hormone.title",
                                                                             vessora::core::AppLanguage::vi)));
    EXPECT_TRUE(b.screen.notes().isEmpty());
    // The booked slot was the first free one. After the reload it is unavailable, so the choice
    // moves on to another slot while the package stays.
    EXPECT_FALSE(b.screen.loadedSlots().first().available) << "the day was reloaded";
    EXPECT_NE(b.screen.selectedSlotID(), booked);
    EXPECT_FALSE(b.screen.submitting());
    EXPECT_EQ(b.screen.selectedPackageID(), "cycle-hormone-balance");
}

TEST(ClinicBooking, ARefusedBookingShowsNothing)
{
    // The call count below shows that the screen did send the booking and the store refused it.
    // The notes stay and submit is enabled again.
    BookingScreen b(std::nullopt); // signed out: the slots load, the booking is refused
    ASSERT_TRUE(b.screen.selectedSlotID().has_value());
    b.screen.setNotes(QStringLiteral("ghi chú"));
    await(b.screen.submit());
    EXPECT_FALSE(b.screen.bannerVisible());
    EXPECT_EQ(b.screen.notes(), "ghi chú");
    EXPECT_FALSE(b.screen.submitting());
    EXPECT_TRUE(b.screen.submitEnabled());
    EXPECT_EQ(b.callCount("bookAppointment"), 1);
}

TEST(ClinicBooking, ADoubleTapBooksOnce)
{
    BookingScreen b;
    const qsizetype before = b.services->appointments().size();
    // startSubmit launches without waiting. The second tap comes while submitting is still set, so
    // it is dropped, and only one bookAppointment call and one new appointment result.
    b.screen.startSubmit();
    EXPECT_FALSE(b.screen.submitEnabled());
    b.screen.startSubmit();
    ASSERT_TRUE(settle([&] { return !b.screen.submitting(); }));
    EXPECT_EQ(b.callCount("bookAppointment"), 1);
    EXPECT_EQ(b.services->appointments().size(), before + 1);
}

TEST(ClinicBooking, PastSlotsOfTodayCannotBeChosen)
{
    ClinicHarness h;
    // At 15:00 on the 15th, the first load still targets tomorrow, the 16th.
    h.fake.clock.current = QDateTime(QDate(2026, 3, 15), QTime(15, 0));
    ClinicBookingController screen;
    const vessora::testing::CheckedModels checkedScreen{screen.packages(), screen.slotRows()};
    screen.setClinic(h.services.get());
    screen.appear();
    ASSERT_TRUE(settle([&] { return !screen.loadedSlots().isEmpty(); }));
    // A day before today is refused and the screen stays on the 16th.
    screen.pickDay(QStringLiteral("2026-03-14"));
    EXPECT_EQ(screen.dayKey(), "2026-03-16") << "no day before today";
    EXPECT_EQ(screen.todayKey(), "2026-03-15");
    screen.pickDay(QStringLiteral("2026-03-15"));
    ASSERT_TRUE(settle([&] { return screen.dayKey() == "2026-03-15" && screen.loadedSlots().first().id.contains("03-15"); }));
    // Picking a day moves the date but keeps the clock's 15:00.
    EXPECT_EQ(screen.selectedDate().toLocalTime().time(), QTime(15, 0)) << "a picked day keeps the clock time";
    const QStringList past{"slot-2026-03-15-0", "slot-2026-03-15-1", "slot-2026-03-15-2"};
    // The first three slots of today are already over, so they show as unavailable, slot 3 becomes
    // the first choice and selecting a past slot leaves it in place.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(screen.slotRows()->row(i).value("available").toBool()) << i;
    EXPECT_EQ(screen.selectedSlotID(), "slot-2026-03-15-3");
    for (const QString &id : past) {
        screen.selectSlot(id);
        EXPECT_EQ(screen.selectedSlotID(), "slot-2026-03-15-3");
    }
}

TEST(ClinicBooking, RapidDayChangesEndOnTheLastDayChosen)
{
    // The three loads (16th, 17th, 18th) finish in every order; the grid shows the 18th.
    const QList<QStringList> orders{
        {"2026-03-18", "2026-03-16", "2026-03-17"},
        {"2026-03-16", "2026-03-17", "2026-03-18"},
        {"2026-03-17", "2026-03-18", "2026-03-16"},
    };
    for (const QStringList &order : orders) {
        SCOPED_TRACE(order.join(", ").toStdString());
        HeldSlotsHarness h;
        // The held repository keeps every load for these days pending until release, so the test
        // decides the order in which they finish.
        h.repo->held = {"2026-03-16", "2026-03-17", "2026-03-18"};
        ClinicBookingController screen;
        const vessora::testing::CheckedModels checkedScreen{screen.packages(), screen.slotRows()};
        screen.setClinic(h.services.get());
        screen.appear();
        screen.pickDay(QStringLiteral("2026-03-17"));
        screen.pickDay(QStringLiteral("2026-03-18"));
        // Three loads are in flight: the 16th from appear, then the 17th and the 18th from the
        // picks.
        EXPECT_EQ(h.repo->requestedDays, (QStringList{"2026-03-16", "2026-03-17", "2026-03-18"}));
        // Each load is released in this case's order, with a short wait between releases so each
        // can land before the next.
        for (const QString &day : order) {
            h.repo->release(day);
            QTest::qWait(20);
        }
        ASSERT_TRUE(settle([&] {
            return !screen.loadedSlots().isEmpty() && screen.loadedSlots().first().id.startsWith("slot-2026-03-18-");
        }));
        QTest::qWait(100); // room for an overtaken load to (wrongly) land
        ASSERT_EQ(screen.loadedSlots().size(), 5);
        // All five rows come from the 18th and slot 0 is chosen, so no earlier load replaced the
        // last day's grid.
        for (const ExamSlot &s : screen.loadedSlots())
            EXPECT_TRUE(s.id.startsWith("slot-2026-03-18-")) << s.id.toStdString();
        EXPECT_EQ(screen.selectedSlotID(), "slot-2026-03-18-0");
    }
}

// Visit history, pre-registration and daily status: what each audience sees, the form's
// prefill and refusal keys, the saves with their banners, and the mended refused check-in.
#include "ClinicScreenHarness.h"

#include "clinic-customer/ClinicDailyStatusController.h"
#include "clinic-customer/ClinicPreRegistrationController.h"
#include "clinic-kit/ClinicDates.h"
#include "clinic-customer/ClinicVisitHistoryController.h"

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;

TEST(ClinicVisitHistory, StaffSeeTheCustomerAndEveryCardKeepsItsFollowUp)
{
    ClinicHarness h;
    ClinicVisitHistoryController history;
    const vessora::testing::CheckedModels checkedHistory{history.visits()};
    history.setClinic(h.services.get());
    // Signed out, the list is empty, and it fills once a customer signs in, with no new setClinic
    // call.
    EXPECT_EQ(history.visits()->count(), 0) << "signed out";

    h.become(ClinicRole::customer);
    ASSERT_GT(history.visits()->count(), 0);
    // A customer's own cards leave the customer name empty, and staff cards such as the manager's
    // fill it.
    for (const QVariantMap &row : rowMaps(*history.visits()))
        EXPECT_TRUE(row.value("customerName").toString().isEmpty());
    const ClinicVisitRecord &first = h.services->visitHistory().first();
    EXPECT_EQ(history.visits()->row(0).value("followUpNote"), first.followUpNote);
    EXPECT_EQ(history.visits()->row(0).value("date"),
              dates::dayMonthYear(first.visitedAt, vessora::core::AppLanguage::vi));

    h.become(ClinicRole::manager);
    for (const QVariantMap &row : rowMaps(*history.visits()))
        EXPECT_FALSE(row.value("customerName").toString().isEmpty());
    // Switching the context to English reformats the date with that language's day-month-year
    // form.
    history.setContext(h.context(vessora::core::AppLanguage::en));
    EXPECT_EQ(history.visits()->row(0).value("date"),
              dates::dayMonthYear(h.services->visitHistory().first().visitedAt, vessora::core::AppLanguage::en));
}

TEST(ClinicPreRegistration, RefusalsMapToTheirKeys)
{
    // A blank name gives the validation key. A phone that is too short ("12345"), or ten digits
    // with a leading 1, gives the phone key. Signed out and guest sessions get the validation key.
    // In every case the notes stay and no banner shows.
    struct Case {
        std::optional<ClinicRole> role;
        const char *name;
        const char *phone;
        const char *errorKey;
    } const cases[] = {
        {ClinicRole::customer, "   ", "0909123456", "clinic.prereg.error_validation"},
        {ClinicRole::customer, "Lan", "12345", "clinic.auth.error_phone"},
        {ClinicRole::customer, "Lan", "1909123456", "clinic.auth.error_phone"},
        {std::nullopt, "Lan", "0909123456", "clinic.prereg.error_validation"},
        {ClinicRole::guest, "Lan", "0909123456", "clinic.prereg.error_validation"},
    };
    for (const Case &c : cases) {
        ClinicHarness h;
        if (c.role)
            h.become(*c.role);
        ClinicPreRegistrationController form;
        const vessora::testing::CheckedModels checkedForm{form.packageOptions(), form.entries()};
        form.setClinic(h.services.get());
        form.setFullName(QString::fromUtf8(c.name));
        form.setPhone(QString::fromUtf8(c.phone));
        form.setNotes(QStringLiteral("ghi chú"));
        await(form.submit());
        EXPECT_EQ(form.message().key, QString::fromLatin1(c.errorKey)) << c.name << " / " << c.phone;
        EXPECT_EQ(form.notes(), "ghi chú");
        EXPECT_FALSE(form.submittedBanner());
        EXPECT_FALSE(form.submitting());
    }
}

TEST(ClinicPreRegistration, PrefillThenASubmitPutsTheEntryFirst)
{
    ClinicHarness h;
    h.become(ClinicRole::customer);
    ClinicPreRegistrationController form;
    const vessora::testing::CheckedModels checkedForm{form.packageOptions(), form.entries()};
    form.setClinic(h.services.get());
    // The package choice starts on essential-gyne-check before any prefill.
    EXPECT_EQ(form.selectedPackageID(), "essential-gyne-check");
    form.prefillFromSession();
    EXPECT_EQ(form.fullName(), h.services->session()->displayName);
    EXPECT_EQ(form.phone(), h.services->session()->phone);
    form.setFullName(QStringLiteral("Nguyễn Thu Hà"));
    // The second prefill leaves the name the user typed instead of taking the session's name
    // again.
    form.prefillFromSession(); // typed text stays
    EXPECT_EQ(form.fullName(), "Nguyễn Thu Hà");

    form.setSelectedPackageID(QStringLiteral("personal-care-consult"));
    form.setPreferredTimeframe(QStringLiteral("Sáng thứ Bảy"));
    form.setNotes(QStringLiteral("Lần đầu"));
    // After a submit the timeframe and notes are cleared while the name and package stay, and the
    // new entry heads the list as submitted.
    await(form.submit());
    EXPECT_TRUE(form.message().key.isEmpty());
    EXPECT_TRUE(form.submittedBanner());
    EXPECT_TRUE(form.preferredTimeframe().isEmpty());
    EXPECT_TRUE(form.notes().isEmpty());
    EXPECT_EQ(form.fullName(), "Nguyễn Thu Hà");
    EXPECT_EQ(form.selectedPackageID(), "personal-care-consult");
    const QVariantMap first = form.entries()->row(0);
    EXPECT_EQ(first.value("fullName"), "Nguyễn Thu Hà");
    EXPECT_EQ(first.value("statusKey"), "clinic.prereg.status.submitted");
    EXPECT_EQ(first.value("packageTitleKey"), "packages.item.consult.title");
    EXPECT_EQ(first.value("timeframe"), "Sáng thứ Bảy");
}

TEST(ClinicDailyStatus, StartsAtFourAndFour)
{
    ClinicHarness h;
    ClinicDailyStatusController daily;
    const vessora::testing::CheckedModels checkedDaily{daily.checkIns()};
    daily.setClinic(h.services.get());
    // A fresh form starts at four and four, with an empty note, sharing off and no banner.
    EXPECT_EQ(daily.energyLevel(), 4);
    EXPECT_EQ(daily.comfortLevel(), 4);
    EXPECT_TRUE(daily.note().isEmpty());
    EXPECT_FALSE(daily.shareWithClinic());
    EXPECT_FALSE(daily.savedBanner());
    EXPECT_EQ(daily.titleKey(), "clinic.daily.title");
    EXPECT_EQ(daily.feedTitleKey(), "clinic.daily.recent_title");
}

TEST(ClinicDailyStatus, ARefusedSaveKeepsTheNoteAndShowsNoBanner)
{
    // The save is tried twice: once signed out and once as a guest.
    for (const std::optional<ClinicRole> role : {std::optional<ClinicRole>(), std::optional(ClinicRole::guest)}) {
        ClinicHarness h;
        if (role)
            h.become(*role);
        ClinicDailyStatusController daily;
        const vessora::testing::CheckedModels checkedDaily{daily.checkIns()};
        daily.setClinic(h.services.get());
        daily.setNote(QStringLiteral("Hơi mệt"));
        await(daily.save());
        // A refused save keeps the note and shows the error_save key instead of a banner.
        EXPECT_EQ(daily.note(), "Hơi mệt");
        EXPECT_FALSE(daily.savedBanner());
        EXPECT_EQ(daily.message().key, "clinic.daily.error_save");
        EXPECT_FALSE(daily.saving());
    }
}

TEST(ClinicDailyStatus, ASharedSaveHeadsTheListAndStaffSeeItWithTheName)
{
    ClinicHarness h;
    h.become(ClinicRole::customer);
    ClinicDailyStatusController daily;
    const vessora::testing::CheckedModels checkedDaily{daily.checkIns()};
    daily.setClinic(h.services.get());
    daily.setEnergyLevel(5);
    daily.setComfortLevel(1);
    daily.setShareWithClinic(true);
    daily.setNote(QStringLiteral("  Đỡ đau hơn  "));
    // The second startSave comes while saving is set and is dropped, so only one
    // submitDailyCheckIn call is made.
    daily.startSave();
    daily.startSave(); // a double tap stores one check-in
    ASSERT_TRUE(settle([&] { return !daily.saving(); }));
    EXPECT_EQ(h.callCount("submitDailyCheckIn"), 1);
    EXPECT_TRUE(daily.savedBanner());
    // After the save the note is cleared, while the levels and the share switch keep their values.
    EXPECT_TRUE(daily.note().isEmpty());
    EXPECT_TRUE(daily.message().key.isEmpty());
    EXPECT_EQ(daily.energyLevel(), 5);
    EXPECT_TRUE(daily.shareWithClinic());
    const QVariantMap mine = daily.checkIns()->row(0);
    // The customer's own heading is the bare day key of the fake clock's today; the shared badge,
    // trimmed note and localized 5 and 1 summary follow it.
    EXPECT_EQ(mine.value("heading"), "2026-03-15");
    EXPECT_EQ(mine.value("pillKey"), "clinic.daily.shared_badge");
    EXPECT_EQ(mine.value("note"), "Đỡ đau hơn");
    EXPECT_EQ(mine.value("summary"), vessora::core::localizedFormat("clinic.daily.levels_summary",
                                                                     vessora::core::AppLanguage::vi, 5, 1));

    // Switching to clinical staff retitles the screen. Each staff heading ends in " · " plus the
    // day key, and only shared check-ins are listed.
    h.become(ClinicRole::staffClinical);
    EXPECT_EQ(daily.titleKey(), "clinic.daily.staff_title");
    EXPECT_EQ(daily.feedTitleKey(), "clinic.daily.staff_feed_title");
    const QVariantMap shared = daily.checkIns()->row(0);
    EXPECT_TRUE(shared.value("heading").toString().endsWith(" · 2026-03-15"));
    for (const QVariantMap &row : rowMaps(*daily.checkIns()))
        EXPECT_TRUE(row.value("shared").toBool()) << "staff see only shared check-ins";
}

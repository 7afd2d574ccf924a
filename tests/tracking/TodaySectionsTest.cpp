// The Today check-in card and clinic section: the quick chips from the favourites, the display
// order, the toggle saved into the encrypted journal (and a failed save), the day summary, and
// the clinic section and tiles by session.
#include "TrackingTestSupport.h"

#include "clinic/ClinicServices.h"
#include "support/CheckedModels.h"
#include "support/ModelRows.h"
#include "tracking/CustomerClinicDestination.h"
#include "tracking/QuickCheckIn.h"
#include "tracking/TodayController.h"
#include "tracking/TodaySections.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::tracking;
using namespace vessora::tracking::testing;
using core::AppLanguage;

// The defaults Calm, Cramps, Fatigue and Glowing stand for an empty set and also for the four-tag
// set in the second case. With two favourites the chips are exactly those two. With five or six
// favourites four remain, in display order: the five-tag case drops Acne and the six-tag case
// drops Irritable and Tender breasts.
TEST(QuickCheckIn, chipsFromTheFavourites)
{
    // One row of the table: the favourites passed in and the chips expected back, order included.
    struct Case {
        core::TagSet favorites;
        QStringList chips;
    };
    const Case cases[] = {
        {{}, {"Calm", "Cramps", "Fatigue", "Glowing"}},
        {{"Calm", "Cramps", "Headache", "Bloating"}, {"Calm", "Cramps", "Fatigue", "Glowing"}},
        {{"Calm", "Cramps", "Headache", "Bloating", "Acne"}, {"Calm", "Cramps", "Bloating", "Headache"}},
        {{"Headache", "Acne"}, {"Headache", "Acne"}},
        {{"Acne", "Bloating", "Calm", "Headache", "Irritable", "Tender breasts"}, {"Calm", "Bloating", "Headache", "Acne"}},
    };
    // The joined expected chips are streamed with a failure so the report names the case that
    // broke.
    for (const Case &c : cases)
        EXPECT_EQ(quick_check_in::chipTags(c.favorites), c.chips) << c.chips.join(",").toStdString();
}

// displayOrder behaves as a strict "a comes before b" test: a tag is never before itself (Acne,
// Acne gives false), and the cases give the chain Calm before Fatigue, Bloating before Headache
// before Acne before Backache.
TEST(QuickCheckIn, displayOrder)
{
    struct Case {
        const char *a, *b;
        bool before;
    };
    const Case cases[] = {
        {"Fatigue", "Calm", false}, {"Calm", "Fatigue", true},  {"Headache", "Acne", true},
        {"Acne", "Backache", true}, {"Acne", "Acne", false},    {"Backache", "Headache", false},
        {"Bloating", "Headache", true},
    };
    // The message reads "a before b" so a failing pair is named in the report.
    for (const Case &c : cases)
        EXPECT_EQ(quick_check_in::displayOrder(c.a, c.b), c.before) << c.a << " before " << c.b;
}

// Several tags share one icon: Cramps and Irritable both get the bolt, and Energetic and Pill
// taken both get the sparkles.
TEST(QuickCheckIn, chipIcons)
{
    EXPECT_EQ(quick_check_in::chipIcon("Calm"), "lumae-icon-lotus");
    EXPECT_EQ(quick_check_in::chipIcon("Cramps"), "lumae-icon-bolt");
    EXPECT_EQ(quick_check_in::chipIcon("Irritable"), "lumae-icon-bolt");
    EXPECT_EQ(quick_check_in::chipIcon("Energetic"), "lumae-icon-sparkles");
    EXPECT_EQ(quick_check_in::chipIcon("Low mood"), "lumae-icon-cloud-rain");
    EXPECT_EQ(quick_check_in::chipIcon("Tender breasts"), "lumae-icon-tender-breasts");
    EXPECT_EQ(quick_check_in::chipIcon("Pill taken"), "lumae-icon-sparkles");
}

// The summary line puts the flow first and then the tags, joined by " · ". It lists Acne before
// Headache, which is not the chips' displayOrder (that puts Headache before Acne).
TEST(QuickCheckIn, daySummary)
{
    core::DailyEntry light;
    light.flow = "Light";
    light.tags = {"Headache", "Acne"};
    const auto summary = quick_check_in::daySummary(light, AppLanguage::en);
    EXPECT_EQ(summary.line, core::localizedFlow("Light", AppLanguage::en) + " · " +
                                core::localizedTag("Acne", AppLanguage::en) + " · " +
                                core::localizedTag("Headache", AppLanguage::en));
    // The entry has no note, so the summary's note is empty.
    EXPECT_FALSE(summary.note);

    // A note alone still counts as a summary: the card reports one with an empty line and carries
    // the note text separately, while std::nullopt (no entry for the day) gives no summary at all.
    core::DailyEntry noteOnly;
    noteOnly.note = "x";
    const CheckInCardContent card = today_sections::checkInCard(noteOnly, AppLanguage::en);
    EXPECT_TRUE(card.hasSummary);
    EXPECT_EQ(card.summaryLine, "");
    EXPECT_EQ(card.noteText, "x");
    EXPECT_FALSE(today_sections::checkInCard(std::nullopt, AppLanguage::en).hasSummary);
}

TEST(TodayCheckIn, aChipOnAnEmptyDayIsSavedInTheVaultAndTheLastTagRemovesTheDay)
{
    // The clock stands at 09:00 on 2026-03-11, so every write below lands on the day key
    // "2026-03-11".
    Device device(QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
    TodayController today(device.store.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    // No favourites are stored yet, so the chips are the four defaults seen in
    // chipsFromTheFavourites.
    EXPECT_EQ(vessora::testing::column(*today.quickChips(), "tag"), (QStringList{"Calm", "Cramps", "Fatigue", "Glowing"}));

    // The toggle only starts the save; settled() is awaited before anything written is checked.
    ASSERT_TRUE(today.toggleQuickTag("Calm"));
    QCoro::waitFor(today.settled());
    // What the vault holds: a fresh store reads the journal back from the encrypted file.
    {
        // A second AppStore over the same platform doubles reads the encrypted file anew, so the
        // checks cover what was written and not the first store's memory.
        core::AppStore reread(device.platform, device.diagnostics.get());
        const auto &observations = reread.journal().observations;
        ASSERT_EQ(observations.count("2026-03-11"), 1u);
        const core::DailyEntry &entry = observations.at("2026-03-11");
        EXPECT_EQ(entry.tags, core::TagSet{"Calm"});
        // A chip tapped on an empty day writes flow "None" and an empty note beside the tag.
        EXPECT_EQ(entry.flow, "None");
        EXPECT_EQ(entry.note, "");
    }
    // Calm is the first chip, so only the first selected value turns true.
    EXPECT_EQ(vessora::testing::column(*today.quickChips(), "selected"), (QStringList{"true", "false", "false", "false"}));
    // Device defaults to language "vi", so the card's line is compared in Vietnamese.
    EXPECT_EQ(today.checkInCard().summaryLine, core::localizedTag("Calm", AppLanguage::vi));

    // Removing the last tag leaves neither flow nor note, so the whole day entry is deleted rather
    // than kept empty.
    ASSERT_TRUE(today.toggleQuickTag("Calm"));
    QCoro::waitFor(today.settled());
    EXPECT_EQ(device.store->journal().observations.count("2026-03-11"), 0u);
    EXPECT_FALSE(today.checkInCard().hasSummary);

    // With a flow the entry stays.
    QCoro::waitFor(device.store->save([](core::Journal &j) { j.observations["2026-03-11"].flow = "Medium"; }));
    // Two taps before the first write answers: the second stands on the first.
    today.toggleQuickTag("Calm");
    // The second tap is fired before the first save finishes. Had it read the day without Calm,
    // both taps would add Calm and the summary would list it. A line of the flow alone shows the
    // second tap removed what the first added.
    today.toggleQuickTag("Calm");
    QCoro::waitFor(today.settled());
    ASSERT_EQ(device.store->journal().observations.count("2026-03-11"), 1u);
    // The entry survives only because of its Medium flow; its summary is the flow alone.
    EXPECT_EQ(today.checkInCard().summaryLine, core::localizedFlow("Medium", AppLanguage::vi));
}

TEST(TodayCheckIn, aFailedSaveLeavesTheChipAndShowsTheVaultError)
{
    Device device(QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
    TodayController today(device.store.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    // From here on every journal write to the files double fails.
    device.fake.files.failWrites = true;
    // The chip shows at once and goes back when the write fails.
    EXPECT_TRUE(today.toggleQuickTag("Fatigue"));
    // Fatigue is the third chip, and its selection shows before the save answers.
    EXPECT_EQ(vessora::testing::column(*today.quickChips(), "selected"), (QStringList{"false", "false", "true", "false"}));
    QCoro::waitFor(today.settled());
    // Once the failed save settles, the chip is rolled back and nothing is selected.
    EXPECT_EQ(vessora::testing::column(*today.quickChips(), "selected"), (QStringList{"false", "false", "false", "false"}));
    EXPECT_TRUE(device.store->journal().observations.empty());
    // The store keeps the failure as a message key for the screen to show.
    EXPECT_EQ(device.store->errorMessageKeyText(), "error.vault_save");
}

TEST(TodayClinic, tilesAreLockedAndOpenSignInUntilACustomerSignsIn)
{
    Device device;
    // Mock clinic services over the device's platform start with no session, so every tile starts
    // locked.
    clinic::ClinicServices services(clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock,
                                    device.platform);
    core::Navigator &navigator = *device.navigator;
    TodayController today(device.store.get(), &services, &navigator);
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    // Nine tiles, all locked while signed out; the first is pre-registration.
    EXPECT_EQ(today.clinicEntries()->count(), 9);
    EXPECT_EQ(vessora::testing::column(*today.clinicEntries(), "locked"), QStringList(9, "true"));
    EXPECT_EQ(today.clinicEntries()->at(0).identifier, "clinicEntry-preRegistration");
    // The pill is highlighted while signed out and turns off once a customer signs in, as checked
    // at the end.
    EXPECT_TRUE(today.clinicSection().pillHighlighted);

    // The spy counts every screen the navigator opens, from here to the end of the test.
    QSignalSpy screens(&navigator, &core::Navigator::opened);
    // A locked tile raises the sign-in sheet in place of its screen, so nothing is opened.
    today.openClinicDestination("chat");
    EXPECT_TRUE(navigator.showSignInSheet());
    EXPECT_EQ(screens.count(), 0);
    // The sheet flag is cleared so the next check sees a fresh raise and not this one.
    navigator.setShowSignInSheet(false);

    // A guest is treated as signed out.
    await(services.switchRole(clinic::ClinicRole::guest));
    // The guest role still gets the sign-in sheet instead of a screen.
    today.openClinicDestination("chat");
    EXPECT_TRUE(navigator.showSignInSheet());
    navigator.setShowSignInSheet(false);

    // Switching to the customer role signs in, and all nine tiles unlock at once.
    await(services.switchRole(clinic::ClinicRole::customer));
    ASSERT_TRUE(services.isSignedIn());
    EXPECT_EQ(vessora::testing::column(*today.clinicEntries(), "locked"), QStringList(9, "false"));
    today.openClinicDestination("chat");
    today.openClinicDestination("exam_calendar"); // not a raw value: nothing
    // Of the two requests only "chat" opened a screen.
    ASSERT_EQ(screens.count(), 1);
    // The raw value "chat" maps to the Chat destination.
    EXPECT_EQ(screens.at(0).at(0).value<core::Navigator::Destination>(), core::Navigator::Destination::Chat);
    EXPECT_FALSE(navigator.showSignInSheet());

    // The account rows come from the session: its display name, then the localized customer role
    // title and the phone joined by " · ".
    const ClinicSectionContent section = today.clinicSection();
    const clinic::ClinicSession session = *services.session();
    EXPECT_EQ(section.accountTitle, session.displayName);
    EXPECT_EQ(section.accountSubtitle,
              core::localized("clinic.role.customer.title", AppLanguage::vi) + " · " + session.phone);
    EXPECT_EQ(section.accountSymbol, "person.crop.circle.badge.checkmark");
    EXPECT_FALSE(section.pillHighlighted);
    EXPECT_FALSE(section.showsStaffReturn);
}

// A clinical staff user previewing the personal tracker is offered the way back to the staff
// shell.
TEST(TodayClinic, aPreviewingStaffUserGetsTheWayBack)
{
    Device device;
    clinic::ClinicServices services(clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock,
                                    device.platform);
    core::Navigator &navigator = *device.navigator;
    TodayController today(device.store.get(), &services, &navigator);
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    // The role switch is awaited before the preview flag is set, so the section is read under the
    // staff session.
    await(services.switchRole(clinic::ClinicRole::staffClinical));
    services.setPreviewPersonalTracker(true);
    EXPECT_TRUE(today.clinicSection().showsStaffReturn);
    // Ending the preview clears the flag on the services, and the staff shell shows again.
    today.endTrackerPreview();
    EXPECT_FALSE(services.previewPersonalTracker());
    EXPECT_TRUE(services.showsStaffShell());

    // These calls only set the navigator's sheet flags; openSymptomQuiz is the only call here that
    // opens a screen.
    today.raiseRoleSwitcher();
    EXPECT_TRUE(navigator.showRoleSwitcher());
    today.raiseSignIn();
    EXPECT_TRUE(navigator.showSignInSheet());
    QSignalSpy opened(&navigator, &core::Navigator::opened);
    today.openSymptomQuiz();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<core::Navigator::Destination>(), core::Navigator::Destination::SymptomQuiz);
}

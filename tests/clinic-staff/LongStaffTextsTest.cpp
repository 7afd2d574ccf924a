// A follow-up note or a reminder's detail far longer than a card: the card's row holds its
// start, ended by an ellipsis and marked cut, the whole text opens read-only through the screen
// object, and a short text stays whole and unmarked.
#include "clinic-customer/ClinicScreenHarness.h"

#include "clinic-staff/CarePlansController.h"
#include "clinic-staff/ClinicRemindersController.h"
#include "core/TextPreview.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::clinic_staff;
using namespace vessora::clinic_customer::testing;

namespace {

// One hundred thousand lines, each mixing Vietnamese diacritics with an emoji plus a skin-tone
// modifier (several UTF-16 units), so the text is far past 1000 units and a cut can fall near a
// multi-unit character.
const QString kLongNote = QStringLiteral("Đau nhẹ 👍🏽\n").repeated(100000) + QStringLiteral("hết");

TEST(LongStaffTexts, AFollowUpNoteShowsInPartAndOpensWhole)
{
    ClinicHarness harness;
    harness.become(ClinicRole::staffClinical);
    CarePlansController screen;
    screen.setClinic(harness.services.get());
    ASSERT_GE(screen.plans()->count(), 1);
    const QString planID = harness.services->carePlans().first().id;
    // Adding the short note and then the long one gives the same plan one uncut row and one cut
    // row.
    for (const QString &note : {QStringLiteral("ngắn"), kLongNote}) {
        screen.setDraft(planID, note);
        await(screen.addNote(planID));
    }
    const QList<CareFollowUpEntry> logs = harness.services->carePlans().first().followUpLogs;
    ASSERT_GE(logs.size(), 2);
    for (const CareFollowUpEntry &entry : logs) {
        // Rows are matched to stored entries by key == id, not by position, so the check does not
        // depend on how the screen orders its logs.
        const auto shown = std::find_if(screen.plans()->at(0).logs.cbegin(), screen.plans()->at(0).logs.cend(),
                                        [&](const CarePlanLogEntry &row) { return row.key == entry.id; });
        ASSERT_NE(shown, screen.plans()->at(0).logs.cend());
        EXPECT_EQ(shown->note, vessora::core::previewText(entry.note, vessora::core::kCardTextLimits));
        // The test ties the cut mark to a stored note longer than 1000 units, and requires every
        // shown note to be under 1000 whether it was cut or not.
        EXPECT_EQ(shown->noteCut, entry.note.size() > 1000);
        EXPECT_LT(shown->note.size(), 1000);
    }
    const auto longEntry = std::find_if(logs.cbegin(), logs.cend(), [](const auto &e) { return e.note.size() > 1000; });
    ASSERT_NE(longEntry, logs.cend());
    // The spy is attached before the first open, so its count covers exactly the open, the
    // repeated open and the close.
    QSignalSpy shownSpy(screen.wholeText(), &vessora::clinic_customer::ClinicWholeText::shownChanged);
    screen.showWholeNote(planID, longEntry->id);
    EXPECT_TRUE(screen.wholeText()->shown());
    EXPECT_EQ(screen.wholeText()->text(), longEntry->note);
    screen.showWholeNote(planID, longEntry->id);
    EXPECT_EQ(shownSpy.count(), 1); // only a real change notifies
    screen.wholeText()->close();
    EXPECT_FALSE(screen.wholeText()->shown());
    EXPECT_EQ(shownSpy.count(), 2);
}

TEST(LongStaffTexts, AReminderDetailShowsInPartAndOpensWhole)
{
    ClinicHarness harness;
    harness.become(ClinicRole::manager);
    ClinicRemindersController screen;
    screen.setClinic(harness.services.get());
    screen.openAddSheet();
    screen.setNewTitle(QStringLiteral("Gọi lại"));
    screen.setNewDetail(kLongNote);
    await(screen.save());
    const auto stored = std::find_if(harness.services->reminders().cbegin(), harness.services->reminders().cend(),
                                     [](const ClinicReminder &r) { return r.detail == kLongNote; });
    ASSERT_NE(stored, harness.services->reminders().cend());
    bool found = false;
    // All other reminders come from the sample store and must stay unmarked. Only the one holding
    // kLongNote is cut, and its preview must end in U+2026, the horizontal ellipsis.
    for (qsizetype i = 0; i < screen.reminders()->count(); ++i) {
        const ReminderRow &row = screen.reminders()->at(i);
        if (row.key != stored->id) {
            EXPECT_FALSE(row.detailCut) << qPrintable(row.key);
            continue;
        }
        found = true;
        EXPECT_TRUE(row.detailCut);
        EXPECT_EQ(row.detail, vessora::core::previewText(kLongNote, vessora::core::kCardTextLimits));
        EXPECT_TRUE(row.detail.endsWith(QChar(0x2026)));
    }
    EXPECT_TRUE(found);
    // The whole-text view is looked up by the reminder's id and carries its title as well as its
    // full detail.
    screen.showWholeDetail(stored->id);
    EXPECT_TRUE(screen.wholeText()->shown());
    EXPECT_EQ(screen.wholeText()->title(), QStringLiteral("Gọi lại"));
    EXPECT_EQ(screen.wholeText()->text(), kLongNote);
}

} // namespace

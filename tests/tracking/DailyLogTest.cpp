// The daily log sheet: the flow/period coupling and pill exclusivity as tables, loading a day,
// saving into the encrypted journal (note untrimmed, empty entries removed, unknown tags kept),
// favourites with their limit, a failed write that keeps the sheet's edits, a note too long for
// the journal to be opened again, and when the edits count as unsaved changes (closing asks
// first).

#include "support/CheckedModels.h"
#include "support/ScopedTimeZone.h"
#include "tracking/DailyLogController.h"
#include "tracking/LogVocabulary.h"
#include "TrackingTestDevice.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::tracking;
using vessora::testing::ScopedTimeZone;
using vessora::testing::TrackingTestDevice;

namespace {

// The day key used by every draftWith journal: draftWith stores the entry and the period mark
// under it and loads the draft for the same key.
const QString kDay = QStringLiteral("2026-11-18");

// Builds a journal that holds only kDay, with the given flow and tags and an empty note, and
// optionally marks kDay as a period day. It then returns the draft loaded from that journal, so
// each table case starts from exactly this stored state.
DailyLogDraft draftWith(const QString &flow, bool period, TagSet tags = {})
{
    Journal journal;
    journal.observations[kDay] = DailyEntry{std::move(tags), flow, {}};
    if (period)
        journal.periodDays.insert(kDay);
    return DailyLogDraft::load(journal, kDay);
}

// ScopedTimeZone holds the zone while each test runs, so every QDateTime below and the day key
// taken from it fall on the same calendar day on any machine.
class DailyLogTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
};

} // namespace

TEST_F(DailyLogTest, FlowAndPeriodCouple)
{
    // Each case gives a stored flow and period, one action on the draft, and the flow and period
    // expected after it. Together they trace the rules: spotting and the period switch each other
    // off, choosing the selected flow again clears it to "None", and any other flow leaves the
    // period as it was.
    struct Case {
        const char *name;
        const char *flow;
        bool period;
        // This is a std::function rather than a plain pointer because the multi-step case needs a
        // lambda with a body, and all cases must share one type for the array.
        std::function<void(DailyLogDraft &)> act;
        const char *expectFlow;
        bool expectPeriod;
    };
    const Case cases[] = {
        {"spotting switches the period off", "None", true, [](auto &d) { d.chooseFlow("Spotting"); }, "Spotting", false},
        {"the period on clears spotting", "Spotting", false, [](auto &d) { d.setPeriod(true); }, "None", true},
        {"heavy leaves the period on", "None", true, [](auto &d) { d.chooseFlow("Heavy"); }, "Heavy", true},
        {"light leaves the period off", "None", false, [](auto &d) { d.chooseFlow("Light"); }, "Light", false},
        {"the period off leaves the flow", "Medium", true, [](auto &d) { d.setPeriod(false); }, "Medium", false},
        {"the selected flow again clears it", "Medium", false, [](auto &d) { d.chooseFlow("Medium"); }, "None", false},
        {"the selected spotting again clears it", "Spotting", false, [](auto &d) { d.chooseFlow("Spotting"); }, "None", false},
        {"another flow replaces the selected one", "Light", true, [](auto &d) { d.chooseFlow("Heavy"); }, "Heavy", true},
        {"spotting then period on", "None", false,
         [](auto &d) {
             d.chooseFlow("Spotting");
             d.setPeriod(true);
         },
         "None", true},
    };
    // SCOPED_TRACE adds the case name to any failure inside this iteration, so a failing row of
    // the table can be identified.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DailyLogDraft draft = draftWith(QString::fromLatin1(c.flow), c.period);
        // These ASSERTs check that loading reproduced the stored state before the action runs.
        // Without them, a loading fault would look like a fault in the coupling rule being tested.
        ASSERT_EQ(draft.entry().flow, c.flow);
        ASSERT_EQ(draft.period(), c.period);
        c.act(draft);
        EXPECT_EQ(draft.entry().flow, c.expectFlow);
        EXPECT_EQ(draft.period(), c.expectPeriod);
    }
    // A stored spotting period day (never saved by the sheet) loads with the period kept.
    const DailyLogDraft loaded = draftWith(QStringLiteral("Spotting"), true);
    // A day stored with both spotting and the period loads with the period kept and the flow shown
    // as "None". The period wins over spotting when a day is loaded, not only when it is edited.
    EXPECT_EQ(loaded.entry().flow, "None");
    EXPECT_TRUE(loaded.period());
}

TEST_F(DailyLogTest, PillTagsExcludeEachOther)
{
    // Each case gives the tags before, the one tag tapped, and the exact set expected after the
    // tap. Tapping a pill tag drops any other pill tag, including "Pill double", which is not one
    // of the vocabulary's tags. Tapping a selected tag removes it, and neither the bare category
    // name "Pill" nor a non-pill tag clears anything.
    struct Case {
        const char *name;
        TagSet before;
        const char *tap;
        TagSet after;
    };
    const Case cases[] = {
        {"late replaces taken", {"Pill taken", "Calm"}, "Pill late", {"Pill late", "Calm"}},
        {"late again leaves none", {"Pill late"}, "Pill late", {}},
        {"an unknown pill tag goes too", {"Pill double", "Nausea"}, "Pill missed", {"Pill missed", "Nausea"}},
        {"nausea removes nothing", {"Pill taken", "Calm", "Acne"}, "Nausea", {"Pill taken", "Calm", "Acne", "Nausea"}},
        {"a selected tag is removed", {"Calm", "Acne"}, "Calm", {"Acne"}},
        {"the category name is no pill tag", {"Pill taken"}, "Pill", {"Pill taken", "Pill"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Flow "None" and no period keep the flow rules out of the way, so only the tag rules
        // affect the result.
        DailyLogDraft draft = draftWith(QStringLiteral("None"), false, c.before);
        draft.toggleTag(QString::fromLatin1(c.tap));
        EXPECT_EQ(draft.entry().tags, c.after);
    }
}

TEST_F(DailyLogTest, VocabularyHoldsThreePillTagsAndFourFlows)
{
    // isPillTag returns a bool, and adding it to an int counts each match as one. This sums the
    // pill tags across every tag of every extra category.
    int pills = 0;
    for (const TagCategory &category : vocabulary::extraCategories())
        for (const QString &tag : category.tags)
            pills += vocabulary::isPillTag(tag);
    EXPECT_EQ(pills, 3);
    // Exactly four flows with "Spotting" first; the pickFlowBeside cases further down rely on this
    // order, with index 0 as Spotting and index 3 as Heavy.
    ASSERT_EQ(vocabulary::flows().size(), 4u);
    EXPECT_EQ(vocabulary::flows().front().raw, "Spotting");
    EXPECT_EQ(vocabulary::feelTags().front().icon, "lumae-icon-lotus");
}

TEST_F(DailyLogTest, SaveWritesTheDayIntoTheEncryptedJournal)
{
    // The device's clock is set to 10:00 on the day edited, and the seeded journal has an unknown
    // tag on that day and a period mark on the day before. The save must keep both.
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) {
        j.observations[QStringLiteral("2026-11-18")] = DailyEntry{{QStringLiteral("Zzz custom")}, QStringLiteral("None"), {}};
        j.periodDays.insert(QStringLiteral("2026-11-17"));
    });
    DailyLogController sheet;
    // Built over the sheet's four models before the store and the date are set, and kept alive to
    // the end of the test.
    const vessora::testing::CheckedModels checkedSheet{sheet.flows(), sheet.feelTags(), sheet.bodyTags(), sheet.categories()};
    sheet.setStore(device.store.get());
    // The store is set before the date, so setDate can load the stored entry for 2026-11-18. The
    // midnight time still gives that day key in the fixed zone.
    sheet.setDate(QDateTime(QDate(2026, 11, 18), QTime(0, 0)));
    // This counts reminder removals taken before the edits, so the later check counts only the
    // reschedule caused by this save.
    const int reminderRunsBefore = int(device.fake.notifications.removals.size());
    EXPECT_EQ(sheet.dateText(), "Thứ Tư, 18 thg 11");

    sheet.chooseFlow(QStringLiteral("Light"));
    sheet.toggleTag(QStringLiteral("Calm"));
    sheet.setNote(QStringLiteral("  walked  \n"));
    sheet.setPeriod(true);
    // The spy is attached before save() so that any closeRequested emitted during the save is
    // recorded.
    QSignalSpy closed(&sheet, &DailyLogController::closeRequested);
    // save() also returns true in the failed-write and too-long tests. The real outcome is
    // therefore read from closeRequested and from the store once settled() has completed.
    ASSERT_TRUE(sheet.save());
    EXPECT_EQ(closed.size(), 0); // not before the write has answered
    // QCoro::waitFor runs until the settled() awaitable completes, which is after the store's
    // write has answered.
    QCoro::waitFor(sheet.settled());
    EXPECT_EQ(closed.size(), 1);

    const Journal stored = device.storedJournal();
    const DailyEntry &entry = stored.observations.at(QStringLiteral("2026-11-18"));
    EXPECT_EQ(entry.flow, "Light");
    // The saved tags are the sheet's "Calm" plus the stored "Zzz custom", which the sheet's
    // vocabulary does not know.
    EXPECT_EQ(entry.tags, TagSet({"Calm", "Zzz custom"})); // the unknown tag survives
    EXPECT_EQ(entry.note, "  walked  \n");                 // untrimmed
    EXPECT_TRUE(stored.periodDays.contains(QStringLiteral("2026-11-18")));
    EXPECT_TRUE(stored.periodDays.contains(QStringLiteral("2026-11-17")));
    // The store's in-memory journal must equal what storedJournal returns, so what the screen
    // shows and what was written agree after a successful save.
    EXPECT_EQ(device.store->journal(), stored);

    // One reschedule, without asking for permission.
    EXPECT_EQ(int(device.fake.notifications.removals.size()), reminderRunsBefore + 1);
    EXPECT_EQ(device.fake.notifications.authorizationRequests, 0);
}

TEST_F(DailyLogTest, AnEmptiedEntryRemovesItsDayAndAnUntouchedDayAddsNothing)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) {
        j.observations[QStringLiteral("2026-11-18")] = DailyEntry{{QStringLiteral("Acne")}, QStringLiteral("None"), {}};
        j.periodDays.insert(QStringLiteral("2026-11-18"));
    });
    DailyLogController sheet;
    const vessora::testing::CheckedModels checkedSheet{sheet.flows(), sheet.feelTags(), sheet.bodyTags(), sheet.categories()};
    sheet.setStore(device.store.get());
    sheet.setDate(QDateTime(QDate(2026, 11, 18), QTime(8, 0)));
    EXPECT_TRUE(sheet.period());
    // This removes the only tag, types a note of whitespace only, and switches the period off. The
    // entry then counts as empty, so the whole day is removed, even though non-blank notes are
    // stored untrimmed.
    sheet.toggleTag(QStringLiteral("Acne"));
    sheet.setNote(QStringLiteral(" \n "));
    sheet.setPeriod(false);
    ASSERT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    Journal stored = device.storedJournal();
    EXPECT_FALSE(stored.observations.contains(QStringLiteral("2026-11-18")));
    EXPECT_FALSE(stored.periodDays.contains(QStringLiteral("2026-11-18")));

    // A second sheet opens 2026-11-12, which has no stored entry, and saves it untouched. After
    // the first save removed 18 November, the journal must still be completely empty.
    DailyLogController other;
    const vessora::testing::CheckedModels checkedOther{other.flows(), other.feelTags(), other.bodyTags(), other.categories()};
    other.setStore(device.store.get());
    other.setDate(QDateTime(QDate(2026, 11, 12), QTime(8, 0)));
    EXPECT_EQ(other.flow(), "None");
    EXPECT_TRUE(other.note().isEmpty());
    ASSERT_TRUE(other.save());
    QCoro::waitFor(other.settled());
    stored = device.storedJournal();
    EXPECT_TRUE(stored.observations.empty());
    EXPECT_TRUE(stored.periodDays.empty());
}

TEST_F(DailyLogTest, AFailedWriteKeepsTheEditsShowsTheErrorAndSchedulesNothing)
{
    TrackingTestDevice device;
    DailyLogController sheet;
    const vessora::testing::CheckedModels checkedSheet{sheet.flows(), sheet.feelTags(), sheet.bodyTags(), sheet.categories()};
    sheet.setStore(device.store.get());
    // The sheet edits the day of the device's fake clock. This default device is seeded with no
    // journal lambda.
    sheet.setDate(device.fake.clock.current);
    sheet.toggleTag(QStringLiteral("Happy"));
    sheet.setNote(QStringLiteral("draft"));
    const int reminderRunsBefore = int(device.fake.notifications.removals.size());
    // failWrites is set after the edits and the baseline count, so only the save fails.
    device.failWrites(true);
    QSignalSpy closed(&sheet, &DailyLogController::closeRequested);

    // save() still returns true; the failure shows only in the error key, the missing
    // closeRequested, and the unchanged journal after settled().
    EXPECT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_EQ(closed.size(), 0);
    EXPECT_EQ(device.store->errorMessageKeyText(), "error.vault_save");
    // The sheet keeps both the note and the tag after the failure, so the user can save again
    // without retyping.
    EXPECT_EQ(sheet.note(), "draft");
    EXPECT_TRUE(sheet.draft().entry().tags.contains(QStringLiteral("Happy")));
    EXPECT_TRUE(device.store->journal().observations.empty());
    // The removal count is unchanged, so a failed write schedules no reminders.
    EXPECT_EQ(int(device.fake.notifications.removals.size()), reminderRunsBefore);

    // Saving again once the disk works closes the sheet.
    device.failWrites(false);
    // The same draft is saved again once writes work. The single closeRequested shows the failed
    // attempt emitted none.
    EXPECT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_EQ(closed.size(), 1);
}

// A pasted note of 70 million characters used to close the sheet as saved, and left a journal
// larger than the store opens: every later start said it "couldn't be opened". The save is
// refused before anything is written; the sheet stays open with the note, the user is told the
// change is too large, and the file and the journal on screen are as they were.
TEST_F(DailyLogTest, ANoteTooLongForTheJournalToOpenAgainIsRefusedAndKeepsTheSheetOpen)
{
    TrackingTestDevice device;
    DailyLogController sheet;
    const vessora::testing::CheckedModels checkedSheet{sheet.flows(), sheet.feelTags(), sheet.bodyTags(), sheet.categories()};
    sheet.setStore(device.store.get());
    sheet.setDate(device.fake.clock.current);
    // The vault file's bytes are captured before the save so the refusal can be checked byte for
    // byte.
    const QString path = device.store->vault()->url();
    const QByteArray fileBefore = device.fake.files.files.value(path);
    // The vault file must already exist and be non-empty; otherwise an unwritten file would equal
    // fileBefore trivially.
    ASSERT_FALSE(fileBefore.isEmpty());
    const Journal journalBefore = device.store->journal();
    const int reminderRunsBefore = int(device.fake.notifications.removals.size());
    sheet.toggleTag(QStringLiteral("Happy"));
    // A note of 70'000'000 'a' characters, enough to make the save refused with
    // error.vault_too_large.
    sheet.setNote(QString(70'000'000, u'a'));
    QSignalSpy closed(&sheet, &DailyLogController::closeRequested);

    EXPECT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_EQ(closed.size(), 0);
    EXPECT_EQ(device.store->errorMessageKeyText(), "error.vault_too_large");
    // The error text must be non-empty and differ from its key, so the user sees a translated
    // message and not the raw key.
    EXPECT_FALSE(device.store->errorMessageText().isEmpty());
    EXPECT_NE(device.store->errorMessageText(), device.store->errorMessageKeyText());
    EXPECT_TRUE(device.fake.files.files.value(path) == fileBefore) << "the journal file was written";
    EXPECT_TRUE(device.store->journal() == journalBefore) << "the journal on screen changed";
    // The whole note stays in the sheet, so the user can shorten it instead of losing it.
    EXPECT_EQ(sheet.note().size(), 70'000'000);
    EXPECT_TRUE(sheet.draft().entry().tags.contains(QStringLiteral("Happy")));
    EXPECT_EQ(int(device.fake.notifications.removals.size()), reminderRunsBefore);

    // A note the journal holds is saved and closes the sheet.
    sheet.setNote(QStringLiteral("shorter"));
    EXPECT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_EQ(closed.size(), 1);
    // The accepted save writes "shorter" under 2026-11-18, the fake clock's day, replacing nothing
    // earlier because the refused save wrote nothing.
    EXPECT_EQ(device.storedJournal().observations.at(QStringLiteral("2026-11-18")).note, "shorter");
}

TEST_F(DailyLogTest, FavouritesAreSavedAtOnceUpToEight)
{
    // Eight favourites are seeded, the limit named in the test, so no further tag can be pinned
    // until one is removed.
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) {
        j.favorites = {"Calm", "Happy", "Irritable", "Anxious", "Fatigue", "Cramps", "Headache", "Bloating"};
    });
    DailyLogController sheet;
    const vessora::testing::CheckedModels checkedSheet{sheet.flows(), sheet.feelTags(), sheet.bodyTags(), sheet.categories()};
    sheet.setStore(device.store.get());
    sheet.setDate(device.fake.clock.current);
    // This reads one boolean role of one row of a chip model, looking the role up by its name
    // through roleOf.
    const auto chip = [&](TagChipModel *model, int row, const char *role) {
        return model->data(model->index(row), TagChipModel::roleOf(role)).toBool();
    };
    // Feel row: "Calm" is a favourite (unpin offered), body row "Acne" is not and cannot be pinned.
    EXPECT_TRUE(chip(sheet.feelTags(), 0, "favorite"));
    EXPECT_TRUE(chip(sheet.feelTags(), 0, "pinEnabled"));
    EXPECT_FALSE(chip(sheet.bodyTags(), 4, "favorite"));
    EXPECT_FALSE(chip(sheet.bodyTags(), 4, "pinEnabled"));
    // With eight favourites already stored, pinning "Acne" is ignored, and its pinEnabled flag was
    // false just above.
    sheet.toggleFavorite(QStringLiteral("Acne"));
    EXPECT_FALSE(device.store->journal().favorites.contains(QStringLiteral("Acne")));

    // An unsaved tag edit is made before unpinning, to show that the favourite write does not
    // carry the draft with it.
    sheet.toggleTag(QStringLiteral("Nausea")); // an edit that is never saved
    sheet.toggleFavorite(QStringLiteral("Calm"));
    QCoro::waitFor(sheet.settled());
    EXPECT_FALSE(device.storedJournal().favorites.contains(QStringLiteral("Calm")));
    // Unpinning "Calm" leaves seven favourites, so "Acne" can be pinned again.
    EXPECT_TRUE(chip(sheet.bodyTags(), 4, "pinEnabled"));
    sheet.toggleFavorite(QStringLiteral("Acne"));
    QCoro::waitFor(sheet.settled());
    EXPECT_TRUE(device.storedJournal().favorites.contains(QStringLiteral("Acne")));
    // Pinning neither selects the chip nor saves the sheet's other edits.
    EXPECT_FALSE(sheet.draft().entry().tags.contains(QStringLiteral("Acne")));
    // Only the favourites were written; the sheet's "Nausea" edit never reached the stored
    // journal.
    EXPECT_TRUE(device.storedJournal().observations.empty());
}

TEST_F(DailyLogTest, HasChangesOnlyWhenTheUsersEditsWouldChangeTheStoredDay)
{
    struct Case {
        const char *name;
        // Seeds the journal before the device's store opens it; the edit then runs on a sheet
        // already loaded for 2026-11-18.
        std::function<void(Journal &)> stored;
        std::function<void(DailyLogController &)> edit;
        bool expect;
    };
    const QString day = QStringLiteral("2026-11-18");
    // A fully logged day: one tag, the Light flow, a note, and a period mark.
    const auto loggedDay = [day](Journal &j) {
        j.observations[day] = DailyEntry{{QStringLiteral("Calm")}, QStringLiteral("Light"), QStringLiteral("walked")};
        j.periodDays.insert(day);
    };
    const auto nothing = [](Journal &) {};
    // In these cases, "changed" means that saving would write a different day. An edit that is
    // undone, or a note of spaces on an empty day, does not count. Choosing the stored flow clears
    // it, so that counts, while pickFlow keeps it, so that does not. pickFlowBeside(index, step)
    // returns the index it picked: for example, (0, -1) wraps to 3, then (3, 1) wraps back to 0.
    const Case cases[] = {
        {"an empty day untouched", nothing, [](auto &) {}, false},
        {"a logged day untouched", loggedDay, [](auto &) {}, false},
        {"a tag switched on", nothing, [](auto &s) { s.toggleTag("Happy"); }, true},
        {"a tag switched on and off again", nothing, [](auto &s) { s.toggleTag("Happy"); s.toggleTag("Happy"); }, false},
        {"a stored tag switched off", loggedDay, [](auto &s) { s.toggleTag("Calm"); }, true},
        {"a flow chosen", nothing, [](auto &s) { s.chooseFlow("Heavy"); }, true},
        {"the stored flow chosen again (cleared)", loggedDay, [](auto &s) { s.chooseFlow("Light"); }, true},
        // The keys choose a flow as a radio button does: the chosen one stays chosen, and the
        // arrows go round the ends (flows in order Spotting, Light, Medium, Heavy).
        {"the stored flow picked by the keys (kept)", loggedDay, [](auto &s) { s.pickFlow("Light"); }, false},
        {"the arrow after the stored flow", loggedDay, [](auto &s) { EXPECT_EQ(s.pickFlowBeside(1, 1), 2); }, true},
        {"the arrows back and forth to the stored flow", loggedDay,
         [](auto &s) {
             EXPECT_EQ(s.pickFlowBeside(1, 1), 2);
             EXPECT_EQ(s.pickFlowBeside(2, -1), 1);
         },
         false},
        {"the arrows round both ends", nothing,
         [](auto &s) {
             EXPECT_EQ(s.pickFlowBeside(0, -1), 3);
             EXPECT_EQ(s.pickFlowBeside(3, 1), 0);
         },
         true},
        {"the flow changed and changed back", loggedDay,
         [](auto &s) {
             s.chooseFlow("Heavy");
             s.chooseFlow("Light");
         },
         false},
        {"the period switched on", nothing, [](auto &s) { s.setPeriod(true); }, true},
        {"the period switched off", loggedDay, [](auto &s) { s.setPeriod(false); }, true},
        {"the period off and on again", loggedDay,
         [](auto &s) {
             s.setPeriod(false);
             s.setPeriod(true);
         },
         false},
        {"a note typed", nothing, [](auto &s) { s.setNote("tired"); }, true},
        {"a note edited", loggedDay, [](auto &s) { s.setNote("walked far"); }, true},
        {"only spaces typed on an empty day (nothing to store)", nothing, [](auto &s) { s.setNote(" \n "); }, false},
        {"a logged day emptied", loggedDay,
         [](auto &s) {
             s.toggleTag("Calm");
             s.chooseFlow("Light");
             s.setNote("");
         },
         true},
        // Days stored in a form the sheet would not write: untouched, they are no edit of the user's.
        {"a stored spotting period day untouched",
         [day](Journal &j) {
             j.observations[day] = DailyEntry{{}, QStringLiteral("Spotting"), {}};
             j.periodDays.insert(day);
         },
         [](auto &) {}, false},
        {"a stored blank entry untouched",
         [day](Journal &j) { j.observations[day] = DailyEntry{{}, QStringLiteral("None"), QStringLiteral("  ")}; },
         [](auto &) {}, false},
        {"a favourite pinned (saved on its own)", nothing, [](auto &s) { s.toggleFavorite("Acne"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh device and store, seeded by its own stored lambda, so no case
        // sees another case's writes.
        TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), c.stored);
        DailyLogController sheet;
        const vessora::testing::CheckedModels checkedSheet{sheet.flows(), sheet.feelTags(), sheet.bodyTags(), sheet.categories()};
        sheet.setStore(device.store.get());
        sheet.setDate(device.fake.clock.current);
        // Every stored form, including the blank and spotting-period days, must load with no
        // changes, before the case's edit is applied.
        ASSERT_FALSE(sheet.hasChanges());
        c.edit(sheet);
        EXPECT_EQ(sheet.hasChanges(), c.expect);
    }
}

TEST_F(DailyLogTest, ChangesStayUntilSavedAndAreGoneOnceSavedOrReloaded)
{
    TrackingTestDevice device;
    DailyLogController sheet;
    const vessora::testing::CheckedModels checkedSheet{sheet.flows(), sheet.feelTags(), sheet.bodyTags(), sheet.categories()};
    sheet.setStore(device.store.get());
    sheet.setDate(device.fake.clock.current);
    // The spy counts every hasChangesChanged emission from here on; the later totals of 1, 3 and 4
    // are traced from it.
    QSignalSpy changed(&sheet, &DailyLogController::hasChangesChanged);
    sheet.toggleTag(QStringLiteral("Happy"));
    sheet.toggleTag(QStringLiteral("Acne"));
    EXPECT_TRUE(sheet.hasChanges());
    // Two edits give one emission, because the signal fires only when the flag flips.
    EXPECT_EQ(changed.size(), 1); // notified on change only

    // A failed save keeps them; a pinned favourite (a journal write of its own) too.
    // (The store shows a change while it is written and takes it back if the write fails, so
    // the flag drops and comes back once on the way.)
    device.failWrites(true);
    ASSERT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_TRUE(sheet.hasChanges());
    // Three emissions: the first edit, the drop while the store shows the write, and the return
    // when the write fails.
    EXPECT_EQ(changed.size(), 3);
    device.failWrites(false);
    // pinned holds the state before the toggle, and ASSERT_NE proves the favourite write took
    // effect while the sheet's own edits stay pending.
    const bool pinned = device.store->journal().favorites.contains(QStringLiteral("Calm"));
    sheet.toggleFavorite(QStringLiteral("Calm"));
    ASSERT_NE(device.store->journal().favorites.contains(QStringLiteral("Calm")), pinned);
    EXPECT_TRUE(sheet.hasChanges());

    ASSERT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_FALSE(sheet.hasChanges());
    // The fourth emission is the flag dropping after the successful save.
    EXPECT_EQ(changed.size(), 4);

    // Edited again, then loaded again: the edits are dropped.
    sheet.setNote(QStringLiteral("later"));
    EXPECT_TRUE(sheet.hasChanges());
    // load() reloads the stored day and drops the unsaved note, so no save is needed to clear the
    // flag.
    sheet.load();
    EXPECT_FALSE(sheet.hasChanges());
}

// A screen reader names the sheet with its title and the day it edits, in the interface's
// language, and follows a new day and a new language.
TEST_F(DailyLogTest, TheSheetIsNamedWithTheDayItEdits)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)));
    DailyLogController sheet;
    sheet.setStore(device.store.get());
    // Before setDate, the name is the title alone, with no separator.
    EXPECT_EQ(sheet.sheetName(), "Nhật ký ngày"); // no day yet
    QSignalSpy named(&sheet, &DailyLogController::dateTextChanged);
    sheet.setDate(QDateTime(QDate(2026, 11, 18), QTime(0, 0)));
    EXPECT_EQ(sheet.sheetName(), "Nhật ký ngày: Thứ Tư, 18 thg 11");
    sheet.setDate(QDateTime(QDate(2026, 11, 16), QTime(0, 0)));
    EXPECT_EQ(sheet.sheetName(), "Nhật ký ngày: Thứ Hai, 16 thg 11");
    // Switching the store's language renames the sheet without a new setDate.
    device.store->setLanguage(AppLanguage::en);
    EXPECT_EQ(sheet.sheetName(), localizedFormat(QStringLiteral("a11y.value_pair"), AppLanguage::en,
                                                 QStringLiteral("Daily check-in"), sheet.dateText()));
    EXPECT_TRUE(sheet.dateText().contains(QStringLiteral("Monday")));
    // Three dateTextChanged emissions: two from setDate and one from the language switch.
    EXPECT_EQ(named.size(), 3);
}

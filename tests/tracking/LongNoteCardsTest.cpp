// The day's note on the Today check-in card and the calendar's day card: a note too long for a
// card is shown as its start, cut between whole characters and ended by an ellipsis, with the
// link to the whole note; a note that fits is shown verbatim without it.
#include "core/AppLanguage.h"
#include "core/Journal.h"
#include "core/TextPreview.h"
#include "tracking/CalendarController.h"
#include "tracking/TodaySections.h"

#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::tracking;

namespace {

TEST(LongNoteCards, ShowALongNoteInPartAndAShortOneWhole)
{
    const QString ellipsis(QChar(0x2026));
    const struct {
        const char *name;
        QString note;
        QString shown;
        bool cut;
    } cases[] = {
        {"short note", QStringLiteral("slept well\nno cramps"), QStringLiteral("slept well\nno cramps"), false},
        {"a megabyte in one line", QString(1 << 20, QLatin1Char('a')),
         QString(core::kCardTextLimits.characters, QLatin1Char('a')) + ellipsis, true},
        {"emoji in one line", QStringLiteral("👍🏽").repeated(1 << 18),
         QStringLiteral("👍🏽").repeated(core::kCardTextLimits.characters) + ellipsis, true},
        {"many short lines", QStringLiteral("đau\n").repeated(1 << 18),
         QStringLiteral("đau\n").repeated(core::kCardTextLimits.lines - 1) + QStringLiteral("đau") + ellipsis, true},
    };
    const QDate day(2026, 11, 18);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        core::DailyEntry entry;
        entry.note = c.note;
        const CheckInCardContent today = today_sections::checkInCard(entry, core::AppLanguage::en);
        EXPECT_EQ(today.noteText, c.shown);
        EXPECT_EQ(today.noteCut, c.cut);
        EXPECT_EQ(today.wholeNoteText, core::localized(QStringLiteral("common.show_whole_note"), core::AppLanguage::en));

        core::Journal journal;
        journal.observations[core::dayKey(day)] = entry;
        const SelectedDayCard calendar = CalendarController::cardFor(journal, day, day, core::AppLanguage::en);
        EXPECT_TRUE(calendar.hasCheckin);
        EXPECT_EQ(calendar.note, c.shown);
        EXPECT_EQ(calendar.noteCut, c.cut);
    }
}

} // namespace

#pragma once

// Sample journals for the tracking screens' Qt Quick Tests and screen tour, by name:
//   "empty"     nothing logged
//   "calendar"  four regular cycles (the last from 30 October 2026), notes and tags in November
//   "cycles15"  fifteen cycles, the last from 2 November 2026, one of them 91 days long
//   "single"    one run of period days (one current cycle, no length yet)
// Every sample is onboarded. Unknown names give "empty".

#include "core/Journal.h"

namespace vessora::testing {

inline void addBleedDays(core::Journal &journal, QDate start, int count)
{
    for (int i = 0; i < count; ++i)
        journal.periodDays.insert(core::dayKey(start.addDays(i)));
}

inline core::Journal sampleJournal(const QString &name)
{
    core::Journal journal;
    journal.onboarded = true;
    if (name == QLatin1String("calendar")) {
        for (QDate start : {QDate(2026, 8, 7), QDate(2026, 9, 4), QDate(2026, 10, 2), QDate(2026, 10, 30)})
            addBleedDays(journal, start, 5);
        core::DailyEntry cramps;
        cramps.flow = QStringLiteral("Medium");
        cramps.tags = {QStringLiteral("Cramps"), QStringLiteral("Calm")};
        journal.observations[QStringLiteral("2026-10-31")] = cramps;
        core::DailyEntry note;
        note.tags = {QStringLiteral("Happy")};
        note.note = QStringLiteral("Long walk by the lake");
        journal.observations[QStringLiteral("2026-11-10")] = note;
        core::DailyEntry headache;
        headache.tags = {QStringLiteral("Headache"), QStringLiteral("Fatigue")};
        journal.observations[QStringLiteral("2026-11-16")] = headache;
    } else if (name == QLatin1String("cycles15")) {
        // Oldest first; the 91-day gap is the seventh cycle.
        const int lengths[] = {29, 27, 30, 28, 26, 31, 91, 28, 29, 27, 33, 24, 30, 28};
        QDate start(2025, 7, 29);
        for (int length : lengths) {
            addBleedDays(journal, start, 5);
            start = start.addDays(length);
        }
        addBleedDays(journal, start, 4);
    } else if (name == QLatin1String("single")) {
        addBleedDays(journal, QDate(2026, 11, 12), 5);
    }
    return journal;
}

} // namespace vessora::testing

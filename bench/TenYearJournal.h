#pragma once

// A generated journal of ten years of daily use, shared by the benchmarks: about 130 cycles of
// 25 to 31 days with 4 to 6 bleeding days, an observation on every one of the 3,650 days, a few
// excluded cycle starts. Deterministic, so runs compare.

#include "core/Journal.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <random>

namespace vessora::bench {

// The last day of the generated journal; "now" of the benchmarks is the evening of that day.
inline QDate tenYearJournalLastDay()
{
    return QDate(2024, 6, 30);
}

inline QDateTime tenYearJournalNow()
{
    return QDateTime(tenYearJournalLastDay(), QTime(21, 0), Qt::LocalTime);
}

inline core::Journal tenYearJournal()
{
    constexpr int days = 3650;
    std::mt19937 random(3650);
    const QDate last = tenYearJournalLastDay();
    const QDate first = last.addDays(-(days - 1));
    const QStringList tags{QStringLiteral("Cramps"),  QStringLiteral("Bloating"), QStringLiteral("Headache"),
                           QStringLiteral("Calm"),    QStringLiteral("Happy"),    QStringLiteral("Tired"),
                           QStringLiteral("Acne"),    QStringLiteral("Pill taken")};
    const QStringList flows{QStringLiteral("Light"), QStringLiteral("Medium"), QStringLiteral("Heavy")};

    core::Journal journal;
    journal.onboarded = true;
    journal.profile.reminders = true;

    // Cycles: period days and their flows.
    std::map<QDate, QString> bleeding;
    int cycle = 0;
    for (QDate start = first; start <= last;
         start = start.addDays(std::uniform_int_distribution<int>(25, 31)(random)), ++cycle) {
        const int bleed = std::uniform_int_distribution<int>(4, 6)(random);
        for (int i = 0; i < bleed && start.addDays(i) <= last; ++i) {
            journal.periodDays.insert(core::dayKey(start.addDays(i)));
            bleeding[start.addDays(i)] = flows[std::uniform_int_distribution<int>(0, 2)(random)];
        }
        if (cycle % 17 == 5)
            journal.excludedStarts.insert(core::dayKey(start));
    }

    // One observation a day.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        core::DailyEntry entry;
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < count; ++i)
            entry.tags.insert(tags[std::uniform_int_distribution<int>(0, int(tags.size()) - 1)(random)]);
        if (const auto it = bleeding.find(day); it != bleeding.end())
            entry.flow = it->second;
        if (day.day() == 1)
            entry.note = QStringLiteral("Ghi chú đầu tháng: ngủ đủ, uống nhiều nước.");
        journal.observations.emplace(core::dayKey(day), std::move(entry));
    }
    return journal;
}

} // namespace vessora::bench

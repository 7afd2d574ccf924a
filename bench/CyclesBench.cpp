// The Today card and the month calendar derive cycles and the forecast on every render.

#include "TenYearJournal.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CyclesAndForecast(benchmark::State &state)
{
    const vessora::core::Journal journal = vessora::bench::tenYearJournal();
    const QDateTime now = vessora::bench::tenYearJournalNow();
    const vessora::core::Calendar calendar;
    for (auto _ : state) {
        auto cycles = journal.cycles(calendar);
        auto forecast = journal.forecast(now, calendar);
        benchmark::DoNotOptimize(cycles);
        benchmark::DoNotOptimize(forecast);
    }
    state.counters["cycles"] = double(journal.cycles(calendar).size());
    state.counters["periodDays"] = double(journal.periodDays.size());
    state.counters["observedDays"] = double(journal.observations.size());
}
BENCHMARK(BM_CyclesAndForecast)->Unit(benchmark::kMicrosecond);

} // namespace

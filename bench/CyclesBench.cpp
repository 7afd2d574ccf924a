// The Today card and the month calendar derive cycles and the forecast on every render. Measured
// with TZ unset (the device zone comes from /etc/localtime, which the C library re-reads on every
// local-time conversion) and with TZ naming that same zone, in one run, so the two compare.

#include "TenYearJournal.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// Sets or unsets TZ for one benchmark and restores it afterwards.
class BenchTimeZone {
public:
    explicit BenchTimeZone(const QByteArray *zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ"))
    {
        if (zone)
            qputenv("TZ", *zone);
        else
            qunsetenv("TZ");
        tzset();
    }
    ~BenchTimeZone()
    {
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    BenchTimeZone(const BenchTimeZone &) = delete;
    BenchTimeZone &operator=(const BenchTimeZone &) = delete;

private:
    bool m_had;
    QByteArray m_previous;
};

void cyclesAndForecast(benchmark::State &state)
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

// The zone the system names when TZ is unset.
QByteArray systemZoneId()
{
    const BenchTimeZone unset(nullptr);
    return QTimeZone::systemTimeZoneId();
}

void BM_CyclesAndForecast(benchmark::State &state)
{
    static const QByteArray zone = systemZoneId();
    const BenchTimeZone scoped(state.range(0) ? &zone : nullptr);
    state.SetLabel(state.range(0) ? "TZ=" + zone.toStdString() : "TZ unset");
    cyclesAndForecast(state);
}
BENCHMARK(BM_CyclesAndForecast)->ArgName("tzSet")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

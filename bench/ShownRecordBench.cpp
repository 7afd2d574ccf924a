// What a showing costs in its record: the claim (the folder's lock, a read, a new file synced
// and renamed over the entry), the mark once the call has left, and the look at a claim that
// names another process, which reads that process's stat line.

#include "platform/ShownRecord.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using vessora::platform::ShownRecord;

void BM_ShownRecordClaimAndSent(benchmark::State &state)
{
    QTemporaryDir dir;
    ShownRecord record(dir.path(), QStringLiteral("bench.shown"), ShownRecord::directAccess());
    int day = 0;
    for (auto _ : state) {
        // A new occurrence each round, as each day brings one.
        const QByteArray occurrence = "2026-04-" + QByteArray::number(1 + day++ % 28) + "T09:00";
        if (record.claim(occurrence) != ShownRecord::Claim::Claimed) {
            state.SkipWithError("not claimed");
            break;
        }
        record.sent();
    }
}
BENCHMARK(BM_ShownRecordClaimAndSent)->Unit(benchmark::kMicrosecond);

void BM_ShownRecordClaimantRuns(benchmark::State &state)
{
    const QByteArray self = ShownRecord::thisClaimant();
    for (auto _ : state)
        benchmark::DoNotOptimize(ShownRecord::claimantRuns(self));
}
BENCHMARK(BM_ShownRecordClaimantRuns)->Unit(benchmark::kMicrosecond);

} // namespace

// The journal's JSON alone, without sealing or files: encoding for a save, reading for an open.

#include "TenYearJournal.h"

#include "core/JournalJsonReader.h"

#include <benchmark/benchmark.h>

namespace {

// Times the ten-year journal's JSON, both encoding it and reading it back, either through
// readJournalJson or through QJsonDocument. Each benchmark reports a byte rate from the document's
// size.
void BM_JournalJsonWrite(benchmark::State &state)
{
    const vessora::core::Journal journal = vessora::bench::tenYearJournal();
    for (auto _ : state) {
        QByteArray json = journal.toJson();
        benchmark::DoNotOptimize(json);
    }
    // The size comes from one more encoding after the loop, outside the timed part; the rate is
    // iterations times that size.
    state.SetBytesProcessed(int64_t(state.iterations()) * journal.toJson().size());
}
BENCHMARK(BM_JournalJsonWrite)->Unit(benchmark::kMicrosecond);

void BM_JournalJsonRead(benchmark::State &state)
{
    // Encoded once, before the loop, so only reading is timed.
    const QByteArray json = vessora::bench::tenYearJournal().toJson();
    for (auto _ : state) {
        auto journal = vessora::core::readJournalJson(json);
        // A failed read stops the run with an error rather than timing failures.
        if (!journal) {
            state.SkipWithError("not read");
            break;
        }
        benchmark::DoNotOptimize(journal);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * json.size());
}
BENCHMARK(BM_JournalJsonRead)->Unit(benchmark::kMicrosecond);

// The same document through QJsonDocument, as opening read it before.
void BM_JournalJsonReadThroughDocument(benchmark::State &state)
{
    const QByteArray json = vessora::bench::tenYearJournal().toJson();
    for (auto _ : state) {
        auto journal = vessora::core::Journal::fromJsonDocument(json);
        benchmark::DoNotOptimize(journal);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * json.size());
}
BENCHMARK(BM_JournalJsonReadThroughDocument)->Unit(benchmark::kMicrosecond);

} // namespace

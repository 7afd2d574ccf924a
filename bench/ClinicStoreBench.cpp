// The clinic mock store grown to 10,000 customers and 10,000 appointments, signed in as the
// manager (who sees every appointment): loading it from its file, booking one appointment (the
// whole file rewritten and synced, as every change does) and listing the appointments (copied and
// sorted by date). All run on the repository's thread; a frame is 16.7 ms. Beside them, the
// file's encoding and decoding alone, directly and through QJsonDocument (the form used before).

#include "ManyCustomers.h"
#include "clinic/ClinicMockStore.h"
#include "clinic/ClinicMockSnapshot.h"
#include "platform/DesktopAppFiles.h"
#include "platform/SystemClock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vessora;

constexpr int kCustomers = 10000;
constexpr int kAppointments = 10000;

clinic::ClinicMockSnapshot largeSnapshot(const QDateTime &now)
{
    clinic::ClinicMockSnapshot db = clinic::ClinicMockSnapshot::sample(now);
    bench::appendCustomers(db, kCustomers, now, 5);
    db.appointments.reserve(db.appointments.size() + kAppointments);
    for (int i = 0; i < kAppointments; ++i) {
        const clinic::CustomerProfileRecord &c = db.customers[db.customers.size() - kCustomers + (i * 7919) % kCustomers];
        clinic::ClinicAppointment a;
        a.id = QStringLiteral("appt-%1").arg(i, 8, 16, QLatin1Char('0'));
        a.customerID = c.id;
        a.customerName = c.fullName;
        a.phone = c.phone;
        a.packageID = db.appointments.front().packageID;
        a.packageTitleKey = db.appointments.front().packageTitleKey;
        a.clinicianName = i % 2 ? clinic::sample::doctor1 : clinic::sample::doctor2;
        a.roomName = i % 2 ? clinic::sample::examRoom1 : clinic::sample::careRoom2;
        // Spread over two years around now, in no particular order.
        a.scheduledAt = now.addSecs(qint64((i * 104729) % (730 * 24)) * 3600 - 365 * 24 * 3600).toUTC();
        a.durationMinutes = 45;
        a.status = clinic::AppointmentStatus(i % 5);
        a.notes = i % 4 ? QString() : QStringLiteral("Mang theo kết quả xét nghiệm lần trước.");
        db.appointments.append(a);
    }
    bench::signInAsManager(db, now);
    return db;
}

const QString kStorePath = QStringLiteral("%1/%2").arg(QLatin1String(clinic::kClinicMockFolder),
                                                        QLatin1String(clinic::kClinicMockFileName));

// The file of the large snapshot in a temporary folder, and a store loaded from it.
struct LargeStore {
    QTemporaryDir dir;
    platform::DesktopAppFiles files{dir.path()};
    platform::SystemClock clock;
    QDateTime now = QDateTime::currentDateTime();
    std::unique_ptr<clinic::ClinicMockStore> store;
    qsizetype fileBytes = 0;

    LargeStore()
    {
        const QByteArray bytes = largeSnapshot(now).encode();
        fileBytes = bytes.size();
        files.writeAtomic(kStorePath, bytes);
        store = load();
    }

    std::unique_ptr<clinic::ClinicMockStore> load()
    {
        return std::make_unique<clinic::ClinicMockStore>(&files, &clock, kStorePath, now,
                                                         clinic::ClinicBuildMode::internalMock);
    }
};

void BM_ClinicBooking(benchmark::State &state)
{
    LargeStore large;
    if (large.store->loadOutcome() != clinic::ClinicMockStore::LoadOutcome::loaded) {
        state.SkipWithError("the large store file was not loaded");
        return;
    }
    const auto packages = large.store->listPackages();
    clinic::BookingDraft draft;
    draft.packageID = packages.value().front().id;
    draft.slotDate = QDateTime::currentDateTimeUtc().addDays(3);
    draft.clinicianName = clinic::sample::doctor1;
    draft.roomName = clinic::sample::examRoom1;
    draft.notes = QStringLiteral("Lịch hẹn đo hiệu năng");
    for (auto _ : state) {
        auto booked = large.store->bookAppointment(draft);
        if (!booked) {
            state.SkipWithError("booking refused");
            break;
        }
        benchmark::DoNotOptimize(booked);
    }
    state.counters["appointments"] = double(large.store->snapshot().appointments.size());
    state.counters["customers"] = double(large.store->snapshot().customers.size());
    state.counters["fileBytes"] = double(large.fileBytes);
}
BENCHMARK(BM_ClinicBooking)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClinicListAppointments(benchmark::State &state)
{
    LargeStore large;
    if (large.store->loadOutcome() != clinic::ClinicMockStore::LoadOutcome::loaded) {
        state.SkipWithError("the large store file was not loaded");
        return;
    }
    for (auto _ : state) {
        auto list = large.store->listAppointments();
        if (!list) {
            state.SkipWithError("listing refused");
            break;
        }
        benchmark::DoNotOptimize(list);
    }
    state.counters["appointments"] = double(large.store->snapshot().appointments.size());
}
BENCHMARK(BM_ClinicListAppointments)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The floor under any change of that store: writing its file (the same bytes) atomically and
// synced, without encoding it.
void BM_ClinicStoreFileWriteFloor(benchmark::State &state)
{
    LargeStore large;
    const QByteArray bytes = large.store->snapshot().encode();
    for (auto _ : state) {
        if (!large.files.writeAtomic(kStorePath, bytes)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.counters["fileBytes"] = double(bytes.size());
}
BENCHMARK(BM_ClinicStoreFileWriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// Creating the store on that file: reading and decoding it (the store's first operation).
void BM_ClinicStoreLoad(benchmark::State &state)
{
    LargeStore large;
    for (auto _ : state) {
        auto store = large.load();
        if (store->loadOutcome() != clinic::ClinicMockStore::LoadOutcome::loaded) {
            state.SkipWithError("the large store file was not loaded");
            break;
        }
        benchmark::DoNotOptimize(store);
    }
    state.counters["fileBytes"] = double(large.fileBytes);
}
BENCHMARK(BM_ClinicStoreLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// The encoding and decoding of that snapshot alone, directly and through QJsonDocument.
void BM_ClinicStoreEncode(benchmark::State &state)
{
    LargeStore large;
    for (auto _ : state)
        benchmark::DoNotOptimize(large.store->snapshot().encode());
}
BENCHMARK(BM_ClinicStoreEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClinicStoreEncodeThroughDocument(benchmark::State &state)
{
    LargeStore large;
    for (auto _ : state)
        benchmark::DoNotOptimize(large.store->snapshot().encodeThroughDocument());
}
BENCHMARK(BM_ClinicStoreEncodeThroughDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClinicStoreDecode(benchmark::State &state)
{
    LargeStore large;
    const QByteArray bytes = large.store->snapshot().encode();
    for (auto _ : state)
        benchmark::DoNotOptimize(clinic::ClinicMockSnapshot::decode(bytes));
}
BENCHMARK(BM_ClinicStoreDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClinicStoreDecodeThroughDocument(benchmark::State &state)
{
    LargeStore large;
    const QByteArray bytes = large.store->snapshot().encode();
    for (auto _ : state)
        benchmark::DoNotOptimize(clinic::ClinicMockSnapshot::decodeThroughDocument(bytes));
}
BENCHMARK(BM_ClinicStoreDecodeThroughDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

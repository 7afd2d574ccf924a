// Frames while the journal is saved: a Qt Quick window asked for a frame every 16 ms, beside the
// real journal store over a vault in a temporary folder (desktop files, a fixed key in place of
// the keychain) holding a journal of 30 years. Saves come every 300 ms, each toggling a tag on
// the last day, alternately
//   inline   the store's save as it was, on the main thread: copy, change, encode, seal and
//            write the whole journal, then publish it;
//   store    AppStore::save, which publishes at once and writes on the store's save thread;
// and for each the longest frame (interval between two frame swaps) that overlaps the save, from
// its start until two frames after its answer, is reported, beside the longest frame with no
// save under way. Frame swaps are timed on the thread that draws (the GUI thread with the basic
// render loop, which the program sets).
//
//   xvfb-run -a build/bin/vessora-save-frames [saves per mode, default 20] [years, default 30]

#include "TenYearJournal.h"

#include "core/AppStore.h"
#include "core/EncryptedVault.h"
#include "platform/DesktopPlatform.h"
#include "platform/SecretStore.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vessora;

namespace {

// The vault key, always there: the keychain's part is not what is measured.
class FixedKeySecrets : public platform::SecretStore {
public:
    Result read(const QString &, const QString &account) override
    {
        if (account == QLatin1String(core::SecureKeys::kVaultKeyAccount))
            return {Status::Ok, QByteArray(32, '\x5a'), 0};
        return {Status::NotFound, {}, 0};
    }
    Result write(const QString &, const QString &, const QByteArray &) override { return {Status::Ok, {}, 0}; }
    Result remove(const QString &, const QString &) override { return {Status::NotFound, {}, 0}; }
};

// The ten-year journal repeated back in time, ten years at a time.
core::Journal journalOfYears(int years)
{
    const core::Journal ten = bench::tenYearJournal();
    core::Journal journal = ten;
    for (int block = 1; block * 10 < years; ++block) {
        const auto shift = [block](const QString &key) {
            return core::dayKey(QDate::fromString(key, Qt::ISODate).addYears(-10 * block));
        };
        for (const auto &[day, entry] : ten.observations)
            journal.observations.emplace(shift(day), entry);
        for (const QString &day : ten.periodDays)
            journal.periodDays.insert(shift(day));
    }
    return journal;
}

struct Save {
    bool inline_ = false;
    qint64 start = 0;
    qint64 returned = 0;  // the call gave the main thread back
    qint64 end = 0;       // the save answered
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int perMode = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int years = argc > 2 ? std::max(10, atoi(argv[2])) : 30;

    QTemporaryDir dir;
    platform::DesktopPlatform::Options options;
    options.filesRoot = dir.filePath(QStringLiteral("files"));
    options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    platform::DesktopPlatform desktop(options);
    FixedKeySecrets secrets;
    platform::Platform facilities = desktop.platform();
    facilities.secrets = &secrets;

    core::AppStore store(facilities);
    const core::Journal journal = journalOfYears(years);
    if (!store.ready() || !QCoro::waitFor(store.save([&journal](core::Journal &j) { j = journal; }))) {
        std::fprintf(stderr, "the journal store did not open or save\n");
        return 1;
    }
    const QByteArray file = *desktop.files().read(core::EncryptedVault::journalPath(desktop.files()), core::EncryptedVault::kMaxFileBytes);
    std::printf("journal: %d years, %zu observed days, file %lld bytes\n", years, journal.observations.size(),
                (long long)file.size());
    {
        // A copy of the journal (which the store's save thread now makes ahead of each change),
        // and the comparison that tells whether a change changed anything (on this thread).
        std::vector<double> copies, comparisons;
        QElapsedTimer t;
        for (int i = 0; i < 15; ++i) {
            t.start();
            core::Journal copy = store.journal();
            copies.push_back(double(t.nsecsElapsed()) / 1e6);
            core::toggleObservationTag(copy, core::dayKey(bench::tenYearJournalLastDay()), QStringLiteral("Calm"));
            t.start();
            const bool same = copy == store.journal();
            comparisons.push_back(double(t.nsecsElapsed()) / 1e6);
            if (same)
                return 1;
        }
        std::sort(copies.begin(), copies.end());
        std::sort(comparisons.begin(), comparisons.end());
        std::printf("journal copy (on the save thread): median %.1f ms; comparison: median %.2f ms\n", copies[copies.size() / 2],
                    comparisons[comparisons.size() / 2]);
    }

    QQuickWindow window;
    window.resize(1024, 800);
    window.setColor(Qt::white);
    // Something that changes every frame, so that each frame is drawn in full.
    auto *box = new QQuickItem(window.contentItem());
    box->setSize(QSizeF(100, 100));
    window.show();

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> swaps;
    swaps.reserve(100000);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { swaps.push_back(clock.nsecsElapsed()); },
                     Qt::DirectConnection);
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(16);
    QObject::connect(&frames, &QTimer::timeout, &window, [&] {
        box->setX(double(clock.elapsed() % 900));
        window.update();
    });
    frames.start();

    const QString day = core::dayKey(bench::tenYearJournalLastDay());
    std::vector<Save> saves;
    int started = 0;
    int answered = 0;
    QTimer pace;
    pace.setInterval(300);
    QObject::connect(&pace, &QTimer::timeout, &store, [&] {
        if (started == 2 * perMode) {
            if (answered == started) {
                pace.stop();
                QTimer::singleShot(200, &app, &QCoreApplication::quit);
            }
            return;
        }
        const std::size_t index = saves.size();
        saves.push_back({started % 2 == 0, clock.nsecsElapsed(), 0, 0});
        ++started;
        const auto change = [&day](core::Journal &j) { core::toggleObservationTag(j, day, QStringLiteral("Calm")); };
        if (saves[index].inline_) {
            // The save as it was: everything on this thread before the next frame.
            core::Journal copy = store.journal();
            change(copy);
            const bool ok = bool(store.vault()->save(copy));
            store.setJournal(copy);
            saves[index].returned = saves[index].end = clock.nsecsElapsed();
            ++answered;
            if (!ok)
                std::fprintf(stderr, "an inline save failed\n");
        } else {
            QCoro::connect(store.save(change), &store, [&, index](bool ok) {
                saves[index].end = clock.nsecsElapsed();
                ++answered;
                if (!ok)
                    std::fprintf(stderr, "a store save failed\n");
            });
            saves[index].returned = clock.nsecsElapsed();
        }
    });
    // A second of frames without saves first: the window's own longest frame.
    QTimer::singleShot(1000, &pace, [&pace] { pace.start(); });
    app.exec();
    store.finishSaves();

    // For each save, the longest interval between swaps that overlaps [start, end + two frames].
    const auto longestDuring = [&](qint64 from, qint64 to) {
        qint64 longest = 0;
        for (std::size_t i = 1; i < swaps.size(); ++i) {
            if (swaps[i] >= from && swaps[i - 1] <= to)
                longest = std::max(longest, swaps[i] - swaps[i - 1]);
        }
        return longest;
    };
    const qint64 frame = 16'000'000;
    std::vector<double> inlineLongest, storeLongest, inlineTime, storeTime, inlineCall, storeCall;
    for (const Save &s : saves) {
        const double longest = double(longestDuring(s.start, s.end + 2 * frame)) / 1e6;
        (s.inline_ ? inlineLongest : storeLongest).push_back(longest);
        (s.inline_ ? inlineTime : storeTime).push_back(double(s.end - s.start) / 1e6);
        (s.inline_ ? inlineCall : storeCall).push_back(double(s.returned - s.start) / 1e6);
    }
    // Frames of the first second, before any save (the first two skipped: the window's start).
    qint64 idle = 0;
    for (std::size_t i = 3; i < swaps.size() && swaps[i] < 1'000'000'000; ++i)
        idle = std::max(idle, swaps[i] - swaps[i - 1]);

    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const auto most = [](const std::vector<double> &v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    std::printf("frames: %zu swapped; longest frame with no save: %.1f ms\n", swaps.size(), double(idle) / 1e6);
    std::printf("%-7s %6s %22s %22s %24s %22s\n", "save", "count", "longest frame (max)", "longest frame (median)",
                "start to answer (median)", "in the call (median)");
    std::printf("%-7s %6zu %19.1f ms %19.1f ms %21.1f ms %19.1f ms\n", "inline", inlineLongest.size(),
                most(inlineLongest), median(inlineLongest), median(inlineTime), median(inlineCall));
    std::printf("%-7s %6zu %19.1f ms %19.1f ms %21.1f ms %19.1f ms\n", "store", storeLongest.size(),
                most(storeLongest), median(storeLongest), median(storeTime), median(storeCall));
    return 0;
}

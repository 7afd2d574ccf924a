// The screens that show a note or another person's text, opened over one such text of 1 KiB,
// 1 MiB and 8 MiB: the home screen on Today with today's note, the calendar with the same day
// selected, the clinic's daily status with a shared check-in's note, the chat with a message, the
// care plans with a follow-up note and the appointments with a booking's notes. Each opening is
// timed from creating the view to the end of its first frame in a 1024 × 800 window (Xvfb, the
// desktop's renderer, threaded render loop); every iteration also opens the same screen over
// 1 KiB, which gives `vs1KiB` and `over1KiB_ms` in the same run. `peak_MiB` is the rise of the
// resident memory over the opening at its highest (freed memory is returned to the system
// first), `peakPerText` that rise over the text's size in UTF-8, `textPeak_MiB` and
// `textPeakPerText` the same beyond the 1 KiB opening's. `shown_chars` is the length of the
// longest drawn text that starts as the note does (the whole text, or the part a card shows).
// `kind` 0 is letters in one line, 1 emoji in one line, 2 short lines. A screen that does not
// show the start of the note at its first frame is an error. Needs a display (run under
// scripts/in-window, see README.md); without one these are skipped.

#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/DayKey.h"
#include "core/Diagnostics.h"
#include "core/Journal.h"
#include "core/Navigator.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"
#include "ResidentMemory.h"
#include "support/FakePlatform.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

using namespace vessora;

const QDateTime kNoteScreensNow(QDate(2026, 11, 18), QTime(10, 0));
constexpr qsizetype kNoteScreensSmall = 1024;

// `bytes` bytes of UTF-8: letters without a space or a break (kind 0), emoji, some of them of
// several code points, without a break (kind 1), or short lines of words (kind 2).
QString noteScreensText(qsizetype bytes, int kind)
{
    const QString piece = kind == 0   ? QStringLiteral("Homnayemthaymetvadaudaunhesaukhingudaybuoisang")
                          : kind == 1 ? QStringLiteral("🌸😀👍🏽🇻🇳👩‍⚕️💊🌙")
                                      : QStringLiteral("Hôm nay mệt\nĐau đầu nhẹ\n");
    QString text;
    text.reserve(bytes);
    qsizetype size = 0;
    while (true) {
        const qsizetype pieceBytes = piece.toUtf8().size();
        if (size + pieceBytes > bytes)
            return text + QString(bytes - size, QLatin1Char('a'));
        text += piece;
        size += pieceBytes;
    }
}

// The longest text of a drawn text item under `item` that starts as `note` does.
qsizetype longestShown(QQuickItem *item, const QString &start)
{
    qsizetype longest = -1;
    const QVariant text = item->property("text");
    if (item->isVisible() && text.isValid()) {
        const QString shown = text.toString();
        if (shown.startsWith(start))
            longest = shown.size();
    }
    for (QQuickItem *child : item->childItems())
        longest = std::max(longest, longestShown(child, start));
    return longest;
}

struct NoteOpening {
    double ms = 0;
    qint64 peakRise = 0;
    qsizetype shown = -1;
};

// A clinic change the bench depends on: without it the screen would not show the note.
template <typename R>
void noteScreensMust(const R &result, const char *what)
{
    if (!result) {
        std::fprintf(stderr, "%s was refused\n", what);
        std::exit(2);
    }
}

enum class NoteScreen { today, calendar, dailyStatus, chat, carePlans, appointments };

class NoteScreens {
public:
    static NoteScreens *instance()
    {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return nullptr;
        static NoteScreens *screens = new NoteScreens;
        return screens;
    }

    NoteOpening open(NoteScreen screen, const QString &note)
    {
        prepare(screen, note);
        switch (screen) {
        case NoteScreen::today:
            return open(QStringLiteral("qrc:/qt/qml/Vessora/App/HomeView.qml"), note, true);
        case NoteScreen::calendar:
            return open(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/CalendarView.qml"), note, false);
        case NoteScreen::dailyStatus:
            return open(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicDailyStatusView.qml"), note, true);
        case NoteScreen::chat:
            return open(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicChatView.qml"), note, true);
        case NoteScreen::carePlans:
            return open(QStringLiteral("qrc:/qt/qml/Vessora/ClinicStaff/PrePostCareView.qml"), note, true);
        case NoteScreen::appointments:
            return open(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicAppointmentsView.qml"), note, true);
        }
        return {};
    }

private:
    NoteScreens()
    {
        platform::installBundledFonts();
        core::Localizer::instance().setCurrentLanguage(core::AppLanguage::vi);
        platform::configureQmlEngine(m_engine);
        core::Localizer::instance().addEngine(&m_engine);
        m_fake.clock.current = kNoteScreensNow;
        m_diagnostics = std::make_unique<core::Diagnostics>(m_platform);
        m_store = std::make_unique<core::AppStore>(m_platform, m_diagnostics.get());
        m_navigator = std::make_unique<core::Navigator>(kNoteScreensNow);
        QCoro::waitFor(m_store->save([](core::Journal &journal) { journal.onboarded = true; }));
        for (QObject *o : {static_cast<QObject *>(m_store.get()), static_cast<QObject *>(m_navigator.get()),
                           static_cast<QObject *>(m_diagnostics.get())})
            QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
        m_window.resize(1024, 800);
        m_window.show();
        m_window.requestActivate();
        if (!QTest::qWaitForWindowActive(&m_window))
            std::fprintf(stderr, "the window did not become active\n");
        nextFrame();
        // The first openings load the views' modules; the measured ones find them loaded.
        const QString small = noteScreensText(kNoteScreensSmall, 0);
        for (NoteScreen screen : {NoteScreen::today, NoteScreen::calendar, NoteScreen::dailyStatus, NoteScreen::chat,
                                  NoteScreen::carePlans, NoteScreen::appointments})
            open(screen, small);
    }

    void nextFrame() { bench::nextFrame(m_window); }

    // A new clinic over a new seeded store, signed in as `role`.
    void newClinic(clinic::ClinicRole role)
    {
        m_clinic.reset();
        m_fake.files.files.remove(m_fake.files.root() + QStringLiteral("/Vessora-ClinicMock/clinic-mock.json"));
        m_clinic = std::make_unique<clinic::ClinicServices>(
            clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock, m_platform);
        QQmlEngine::setObjectOwnership(m_clinic.get(), QQmlEngine::CppOwnership);
        QCoro::waitFor(m_clinic->switchRole(role));
    }

    // The journal's today and the clinic hold `note` where `screen` shows it.
    void prepare(NoteScreen screen, const QString &note)
    {
        switch (screen) {
        case NoteScreen::today:
        case NoteScreen::calendar:
            QCoro::waitFor(m_store->save([&](core::Journal &journal) {
                journal.observations[core::dayKey(kNoteScreensNow)].note = note;
            }));
            newClinic(clinic::ClinicRole::guest);
            break;
        case NoteScreen::dailyStatus:
            newClinic(clinic::ClinicRole::customer);
            noteScreensMust(QCoro::waitFor(m_clinic->submitDailyCheckIn({3, 3, note, true})), "the check-in");
            break;
        case NoteScreen::chat:
            newClinic(clinic::ClinicRole::customer);
            noteScreensMust(QCoro::waitFor(m_clinic->sendMessage(std::nullopt, note, false)), "the message");
            break;
        case NoteScreen::carePlans:
            newClinic(clinic::ClinicRole::staffClinical);
            noteScreensMust(!m_clinic->carePlans().isEmpty(), "a care plan");
            noteScreensMust(QCoro::waitFor(m_clinic->addCareFollowUp(m_clinic->carePlans().first().id, note)),
                            "the follow-up note");
            break;
        case NoteScreen::appointments: {
            newClinic(clinic::ClinicRole::customer);
            const auto daySlots = QCoro::waitFor(m_clinic->repository().examSlots(kNoteScreensNow.addDays(1)));
            bool booked = false;
            for (const clinic::ExamSlot &slot : daySlots ? daySlots.value() : QList<clinic::ExamSlot>()) {
                if (slot.available && !m_clinic->packages().isEmpty()) {
                    noteScreensMust(QCoro::waitFor(m_clinic->bookAppointment(
                                        {m_clinic->packages().first().id, slot.date, slot.clinicianName,
                                         slot.roomName, note})),
                                    "the booking");
                    booked = true;
                    break;
                }
            }
            noteScreensMust(booked, "a free slot");
            break;
        }
        }
    }

    NoteOpening open(const QString &source, const QString &note, bool withClinic)
    {
        QVariantMap properties{{QStringLiteral("store"), QVariant::fromValue(m_store.get())}};
        if (withClinic)
            properties.insert(QStringLiteral("clinic"), QVariant::fromValue(m_clinic.get()));
        if (source.endsWith(QLatin1String("HomeView.qml")) || source.endsWith(QLatin1String("CalendarView.qml")))
            properties.insert(QStringLiteral("navigator"), QVariant::fromValue(m_navigator.get()));
        malloc_trim(0);
        const qint64 resident = bench::residentMemory("VmRSS:");
        bench::resetResidentPeak();
        QElapsedTimer timer;
        timer.start();
        QQmlComponent component(&m_engine, QUrl(source));
        std::unique_ptr<QObject> object(component.createWithInitialProperties(properties, m_engine.rootContext()));
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(2);
        }
        item->setParentItem(m_window.contentItem());
        item->setSize(m_window.size());
        nextFrame();
        NoteOpening opening;
        opening.ms = double(timer.nsecsElapsed()) / 1e6;
        opening.peakRise = bench::residentMemory("VmHWM:") - resident;
        opening.shown = longestShown(item, note.left(16));
        object.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nextFrame();
        return opening;
    }

    QQmlEngine m_engine;
    testing::FakePlatform m_fake;
    platform::Platform m_platform = m_fake.platform();
    std::unique_ptr<core::Diagnostics> m_diagnostics;
    std::unique_ptr<core::AppStore> m_store;
    std::unique_ptr<core::Navigator> m_navigator;
    std::unique_ptr<clinic::ClinicServices> m_clinic;
    QQuickWindow m_window;
};

template <NoteScreen Screen>
void noteScreenOpening(benchmark::State &state)
{
    NoteScreens *screens = NoteScreens::instance();
    if (!screens) {
        state.SkipWithError("needs a display: run under scripts/in-window");
        return;
    }
    const qsizetype bytes = state.range(0);
    const int kind = int(state.range(1));
    const QString text = noteScreensText(bytes, kind);
    const QString small = noteScreensText(kNoteScreensSmall, kind);
    double total = 0;
    double smallTotal = 0;
    qint64 peak = 0;
    qint64 smallPeak = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        const NoteOpening opening = screens->open(Screen, text);
        if (opening.shown < 0) {
            state.SkipWithError("the screen does not show the note");
            return;
        }
        state.SetIterationTime(opening.ms / 1000);
        total += opening.ms;
        peak = std::max(peak, opening.peakRise);
        shown = opening.shown;
        const NoteOpening smallOpening = screens->open(Screen, small);
        smallTotal += smallOpening.ms;
        smallPeak = std::max(smallPeak, smallOpening.peakRise);
    }
    const double n = double(state.iterations());
    state.counters["vs1KiB"] = total / smallTotal;
    state.counters["over1KiB_ms"] = (total - smallTotal) / n;
    state.counters["shown_chars"] = double(shown);
    state.counters["peak_MiB"] = double(peak) / (1024.0 * 1024.0);
    state.counters["peakPerText"] = double(peak) / double(bytes);
    state.counters["textPeak_MiB"] = double(peak - smallPeak) / (1024.0 * 1024.0);
    state.counters["textPeakPerText"] = double(peak - smallPeak) / double(bytes);
}

void noteScreenArguments(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"bytes", "kind"});
    for (const int kind : {0, 1, 2}) {
        for (const qsizetype bytes : {kNoteScreensSmall, qsizetype(1) << 20, qsizetype(8) << 20})
            b->Args({bytes, kind});
    }
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}

void BM_TodayOpensWithLongNote(benchmark::State &state)
{
    noteScreenOpening<NoteScreen::today>(state);
}
void BM_CalendarOpensWithLongNote(benchmark::State &state)
{
    noteScreenOpening<NoteScreen::calendar>(state);
}
void BM_DailyStatusOpensWithLongNote(benchmark::State &state)
{
    noteScreenOpening<NoteScreen::dailyStatus>(state);
}
void BM_ChatOpensWithLongMessage(benchmark::State &state)
{
    noteScreenOpening<NoteScreen::chat>(state);
}
void BM_CarePlansOpenWithLongNote(benchmark::State &state)
{
    noteScreenOpening<NoteScreen::carePlans>(state);
}
void BM_AppointmentsOpenWithLongNotes(benchmark::State &state)
{
    noteScreenOpening<NoteScreen::appointments>(state);
}

} // namespace

BENCHMARK(BM_TodayOpensWithLongNote)->Apply(noteScreenArguments);
BENCHMARK(BM_CalendarOpensWithLongNote)->Apply(noteScreenArguments);
BENCHMARK(BM_DailyStatusOpensWithLongNote)->Apply(noteScreenArguments);
BENCHMARK(BM_ChatOpensWithLongMessage)->Apply(noteScreenArguments);
BENCHMARK(BM_CarePlansOpenWithLongNote)->Apply(noteScreenArguments);
BENCHMARK(BM_AppointmentsOpenWithLongNotes)->Apply(noteScreenArguments);

// The two forms that take free text, opened over a long text in one line: the daily log with the
// day's note, and the report form with its saved draft (resumed as the settings screen does).
// Each opening is timed from resuming the draft or creating the sheet to the end of its first
// frame, in a 1024 × 800 window; every iteration also opens the same view with 1 KiB of text, so
// that the run itself gives the ratio (`vs1KiB`) and the difference (`over1KiB_ms`). `peak_MiB`
// is how far the resident memory rose over the opening at its highest, `peakPerText` that rise
// over the text's size in UTF-8; `textPeak_MiB` and `textPeakPerText` the same beyond the rise of
// the 1 KiB opening, which is the view's own. `type_ms` (`type1KiB_ms` with 1 KiB) is one key
// typed at the end of the text, from the key to the end of the frame that shows it. `kind` 0 is
// one run of letters without a space, 1 one line of words. An opening whose field's editor does
// not hold the whole text at its first frame, or does not take the key, is an error. Needs a
// display (run under xvfb-run, see README.md); without one these are skipped.

#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/Journal.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"
#include "ResidentMemory.h"
#include "reports/ReportManager.h"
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
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

using namespace vessora;

const QDateTime kLongTextNow(QDate(2026, 11, 18), QTime(10, 0));
constexpr qsizetype kSmallText = 1024;

// `bytes` bytes of UTF-8 without a line break: letters alone (kind 0), or Vietnamese words with a
// space between them (kind 1).
QString longLine(qsizetype bytes, int kind)
{
    const QString piece = kind == 0 ? QStringLiteral("Homnayemthaymetvadaudaunhesaukhingudaybuoisang")
                                    : QStringLiteral("Hôm nay em thấy mệt và đau đầu nhẹ sau khi ngủ dậy, ");
    QString text;
    text.reserve(bytes);
    qsizetype size = 0;
    while (size < bytes) {
        for (const QChar c : piece) {
            const qsizetype n = c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
            if (size + n > bytes)
                return text + QString(bytes - size, QLatin1Char('a'));
            text.append(c);
            size += n;
        }
    }
    return text;
}

struct Opening {
    double ms = 0;
    qint64 peakRise = 0;
    // What the view's text field held once it was shown.
    QString shown;
    // From a key typed at the end of the text to the end of the frame that shows it, and
    // whether the key's letter ended the text then.
    double typedMs = 0;
    bool typed = false;
};

// A window with the app's QML engine over the platform doubles, a journal store and a report
// coordinator, as the app's window has them.
class LongTextViews {
public:
    static LongTextViews *instance()
    {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return nullptr;
        static LongTextViews *views = new LongTextViews;
        return views;
    }

    Opening openDailyLog(const QString &note)
    {
        QCoro::waitFor(m_store->save([&](core::Journal &journal) {
            journal.observations[core::dayKey(kLongTextNow)].note = note;
        }));
        return open(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/DailyLogView.qml"),
                    {{QStringLiteral("store"), QVariant::fromValue(m_store.get())},
                     {QStringLiteral("date"), kLongTextNow}},
                    QStringLiteral("dailyNote"), Sizing::afterCreation, [] {});
    }

    Opening openReportForm(const QString &text)
    {
        // The draft as the form saves it; the form starts empty, as after the save.
        m_reports->formState()->setFormText(text);
        m_reports->saveDraft(core::AppLanguage::vi);
        m_reports->formState()->setFormText(QString());
        return open(QStringLiteral("qrc:/qt/qml/Vessora/Reports/ReportFormView.qml"),
                    {{QStringLiteral("store"), QVariant::fromValue(m_store.get())},
                     {QStringLiteral("reports"), QVariant::fromValue(m_reports.get())}},
                    QStringLiteral("reportTextEditor"), Sizing::whileCreated, [this] { m_reports->resumeDraft(); });
    }

private:
    LongTextViews()
    {
        platform::installBundledFonts();
        core::Localizer::instance().setCurrentLanguage(core::AppLanguage::vi);
        platform::configureQmlEngine(m_engine);
        core::Localizer::instance().addEngine(&m_engine);
        m_fake.clock.current = kLongTextNow;
        const platform::Platform p = m_fake.platform();
        m_diagnostics = std::make_unique<core::Diagnostics>(p);
        m_store = std::make_unique<core::AppStore>(p, m_diagnostics.get());
        QCoro::waitFor(m_store->save([](core::Journal &journal) { journal.onboarded = true; }));
        m_reports = std::make_unique<reports::ReportManager>(p, reports::ReportConfig{});
        for (QObject *o : {static_cast<QObject *>(m_store.get()), static_cast<QObject *>(m_reports.get())})
            QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
        m_window.resize(1024, 800);
        m_window.show();
        // Active, as the app's window is, so that the typed keys reach the field.
        m_window.requestActivate();
        if (!QTest::qWaitForWindowActive(&m_window))
            std::fprintf(stderr, "the window did not become active\n");
        nextFrame();
        // The first opening loads the views' modules; the measured ones find them loaded.
        openDailyLog(longLine(kSmallText, 0));
        openReportForm(longLine(kSmallText, 0));
    }

    void nextFrame() { bench::nextFrame(m_window); }

    // The daily log's sheet builds its content and then anchors it; the report form's loader
    // gives the form its place and size before the form is complete.
    enum class Sizing { afterCreation, whileCreated };

    template <typename Before>
    Opening open(const QString &source, const QVariantMap &properties, const QString &field, Sizing sizing,
                 Before before)
    {
        // What earlier openings freed goes back to the system first, so that the rise counts
        // what this opening takes, not only what it takes beyond the free memory at hand.
        malloc_trim(0);
        const qint64 resident = bench::residentMemory("VmRSS:");
        bench::resetResidentPeak();
        QElapsedTimer timer;
        timer.start();
        before();
        QQmlComponent component(&m_engine, QUrl(source));
        std::unique_ptr<QObject> object(component.beginCreate(m_engine.rootContext()));
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(2);
        }
        component.setInitialProperties(item, properties);
        if (sizing == Sizing::whileCreated) {
            item->setParentItem(m_window.contentItem());
            item->setSize(m_window.size());
        }
        component.completeCreate();
        item->setParentItem(m_window.contentItem());
        item->setSize(m_window.size());
        nextFrame();
        Opening opening;
        opening.ms = double(timer.nsecsElapsed()) / 1e6;
        opening.peakRise = bench::residentMemory("VmHWM:") - resident;
        if (const QObject *shown = item->findChild<QObject *>(field)) {
            // What the field's editor itself holds at the first frame, not only what the field was given.
            auto *editor = shown->property("editor").value<QQuickItem *>();
            opening.shown = (editor ? static_cast<const QObject *>(editor) : shown)->property("text").toString();
            if (editor) {
                editor->forceActiveFocus();
                editor->setProperty("cursorPosition", opening.shown.size());
                nextFrame();
                timer.restart();
                QTest::keyClick(&m_window, Qt::Key_X, Qt::NoModifier);
                nextFrame();
                opening.typedMs = double(timer.nsecsElapsed()) / 1e6;
                opening.typed = shown->property("text").toString() == opening.shown + QLatin1Char('x');
            }
        }
        object.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nextFrame();
        return opening;
    }

    QQmlEngine m_engine;
    testing::FakePlatform m_fake;
    std::unique_ptr<core::Diagnostics> m_diagnostics;
    std::unique_ptr<core::AppStore> m_store;
    std::unique_ptr<reports::ReportManager> m_reports;
    QQuickWindow m_window;
};

template <Opening (LongTextViews::*Open)(const QString &)>
void longTextOpening(benchmark::State &state)
{
    LongTextViews *views = LongTextViews::instance();
    if (!views) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    const qsizetype bytes = state.range(0);
    const int kind = int(state.range(1));
    const QString text = longLine(bytes, kind);
    const QString small = longLine(kSmallText, kind);
    double total = 0;
    double smallTotal = 0;
    double typed = 0;
    double smallTyped = 0;
    qint64 peak = 0;
    qint64 smallPeak = 0;
    for (auto _ : state) {
        const Opening opening = (views->*Open)(text);
        if (opening.shown != text || !opening.typed) {
            state.SkipWithError(opening.shown != text ? "the field does not hold the whole text"
                                                      : "the typed key did not reach the field");
            return;
        }
        state.SetIterationTime(opening.ms / 1000);
        total += opening.ms;
        typed += opening.typedMs;
        peak = std::max(peak, opening.peakRise);
        const Opening smallOpening = (views->*Open)(small);
        smallTotal += smallOpening.ms;
        smallTyped += smallOpening.typedMs;
        smallPeak = std::max(smallPeak, smallOpening.peakRise);
    }
    const double n = double(state.iterations());
    state.counters["vs1KiB"] = total / smallTotal;
    state.counters["over1KiB_ms"] = (total - smallTotal) / n;
    state.counters["type_ms"] = typed / n;
    state.counters["type1KiB_ms"] = smallTyped / n;
    state.counters["peak_MiB"] = double(peak) / (1024.0 * 1024.0);
    state.counters["peakPerText"] = double(peak) / double(bytes);
    state.counters["textPeak_MiB"] = double(peak - smallPeak) / (1024.0 * 1024.0);
    state.counters["textPeakPerText"] = double(peak - smallPeak) / double(bytes);
}

void BM_DailyLogOpensWithLongNote(benchmark::State &state)
{
    longTextOpening<&LongTextViews::openDailyLog>(state);
}
void BM_ReportFormOpensWithLongDraft(benchmark::State &state)
{
    longTextOpening<&LongTextViews::openReportForm>(state);
}

void longTextArguments(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"bytes", "kind"});
    for (const int kind : {0, 1}) {
        for (const qsizetype bytes : {kSmallText, qsizetype(1) << 20})
            b->Args({bytes, kind});
    }
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The report form also with a draft near its largest, in letters.
void longDraftArguments(benchmark::internal::Benchmark *b)
{
    longTextArguments(b);
    b->Args({qsizetype(15) << 20, 0});
}

} // namespace

BENCHMARK(BM_DailyLogOpensWithLongNote)->Apply(longTextArguments);
BENCHMARK(BM_ReportFormOpensWithLongDraft)->Apply(longDraftArguments);

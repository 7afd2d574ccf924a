// vessora-lists-probe: how long a screen over many stored records takes to its first frame.
//   vessora-lists-probe --history YEARS      the History tab over a journal of YEARS years
//   vessora-lists-probe --pipeline CUSTOMERS the manager's customer pipeline over that many customers
//   vessora-lists-probe --inbox THREADS      the staff's chat inbox over that many chat threads
// Builds the data first (a journal store on the platform doubles, or a clinic store file loaded
// by the local clinic repository), then creates the screen in a 1024 x 800 window and waits for
// its first frame, twice: a first visit, which also loads the screen's modules and fills the
// caches, is closed again, and the next visit is measured, as a tab is visited again. Prints
// one line: the milliseconds from creating the screen to the end of its first frame, the growth
// of the resident memory over the same span, and how many items the screen holds then (and the
// first visit's milliseconds).
#include "../ManyCustomers.h"
#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicMockStore.h"
#include "clinic/ClinicServices.h"
#include "clinic/LocalClinicRepository.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Journal.h"
#include "platform/DesktopAppFiles.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"
#include "platform/SystemClock.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <memory>
#include <random>
#include <unistd.h>

using namespace vessora;

namespace {

const QDateTime kNow(QDate(2026, 11, 18), QTime(10, 0));

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

int itemCount(const QQuickItem *item)
{
    int n = 1;
    for (const QQuickItem *child : item->childItems())
        n += itemCount(child);
    return n;
}

// Period days of `years` years up to the day before now: cycles of 25 to 31 days with 4 to 6
// bleeding days, a few starts excluded.
core::Journal journalOfYears(int years)
{
    std::mt19937 random(years);
    core::Journal journal;
    journal.onboarded = true;
    const QDate last = kNow.date().addDays(-1);
    int cycle = 0;
    for (QDate start = last.addYears(-years); start <= last;
         start = start.addDays(std::uniform_int_distribution<int>(25, 31)(random)), ++cycle) {
        const int bleed = std::uniform_int_distribution<int>(4, 6)(random);
        for (int i = 0; i < bleed && start.addDays(i) <= last; ++i)
            journal.periodDays.insert(core::dayKey(start.addDays(i)));
        if (cycle % 17 == 5)
            journal.excludedStarts.insert(core::dayKey(start));
    }
    return journal;
}

clinic::ClinicMockSnapshot snapshotOfCustomers(int customers)
{
    clinic::ClinicMockSnapshot db = clinic::ClinicMockSnapshot::sample(kNow);
    bench::appendCustomers(db, customers, kNow, 6);
    bench::signInAsManager(db, kNow);
    return db;
}

// The sample store with `threads` more chat threads, newest first, each of its own customer.
clinic::ClinicMockSnapshot snapshotOfThreads(int threads)
{
    clinic::ClinicMockSnapshot db = clinic::ClinicMockSnapshot::sample(kNow);
    bench::appendCustomers(db, threads, kNow, 6);
    db.chatThreads.reserve(db.chatThreads.size() + threads);
    for (int i = 0; i < threads; ++i) {
        const clinic::CustomerProfileRecord &c = db.customers[db.customers.size() - threads + i];
        clinic::ChatThread t;
        t.id = QStringLiteral("thread-%1").arg(i, 6, 10, QLatin1Char('0'));
        t.customerID = c.id;
        t.customerName = c.fullName;
        t.customerPhone = c.phone;
        t.lastMessagePreview = i % 2 ? QStringLiteral("Em cảm ơn, hẹn gặp chị sáng mai ạ.")
                                     : QStringLiteral("Ngày mai em có cần nhịn ăn trước buổi khám không ạ?");
        t.lastMessageAt = kNow.addSecs(-60 * i).toUTC();
        t.unreadForStaff = i % 3 ? 0 : 1;
        t.isUrgent = i % 11 == 0;
        db.chatThreads.append(t);
    }
    bench::signInAsManager(db, kNow);
    return db;
}

struct Measure {
    double firstVisitMs = 0;
    double ms = 0;
    double megabytes = 0;
    int items = 0;
};

// Creates the screen in a window and waits for the end of its first frame.
Measure visit(QQmlEngine &engine, const QUrl &source, const QVariantMap &properties)
{
    QQuickWindow window;
    window.resize(1024, 800);
    window.show();
    // The window's own first frame, before the screen.
    {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double before = residentMegabytes();
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(&engine, source);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(2);
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window.update();
        loop.exec();
    }
    Measure m;
    m.ms = double(timer.nsecsElapsed()) / 1e6;
    m.megabytes = residentMegabytes() - before;
    m.items = itemCount(item);
    object.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m;
}

Measure firstFrame(QQmlEngine &engine, const QUrl &source, const QVariantMap &properties)
{
    const double firstVisit = visit(engine, source, properties).ms;
    Measure m = visit(engine, source, properties);
    m.firstVisitMs = firstVisit;
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VessoraListsProbe"));
    QApplication::setApplicationName(QStringLiteral("VessoraListsProbe"));
    platform::installBundledFonts();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption historyOpt(QStringLiteral("history"), QStringLiteral("Years of the journal"), QStringLiteral("years"));
    QCommandLineOption pipelineOpt(QStringLiteral("pipeline"), QStringLiteral("Customers of the clinic store"),
                                   QStringLiteral("customers"));
    QCommandLineOption inboxOpt(QStringLiteral("inbox"), QStringLiteral("Chat threads of the clinic store"),
                                QStringLiteral("threads"));
    parser.addOption(historyOpt);
    parser.addOption(pipelineOpt);
    parser.addOption(inboxOpt);
    parser.process(app);

    core::Localizer &localizer = core::Localizer::instance();
    localizer.setCurrentLanguage(core::AppLanguage::vi);
    QQmlEngine engine;
    platform::configureQmlEngine(engine);
    localizer.addEngine(&engine);

    testing::FakePlatform fake;
    fake.clock.current = kNow;
    const platform::Platform facilities = fake.platform();
    auto store = std::make_unique<core::AppStore>(facilities);

    Measure m;
    QString what;
    if (parser.isSet(historyOpt)) {
        const int years = parser.value(historyOpt).toInt();
        const core::Journal journal = journalOfYears(years);
        store->save([&](core::Journal &j) { j = journal; });
        m = firstFrame(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/HistoryView.qml")),
                       {{QStringLiteral("store"), QVariant::fromValue(store.get())}});
        what = QStringLiteral("history %1 years (%2 cycles)").arg(years).arg(journal.cycles().size());
    } else if (parser.isSet(pipelineOpt) || parser.isSet(inboxOpt)) {
        const bool inbox = parser.isSet(inboxOpt);
        const int count = parser.value(inbox ? inboxOpt : pipelineOpt).toInt();
        QTemporaryDir dir;
        platform::DesktopAppFiles files(dir.path());
        platform::SystemClock clock;
        const QString path = QStringLiteral("%1/%2").arg(QLatin1String(clinic::kClinicMockFolder),
                                                          QLatin1String(clinic::kClinicMockFileName));
        files.writeAtomic(path, (inbox ? snapshotOfThreads(count) : snapshotOfCustomers(count)).encode());
        auto repository = std::make_unique<clinic::LocalClinicRepository>(&files, &clock, path, kNow,
                                                                          clinic::ClinicBuildMode::internalMock);
        auto services = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                                 clinic::ClinicBuildMode::internalMock, facilities,
                                                                 std::move(repository));
        QCoro::waitFor(services->switchRole(clinic::ClinicRole::manager));
        const QVariantMap properties{{QStringLiteral("store"), QVariant::fromValue(store.get())},
                                     {QStringLiteral("clinic"), QVariant::fromValue(services.get())}};
        if (inbox) {
            m = firstFrame(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicChatInboxView.qml")),
                           properties);
            what = QStringLiteral("chat inbox %1 threads (%2 listed)").arg(count).arg(services->chatThreads().size());
        } else {
            m = firstFrame(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vessora/ClinicStaff/CustomerStatusCRMView.qml")),
                           properties);
            what = QStringLiteral("pipeline %1 customers (%2 listed)").arg(count).arg(services->customers().size());
        }
        services.reset();
    } else {
        parser.showHelp(1);
    }
    std::printf("%s: first frame %.0f ms, +%.0f MB, %d items (first visit %.0f ms)\n", qPrintable(what), m.ms,
                m.megabytes, m.items, m.firstVisitMs);
    return 0;
}

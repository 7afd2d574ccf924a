// Qt Quick Tests of the home shell with the screens the app composes into it: `fixture` builds
// devices (a journal store over the platform doubles, with a fixed clock, the run's clinic
// facade and navigator over the device and, when asked, a stored clinic session) and answers what
// the doubles saw; and traps for the images a text could make the app load (a local HTTP server
// and a watched folder with pictures in it).
#include "BuildSettings.h"
#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "packages/SymptomQuizStore.h"
#include "platform/Appearance.h"
#include "platform/Haptics.h"
#include "support/JournalSamples.h"
#include "support/ScriptedHttpServer.h"
#include "support/StoreDevice.h"
#include "support/QuickTestSetup.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A local HTTP server that keeps every request, and a folder with two pictures in it whose every
// opening is seen (inotify), for a test to tell whether anything drawn loaded them.
class ImageTraps {
public:
    ImageTraps()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        picture.save(filePath(QStringLiteral("picture.png")));
        picture.save(filePath(QStringLiteral("control.png")));
        m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_watch >= 0)
            inotify_add_watch(m_watch, QFile::encodeName(m_folder.path()).constData(), IN_OPEN);
    }
    ~ImageTraps()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }
    ImageTraps(const ImageTraps &) = delete;
    ImageTraps &operator=(const ImageTraps &) = delete;

    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    vessora::testing::ScriptedHttpServer &http() { return m_http; }
    bool watching() const { return m_folder.isValid() && m_watch >= 0 && m_http.port() != 0; }

    // The names of the files of the folder opened so far, in order.
    QStringList opened()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0)
                    m_opened << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_opened;
    }

private:
    QTemporaryDir m_folder;
    vessora::testing::ScriptedHttpServer m_http;
    int m_watch = -1;
    QStringList m_opened;
};

} // namespace

class HomeFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("vi"), now (ISO local date-time; "2026-03-11T09:00"), session (a clinic
    // role raw value stored before the shell starts; none by default), failWrites (journal saves
    // fail), clinicFile (the clinic store file's text found at start), sample (a JournalSamples
    // name; "empty"), todayNote (the note of the day the clock is on). Answers the store; its clinic facade comes from clinicOf, its navigator from
    // navigatorOf.
    Q_INVOKABLE QObject *makeStore(const QVariantMap &options)
    {
        auto device = std::make_unique<Device>();
        device->fake.clock.current =
            QDateTime::fromString(options.value(QStringLiteral("now"), QStringLiteral("2026-03-11T09:00")).toString(),
                                  Qt::ISODate);
        device->setLanguage(options.value(QStringLiteral("language"), QStringLiteral("vi")));
        const QString role = options.value(QStringLiteral("session")).toString();
        if (!role.isEmpty()) {
            vessora::clinic::ClinicServices services(vessora::clinic::ClinicServiceConfig::local(),
                                                     vessora::clinic::ClinicBuildMode::internalMock, device->platform);
            QCoro::waitFor(services.switchRole(*vessora::clinic::fromRawValue<vessora::clinic::ClinicRole>(role)));
        }
        const QString clinicFile = options.value(QStringLiteral("clinicFile")).toString();
        if (!clinicFile.isEmpty())
            device->fake.files.files.insert(device->fake.files.root() + QStringLiteral("/Vessora-ClinicMock/clinic-mock.json"),
                                            clinicFile.toUtf8());
        vessora::core::Journal sample = vessora::testing::sampleJournal(options.value(QStringLiteral("sample")).toString());
        if (options.contains(QStringLiteral("todayNote")))
            sample.observations[device->fake.clock.now().date().toString(Qt::ISODate)].note =
                options.value(QStringLiteral("todayNote")).toString();
        QCoro::waitFor(device->open()->save([&sample](vessora::core::Journal &journal) { journal = sample; }));
        device->fake.files.failWrites = options.value(QStringLiteral("failWrites"), false).toBool();
        // The app builds the facade beside the store, before any home shell.
        device->clinic = std::make_unique<vessora::clinic::ClinicServices>(
            vessora::clinic::ClinicServiceConfig::local(), vessora::clinic::ClinicBuildMode::internalMock,
            device->platform);
        QQmlEngine::setObjectOwnership(device->clinic.get(), QQmlEngine::CppOwnership);
        QObject *store = device->store.get();
        m_devices.push_back(std::move(device));
        return store;
    }
    // The clinic facade of the device of a store.
    Q_INVOKABLE QObject *clinicOf(QObject *store) const
    {
        for (const auto &device : m_devices) {
            if (device->store.get() == store)
                return device->clinic.get();
        }
        return nullptr;
    }
    // The navigator of the device of a store.
    Q_INVOKABLE QObject *navigatorOf(QObject *store) const
    {
        for (const auto &device : m_devices) {
            if (device->store.get() == store)
                return device->navigator.get();
        }
        return nullptr;
    }
    // Signs the clinic facade of a store in as a customer named `text` (with the demonstration
    // code), who books a visit with `text` as its note and writes `text` in the chat; true when
    // the clinic took all three.
    Q_INVOKABLE bool signInAndWrite(QObject *store, const QString &text)
    {
        auto *clinic = static_cast<vessora::clinic::ClinicServices *>(clinicOf(store));
        if (!clinic)
            return false;
        const auto signedIn = QCoro::waitFor(clinic->verifyOTP(
            QStringLiteral("0912345678"), QString::fromLatin1(vessora::build::kClinicDemoCode), text));
        if (!signedIn)
            return false;
        const QDateTime now = clinic->now();
        const auto booked = QCoro::waitFor(clinic->bookAppointment({.packageID = QStringLiteral("essential-gyne-check"),
                                                                    .slotDate = now.addDays(2),
                                                                    .clinicianName = vessora::clinic::sample::doctor1,
                                                                    .roomName = vessora::clinic::sample::examRoom1,
                                                                    .notes = text}));
        const auto sent = QCoro::waitFor(clinic->sendMessage(std::nullopt, text, false));
        return booked.has_value() && sent.has_value();
    }
    // New traps for images (dropping the last ones): { http: the server's base address,
    // picture and controlPicture: the addresses of the two pictures of the watched folder }.
    Q_INVOKABLE QVariantMap makeImageTraps()
    {
        m_traps = std::make_unique<ImageTraps>();
        if (!m_traps->watching())
            return {};
        return {{QStringLiteral("http"), m_traps->http().base()},
                {QStringLiteral("picture"), QUrl::fromLocalFile(m_traps->filePath(QStringLiteral("picture.png"))).toString()},
                {QStringLiteral("controlPicture"),
                 QUrl::fromLocalFile(m_traps->filePath(QStringLiteral("control.png"))).toString()}};
    }
    // The paths the traps' server was asked for, and "(connection)" for each connection that
    // asked for nothing whole, in order.
    Q_INVOKABLE QStringList requestedPaths() const
    {
        QStringList paths;
        if (!m_traps)
            return paths;
        for (const auto &request : m_traps->http().received)
            paths << QString::fromUtf8(request.path);
        for (int i = int(m_traps->http().received.size()); i < m_traps->http().connections; ++i)
            paths << QStringLiteral("(connection)");
        return paths;
    }
    // The names of the files of the traps' folder that were opened, in order.
    Q_INVOKABLE QStringList openedFiles() { return m_traps ? m_traps->opened() : QStringList(); }
    // How many packages and appointments the clinic facade of a store holds.
    Q_INVOKABLE QVariantMap clinicListSizes(QObject *store) const
    {
        const auto *clinic = static_cast<const vessora::clinic::ClinicServices *>(clinicOf(store));
        if (!clinic)
            return {};
        return {{QStringLiteral("packages"), int(clinic->packages().size())},
                {QStringLiteral("appointments"), int(clinic->appointments().size())}};
    }
    // Saves `note` as the note of the day `dayKey` in the journal of a store; answers whether the
    // save went through.
    Q_INVOKABLE bool saveNote(QObject *store, const QString &dayKey, const QString &note) const
    {
        auto *journalStore = qobject_cast<vessora::core::AppStore *>(store);
        return journalStore && QCoro::waitFor(journalStore->save([&](vessora::core::Journal &journal) {
                   journal.observations[dayKey].note = note;
               }));
    }
    // The journal of the last device as JSON text.
    Q_INVOKABLE QString journalJson() const
    {
        return m_devices.empty() ? QString() : QString::fromUtf8(m_devices.back()->store->journal().toJson());
    }
    // The quiz record the last device stored, as JSON text (empty when there is none).
    Q_INVOKABLE QString storedRecord() const
    {
        if (m_devices.empty())
            return {};
        const QVariant value =
            m_devices.back()->fake.preferences.value(QString::fromLatin1(vessora::packages::kLatestRecordPreference));
        return value.isValid() ? QString::fromUtf8(value.toByteArray()) : QString();
    }
    Q_INVOKABLE int selectionHaptics() const { return haptics ? haptics->selectionCount() : -1; }
    Q_INVOKABLE void setReduceMotion(bool on) { vessora::platform::Appearance::instance()->setReduceMotion(on); }
    void reset()
    {
        m_devices.clear();
        m_traps.reset();
    }

    vessora::platform::Haptics *haptics = nullptr;

private:
    struct Device : vessora::testing::StoreDevice {
        std::unique_ptr<vessora::clinic::ClinicServices> clinic;
        ~Device() override { clinic.reset(); }
    };
    std::vector<std::unique_ptr<Device>> m_devices;
    std::unique_ptr<ImageTraps> m_traps;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    HomeFixture fixture;
    vessora::testing::QuickTestSetup setup(&fixture, [&fixture] { fixture.reset(); });
    fixture.haptics = &setup.haptics();
    return setup.run(argc, argv, "app_home_qml", QUICK_TEST_SOURCE_DIR);
}

#include "setup.moc"

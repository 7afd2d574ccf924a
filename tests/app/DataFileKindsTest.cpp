// Files that are not what they seem, in place of each data file, read through the real classes
// that read it: the journal store, the reminders, the report queue and draft, the settings, the
// folder's lock and the clinic store. A FIFO used to hold the reader for ever, a link to
// /dev/zero to fill the memory, a huge sparse file to be read whole; each is refused now, before
// a byte is read, the reader says so its usual way (the journal "couldn't be opened", nothing
// queued, no values), and what stood there is never written over: it stays in its place, or is
// kept aside ("<name>.unreadable-<time>") before a new file takes the place.
#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicMockStore.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/EncryptedVault.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/SettingsPreferences.h"
#include "reports/ReportStorage.h"
#include "support/FakePlatform.h"
#include "support/PlantedFiles.h"
#include "AppProcess.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace vessora;
using vessora::testing::keptAside;
using vessora::testing::kPlantedKinds;
using vessora::testing::lookOf;
using vessora::testing::plant;
using vessora::testing::plantedName;
using vessora::testing::PlantedKind;

namespace {

// Ends the test program when what it watches has not ended within its time, or grows this
// process's memory by more than a bound: a read that waits for a FIFO's writer would never
// report, and one of /dev/zero would take the machine's memory.
class Bounded {
public:
    Bounded(std::chrono::seconds limit, const char *what)
        : m_start(vessora::testing::residentBytes(::getpid()))
        , m_watch([this, limit, what] {
            std::unique_lock lock(m_mutex);
            const auto end = std::chrono::steady_clock::now() + limit;
            while (!m_done) {
                if (vessora::testing::residentBytes(::getpid()) > m_start + kMaxGrowth) {
                    std::fprintf(stderr, "memory grew past %lld bytes: %s\n", static_cast<long long>(kMaxGrowth), what);
                    std::_Exit(1);
                }
                if (std::chrono::steady_clock::now() > end) {
                    std::fprintf(stderr, "still waiting after %llds: %s\n", static_cast<long long>(limit.count()), what);
                    std::_Exit(1);
                }
                m_ended.wait_for(lock, std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~Bounded()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_watch.join();
    }

    static constexpr qint64 kMaxGrowth = qint64(512) << 20;

private:
    qint64 m_start;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace

// The journal: the store says it "couldn't be opened", opens nothing, and writes nothing.
TEST(DataFileKindsTest, TheJournalStoreRefusesItAndWritesNothing)
{
    for (const PlantedKind kind : kPlantedKinds) {
        SCOPED_TRACE(plantedName(kind));
        QTemporaryDir temp;
        platform::DesktopAppFiles files(temp.filePath(QStringLiteral("data")));
        vessora::testing::FakePlatform fake;
        platform::Platform facilities = fake.platform();
        facilities.files = &files;
        core::Diagnostics diagnostics(facilities);
        {
            core::AppStore first(facilities, &diagnostics);
            ASSERT_TRUE(first.ready());
            ASSERT_TRUE(QCoro::waitFor(first.save([](core::Journal &journal) { journal.onboarded = true; })));
        }
        const QString journal = core::EncryptedVault::journalPath(files);
        ASSERT_TRUE(plant(journal, kind));
        const QString look = lookOf(journal);
        const int writes = fake.secrets.writes;
        {
            Bounded bounded(std::chrono::seconds(20), "opening the journal");
            core::AppStore store(facilities, &diagnostics);
            EXPECT_FALSE(store.ready());
            EXPECT_EQ(store.errorMessageKeyText(), QString::fromLatin1(core::AppStore::kErrorVaultOpen));
            EXPECT_FALSE(QCoro::waitFor(store.save([](core::Journal &j) { j.profile.cycleLength = 40; })));
        }
        EXPECT_EQ(lookOf(journal), look);
        EXPECT_EQ(fake.secrets.writes, writes) << "no new key";
    }
}

// The pending reminders: none are loaded, and the first save keeps the file aside before it
// writes the new list.
TEST(DataFileKindsTest, TheRemindersKeepItAsideBeforeTheirFirstSave)
{
    for (const PlantedKind kind : kPlantedKinds) {
        SCOPED_TRACE(plantedName(kind));
        QTemporaryDir temp;
        platform::DesktopAppFiles files(temp.path());
        const QString pending = temp.filePath(QStringLiteral("Vessora/notifications.json"));
        ASSERT_TRUE(plant(pending, kind));
        const QString look = lookOf(pending);
        vessora::testing::MemoryPreferences preferences;
        vessora::testing::FixedClock clock;
        Bounded bounded(std::chrono::seconds(20), "loading the reminders");
        platform::DesktopNotificationCenter center(&preferences, &files, &clock);
        EXPECT_TRUE(center.pending().isEmpty());
        EXPECT_EQ(lookOf(pending), look);
        EXPECT_TRUE(QCoro::waitFor(center.add(vessora::testing::plantedPillReminder())));
        EXPECT_TRUE(keptAside(pending, look));
        EXPECT_EQ(center.pending().size(), 1);
    }
}

// The report queue and the draft: nothing is queued or resumed, and each write keeps the file
// aside before it writes the new one.
TEST(DataFileKindsTest, TheReportQueueAndDraftKeepItAsideBeforeTheyWrite)
{
    for (const PlantedKind kind : kPlantedKinds) {
        SCOPED_TRACE(plantedName(kind));
        QTemporaryDir temp;
        platform::DesktopAppFiles files(temp.path());
        reports::ReportStorage storage(&files);
        ASSERT_TRUE(plant(storage.queuePath(), kind));
        ASSERT_TRUE(plant(storage.draftPath(), kind));
        const QString queueLook = lookOf(storage.queuePath());
        const QString draftLook = lookOf(storage.draftPath());
        Bounded bounded(std::chrono::seconds(20), "reading the report queue and draft");
        EXPECT_FALSE(storage.readQueue().has_value());
        EXPECT_TRUE(storage.loadQueue().isEmpty());
        EXPECT_FALSE(storage.loadDraft().has_value());
        EXPECT_EQ(lookOf(storage.queuePath()), queueLook);
        EXPECT_EQ(lookOf(storage.draftPath()), draftLook);

        reports::QueuedReport report;
        report.id = QUuid::createUuid();
        report.payloadJSON = QByteArray("{\"report\":1}");
        report.createdAt = QDateTime::currentDateTime();
        const QList<reports::QueuedReport> queued = {report};
        EXPECT_TRUE(storage.writeQueue(queued, QDateTime::currentDateTime()));
        EXPECT_TRUE(keptAside(storage.queuePath(), queueLook));
        EXPECT_EQ(storage.loadQueue().size(), 1);
        reports::ReportDraft draft;
        draft.text = QStringLiteral("It froze");
        EXPECT_EQ(storage.writeDraft(draft), reports::ReportStorage::DraftWrite::written);
        EXPECT_TRUE(keptAside(storage.draftPath(), draftLook));
        EXPECT_EQ(storage.loadDraft(), draft);
    }
}

// The settings: no values, every sync false, and the file never written over.
TEST(DataFileKindsTest, TheSettingsReadNothingAndWriteNothingOverIt)
{
    for (const PlantedKind kind : kPlantedKinds) {
        SCOPED_TRACE(plantedName(kind));
        QTemporaryDir temp;
        const QString file = temp.filePath(QStringLiteral("config/Vessora/Vessora.conf"));
        ASSERT_TRUE(plant(file, kind));
        const QString look = lookOf(file);
        {
            Bounded bounded(std::chrono::seconds(20), "reading the settings");
            platform::SettingsPreferences preferences(file);
            EXPECT_FALSE(preferences.contains(QStringLiteral("app-language")));
            preferences.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
            EXPECT_EQ(preferences.value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));
            EXPECT_FALSE(preferences.sync());
        }
        EXPECT_EQ(lookOf(file), look);
    }
}

// The folder's lock: anything but a regular file in its place is no lock, and with nobody holding
// the folder it is replaced at once by the run's own lock file (a link, never what it leads to);
// a huge regular file nobody holds is a lock file left behind, taken over without a byte of it
// read.
TEST(DataFileKindsTest, TheFoldersLockNeverWaitsForIt)
{
    for (const PlantedKind kind : kPlantedKinds) {
        SCOPED_TRACE(plantedName(kind));
        QTemporaryDir temp;
        const QString file = temp.filePath(QString::fromLatin1(platform::DataFolderLock::kFileName));
        ASSERT_TRUE(plant(file, kind));
        const QString look = lookOf(file);
        Bounded bounded(std::chrono::seconds(20), "taking the folder's lock");
        platform::DataFolderLock lock(temp.path());
        EXPECT_TRUE(lock.held());
        EXPECT_FALSE(lock.unwritable());
        EXPECT_EQ(lock.holderPid(), 0);
        // The run's own lock file now, its few lines in place of what was there.
        const QFileInfo now(file);
        EXPECT_TRUE(now.isFile() && !now.isSymLink()) << look.toStdString();
        EXPECT_LT(now.size(), platform::DataFolderLock::kMaxFileBytes) << look.toStdString();
    }
}

// The clinic store: the demonstration records are seeded anew, after the file was kept aside.
TEST(DataFileKindsTest, TheClinicStoreKeepsItAsideAndStartsAnew)
{
    for (const PlantedKind kind : kPlantedKinds) {
        SCOPED_TRACE(plantedName(kind));
        QTemporaryDir temp;
        platform::DesktopAppFiles files(temp.path());
        vessora::testing::FixedClock clock;
        const QString path = temp.filePath(QString::fromLatin1(clinic::kClinicMockFolder) + u'/'
                                           + QString::fromLatin1(clinic::kClinicMockFileName));
        ASSERT_TRUE(plant(path, kind));
        const QString look = lookOf(path);
        Bounded bounded(std::chrono::seconds(20), "loading the clinic store");
        clinic::ClinicMockStore store(&files, &clock, path, clock.now(), clinic::ClinicBuildMode::internalMock);
        EXPECT_EQ(store.loadOutcome(), clinic::ClinicMockStore::LoadOutcome::seededAfterMoveAside);
        EXPECT_TRUE(keptAside(path, look));
        EXPECT_TRUE(QFileInfo(path).isFile());
    }
}

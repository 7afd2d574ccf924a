// The two repositories behind the interface: the local store on its own thread, and the remote
// placeholder that refuses everything but the session question.
#include "ClinicTestSupport.h"

#include "BuildSettings.h"
#include "clinic/LocalClinicRepository.h"
#include "clinic/RemoteClinicRepository.h"
#include "platform/DesktopAppFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <QSet>

#include <condition_variable>
#include <mutex>
#include <gtest/gtest.h>

using namespace vessora::clinic;
using namespace vessora::clinic::testing;
using vessora::testing::FakePlatform;
using vessora::testing::FixedClock;

namespace {

// Files whose reads note their thread and wait until the test opens the gate.
class GatedFiles : public vessora::testing::MemoryAppFiles {
public:
    using MemoryAppFiles::read;
    // Records the calling thread and sets reading before blocking, so that waitUntilReading can
    // return. The real read runs only after openGate sets open.
    std::optional<QByteArray> read(const QString &path, qint64 maxBytes) const override
    {
        std::unique_lock lock(mutex);
        readThread = QThread::currentThread();
        reading = true;
        changed.notify_all();
        // The wait releases the mutex, which lets openGate take it. The predicate keeps a spurious
        // wakeup from letting the read through early.
        changed.wait(lock, [this] { return open; });
        return MemoryAppFiles::read(path, maxBytes);
    }
    // Blocks the test thread until some other thread has entered read.
    void waitUntilReading()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return reading; });
    }
    void openGate()
    {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    // All state sits behind one mutex because read runs on the store's thread while the test
    // thread calls the other two methods. The members are mutable so the const read can update
    // them.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    mutable QThread *readThread = nullptr;
    mutable bool reading = false;
    bool open = false;
};

// Remembers the threads that read the time.
class ThreadNotingClock : public FixedClock {
public:
    // The mutex guards the set because the store's thread reads the time while the test thread
    // inspects the set later.
    QDateTime now() const override
    {
        std::lock_guard lock(mutex);
        threads.insert(QThread::currentThread());
        return FixedClock::now();
    }
    mutable std::mutex mutex;
    mutable QSet<QThread *> threads;
};

// ASSERT_FALSE returns only from this helper, so error() is never read from a result that holds a
// value.
template<class T>
void expectRefused(const ClinicResult<T> &result, const QUrl &url)
{
    ASSERT_FALSE(result.has_value());
    // The expected error embeds the URL, so a refusal built for a different URL would not match,
    // as the last check of the next test confirms.
    EXPECT_EQ(result.error(), ClinicAPIError::remoteTransportNotConfigured(url));
}

} // namespace

// Without a transport, currentSession answers with no session instead of an error. Every other
// operation fails with remoteTransportNotConfigured for the configured URL.
TEST(RemoteClinicRepository, AnswersNoSessionAndRefusesEverythingElse)
{
    const QUrl url("https://clinic.vessora.example/api");
    RemoteClinicRepository remote(url);
    EXPECT_FALSE(await(remote.currentSession()).has_value());
    const QDateTime t = fixedNow();
    expectRefused(await(remote.requestOTP("0909123456")), url);
    expectRefused(await(remote.verifyOTP("0909123456", kDemoCode, std::nullopt)), url);
    expectRefused(await(remote.signOut()), url);
    expectRefused(await(remote.debugSwitchRole(ClinicRole::manager)), url);
    expectRefused(await(remote.listPackages()), url);
    expectRefused(await(remote.listPreRegistrations()), url);
    expectRefused(await(remote.submitPreRegistration({})), url);
    expectRefused(await(remote.examSlots(t)), url);
    expectRefused(await(remote.listAppointments()), url);
    expectRefused(await(remote.bookAppointment({})), url);
    expectRefused(await(remote.updateAppointmentStatus("a", AppointmentStatus::cancelled, std::nullopt)), url);
    expectRefused(await(remote.listChatThreads()), url);
    expectRefused(await(remote.listMessages("t")), url);
    expectRefused(await(remote.sendMessage(std::nullopt, "hi", false)), url);
    expectRefused(await(remote.listVisitHistory()), url);
    expectRefused(await(remote.listDailyCheckIns()), url);
    expectRefused(await(remote.submitDailyCheckIn({})), url);
    expectRefused(await(remote.listCustomers()), url);
    expectRefused(await(remote.updateCustomerStatus("c", CustomerPipelineStatus::inactive, "")), url);
    expectRefused(await(remote.listOrders()), url);
    expectRefused(await(remote.updateOrderProgress("o", OrderStatus::completed, 1)), url);
    expectRefused(await(remote.listCarePlans()), url);
    expectRefused(await(remote.toggleCareChecklistItem("p", "i")), url);
    expectRefused(await(remote.addCareFollowUp("p", "n")), url);
    expectRefused(await(remote.listReminders()), url);
    expectRefused(await(remote.toggleReminderCompleted("r")), url);
    expectRefused(await(remote.addReminder({})), url);
    EXPECT_NE(ClinicAPIError::remoteTransportNotConfigured(url),
              ClinicAPIError::remoteTransportNotConfigured(QUrl("https://other.example")));
}

TEST(LocalClinicRepository, RunsOperationsOffTheMainThreadInTheOrderCalled)
{
    FakePlatform fake;
    ThreadNotingClock clock;
    clock.current = fixedNow();
    // The constructor is given the starting moment, so loading needs no clock read. The empty
    // thread set below confirms this.
    LocalClinicRepository repo(&fake.files, &clock, storePath(fake.files), fixedNow(), ClinicBuildMode::internalMock);
    EXPECT_TRUE(clock.threads.isEmpty()) << "loading reads the given moment, not the clock";

    // Started together, finished in call order: the sign-out comes after the sign-in.
    auto signIn = repo.verifyOTP("0909123456", kDemoCode, std::nullopt);
    // All three tasks exist before any is awaited. The sign-out still sees the sign-in, and
    // currentSession sees the sign-out, because the repository runs them in call order.
    auto signOut = repo.signOut();
    auto session = repo.currentSession();
    EXPECT_TRUE(await(std::move(signIn)).has_value());
    EXPECT_TRUE(await(std::move(signOut)).has_value());
    EXPECT_FALSE(await(std::move(session)).has_value());

    // Exactly one thread read the clock, and it is not the test thread, so every operation ran on
    // the store's own thread.
    ASSERT_EQ(clock.threads.size(), 1);
    EXPECT_NE(*clock.threads.begin(), QThread::currentThread());
    // Once the sign-out completes, the stored file no longer has a session key.
    EXPECT_FALSE(fileObject(fake.files).contains("session"));
}

TEST(LocalClinicRepository, ManyOverlappingCallsEachSeeTheOnesBefore)
{
    FakePlatform fake;
    LocalClinicRepository repo(&fake.files, &fake.clock, storePath(fake.files), fixedNow(),
                               ClinicBuildMode::internalMock);
    // A customer session lets sendMessage run without a thread id.
    ASSERT_TRUE(await(repo.debugSwitchRole(ClinicRole::customer)).has_value());
    std::vector<QCoro::Task<ClinicResult<ChatMessage>>> sends;
    // All twenty sends are queued before any is awaited.
    for (int i = 0; i < 20; ++i)
        sends.push_back(repo.sendMessage(std::nullopt, QString("tin nhắn %1").arg(i), false));
    for (auto &send : sends)
        EXPECT_TRUE(await(std::move(send)).has_value());
    const auto threads = await(repo.listChatThreads());
    ASSERT_TRUE(threads.has_value());
    // An unread count of 21 means all twenty sends were counted on top of what the thread held
    // before them. A preview of the last text shows they ran in call order.
    EXPECT_EQ(threads.value().at(0).unreadForStaff, 21);
    EXPECT_EQ(threads.value().at(0).lastMessagePreview, "tin nhắn 19");
}

TEST(LocalClinicRepository, RealFilesSeedAndKeepAnUndecodableFileAside)
{
    // This test uses real files in a temporary directory instead of the in-memory fake.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    vessora::platform::DesktopAppFiles files(dir.path());
    const QString path = files.root() + "/Vessora-ClinicMock/clinic-mock.json";
    FakePlatform fake;
    {
        // The inner block destroys this repository before the file is opened directly below.
        LocalClinicRepository repo(&files, &fake.clock, path, fixedNow(), ClinicBuildMode::internalMock);
        // A missing file gives the seeded outcome.
        EXPECT_EQ(await(repo.loadReport()).outcome, ClinicMockStore::LoadOutcome::seeded);
        ASSERT_TRUE(await(repo.debugSwitchRole(ClinicRole::manager)).has_value());
    }
    QFile seeded(path);
    ASSERT_TRUE(seeded.open(QIODevice::ReadOnly));
    // The role switch wrote a session for the debug manager into the file.
    EXPECT_TRUE(seeded.readAll().contains("\"debug-manager\""));
    seeded.close();

    // This JSON is cut off partway and cannot be decoded.
    const QByteArray broken("{\"schemaVersion\": 1,\n \"session\": {\"id\": \"x\"");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(broken);
    }
    // A second repository over the damaged file moves it aside and seeds a new one in its place.
    LocalClinicRepository repo(&files, &fake.clock, path, fixedNow(), ClinicBuildMode::internalMock);
    const auto report = await(repo.loadReport());
    EXPECT_EQ(report.outcome, ClinicMockStore::LoadOutcome::seededAfterMoveAside);
    EXPECT_EQ(report.reason, ClinicMockStore::SetAsideReason::unreadable);
    QFile aside(report.movedAsidePath);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The copy set aside holds the damaged bytes unchanged, under the store path followed by
    // ".unreadable-" and a suffix.
    EXPECT_EQ(aside.readAll(), broken);
    EXPECT_TRUE(report.movedAsidePath.startsWith(path + ".unreadable-"));
    // The fresh seed has no session, and the new file decodes as a snapshot.
    EXPECT_FALSE(await(repo.currentSession()).has_value());
    QFile fresh(path);
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ClinicMockSnapshot::decode(fresh.readAll()).has_value());
}

TEST(LocalClinicRepository, LoadsTheFileOnItsOwnThreadAndOperationsWaitForTheLoad)
{
    FakePlatform fake;
    GatedFiles files;
    // The stored snapshot carries a customer session, so the answers below can only come from this
    // file and not from a fresh seed.
    auto stored = ClinicMockSnapshot::sample(fixedNow().addDays(-3));
    stored.session = ClinicSession{.id = "sess-stored", .phone = "0909123456", .displayName = "Thu Hà",
                                   .role = ClinicRole::customer, .customerID = "cust-demo-01",
                                   .signedInAt = fixedNow().addDays(-1), .isMockSession = true};
    files.files.insert(storePath(files), stored.encode());

    // The constructor returns while the store's thread is still inside the read.
    LocalClinicRepository repo(&files, &fake.clock, storePath(files), fixedNow(), ClinicBuildMode::internalMock);
    // Waits until the store's thread is blocked inside read, so the two calls below are made while
    // the load is still running.
    files.waitUntilReading();
    EXPECT_NE(files.readThread, QThread::currentThread());
    auto session = repo.currentSession();
    auto appointments = repo.listAppointments();
    // Opening the gate lets the load finish. The pending operations then run against the loaded
    // file.
    files.openGate();

    // Called during the load, answered from the loaded file.
    EXPECT_EQ(await(std::move(session)), stored.session);
    const auto listed = await(std::move(appointments));
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed.value().size(), 2);
    EXPECT_EQ(await(repo.loadReport()).outcome, ClinicMockStore::LoadOutcome::loaded);
}

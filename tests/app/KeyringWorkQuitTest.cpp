// A quit signal while the app works with the keyring (onboarding with a PIN, a PIN change, an
// unlock) never cuts that work short: the quit waits for it and then ends the run as its own
// quit does. Each flow runs in the app's run as its main wires it (keyring-quit/: the real
// journal store, keychain, root controller and quit signals), with SIGTERM at a table of
// moments after the user's press; the next start then finds what the user was told.
// Needs the test command's D-Bus session with an unlocked keyring; a keyring that stalls is one
// of the test's own (a gnome-keyring-daemon on a D-Bus of its own, stopped for a while).
#include "SessionKeyringTest.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "platform/DesktopPlatform.h"
#include "support/QuitSignalsAtDefault.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <utility>
#include <vector>

#include <signal.h>

using namespace vessora;

namespace {

// Milliseconds from the press to SIGTERM: at once, within the keychain calls and the PIN's key
// derivation, and after the work has ended.
constexpr int kMoments[] = {0, 3, 10, 25, 50, 100, 200};

const QString kOldPin = QStringLiteral("135790");
const QString kNewPin = QStringLiteral("246810");

class PrivateKeyring;

class KeyringWorkQuitTest : public vessora::testing::SessionKeyringTest {
protected:

    // An earlier run's journal, onboarded with the PIN 135790.
    static void onboardWithOldPin(const QTemporaryDir &folder)
    {
        platform::DesktopPlatform desktop(in(folder));
        core::Diagnostics log(desktop.platform());
        core::AppStore store(desktop.platform(), &log);
        ASSERT_TRUE(QCoro::waitFor(store.completeOnboarding(core::Profile(), std::nullopt, kOldPin)));
    }

    struct Run {
        QByteArray told;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
    };
    // One run of the flow with SIGTERM `moment` ms after the press (none when negative), on the
    // keyring given (the session's without one), stopped for `stall` ms as the flow starts.
    static Run run(const char *flow, const QTemporaryDir &folder, int moment)
    {
        const auto child = start(flow, folder, moment);
        return finish(*child);
    }
    // With an answer wait, the keychain waits that long for each answer instead of its own time.
    static std::unique_ptr<QProcess> start(const char *flow, const QTemporaryDir &folder, int moment,
                                           const PrivateKeyring *keyring = nullptr, int stall = 0,
                                           int answerWait = 0);
    static Run finish(QProcess &child, int timeoutMs = 60000)
    {
        Run r;
        if (!child.waitForFinished(timeoutMs)) {
            child.kill();
            child.waitForFinished();
        }
        r.told = child.readAllStandardOutput();
        r.status = child.exitStatus();
        r.code = child.exitCode();
        return r;
    }

    static bool ended(const Run &r) { return r.status == QProcess::NormalExit && r.code == 0 && r.told.contains("ended:0"); }

    core::SecureKeys keys{keychain, QString::fromLatin1(core::AppStore::kKeychainService)};
};

// A secret service of the test's own: a D-Bus daemon, and a gnome-keyring-daemon on it in the
// foreground with its keyring unlocked, in a home of its own. The app's runs pointed at its bus
// share nothing with the session's keyring, and stopping its process stalls only them.
class PrivateKeyring {
public:
    PrivateKeyring()
    {
        const QString runtime = m_home.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DBUS_SESSION_BUS_ADDRESS"})
            env.remove(QString::fromLatin1(name));
        m_bus.setProcessEnvironment(env);
        m_bus.setProcessChannelMode(QProcess::SeparateChannels);
        m_bus.setStandardErrorFile(QProcess::nullDevice());
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        QDeadlineTimer deadline(10000);
        m_bus.waitForStarted();
        while (!m_bus.canReadLine() && !deadline.hasExpired() && m_bus.state() == QProcess::Running)
            m_bus.waitForReadyRead(200);
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        if (m_address.isEmpty())
            return;

        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_keyring.setProcessEnvironment(env);
        m_keyring.setStandardOutputFile(QProcess::nullDevice());
        m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted())
            return;
        m_keyring.write("vessora-private-keyring");
        m_keyring.waitForBytesWritten();
        m_keyring.closeWriteChannel();

        // Ready once its default keyring answers as unlocked.
        const QString connection = QStringLiteral("private-keyring-%1").arg(quintptr(this));
        {
            QDBusConnection bus = QDBusConnection::connectToBus(m_address, connection);
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            call << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
            // Never the bus's own start of the service (a keyring with nothing unlocked), which
            // would take the name before the one started here.
            call.setAutoStartService(false);
            while (!m_ready && !deadline.hasExpired() && m_keyring.state() == QProcess::Running) {
                const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
                m_ready = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                    && !reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
                if (!m_ready)
                    QThread::msleep(100);
            }
        }
        QDBusConnection::disconnectFromBus(connection);
    }
    ~PrivateKeyring()
    {
        // A stopped keyring is let go on first, so that it ends on its SIGTERM.
        for (QProcess *process : {&m_keyring, &m_bus}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            ::kill(pid_t(process->processId()), SIGCONT);
            process->terminate();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
    PrivateKeyring(const PrivateKeyring &) = delete;
    PrivateKeyring &operator=(const PrivateKeyring &) = delete;

    bool ready() const { return m_ready; }
    QString address() const { return m_address; }
    qint64 pid() const { return m_keyring.processId(); }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    bool m_ready = false;
};

std::unique_ptr<QProcess> KeyringWorkQuitTest::start(const char *flow, const QTemporaryDir &folder, int moment,
                                                     const PrivateKeyring *keyring, int stall, int answerWait)
{
    auto child = std::make_unique<QProcess>();
    child->setChildProcessModifier(vessora::testing::quitSignalsAtDefault);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QString::fromLatin1(flow), folder.path(), QString::number(moment)};
    if (keyring) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), keyring->address());
        child->setProcessEnvironment(env);
        if (stall > 0)
            arguments << QString::number(keyring->pid()) << QString::number(stall);
        if (stall > 0 && answerWait > 0)
            arguments << QString::number(answerWait);
    }
    child->start(QStringLiteral(VESSORA_KEYRING_QUIT_CHILD), arguments);
    return child;
}

} // namespace

// Onboarding either ends with the PIN stored or is not onboarded; with the quit waiting for it,
// it ends onboarded with the PIN, and the next start is locked behind that PIN.
TEST_F(KeyringWorkQuitTest, OnboardingWithAPinEndsWithThePinStoredAtAnyQuitSignal)
{
    for (const int moment : kMoments) {
        SCOPED_TRACE(moment);
        removeItems();
        QTemporaryDir folder;
        const Run r = run("onboard", folder, moment);
        EXPECT_TRUE(ended(r)) << r.told.toStdString();
        EXPECT_TRUE(r.told.contains("onboarded:1")) << r.told.toStdString();

        platform::DesktopPlatform desktop(in(folder));
        core::Diagnostics log(desktop.platform());
        core::AppStore next(desktop.platform(), &log);
        const auto opens = keys.verifyPIN(kNewPin);
        ASSERT_TRUE(opens);
        // Never onboarded without the PIN (the next start would open unlocked).
        EXPECT_EQ(next.onboarded(), *opens);
        EXPECT_TRUE(next.onboarded());
        EXPECT_TRUE(next.hasPIN());
        EXPECT_TRUE(next.locked());
    }
}

// The PIN sheet closes as saved only once the new PIN is stored; with the quit waiting for it,
// the new PIN unlocks the next start and the old one no longer does.
TEST_F(KeyringWorkQuitTest, APinChangeSaysSavedOnlyOnceStoredAtAnyQuitSignal)
{
    for (const int moment : kMoments) {
        SCOPED_TRACE(moment);
        removeItems();
        QTemporaryDir folder;
        onboardWithOldPin(folder);
        const Run r = run("change-pin", folder, moment);
        EXPECT_TRUE(ended(r)) << r.told.toStdString();
        const bool saidSaved = r.told.contains("sheet-closed");
        EXPECT_TRUE(saidSaved) << r.told.toStdString();

        const auto newOpens = keys.verifyPIN(kNewPin);
        const auto oldOpens = keys.verifyPIN(kOldPin);
        ASSERT_TRUE(newOpens && oldOpens);
        EXPECT_EQ(*newOpens, saidSaved);
        EXPECT_NE(*oldOpens, *newOpens);
    }
}

// A keyring that stalls past the bus's call timeout (its process stopped for 30 s; the call is
// answered "no reply" after 25 s) and then stores the new PIN all the same: the sheet tells what
// the keyring holds, never "not saved" for a PIN that is stored, with the window left open and
// with the window closed 1 s after Save (the quit waits); the next start takes exactly the PIN
// the user was told. The cases run at once, each on a keyring of its own.
TEST_F(KeyringWorkQuitTest, APinChangeTheKeyringStoresAfterTheCallTimedOutIsToldAsItIsStored)
{
    constexpr int kStall = 30000;
    constexpr int kQuitMoments[] = {-1, 1000};  // no quit; the window closed 1 s after Save
    struct Case {
        int moment;
        std::unique_ptr<PrivateKeyring> keyring;
        QTemporaryDir folder;
        std::unique_ptr<QProcess> child;
    };
    std::vector<std::unique_ptr<Case>> cases;
    for (const int moment : kQuitMoments) {
        auto c = std::make_unique<Case>();
        c->moment = moment;
        c->keyring = std::make_unique<PrivateKeyring>();
        ASSERT_TRUE(c->keyring->ready()) << "no private keyring (dbus-daemon, gnome-keyring-daemon)";
        const auto setUp = start("set-up", c->folder, -1, c->keyring.get());
        const Run r = finish(*setUp);
        ASSERT_TRUE(ended(r) && r.told.contains("onboarded:1")) << r.told.toStdString();
        c->child = start("change-pin", c->folder, moment, c->keyring.get(), kStall);
        cases.push_back(std::move(c));
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c->moment);
        const Run r = finish(*c->child, 90000);
        EXPECT_TRUE(ended(r)) << r.told.toStdString();
        const bool saidSaved = r.told.contains("sheet-closed");
        const bool saidNotSaved = r.told.contains("error:");
        EXPECT_NE(saidSaved, saidNotSaved) << r.told.toStdString();
        // The keyring stored it: the truth is "saved".
        EXPECT_TRUE(saidSaved) << r.told.toStdString();

        const auto next = start("next-start", c->folder, -1, c->keyring.get());
        const Run opened = finish(*next);
        ASSERT_TRUE(ended(opened)) << opened.told.toStdString();
        EXPECT_EQ(opened.told.contains("opens:246810"), saidSaved) << r.told.toStdString() << opened.told.toStdString();
        EXPECT_EQ(opened.told.contains("opens:135790"), !saidSaved) << r.told.toStdString() << opened.told.toStdString();
    }
}

// A keyring that answers nothing past the keychain's wait for the PIN's write and for the read
// back after it (its process stopped for 8 s; the keychain waits 1 s for each answer instead of
// its own 20 s, which the bus would otherwise cut at 25): the alert says the keyring did not
// answer and the PIN may be in force, never that it was not saved, nor that it was not six
// digits. Once the keyring answers, the app looks again and tells what it holds, and the next
// start asks for exactly that:
// - Settings: the write the keyring stores late is told as saved, and the new PIN opens the next
//   start (the old one no longer does);
// - onboarding: the user goes on without a PIN while the keyring is still stopped, and presses
//   again while that is refused: onboarding goes on only once that PIN is taken back, and the
//   next start is onboarded and not locked.
// The cases run at once, each on a keyring of its own.
TEST_F(KeyringWorkQuitTest, APinWriteTheKeyringNeverAnsweredIsToldAsInDoubtAndTheNextStartAgrees)
{
    constexpr int kStall = 8000;
    constexpr int kAnswerWait = 1000;
    struct Case {
        const char *flow;
        bool setUp;  // onboarded with the PIN 135790 by an earlier run first
        std::unique_ptr<PrivateKeyring> keyring;
        QTemporaryDir folder;
        std::unique_ptr<QProcess> child;
    };
    std::vector<std::unique_ptr<Case>> cases;
    for (const auto &[flow, setUp] : {std::pair{"change-pin", true}, std::pair{"onboard-then-without-pin", false}}) {
        auto c = std::make_unique<Case>();
        c->flow = flow;
        c->setUp = setUp;
        c->keyring = std::make_unique<PrivateKeyring>();
        ASSERT_TRUE(c->keyring->ready()) << "no private keyring (dbus-daemon, gnome-keyring-daemon)";
        if (setUp) {
            const auto earlier = start("set-up", c->folder, -1, c->keyring.get());
            const Run r = finish(*earlier);
            ASSERT_TRUE(ended(r) && r.told.contains("onboarded:1")) << r.told.toStdString();
        }
        c->child = start(flow, c->folder, -1, c->keyring.get(), kStall, kAnswerWait);
        cases.push_back(std::move(c));
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c->flow);
        const Run r = finish(*c->child, 90000);
        const std::string told = r.told.toStdString();
        EXPECT_TRUE(ended(r)) << told;
        const bool settings = c->setUp;
        const QByteArray inDoubt = settings ? "error:error.configure_pin_unanswered\n"
                                             : "error:error.onboarding_pin_unanswered\n";
        const qsizetype saidInDoubt = r.told.indexOf(inDoubt);
        EXPECT_GE(saidInDoubt, 0) << told;
        // Never "not saved", nor a PIN's form, for a PIN the keyring may yet store.
        for (const char *untrue : {"error:error.configure_pin\n", "error:error.configure_pin_keyring\n",
                                   "error:error.onboarding_pin\n"})
            EXPECT_FALSE(r.told.contains(untrue)) << untrue << told;

        const auto next = start("next-start", c->folder, -1, c->keyring.get());
        const Run opened = finish(*next);
        ASSERT_TRUE(ended(opened)) << opened.told.toStdString();
        const std::string nextTold = opened.told.toStdString();
        if (settings) {
            // Looked at again once the keyring answered: saved, as the keyring holds it.
            const qsizetype saidSaved = r.told.indexOf("error:error.pin_late_saved\n");
            EXPECT_GT(saidSaved, saidInDoubt) << told;
            EXPECT_FALSE(r.told.contains("error:error.pin_late_not_saved")) << told;
            EXPECT_TRUE(opened.told.contains("opens:246810")) << told << nextTold;
            EXPECT_FALSE(opened.told.contains("opens:135790")) << told << nextTold;
        } else {
            // Not onboarded while in doubt; onboarded once the PIN was taken back, and not locked.
            const qsizetype notYet = r.told.indexOf("onboarded:0\n");
            const qsizetype done = r.told.indexOf("onboarded:1\n");
            EXPECT_GE(notYet, 0) << told;
            EXPECT_GT(done, notYet) << told;
            // Whatever the store found meanwhile, it ends with no PIN.
            const qsizetype pinOn = r.told.lastIndexOf("has-pin:1\n");
            if (pinOn >= 0) {
                EXPECT_GT(r.told.lastIndexOf("has-pin:0\n"), pinOn) << told;
            }
            EXPECT_TRUE(opened.told.contains("locked:0")) << told << nextTold;
            EXPECT_TRUE(opened.told.contains("onboarded:1")) << told << nextTold;
            EXPECT_FALSE(opened.told.contains("opens:")) << told << nextTold;
        }
    }
}

// An unlock with the right PIN is answered before the run ends, as a success: never "wrong
// PIN", and no wrong attempt counted.
TEST_F(KeyringWorkQuitTest, AnUnlockCountsNoWrongAttemptAtAnyQuitSignal)
{
    const QString mismatch = core::localized(QString::fromLatin1(core::AppStore::kErrorPinMismatch), core::AppLanguage::vi);
    for (const int moment : kMoments) {
        SCOPED_TRACE(moment);
        removeItems();
        QTemporaryDir folder;
        onboardWithOldPin(folder);
        const Run r = run("unlock", folder, moment);
        EXPECT_TRUE(ended(r)) << r.told.toStdString();
        EXPECT_FALSE(QString::fromUtf8(r.told).contains(mismatch)) << r.told.toStdString();
        EXPECT_TRUE(r.told.contains("unlock:\n")) << r.told.toStdString();

        platform::DesktopPlatform desktop(in(folder));
        EXPECT_EQ(desktop.platform().preferences->value(QString::fromLatin1(core::AppStore::kPinFailuresPreference)).toLongLong(), 0);
    }
}

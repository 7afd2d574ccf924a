// A close of the window while the daily log holds a note that was never saved asks what the
// log's own close asks ("Save your check-in before closing?"), where the run used to end at once
// without the note. The app's run as its main wires it, in its own window on a display of its
// own (log-close/: the real journal store, keychain, root controller, Main.qml and the quit
// signals), with the pointer and keys handed to the window as the window system hands them on:
// the user opens Today's daily log and types a note, then the window manager closes the window
// (WM_DELETE_WINDOW from a client of its own). Save stores the note and the run ends, Discard
// ends it without the note, Keep editing leaves the window and the log as they were (the next
// close asks again); a quit signal cannot ask and ends the run as before. Each is read back from
// the journal as the next start opens it.
// Needs the test command's D-Bus session with an unlocked keyring.
#include "SessionKeyringTest.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "platform/DesktopPlatform.h"
#include "support/QuitSignalsAtDefault.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace vessora;

namespace {

const QByteArray kTypedNote = "Cramps eased after tea";
const QByteArray kQuestion = "Save your check-in before closing?";

struct CloseCase {
    const char *name;
    const char *answers; // what the user answers each time the question comes ("signal": SIGTERM instead)
    int questions;       // how often the question comes
    bool noteStored;     // whether the next start finds the typed note on today
};

void PrintTo(const CloseCase &c, std::ostream *os)
{
    *os << c.name;
}

class DailyLogWindowCloseTest : public vessora::testing::SessionKeyringTest,
                                public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DailyLogWindowCloseTest, AWindowCloseAsksAboutTheLogsUnsavedNoteAsTheLogsOwnCloseDoes)
{
    const CloseCase &c = GetParam();
    QTemporaryDir folder;
    {
        platform::DesktopPlatform desktop(in(folder));
        desktop.preferences().setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        core::Diagnostics log(desktop.platform());
        core::AppStore store(desktop.platform(), &log);
        ASSERT_TRUE(QCoro::waitFor(store.completeOnboarding(core::Profile(), std::nullopt, QString())));
    }

    QProcess child;
    child.setChildProcessModifier(vessora::testing::quitSignalsAtDefault);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("bash"), {QStringLiteral(VESSORA_SOURCE_DIR "/scripts/in-window"),
                                         QStringLiteral(VESSORA_LOG_CLOSE_CHILD), QString::fromLatin1(c.answers),
                                         folder.path()});
    QByteArray told;
    const bool ended = QTest::qWaitFor(
        [&] {
            told += child.readAllStandardOutput();
            return child.state() == QProcess::NotRunning;
        },
        120000);
    if (!ended) {
        child.terminate();
        child.waitForFinished(10000);
    }
    told += child.readAllStandardOutput();
    ASSERT_TRUE(ended) << "the run did not end: " << told.toStdString();
    EXPECT_FALSE(told.contains("timeout:")) << told.toStdString();
    ASSERT_TRUE(told.contains("typed:" + kTypedNote)) << told.toStdString();
    // Asked each time the window manager closed the window, with the window still up; the
    // question's own title.
    EXPECT_EQ(told.count("asked:"), c.questions) << told.toStdString();
    EXPECT_EQ(told.count("asked:" + kQuestion), c.questions) << told.toStdString();
    // Keep editing: the log stayed open with the note as typed.
    if (QByteArrayView(c.answers).startsWith("keep")) {
        EXPECT_TRUE(told.contains("kept:" + kTypedNote + "\n")) << told.toStdString();
    }
    // The run ended by itself, as its own quit ends it.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << told.toStdString();
    EXPECT_TRUE(told.endsWith("ended:0\n")) << told.toStdString();

    // The next start.
    platform::DesktopPlatform desktop(in(folder));
    core::Diagnostics log(desktop.platform());
    core::AppStore store(desktop.platform(), &log);
    ASSERT_TRUE(store.ready());
    const auto &observations = store.journal().observations;
    const auto today = observations.find(core::dayKey(QDate::currentDate()));
    if (c.noteStored) {
        ASSERT_NE(today, observations.end()) << "no check-in on today";
        EXPECT_EQ(today->second.note, QString::fromUtf8(kTypedNote));
    } else {
        EXPECT_EQ(today, observations.end()) << "today holds " << today->second.note.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowClose, DailyLogWindowCloseTest,
    ::testing::Values(CloseCase{"save", "save", 1, true}, CloseCase{"discard", "discard", 1, false},
                      // Kept on editing, the window and the log stay; the next close asks again.
                      CloseCase{"keepEditingThenSave", "keep,save", 2, true},
                      // A quit signal (a logout, a shutdown) cannot wait for an answer.
                      CloseCase{"quitSignal", "signal", 0, false}),
    [](const ::testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

} // namespace

// Saves killed at random moments: a process saving the journal, the clinic store and the report
// queue in a loop is killed (SIGKILL) a few dozen times after random short delays. After each
// kill, the next start opens all three with the content of the last save or of the one under
// way, and leaves none of their temporary files behind.
#include "SaveLoopFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace {

constexpr int kKills = 30;

// The last number the loop reported for each file ("journal 7" → journal: 7).
std::map<std::string, int> lastReported(const QByteArray &output)
{
    std::map<std::string, int> last;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        bool ok = false;
        const int n = parts.size() == 2 ? parts[1].toInt(&ok) : 0;
        if (ok)
            last[parts[0].toStdString()] = n;
    }
    return last;
}

} // namespace

TEST(SaveKill, EveryKillLeavesTheOldOrTheNewContentAndNoTemporaryFiles)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString root = temp.filePath(QStringLiteral("support"));
    // A fixed seed unless one is given, so a failure can be replayed.
    const quint32 seed = qEnvironmentVariableIsSet("SAVE_KILL_SEED") ? quint32(qEnvironmentVariableIntValue("SAVE_KILL_SEED"))
                                                                     : 20261214u;
    QRandomGenerator random(seed);

    std::map<std::string, int> known{{"journal", 0}, {"clinic", 0}, {"queue", 0}};
    int leftoversSeen = 0;
    int killedAfterStart = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess loop;
        loop.setProgram(QStringLiteral(VESSORA_SAVE_LOOP));
        loop.setArguments({root});
        loop.setProcessChannelMode(QProcess::SeparateChannels);
        loop.start();
        ASSERT_TRUE(loop.waitForStarted(10000)) << "kill " << kill;
        // One kill in three lands anywhere from the start (the clinic seed, the first saves);
        // the others come a short random time after the loop has started saving, however slow
        // its start-up is on a busy machine.
        const bool duringStartUp = kill % 3 == 0;
        if (!duringStartUp) {
            QDeadlineTimer deadline(30000);
            while (!loop.peek(1 << 16).contains("started") && loop.state() == QProcess::Running
                   && !deadline.hasExpired())
                loop.waitForReadyRead(int(deadline.remainingTime()));
        }
        const int delay = int(random.bounded(duringStartUp ? 20 : 1, duringStartUp ? 400 : 250));
        loop.waitForFinished(delay);
        ASSERT_EQ(loop.state(), QProcess::Running)
            << "kill " << kill << ": the loop ended by itself: " << loop.readAllStandardError().toStdString();
        loop.kill();
        ASSERT_TRUE(loop.waitForFinished(10000));
        const QByteArray output = loop.readAllStandardOutput();
        if (output.contains("started"))
            ++killedAfterStart;

        // What the files may hold: the last reported save, or the one after it (under way when
        // the kill came, or done but not yet reported).
        const auto reported = lastReported(output);
        for (auto &[file, count] : known) {
            if (const auto it = reported.find(file); it != reported.end())
                count = it->second;
        }
        leftoversSeen += int(vessora::savekill::Files::leftovers(root).size());
        // A kill between a save's write and its rename is rare (QSaveFile renames at once): every
        // third time, the temporary copy such a kill leaves is put beside each file, holding
        // that file's content, as the save of the next number would.
        if (kill % 3 == 2) {
            for (const QString &file : {QStringLiteral("Vessora/journal.aesgcm"),
                                        QStringLiteral("Vessora-ClinicMock/clinic-mock.json"),
                                        QStringLiteral("Vessora/reports-queue/pending.json")}) {
                const QString path = root + u'/' + file;
                if (QFile::exists(path)) {
                    ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".KiLLed"))) << file.toStdString();
                }
            }
            ASSERT_FALSE(vessora::savekill::Files::leftovers(root).isEmpty());
        }

        // The next start.
        vessora::savekill::Files next(root);
        // A kill before the loop signed in leaves no session; the chat needs one.
        ASSERT_TRUE(next.signInToClinic()) << "kill " << kill;
        const std::map<std::string, std::optional<int>> found{
            {"journal", next.journalCount()}, {"clinic", next.clinicCount()}, {"queue", next.queueCount()}};
        for (const auto &[file, count] : found) {
            ASSERT_TRUE(count.has_value()) << "kill " << kill << " after " << delay << " ms: " << file << " does not open";
            const int old = known[file];
            EXPECT_TRUE(*count == old || *count == old + 1)
                << "kill " << kill << " after " << delay << " ms: " << file << " holds " << *count << ", expected "
                << old << " or " << old + 1;
            known[file] = *count;
        }
        EXPECT_EQ(vessora::savekill::Files::leftovers(root), QStringList()) << "kill " << kill;
    }
    // The kills fell among real saves.
    EXPECT_GE(killedAfterStart, kKills * 2 / 3);
    EXPECT_GE(known["journal"], 10);
    std::cout << "  " << kKills << " kills (" << killedAfterStart << " after start-up), seed " << seed << "; saves: journal "
              << known["journal"] << ", clinic " << known["clinic"] << ", queue " << known["queue"]
              << "; temporary files a kill left (besides those put there): " << leftoversSeen << "\n";
}

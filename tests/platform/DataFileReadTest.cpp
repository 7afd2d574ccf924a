// The one check every reader of the app's data files makes: what stands at the path, opened only
// when it is a regular file within its bound, never waited for, never read past the bound.
#include "platform/DataFileRead.h"
#include "support/PlantedFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include <unistd.h>

using namespace vessora::platform;
using vessora::testing::LateFifoWriter;
using vessora::testing::plant;
using vessora::testing::plantedName;
using vessora::testing::PlantedKind;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What this thread has read so far, in bytes, as the system counts its reads; -1 when it cannot
// be told.
qint64 bytesReadByThisThread()
{
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

// What is said of a file over its bound names it as its path is spelt, place markers and all.
TEST(DataFileReadTest, AFileOverItsBoundIsNamedAsItIsSpelt)
{
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("%2 notes %1.json"));
    ASSERT_TRUE(writeFile(file, "[1,2,3]"));
    const DataFileRead read = readDataFile(file, 6);
    ASSERT_EQ(read.state, DataFileState::TooLarge);
    EXPECT_EQ(describeDataFile(file, read, 6), file + QStringLiteral(" holds 7 bytes, more than the 6 a file of its kind may have"));
}

TEST(DataFileReadTest, OnlyARegularFileWithinItsBoundIsRead)
{
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("file.json"));
    ASSERT_TRUE(writeFile(file, "[1,2,3]"));

    DataFileRead read = readDataFile(file, 7);
    EXPECT_EQ(read.state, DataFileState::Regular);
    EXPECT_EQ(read.bytes, QByteArray("[1,2,3]"));
    EXPECT_TRUE(describeDataFile(file, read, 7).isEmpty());

    read = readDataFile(file, 6);
    EXPECT_EQ(read.state, DataFileState::TooLarge);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_TRUE(describeDataFile(file, read, 6).contains(QStringLiteral("more than the 6")));

    // An empty file is a file.
    const QString empty = temp.filePath(QStringLiteral("empty.json"));
    ASSERT_TRUE(writeFile(empty, {}));
    read = readDataFile(empty, 100);
    EXPECT_EQ(read.state, DataFileState::Regular);
    EXPECT_TRUE(read.bytes.isEmpty());

    EXPECT_EQ(readDataFile(temp.filePath(QStringLiteral("missing.json")), 100).state, DataFileState::Missing);

    // A link is followed where links are followed, and refused where they are not.
    const QString link = temp.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(readDataFile(link, 100).bytes, QByteArray("[1,2,3]"));
    read = readDataFile(link, 100, DataFileLinks::Refuse);
    EXPECT_EQ(read.state, DataFileState::Unreadable);
    EXPECT_EQ(checkDataFile(link, 100, DataFileLinks::Refuse).state, DataFileState::Unreadable);
    // A link that leads nowhere is a file out of reach, not a missing one.
    const QString dangling = temp.filePath(QStringLiteral("dangling.json"));
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("gone.json")), dangling));
    EXPECT_EQ(readDataFile(dangling, 100).state, DataFileState::Unreadable);
    // So is one behind a file where a folder should be.
    EXPECT_EQ(readDataFile(file + QStringLiteral("/inside.json"), 100).state, DataFileState::Unreadable);

    // The descriptor of a file that is checked is an ordinary one of that file.
    DataFileCheck check;
    const int fd = openDataFile(file, 100, DataFileLinks::Follow, &check);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(check.state, DataFileState::Regular);
    EXPECT_EQ(check.size, 7);
    char bytes[16] = {};
    EXPECT_EQ(::read(fd, bytes, sizeof bytes), 7);
    ::close(fd);
}

// What is not a regular file is refused at once, nothing read: a FIFO (its open would wait for a
// writer), a link to /dev/zero (its read never ends), a huge sparse file (read whole before), a
// folder. Also through a link, and also for a bound of anything.
TEST(DataFileReadTest, WhatIsNotARegularFileWithinItsBoundIsRefusedAtOnce)
{
    for (const PlantedKind kind : vessora::testing::kPlantedKinds) {
        SCOPED_TRACE(plantedName(kind));
        QTemporaryDir temp;
        const QString path = temp.filePath(QStringLiteral("file.json"));
        ASSERT_TRUE(plant(path, kind));
        const QString link = temp.filePath(QStringLiteral("link.json"));
        ASSERT_TRUE(QFile::link(path, link));
        const DataFileState expected =
            kind == PlantedKind::HugeSparseFile ? DataFileState::TooLarge : DataFileState::NotAFile;
        for (const QString &at : {path, link}) {
            // A writer comes to the FIFO only long after every answer here, unless one waited
            // for it.
            std::optional<LateFifoWriter> writer;
            if (kind == PlantedKind::Fifo)
                writer.emplace(path, std::chrono::seconds(30));
            const qint64 readBefore = bytesReadByThisThread();
            ASSERT_GE(readBefore, 0);
            const DataFileRead read = readDataFile(at, qint64(64) << 20);
            EXPECT_EQ(read.state, expected);
            EXPECT_TRUE(read.bytes.isEmpty());
            EXPECT_FALSE(describeDataFile(at, read, qint64(64) << 20).isEmpty());
            EXPECT_EQ(checkDataFile(at, qint64(64) << 20).state, expected);
            DataFileCheck check;
            EXPECT_EQ(openDataFile(at, qint64(64) << 20, DataFileLinks::Follow, &check), -1);
            EXPECT_EQ(check.state, expected);
            // Nothing read: a read of what is refused goes on up to the bound (64 MiB), while the
            // counter's own file is some bytes.
            EXPECT_LT(bytesReadByThisThread() - readBefore, 64 * 1024) << "read what it refused";
            if (writer) {
                EXPECT_FALSE(writer->end()) << "waited for a writer to the FIFO";
            }
        }
    }
}

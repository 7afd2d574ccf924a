// Saves on a full disk, for real: a child process (core_full_disk_child) saves each of the app's
// files through its own class after lowering its file-size limit below the new file, so the
// kernel refuses the bytes past it (EFBIG, as ENOSPC on a full disk). Each file is tried with new
// content that fits in Qt's 16 KB write buffer and with content beyond it. The old file must stay
// byte for byte, no temporary file may stay beside it, and the user must be told with the text
// that file's screen uses for a failed save.
#include "core/AppLanguage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

using vessora::core::AppLanguage;
using vessora::core::localized;

namespace {

constexpr qint64 kQtWriteBuffer = 16 * 1024;

struct ChildRun {
    int exitCode = -1;
    QStringList wrote; // sizes of the writes asked for
    QString answer;
    QStringList told;
    QString errors;
};

ChildRun runChild(const QString &root, const char *what, int size, qint64 limit)
{
    QProcess child;
    child.setProgram(QStringLiteral(VESSORA_FULL_DISK_CHILD));
    child.setArguments({root, QString::fromLatin1(what), QString::number(size), QString::number(limit)});
    child.start();
    ChildRun run;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        run.errors = QStringLiteral("the child did not finish");
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(child.readAllStandardError());
    for (const QString &line : QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString word = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        if (word == QLatin1String("wrote"))
            run.wrote.append(rest);
        else if (word == QLatin1String("answer"))
            run.answer = rest;
        else if (word == QLatin1String("told"))
            run.told.append(rest);
    }
    return run;
}

std::optional<QByteArray> bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Temporary files of a replace (the app files' "<name>.vessora-write-XXXXXX", QSaveFile's
// "<name>.XXXXXX") left in the file's folder.
QStringList leftoversOf(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression name(QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.(vessora-write-)?[A-Za-z0-9]{6}$"));
    QStringList found;
    for (const QString &entry : info.dir().entryList(QDir::Files | QDir::Hidden))
        if (name.match(entry).hasMatch())
            found.append(entry);
    return found;
}

QString toldText(const char *key)
{
    return localized(QString::fromLatin1(key), AppLanguage::en);
}

} // namespace

// The limit must bind this user too (root included): otherwise the test would prove nothing.
TEST(FullDisk, TheFileSizeLimitBindsThisUser)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const ChildRun run = runChild(temp.path(), "journal", 40000, 20000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.answer, QStringLiteral("failed")) << "a write past RLIMIT_FSIZE succeeded";
}

TEST(FullDisk, AFailedSaveKeepsTheOldFileAndTellsTheUser)
{
    struct Case {
        const char *what;
        const char *file; // under the root
        int newSize;      // content to save, about
        qint64 limit;     // the "disk" ends here
        bool beyondBuffer;
        const char *toldKey;
    };
    const Case cases[] = {
        {"journal", "Vessora/journal.aesgcm", 6000, 3000, false, "error.vault_save"},
        {"journal", "Vessora/journal.aesgcm", 40000, 20000, true, "error.vault_save"},
        {"clinic", "Vessora-ClinicMock/clinic-mock.json", 1000, 0, false, "clinic.error.storage_failed"},
        {"clinic", "Vessora-ClinicMock/clinic-mock.json", 30000, 0, true, "clinic.error.storage_failed"},
        {"queue", "Vessora/reports-queue/pending.json", 3000, 3000, false, "report.toast.queue_failed"},
        {"queue", "Vessora/reports-queue/pending.json", 30000, 20000, true, "report.toast.queue_failed"},
        {"draft", "Vessora/reports-queue/draft.json", 6000, 3000, false, "report.toast.draft_failed"},
        {"draft", "Vessora/reports-queue/draft.json", 40000, 20000, true, "report.toast.draft_failed"},
    };
    // One device for all: each file is first saved with small content, with room enough.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString root = temp.path();
    for (const char *what : {"journal", "clinic", "queue", "draft"}) {
        const ChildRun first = runChild(root, what, 100, 0);
        ASSERT_EQ(first.exitCode, 0) << what << ": " << first.errors.toStdString();
        ASSERT_EQ(first.answer, QStringLiteral("ok")) << what;
    }

    for (const Case &c : cases) {
        const std::string name = std::string(c.what) + (c.beyondBuffer ? " beyond" : " within") + " the buffer";
        const QString path = root + u'/' + QString::fromLatin1(c.file);
        const std::optional<QByteArray> old = bytesOf(path);
        ASSERT_TRUE(old && !old->isEmpty()) << name;

        // The clinic store holds the sample data already: its disk ends a little past the old file.
        const qint64 limit = c.limit > 0 ? c.limit : old->size() + c.newSize / 2;
        const ChildRun full = runChild(root, c.what, c.newSize, limit);
        ASSERT_EQ(full.exitCode, 0) << name << ": " << full.errors.toStdString();
        ASSERT_FALSE(full.wrote.isEmpty()) << name;
        const qint64 attempted = full.wrote.constLast().toLongLong();
        EXPECT_GT(attempted, limit) << name;
        if (c.beyondBuffer)
            EXPECT_GT(attempted, kQtWriteBuffer) << name;
        else
            EXPECT_LT(attempted, kQtWriteBuffer) << name;

        EXPECT_EQ(full.answer, QStringLiteral("failed")) << name;
        EXPECT_EQ(full.told.value(0), toldText(c.toldKey)) << name;
        EXPECT_EQ(bytesOf(path), old) << name;
        EXPECT_EQ(leftoversOf(path), QStringList()) << name;
    }

    // And the next start opens each old file and saves again.
    for (const char *what : {"journal", "clinic", "queue", "draft"}) {
        const ChildRun again = runChild(root, what, 200, 0);
        EXPECT_EQ(again.answer, QStringLiteral("ok")) << what << ": " << again.errors.toStdString();
    }
}

// QSettings writes its file through a buffered QSaveFile and answers "no error" when the disk cut
// it short: the preferences read the file back, put back what it held and say the sync failed.
TEST(FullDisk, PreferencesThatCannotBeStoredKeepTheOldFile)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString path = temp.path() + QStringLiteral("/settings.ini");
    ASSERT_EQ(runChild(temp.path(), "preferences", 100, 0).answer, QStringLiteral("ok"));
    const std::optional<QByteArray> old = bytesOf(path);
    ASSERT_TRUE(old && !old->isEmpty());

    for (const int size : {3000, 40000}) {
        const ChildRun full = runChild(temp.path(), "preferences", size, old->size() + 1000);
        ASSERT_EQ(full.exitCode, 0) << full.errors.toStdString();
        EXPECT_EQ(full.answer, QStringLiteral("failed")) << size;
        EXPECT_EQ(bytesOf(path), old) << size;
        EXPECT_EQ(leftoversOf(path), QStringList()) << size;
    }
}

// A wrong PIN whose count cannot be stored locks out at once: the right PIN right after it is
// not even examined.
TEST(FullDisk, AWrongPinThatCannotBeCountedLocksOut)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    ASSERT_EQ(runChild(temp.path(), "preferences", 100, 0).answer, QStringLiteral("ok"));
    const std::optional<QByteArray> old = bytesOf(temp.path() + QStringLiteral("/settings.ini"));
    ASSERT_TRUE(old.has_value());

    // The preferences file grows past the limit with the counters' write (a large value waits
    // to be stored with them).
    const ChildRun run = runChild(temp.path(), "pin", 8000, old->size() + 1000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.told, QStringList({toldText("error.pin_mismatch"), toldText("error.pin_rate_limit")}));
    EXPECT_EQ(run.answer, QStringLiteral("failed")); // still locked
    EXPECT_EQ(bytesOf(temp.path() + QStringLiteral("/settings.ini")), old);
}

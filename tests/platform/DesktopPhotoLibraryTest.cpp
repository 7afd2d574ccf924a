// Saving report screenshots on the desktop: every JPEG becomes one file in the pictures folder
// (or, shared, in the share folder), whatever that folder's name holds.
#include "platform/DesktopPhotoLibrary.h"
#include "platform/DesktopShareSheet.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vessora::platform;

namespace {

// Folders under the temporary one: a usual name, and names holding place markers of their own.
const char *const kFolderNames[] = {"Pictures/Vessora", "Ảnh %1 %2/Vessora %3", "%2%1/%4 %3"};

QStringList jpegFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

} // namespace

class DesktopPhotoFolderTest : public ::testing::TestWithParam<const char *> {};

TEST_P(DesktopPhotoFolderTest, SavesEveryJpegAsOneFileInItsFolderAndNeedsNoPermission)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DesktopPhotoLibrary photos(dir.path() + u'/' + QString::fromUtf8(GetParam()));
    EXPECT_EQ(QCoro::waitFor(photos.requestAddAuthorization()), PhotoAuthorization::Authorized);
    const QList<QByteArray> jpegs{"\xFF\xD8 first", "\xFF\xD8 second"};
    ASSERT_TRUE(QCoro::waitFor(photos.saveJpegs(jpegs)));
    ASSERT_TRUE(QCoro::waitFor(photos.saveJpegs(jpegs))); // the same second again gets new names
    const QStringList files = jpegFiles(photos.folder());
    ASSERT_EQ(files.size(), 4);
    for (const QString &name : files)
        EXPECT_TRUE(name.startsWith(QStringLiteral("Vessora-"))) << name.toStdString();
    QFile first(photos.folder() + u'/' + files.first());
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpegs.contains(first.readAll()));
}

TEST_P(DesktopPhotoFolderTest, SharedImagesAreSavedInTheShareFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/' + QString::fromUtf8(GetParam());
    DesktopShareSheet share(folder);
    EXPECT_EQ(share.saveToFolder({"\xFF\xD8 first", "\xFF\xD8 second"}), folder);
    const QStringList files = jpegFiles(folder);
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("Vessora-share-"))) << files.first().toStdString();
    EXPECT_TRUE(files.first().endsWith(QStringLiteral("-1.jpg"))) << files.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, DesktopPhotoFolderTest, ::testing::ValuesIn(kFolderNames));

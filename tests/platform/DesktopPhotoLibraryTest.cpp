// Saving report screenshots on the desktop: every JPEG becomes one file in the pictures folder.
#include "platform/DesktopPhotoLibrary.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vessora::platform;

TEST(DesktopPhotoLibraryTest, SavesEveryJpegAsOneFileAndNeedsNoPermission)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DesktopPhotoLibrary photos(dir.path() + QStringLiteral("/Pictures/Vessora"));
    EXPECT_EQ(QCoro::waitFor(photos.requestAddAuthorization()), PhotoAuthorization::Authorized);
    const QList<QByteArray> jpegs{"\xFF\xD8 first", "\xFF\xD8 second"};
    ASSERT_TRUE(QCoro::waitFor(photos.saveJpegs(jpegs)));
    ASSERT_TRUE(QCoro::waitFor(photos.saveJpegs(jpegs))); // the same second again gets new names
    const QStringList files = QDir(photos.folder()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 4);
    QFile first(photos.folder() + u'/' + files.first());
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpegs.contains(first.readAll()));
}

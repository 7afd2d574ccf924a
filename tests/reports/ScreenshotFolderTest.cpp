// The desktop's screenshot folders as the screenshot event: a new image there while the app is
// active starts the same capture and thumbnail as the Print Screen key; images that were there
// before, other files, and images that arrive while the app is not active start nothing.
#include "ReportTestSupport.h"

#include "platform/DesktopScreenshotEvents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vessora;
using namespace vessora::testing;

namespace {

struct ScreenshotFolderTest : ::testing::Test, ReportFixture {
    QTemporaryDir home;
    QString pictures = home.path() + QStringLiteral("/Pictures");
    QString screenshots = pictures + QStringLiteral("/Screenshots");
    std::unique_ptr<platform::DesktopScreenshotEvents> events;
    bool active = true;

    ScreenshotFolderTest()
    {
        QImage window(QSize(390, 844), QImage::Format_RGB32);
        window.fill(Qt::white);
        fake.windowCapture.image = window;
        QDir().mkpath(pictures);
    }
    reports::ReportManager &watch()
    {
        events = std::make_unique<platform::DesktopScreenshotEvents>();
        platform::Platform p = fake.platform();
        p.clock = &clock;
        p.screenshots = events.get();
        manager = std::make_unique<reports::ReportManager>(p, config());
        events->watchFolders({pictures, screenshots}, [this] { return active; });
        return *manager;
    }
    static void write(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("image bytes");
    }
    // Waits until the thumbnail shows, or for the watcher's news to have arrived.
    bool thumbnailShows(std::chrono::milliseconds patience = 1500ms)
    {
        return QTest::qWaitFor([this] { return manager->showFloatingThumbnail(); }, int(patience.count()));
    }
};

TEST_F(ScreenshotFolderTest, ANewImageInAScreenshotFolderStartsTheThumbnail)
{
    const struct {
        const char *name;
        bool screenshotsFolderFirst;
        QString file;
    } cases[] = {
        {"any image in Screenshots", true, QStringLiteral("Screenshots/2026-12-14 10-00-00.png")},
        {"a Screenshot image in Pictures", false, QStringLiteral("Screenshot from 2026-12-14 10-00-00.png")},
        {"jpeg, any case", false, QStringLiteral("screenshot_20261214.JPG")},
        {"Screenshots made with the first shot", false, QStringLiteral("Screenshots/Screenshot 1.png")},
    };
    for (const auto &c : cases) {
        QDir(screenshots).removeRecursively();
        if (c.screenshotsFolderFirst)
            QDir().mkpath(screenshots);
        reports::ReportManager &m = watch();
        if (!c.screenshotsFolderFirst && c.file.startsWith(QLatin1String("Screenshots/")))
            QDir().mkpath(screenshots);
        write(pictures + u'/' + c.file);
        EXPECT_TRUE(thumbnailShows()) << c.name;
        EXPECT_EQ(m.capturedShots().size(), 1) << c.name;
        EXPECT_EQ(fake.windowCapture.captures, 1) << c.name;
        fake.windowCapture.captures = 0;
        clock.advance(10s);
        QFile::remove(pictures + u'/' + c.file);
    }
}

TEST_F(ScreenshotFolderTest, OldImagesOtherFilesAndInactiveTimesStartNothing)
{
    QDir().mkpath(screenshots);
    write(screenshots + QStringLiteral("/old.png"));
    write(pictures + QStringLiteral("/Screenshot old.png"));
    reports::ReportManager &m = watch();

    write(screenshots + QStringLiteral("/old.png"));           // an old image written again
    write(pictures + QStringLiteral("/Screenshot old.png"));   // the same in Pictures
    write(pictures + QStringLiteral("/holiday.png"));          // not a screenshot by name
    write(screenshots + QStringLiteral("/notes.txt"));         // not an image
    write(screenshots + QStringLiteral("/.shot.png.part"));    // a hidden file being written
    QDir().mkpath(pictures + QStringLiteral("/Vessora"));      // the app's own pictures
    write(pictures + QStringLiteral("/Vessora/Vessora-1.jpg"));
    EXPECT_FALSE(thumbnailShows(800ms));

    active = false;
    write(screenshots + QStringLiteral("/while away.png"));
    EXPECT_FALSE(thumbnailShows(800ms));
    active = true;
    write(pictures + QStringLiteral("/holiday 2.png"));
    EXPECT_FALSE(thumbnailShows(800ms)) << "the image that came while away is not news later";
    EXPECT_EQ(fake.windowCapture.captures, 0);
    EXPECT_TRUE(m.capturedShots().isEmpty());

    // The watch still works after all that.
    write(screenshots + QStringLiteral("/new.png"));
    EXPECT_TRUE(thumbnailShows());
}

TEST_F(ScreenshotFolderTest, TheKeyInTheWindowStillCounts)
{
    reports::ReportManager &m = watch();
    QWindow window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Print, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_TRUE(m.showFloatingThumbnail());
    EXPECT_EQ(m.capturedShots().size(), 1);
}

} // namespace

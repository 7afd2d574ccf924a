// What a desktop screenshot tool does, against the real folder watcher: the file made empty and
// filled later, a hidden temporary file renamed into place, a file rewritten or touched a second or
// three later, a file replaced, the folder made with the first shot (real timing, real clock). Each
// starts the thumbnail, which stays until 8 s after the last capture. The tool's own window takes
// the focus around the shot: the thumbnail's 8 s count only while the app has the focus.
#include "ReportTestSupport.h"

#include "platform/DesktopScreenshotEvents.h"
#include "platform/SystemClock.h"
#include "support/FocusLoss.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <utime.h>

using namespace std::chrono_literals;
using namespace vessora;
using namespace vessora::testing;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One app with its own Pictures folder, watcher and coordinator: on the stepping clock, or, given
// a timer, on the system clock with the times of its captures and of the thumbnail hiding.
struct Desk : ReportFixture {
    QTemporaryDir home;
    QString pictures = home.path() + QStringLiteral("/Pictures");
    QString screenshots = pictures + QStringLiteral("/Screenshots");
    platform::SystemClock systemClock;
    platform::DesktopScreenshotEvents events;
    qint64 lastCaptureMs = -1;
    qint64 hiddenMs = -1;
    int captures = 0;

    explicit Desk(bool screenshotsFolder, const QElapsedTimer *elapsed = nullptr)
    {
        QDir().mkpath(screenshotsFolder ? screenshots : pictures);
        QImage window(QSize(390, 844), QImage::Format_RGB32);
        window.fill(Qt::white);
        fake.windowCapture.image = window;
        platform::Platform p = fake.platform();
        p.clock = elapsed ? static_cast<platform::Clock *>(&systemClock) : &clock;
        p.screenshots = &events;
        manager = std::make_unique<reports::ReportManager>(p, config());
        events.watchFolders({pictures, screenshots}, [] { return true; });
        if (!elapsed)
            return;
        QObject::connect(manager->screenshotFlow()->capturedShotsModel(), &reports::ReportShotsModel::countChanged,
                         manager.get(), [this, elapsed] {
                             const int shots = int(manager->capturedShots().size());
                             if (shots > 0 && captures != shots) {
                                 captures = shots;
                                 lastCaptureMs = elapsed->elapsed();
                                 // The next capture sees a window that changed.
                                 fake.windowCapture.image.setPixel(captures, 0, qRgb(captures, 0, 0));
                             }
                         });
        QObject::connect(manager.get(), &reports::ReportManager::showFloatingThumbnailChanged, manager.get(),
                         [this, elapsed] {
                             if (!manager->showFloatingThumbnail())
                                 hiddenMs = elapsed->elapsed();
                         });
    }
    // The coordinator goes before the clock it sleeps on, as in the app.
    ~Desk() { manager.reset(); }
};

struct Step {
    qint64 atMs;
    std::function<void(Desk &)> act;
};

struct Sequence {
    const char *name;
    bool screenshotsFolderExists;
    std::vector<Step> steps;
};

} // namespace

TEST(ScreenshotToolSequenceTest, EachWayOfWritingTheFileKeepsTheThumbnailItsFullTime)
{
    const QString name = QStringLiteral("Screenshot From 2026-12-14 10-00-00.png");
    const QByteArray png = testJpeg(7);
    const std::vector<Sequence> sequences = {
        {"written at once", true, {{0, [&](Desk &d) { writeFile(d.screenshots + u'/' + name, png); }}}},
        {"empty first, filled 300 ms later, touched 2 s later", true,
         {{0, [&](Desk &d) { writeFile(d.screenshots + u'/' + name, {}); }},
          {300, [&](Desk &d) { writeFile(d.screenshots + u'/' + name, png); }},
          {2000, [&](Desk &d) { ::utime(QFile::encodeName(d.screenshots + u'/' + name).constData(), nullptr); }}}},
        {"hidden temporary file renamed into place", true,
         {{0, [&](Desk &d) { writeFile(d.screenshots + QStringLiteral("/.goutputstream-AB12CD"), {}); }},
          {200, [&](Desk &d) { writeFile(d.screenshots + QStringLiteral("/.goutputstream-AB12CD"), png); }},
          {400, [&](Desk &d) {
               QFile::rename(d.screenshots + QStringLiteral("/.goutputstream-AB12CD"), d.screenshots + u'/' + name);
           }}}},
        {"partial name renamed, metadata rewritten 1.5 s later", false,
         {{0, [&](Desk &d) { writeFile(d.pictures + u'/' + name + QStringLiteral(".part"), png); }},
          {300, [&](Desk &d) { QFile::rename(d.pictures + u'/' + name + QStringLiteral(".part"), d.pictures + u'/' + name); }},
          {1800, [&](Desk &d) { writeFile(d.pictures + u'/' + name, png + "meta"); }},
          {1900, [&](Desk &d) { ::chmod(QFile::encodeName(d.pictures + u'/' + name).constData(), 0600); }}}},
        {"replaced 2 s later (removed and written again)", true,
         {{0, [&](Desk &d) { writeFile(d.screenshots + u'/' + name, png); }},
          {2000, [&](Desk &d) { QFile::remove(d.screenshots + u'/' + name); }},
          {2100, [&](Desk &d) { writeFile(d.screenshots + u'/' + name, png); }}}},
        {"zero-byte file that stays empty, a second shot 3 s later", true,
         {{0, [&](Desk &d) { writeFile(d.screenshots + u'/' + name, {}); }},
          {3000, [&](Desk &d) { writeFile(d.screenshots + QStringLiteral("/Screenshot 2.png"), {}); }}}},
        {"Screenshots folder made with the first shot", false,
         {{0, [&](Desk &d) {
               QDir().mkpath(d.screenshots);
               writeFile(d.screenshots + u'/' + name, png);
           }}}},
    };

    QElapsedTimer elapsed;
    std::vector<std::unique_ptr<Desk>> desks;
    for (const Sequence &s : sequences)
        desks.push_back(std::make_unique<Desk>(s.screenshotsFolderExists, &elapsed));
    elapsed.start();

    // Every step at its time, all sequences side by side, until every thumbnail has had its time.
    std::vector<size_t> next(sequences.size(), 0);
    while (elapsed.elapsed() < 14000) {
        for (size_t i = 0; i < sequences.size(); ++i) {
            while (next[i] < sequences[i].steps.size() && sequences[i].steps[next[i]].atMs <= elapsed.elapsed())
                sequences[i].steps[next[i]++].act(*desks[i]);
        }
        QTest::qWait(20);
    }

    for (size_t i = 0; i < sequences.size(); ++i) {
        const Desk &d = *desks[i];
        SCOPED_TRACE(sequences[i].name);
        EXPECT_GE(d.captures, 1);
        ASSERT_GE(d.lastCaptureMs, 0);
        ASSERT_GE(d.hiddenMs, 0) << "never hidden";
        // Whole milliseconds on both ends (the capture is seen a moment after its timer starts),
        // so one of them is slack; a timer that woke early would be hundreds short.
        EXPECT_GE(d.hiddenMs - d.lastCaptureMs, 7999) << "hidden " << (d.hiddenMs - d.lastCaptureMs)
                                                      << " ms after the last capture";
        EXPECT_LT(d.hiddenMs - d.lastCaptureMs, 9500);
        std::cout << sequences[i].name << ": captures " << d.captures << ", hidden "
                  << (d.hiddenMs - d.lastCaptureMs) << " ms after the last capture\n";
    }
}

// The screenshot tool's own window takes the focus as the file is saved (its preview or editor),
// and the user comes back to the app 5.5 s later: the thumbnail is still there, for 8 s from then.
TEST(ScreenshotToolSequenceTest, TheToolsWindowTakingTheFocusDoesNotUseUpTheThumbnailsTime)
{
    QElapsedTimer elapsed;
    Desk desk(true, &elapsed);
    QWindow window;
    window.show();
    giveFocusBack(&window);
    elapsed.start();
    writeFile(desk.screenshots + QStringLiteral("/Screenshot From 2026-12-14 10-00-00.png"), testJpeg(7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.manager->showFloatingThumbnail(); }, 1500));
    QTest::qWait(300);
    moveFocusToAnotherProgram();
    QTest::qWait(int(5500 - elapsed.elapsed()));
    EXPECT_TRUE(desk.manager->showFloatingThumbnail()) << "hidden while the tool had the focus";

    // Taken before the focus comes back, so no later than the app starts the thumbnail's 8 s. Both
    // ends in whole milliseconds: one of them is slack; a count that went on while the tool had
    // the focus, or a timer that woke early, would be hundreds short.
    const qint64 back = elapsed.elapsed();
    giveFocusBack(&window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.manager->showFloatingThumbnail(); }, 9500));
    EXPECT_GE(desk.hiddenMs - back, 7999) << "hidden " << (desk.hiddenMs - back)
                                          << " ms after the app had the focus again";
    EXPECT_TRUE(desk.manager->capturedShots().isEmpty());
}

// The same on a stepping clock, case by case: the thumbnail's 8 s count while the app has the
// focus. A window of the app itself taking the focus is not another program.
TEST(ScreenshotToolSequenceTest, TheThumbnailsTimeCountsWhileTheAppHasTheFocus)
{
    const struct {
        const char *name;
        bool awayAtTheShot;
        int awayAfterMs;  // -1: the focus does not leave after the shot
        int backAfterMs;  // when the focus comes back, from the shot
        bool toOwnWindow; // the focus goes to another window of the app
        bool minimise;    // the window is minimised while the focus is away
        int hiddenAfterMs; // from the shot
    } cases[] = {
        {"the tool's window takes the focus after the shot", false, 300, 5500, false, false, 5500 + 8000},
        {"the tool's window has the focus as the shot arrives", true, -1, 20000, false, false, 20000 + 8000},
        {"the app is minimised for 2 s and restored", false, 1000, 3000, false, true, 3000 + 8000},
        {"a window of the app takes the focus", false, 300, 5500, true, false, 8000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk(true);
        QWindow window;
        QWindow other;
        window.show();
        giveFocusBack(&window);
        if (c.awayAtTheShot)
            moveFocusToAnotherProgram();
        writeFile(desk.screenshots + QStringLiteral("/Screenshot 1.png"), testJpeg(3));
        ASSERT_TRUE(QTest::qWaitFor([&] { return desk.manager->showFloatingThumbnail(); }, 1500));

        const auto focusLeaves = [&] {
            if (c.toOwnWindow) {
                giveFocusBack(&other);
                return;
            }
            if (c.minimise)
                window.showMinimized();
            moveFocusToAnotherProgram();
        };
        int at = 0;
        const auto advanceTo = [&](int ms) {
            desk.clock.advance(std::chrono::milliseconds(ms - at));
            at = ms;
        };
        if (c.awayAfterMs >= 0) {
            advanceTo(c.awayAfterMs);
            focusLeaves();
        }
        advanceTo(c.backAfterMs);
        EXPECT_TRUE(desk.manager->showFloatingThumbnail());
        if (c.minimise)
            window.showNormal();
        giveFocusBack(&window);
        advanceTo(c.hiddenAfterMs - 200);
        EXPECT_TRUE(desk.manager->showFloatingThumbnail()) << "hidden before " << c.hiddenAfterMs << " ms";
        advanceTo(c.hiddenAfterMs + 200);
        EXPECT_FALSE(desk.manager->showFloatingThumbnail()) << "still shown after " << c.hiddenAfterMs << " ms";
        EXPECT_TRUE(desk.manager->capturedShots().isEmpty());
    }
}

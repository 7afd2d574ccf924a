// Screenshot capture: the 1.2 s gate, the eight-image limit, where a capture goes (thumbnail,
// sheet or form), the thumbnail's 8 s auto-hide, the hand-overs between sheet and form, and the
// form's picked files (size limit, read and decoded off the main thread).
#include "ReportTestSupport.h"

#include "platform/DesktopImagePicker.h"
#include "platform/ImageCodec.h"
#include "reports/ReportFanModel.h"
#include "reports/ReportShotImageProvider.h"
#include "support/CheckedModels.h"

#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vessora;
using namespace vessora::reports;
using namespace vessora::testing;

namespace {

// Each test gets the fake platform, the shared clock, `manager`, `build()`, `config()` and
// `testJpeg` from ReportFixture. `build()` is called again wherever a case needs a fresh manager.
struct ReportCaptureTest : ::testing::Test, ReportFixture {
    ReportCaptureTest()
    {
        // A plain white window-sized frame is what a window capture returns. Tests that want a
        // capture with no window swap it for a null QImage.
        QImage window(QSize(390, 844), QImage::Format_RGB32);
        window.fill(Qt::white);
        fake.windowCapture.image = window;
    }
    // Captures distinct images, `gap` apart.
    void captureDistinct(int count, std::chrono::milliseconds gap = 2s)
    {
        for (int i = 0; i < count; ++i) {
            // Each shot is stamped with the clock's time, then the clock moves on by `gap`. With 3
            // shots 3 s apart they are stamped at 0, 3 and 6 s, and the clock ends at 9 s.
            // `testJpeg(i + 1)` gives each shot different bytes, so the first and last can be told
            // apart.
            manager->addCapturedScreenshot(testJpeg(i + 1), clock.now());
            clock.advance(gap);
        }
    }
};

TEST_F(ReportCaptureTest, TheGateLetsOneCaptureThroughPer1_2Seconds)
{
    // The second screenshot event comes `secondEventMs` after the first. 500 ms is inside the 1.2
    // s gate, so it is dropped. Exactly 1200 ms passes, so the gate's bound is inclusive. A clock
    // moved back by 1 s also lets the second shot through.
    const struct {
        const char *name;
        qint64 secondEventMs;
        int shots;
    } cases[] = {
        {"0.5 s apart", 500, 1},
        {"1.3 s apart, same window", 1300, 2},
        {"exactly 1.2 s apart", 1200, 2},
        {"clock went back", -1000, 2},
    };
    for (const auto &c : cases) {
        // Each case builds a new manager. The clock is shared across cases, and the 10 s step at
        // the end of each case keeps moving it forward.
        ReportManager &m = build();
        fake.screenshots.take();
        clock.current = clock.current.addMSecs(c.secondEventMs);
        fake.screenshots.take();
        EXPECT_EQ(m.capturedShots().size(), c.shots) << c.name;
        EXPECT_TRUE(m.showFloatingThumbnail()) << c.name;
        clock.advance(10s);
    }
}

TEST_F(ReportCaptureTest, ACaptureWithoutAWindowShowsNothingButStillCountsForTheGate)
{
    ReportManager &m = build();
    const QImage window = fake.windowCapture.image;
    // A null window image stands for a capture with no window to grab.
    fake.windowCapture.image = QImage();
    fake.screenshots.take();
    EXPECT_TRUE(m.capturedShots().isEmpty());
    EXPECT_FALSE(m.showFloatingThumbnail());
    fake.windowCapture.image = window;
    clock.advance(500ms);
    fake.screenshots.take();
    EXPECT_TRUE(m.capturedShots().isEmpty());
    // Only one window capture ever happened. The second event, 500 ms later, was stopped by the
    // gate, even though the first event produced no shot.
    EXPECT_EQ(fake.windowCapture.captures, 1);
}

TEST_F(ReportCaptureTest, ANinthShotDropsTheOldest)
{
    ReportManager &m = build();
    // The shots are only 100 ms apart, yet all nine are taken in. So `addCapturedScreenshot` does
    // not apply the 1.2 s gate. The ninth shot pushes out `testJpeg(1)`, which leaves 2..9.
    captureDistinct(9, 100ms);
    ASSERT_EQ(m.capturedShots().size(), 8);
    EXPECT_EQ(m.capturedShots().first().jpegData, testJpeg(2));
    EXPECT_EQ(m.capturedShots().last().jpegData, testJpeg(9));
}

TEST_F(ReportCaptureTest, WhereACaptureGoes)
{
    // In every case the capture lands in `capturedShots`. When the form is open it is also
    // attached to the form, unless the form already holds 8 (5 → 6, but 8 stays 8). The thumbnail
    // shows only when neither the sheet nor the form is open.
    const struct {
        const char *name;
        bool sheet, form;
        int formShotsBefore;
        int formShotsAfter;
        bool thumbnail;
    } cases[] = {
        {"idle", false, false, 0, 0, true},
        {"sheet open", true, false, 0, 0, false},
        {"form with 5 attached", false, true, 5, 6, false},
        {"form with 8 attached", false, true, 8, 8, false},
    };
    for (const auto &c : cases) {
        ReportManager &m = build();
        if (c.formShotsBefore) {
            m.formState()->setFormText(QString());
            for (int i = 0; i < c.formShotsBefore; ++i)
                m.addPickedImage(testJpeg(100 + i));
        }
        m.setShowActionSheet(c.sheet);
        m.setShowReportForm(c.form);
        m.addCapturedScreenshot(testJpeg(1), clock.now());
        EXPECT_EQ(m.capturedShots().size(), 1) << c.name;
        EXPECT_EQ(m.formScreenshots().size(), c.formShotsAfter) << c.name;
        EXPECT_EQ(m.showFloatingThumbnail(), c.thumbnail) << c.name;
    }
}

TEST_F(ReportCaptureTest, TheThumbnailHides8SecondsAfterTheLastCapture)
{
    ReportManager &m = build();
    // The last capture is at 6 s, so the thumbnail hides at 6 + 8 = 14 s. When it hides, the
    // captured shots go with it.
    captureDistinct(3, 3s); // captures at 0, 3 and 6 s; now 9 s
    clock.advance(4900ms);  // 13.9 s
    EXPECT_TRUE(m.showFloatingThumbnail());
    clock.advance(200ms);   // 14.1 s
    EXPECT_FALSE(m.showFloatingThumbnail());
    EXPECT_TRUE(m.capturedShots().isEmpty());
}

TEST_F(ReportCaptureTest, OpeningTheSheetKeepsTheImagesPastTheAutoHide)
{
    ReportManager &m = build();
    captureDistinct(1);
    m.openActionSheet();
    // An open sheet replaces the thumbnail. Its shots then outlive the 8 s auto-hide (10 s here)
    // until `dismissThumbnail` clears them.
    EXPECT_FALSE(m.showFloatingThumbnail());
    EXPECT_TRUE(m.showActionSheet());
    clock.advance(10s);
    EXPECT_EQ(m.capturedShots().size(), 1);

    m.dismissThumbnail();
    EXPECT_TRUE(m.capturedShots().isEmpty());
}

TEST_F(ReportCaptureTest, TheFormOpensAfterTheHandOverWithDraftImagesFirstCutTo8)
{
    QStringList draftShots;
    for (int i = 0; i < 7; ++i)
        draftShots.append(QString::fromLatin1(testJpeg(50 + i).toBase64()));
    // The draft holds 7 images. With 3 fresh captures the form can take only one more, so the
    // limit of 8 keeps the draft's images first.
    fake.files.files.insert(draftPath(), ReportDraft{ReportKind::idea, QStringLiteral("Draft"), draftShots}.toJson());
    ReportManager &m = build();
    captureDistinct(3, 100ms);
    m.openActionSheet();
    m.openReportForm();
    // The sheet closes at once, but the form appears only after a delay. It is still hidden at 210
    // ms and shown at 230 ms.
    EXPECT_FALSE(m.showActionSheet());
    EXPECT_FALSE(m.showReportForm());
    clock.advance(210ms);
    EXPECT_FALSE(m.showReportForm());
    clock.advance(20ms);
    EXPECT_TRUE(m.showReportForm());
    EXPECT_TRUE(m.cameFromActionSheet());
    EXPECT_EQ(m.formKind(), ReportKind::idea);
    EXPECT_EQ(m.formText(), QStringLiteral("Draft"));
    ASSERT_EQ(m.formScreenshots().size(), 8);
    // Index 6 is the draft's last image (`testJpeg(50 + 6)`). Index 7 is the first capture.
    // Captures 2 and 3 are cut from the form, but `capturedShots` keeps all 3.
    EXPECT_EQ(m.formScreenshots().at(6).jpegData, testJpeg(56));
    EXPECT_EQ(m.formScreenshots().at(7).jpegData, testJpeg(1));
    EXPECT_EQ(m.capturedShots().size(), 3);
}

TEST_F(ReportCaptureTest, GoingBackCarriesTheFormImagesToTheSheet)
{
    ReportManager &m = build();
    captureDistinct(3, 100ms);
    m.openActionSheet();
    m.openReportForm();
    clock.advance(300ms);
    ASSERT_EQ(m.formScreenshots().size(), 3);
    // Removing one of the three form images leaves 2. Going back must carry those 2 to the sheet,
    // not the 3 originally captured.
    m.removeFormScreenshot(m.formScreenshots().first().id.toString());
    m.formState()->setFormText(QStringLiteral("typed"));
    m.backToActionSheet();
    // Going back hides both views for the hand-over. The sheet reappears by 220 ms, holding
    // exactly the form's images.
    EXPECT_FALSE(m.showReportForm());
    EXPECT_FALSE(m.showActionSheet());
    clock.advance(220ms);
    EXPECT_TRUE(m.showActionSheet());
    EXPECT_EQ(m.capturedShots(), m.formScreenshots());
    EXPECT_EQ(m.capturedShots().size(), 2);

    // Without a draft the form opens again as an empty bug report with the sheet's images.
    m.formState()->setFormKind(ReportKind::idea);
    m.openReportForm();
    clock.advance(220ms);
    EXPECT_EQ(m.formKind(), ReportKind::bug);
    EXPECT_TRUE(m.formText().isEmpty());
    EXPECT_EQ(m.formScreenshots().size(), 2);
}

TEST_F(ReportCaptureTest, PickedImagesStopAtEightAndBytesThatAreNoImageAreIgnored)
{
    ReportManager &m = build();
    // Six images are already attached, so only two more of the four picked files fit.
    for (int i = 0; i < 6; ++i)
        m.addPickedImage(testJpeg(i));
    fake.imagePicker.files = {{QUrl(QStringLiteral("file:///a.jpg")), testJpeg(20)},
                              {QUrl(QStringLiteral("file:///b.jpg")), QByteArray("not an image")},
                              {QUrl(QStringLiteral("file:///c.jpg")), testJpeg(21)},
                              {QUrl(QStringLiteral("file:///d.jpg")), testJpeg(22)}};
    // b.jpg's bytes do not decode and are skipped. a.jpg and c.jpg fill the form to 8, and d.jpg
    // is dropped.
    QCoro::waitFor(m.formState()->importPickedFiles({QUrl(QStringLiteral("file:///a.jpg")), QUrl(QStringLiteral("file:///b.jpg")),
                                        QUrl(QStringLiteral("file:///c.jpg")), QUrl(QStringLiteral("file:///d.jpg"))}));
    ASSERT_EQ(m.formScreenshots().size(), 8);
    // The attached image is not the file's raw bytes. It is the decoded image re-encoded through
    // `downscaledJPEG`.
    EXPECT_EQ(m.formScreenshots().at(7).jpegData, platform::imagecodec::downscaledJPEG(*platform::imagecodec::decode(testJpeg(21))));
}

TEST_F(ReportCaptureTest, SavingToPicturesFollowsTheAccessAnswer)
{
    // Both "denied" and "save fails" end with the `kPhotosDenied` warning toast. The sheet stays
    // open and the shots are kept. On success the sheet closes, the shots are cleared, and the
    // fake library records one save for the two shots.
    const struct {
        const char *name;
        platform::PhotoAuthorization status;
        bool failSave;
        bool saved;
    } cases[] = {
        {"authorized", platform::PhotoAuthorization::Authorized, false, true},
        {"limited", platform::PhotoAuthorization::Limited, false, true},
        {"denied", platform::PhotoAuthorization::Denied, false, false},
        {"save fails", platform::PhotoAuthorization::Authorized, true, false},
    };
    for (const auto &c : cases) {
        // The fake library is reset for each case, so saves and requests from earlier cases do not
        // add up.
        fake.photos = FakePhotoLibrary();
        fake.photos.status = c.status;
        fake.photos.failSave = c.failSave;
        ReportManager &m = build();
        captureDistinct(2, 100ms);
        m.openActionSheet();
        QCoro::waitFor(m.saveScreenshotsToPhotos(core::AppLanguage::en));
        EXPECT_EQ(fake.photos.saved.size(), c.saved ? 1 : 0) << c.name;
        EXPECT_EQ(m.showActionSheet(), !c.saved) << c.name;
        EXPECT_EQ(m.capturedShots().isEmpty(), c.saved) << c.name;
        EXPECT_EQ(m.toasts()->isWarning(), !c.saved) << c.name;
        EXPECT_EQ(m.toasts()->message(), c.saved ? QStringLiteral("2 screenshots saved to Pictures.")
                                            : core::localized(QString::fromLatin1(ReportToasts::kPhotosDenied),
                                                              core::AppLanguage::en))
            << c.name;
    }
    // With no images nothing is asked.
    fake.photos = FakePhotoLibrary();
    ReportManager &m = build();
    // With no captured shots, the save returns before asking for photo access, and it shows no
    // toast.
    QCoro::waitFor(m.saveScreenshotsToPhotos(core::AppLanguage::en));
    EXPECT_EQ(fake.photos.authorizationRequests, 0);
    EXPECT_FALSE(m.toasts()->hasToast());

    // The toast counts what was saved, in each language's plural form.
    for (const auto &[language, text] : {std::pair{core::AppLanguage::en, "1 screenshot saved to Pictures."},
                                         std::pair{core::AppLanguage::vi, "Đã lưu 1 ảnh chụp màn hình vào thư mục Ảnh."}}) {
        // A single saved shot must use the singular form in English and the localized sentence in
        // Vietnamese.
        ReportManager &one = build();
        captureDistinct(1);
        one.openActionSheet();
        QCoro::waitFor(one.saveScreenshotsToPhotos(language));
        EXPECT_EQ(one.toasts()->message(), QString::fromUtf8(text));
    }
}

TEST_F(ReportCaptureTest, ANewToastReplacesTheShownOneAndGetsTheFull4_2Seconds)
{
    ReportManager &m = build();
    m.showToast(QStringLiteral("one"), false);
    clock.advance(3s);
    // "two" arrives at 3 s. It is still shown at 7.1 s and gone at 7.3 s. That means its 4.2 s run
    // started at 3 s, not when "one" appeared; otherwise it would have ended at 4.2 s.
    m.showToast(QStringLiteral("two"), true);
    clock.advance(4100ms);
    EXPECT_EQ(m.toasts()->message(), QStringLiteral("two"));
    clock.advance(200ms);
    EXPECT_FALSE(m.toasts()->hasToast());
}

} // namespace

namespace {

TEST_F(ReportCaptureTest, TheImageProviderServesCapturedAndAttachedShots)
{
    ReportManager &m = build();
    captureDistinct(1);
    m.addPickedImage(testJpeg(7));
    ReportShotImageProvider provider(&m);
    QSize size;
    // Images are looked up by the shot's UUID without braces. The size out-parameter is set to the
    // returned image's size.
    const QImage captured = provider.requestImage(m.capturedShots().first().id.toString(QUuid::WithoutBraces), &size, {});
    EXPECT_EQ(captured.size(), QSize(40, 80));
    EXPECT_EQ(size, QSize(40, 80));
    EXPECT_FALSE(provider.requestImage(m.formScreenshots().first().id.toString(QUuid::WithoutBraces), &size, {}).isNull());
    // An id that belongs to no captured or attached shot gives a null image.
    EXPECT_TRUE(provider.requestImage(QUuid::createUuid().toString(QUuid::WithoutBraces), &size, {}).isNull());

    // The fan of the thumbnail: newest in front, two behind at depths 2 and 1.
    captureDistinct(4, 100ms);
    const auto cards = ReportFanModel::cardsFor(m.capturedShots(), QStringLiteral("thumbnail"));
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards.at(0).depth, 2);
    EXPECT_EQ(cards.at(0).rotation, -14);
    EXPECT_EQ(cards.at(1).depth, 1);
    EXPECT_EQ(cards.at(1).offsetX, -11);
    EXPECT_EQ(cards.at(2).id, m.capturedShots().last().id);
    // The sheet shows one behind, and only when it decodes.
    EXPECT_EQ(ReportFanModel::cardsFor(m.capturedShots(), QStringLiteral("sheet")).size(), 2);
    QList<CapturedScreenshot> broken = m.capturedShots();
    // When the card just behind the front one fails to decode, the sheet drops it and shows only
    // the front card.
    broken[broken.size() - 2].jpegData = "not a jpeg";
    EXPECT_EQ(ReportFanModel::cardsFor(broken, QStringLiteral("sheet")).size(), 1);
}

TEST(ReportFan, FollowsItsShotsAsTheyComeAndGo)
{
    ReportShotsModel shots;
    ReportFanModel fan;
    const CheckedModels checked{&shots, &fan};
    fan.setShots(&shots);
    QSignalSpy totals(&fan, &ReportFanModel::totalChanged);
    QSignalSpy behind(&fan, &ReportFanModel::hasBehindChanged);
    QList<CapturedScreenshot> taken;
    for (int i = 0; i < 4; ++i)
        taken.append(CapturedScreenshot::make(QByteArray("shot") + QByteArray::number(i), QDateTime()));
    const auto frontId = [&] { return fan.row(fan.count() - 1).value(QStringLiteral("shotId")).toString(); };
    const auto idOf = [&](int i) { return taken.at(i).id.toString(QUuid::WithoutBraces); };

    // Each step replaces the whole list. The fan shows at most 3 cards. `totalChanged` fires on
    // every step because the count differs each time. `hasBehindChanged` fires only when the card
    // count crosses 1: on for "a second one", off for "one left".
    const struct {
        const char *what;
        QList<int> shown; // indexes into `taken`
        int cards;
        int totalSignals;
        int behindSignals;
    } steps[] = {
        {"one shot", {0}, 1, 1, 0},
        {"a second one", {0, 1}, 2, 2, 1},
        {"four", {0, 1, 2, 3}, 3, 3, 1},
        {"the oldest gone", {1, 2, 3}, 3, 4, 1},
        {"one left", {3}, 1, 5, 2},
        {"none", {}, 0, 6, 2},
    };
    // The spies are never cleared, so the expected signal counts are running totals across the
    // steps.
    for (const auto &step : steps) {
        QList<CapturedScreenshot> list;
        for (int i : step.shown)
            list.append(taken.at(i));
        shots.setShots(list);
        EXPECT_EQ(fan.count(), step.cards) << step.what;
        EXPECT_EQ(fan.total(), step.shown.size()) << step.what;
        EXPECT_EQ(fan.hasBehind(), step.cards > 1) << step.what;
        EXPECT_EQ(totals.count(), step.totalSignals) << step.what;
        EXPECT_EQ(behind.count(), step.behindSignals) << step.what;
        if (!step.shown.isEmpty()) {
            EXPECT_EQ(frontId(), idOf(step.shown.last())) << step.what;
            // Every shot's place in the list is its row, also after those before it left.
            for (int row = 0; row < shots.count(); ++row)
                EXPECT_EQ(shots.row(row).value(QStringLiteral("position")).toInt(), row) << step.what;
        }
    }
}

TEST_F(ReportCaptureTest, FilesOverTheSizeLimitAreRefusedByNameAndTheRestAttached)
{
    QTemporaryDir dir;
    const auto file = [&](const QString &name) { return dir.path() + u'/' + name; };
    {
        QFile small(file(QStringLiteral("small.jpg")));
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        small.write(testJpeg(5));
        QFile huge(file(QStringLiteral("huge.png")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One byte over the limit is refused, but a file of exactly `kMaxFileBytes` is accepted.
        // The check is a strict greater-than.
        ASSERT_TRUE(huge.resize(platform::ImagePicker::kMaxFileBytes + 1));
        QFile limit(file(QStringLiteral("at-limit.bin")));
        ASSERT_TRUE(limit.open(QIODevice::WriteOnly));
        ASSERT_TRUE(limit.resize(platform::ImagePicker::kMaxFileBytes));
    }
    // `read` does not decode. at-limit.bin is returned even though it is no image. missing.png is
    // neither refused nor returned. Files that pass keep their order.
    const platform::PickedImages picked = platform::DesktopImagePicker::read(
        {QUrl::fromLocalFile(file(QStringLiteral("huge.png"))), QUrl::fromLocalFile(file(QStringLiteral("missing.png"))),
         QUrl::fromLocalFile(file(QStringLiteral("small.jpg"))), QUrl::fromLocalFile(file(QStringLiteral("at-limit.bin")))});
    EXPECT_EQ(picked.tooLarge, QStringList{QStringLiteral("huge.png")});
    ASSERT_EQ(picked.images.size(), 2);
    EXPECT_EQ(picked.images.at(0), testJpeg(5));
    EXPECT_EQ(picked.images.at(1).size(), platform::ImagePicker::kMaxFileBytes);

    // The coordinator names the refused files for the form and attaches the others; the next
    // pick and the next opening of the form clear the names.
    ReportManager &m = build();
    // The fake picker reports big.png as oversized. The manager lists its name in
    // `pickRefusedNames` and still attaches a.jpg.
    fake.imagePicker.oversized = {QUrl(QStringLiteral("file:///big.png"))};
    fake.imagePicker.files = {{QUrl(QStringLiteral("file:///a.jpg")), testJpeg(20)}};
    QCoro::waitFor(m.formState()->importPickedFiles({QUrl(QStringLiteral("file:///big.png")), QUrl(QStringLiteral("file:///a.jpg"))}));
    EXPECT_EQ(m.formState()->pickRefusedNames(), QStringLiteral("big.png"));
    EXPECT_EQ(m.formScreenshots().size(), 1);
    // A later pick with no refused file clears the names. A refused pick followed by `resumeDraft`
    // also leaves them empty.
    QCoro::waitFor(m.formState()->importPickedFiles({QUrl(QStringLiteral("file:///a.jpg"))}));
    EXPECT_TRUE(m.formState()->pickRefusedNames().isEmpty());
    QCoro::waitFor(m.formState()->importPickedFiles({QUrl(QStringLiteral("file:///big.png"))}));
    m.resumeDraft();
    EXPECT_TRUE(m.formState()->pickRefusedNames().isEmpty());
}

TEST_F(ReportCaptureTest, APickedPictureIsReadAndDecodedWhileTheMainThreadRuns)
{
    // A 24-megapixel photo takes a while to decode and scale down.
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x * y) % 256);
    }
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/photo.jpg");
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    ASSERT_TRUE(writer.write(photo));

    // This test uses the real desktop picker in place of the fake one. So the manager is built by
    // hand from the fake platform, not through `build()`.
    platform::DesktopImagePicker picker;
    platform::Platform p = fake.platform();
    p.clock = &clock;
    p.imagePicker = &picker;
    ReportManager m(p, config());
    bool mainThreadRanFirst = false;
    // This single-shot runs on the next pass of the event loop. It finds no attachment yet, which
    // proves the read and decode did not block the loop.
    QTimer::singleShot(0, [&] { mainThreadRanFirst = m.formScreenshots().isEmpty(); });
    m.addPickedFiles({QUrl::fromLocalFile(path)});
    EXPECT_TRUE(m.formScreenshots().isEmpty()) << "the pick returns before the file is read";
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.formScreenshots().size() == 1; }, 20000));
    EXPECT_TRUE(mainThreadRanFirst);
    const auto attached = platform::imagecodec::decode(m.formScreenshots().first().jpegData);
    ASSERT_TRUE(attached);
    // The 6000×4000 photo is scaled so its long side is 1280. The short side becomes 4000 × 1280 /
    // 6000 = 853.3, kept as 853.
    EXPECT_EQ(attached->size(), QSize(1280, 853));
}

} // namespace

TEST_F(ReportCaptureTest, ThePickerOpensInPicturesThenWhereTheUserLastPickedAcrossRuns)
{
    const QUrl shots(QStringLiteral("file:///home/me/shots"));
    fake.imagePicker.folders = {shots};
    ReportManager &first = build();
    // With no remembered folder, the picker starts in the platform's pictures folder.
    EXPECT_EQ(first.pickerFolder(), fake.imagePicker.pictures);
    QSignalSpy changed(&first, &ReportManager::pickerFolderChanged);
    first.addPickedFiles({}, shots);
    EXPECT_EQ(first.pickerFolder(), shots);
    // A new folder emits `pickerFolderChanged` once. Picking again from the same folder emits
    // nothing more.
    EXPECT_EQ(changed.count(), 1);
    first.addPickedFiles({}, shots);
    EXPECT_EQ(changed.count(), 1);
    // The next run starts there; once the folder is gone, in the pictures again.
    EXPECT_EQ(build().pickerFolder(), shots);
    fake.imagePicker.folders.clear();
    EXPECT_EQ(build().pickerFolder(), fake.imagePicker.pictures);

    // The desktop picker keeps a remembered folder only while it is one.
    QTemporaryDir dir;
    const platform::DesktopImagePicker desktop;
    // An empty URL yields the pictures folder as a local file. A folder that exists is kept. A
    // missing folder or a non-file URL falls back to pictures.
    const QUrl pictures = desktop.startFolder(QUrl());
    EXPECT_TRUE(pictures.isLocalFile());
    EXPECT_EQ(desktop.startFolder(QUrl::fromLocalFile(dir.path())), QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(desktop.startFolder(QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone")))), pictures);
    EXPECT_EQ(desktop.startFolder(QUrl(QStringLiteral("https://example.org/"))), pictures);
}

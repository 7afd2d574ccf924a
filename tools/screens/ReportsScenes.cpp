// Scenes of the feedback reports: the floating thumbnail fanning three shots, the action sheet,
// the share sheet, the report form empty (from settings) and filled (from the sheet), and the
// toasts after a sent and a queued report. Everything runs over the platform doubles with a
// clock that stands still, so no toast or thumbnail hides while the picture is taken.
#include "SceneRegistry.h"

#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "platform/ImageCodec.h"
#include "reports/ReportManager.h"
#include "reports/ReportShotImageProvider.h"
#include "support/FakePlatform.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace vessora::screens {
namespace {

using namespace vessora::core;
using namespace vessora::reports;
using testing::FakeHttpClient;
using testing::FakePlatform;
using testing::SteppingClock;

const QUrl kOverlayHost(QStringLiteral("qrc:/qt/qml/Vessora/Reports/ScreenshotOverlayHost.qml"));

// The coordinator of the scene being rendered, for the engine's picture provider.
QPointer<ReportManager> g_current;

// A picture standing in for a window capture: a blush page with a header, cards and lines.
QByteArray sampleShot(int variant)
{
    QImage image(QSize(390, 844), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient page(0, 0, 0, 844);
    page.setColorAt(0, QColor::fromHsv((330 + variant * 25) % 360, 40, 250));
    page.setColorAt(1, QColor::fromHsv((300 + variant * 25) % 360, 70, 235));
    p.fillRect(image.rect(), page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(138, 71, 97));
    p.drawRoundedRect(QRectF(28, 70, 200, 26), 8, 8);
    p.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(24, 130 + i * 210, 342, 180), 22, 22);
    p.setBrush(QColor::fromHsv((20 + variant * 40) % 360, 120, 220));
    p.drawEllipse(QPointF(195, 220), 60, 60);
    p.end();
    return platform::imagecodec::downscaledJPEG(image).value_or(QByteArray());
}

// A shot of a wide desktop window: a headline at its leading edge and a column of cards, the
// window's sides marked by a plum rule each.
QByteArray wideSampleShot()
{
    QImage image(QSize(1100, 700), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient page(0, 0, 0, 700);
    page.setColorAt(0, QColor::fromHsv(330, 40, 250));
    page.setColorAt(1, QColor::fromHsv(300, 70, 235));
    p.fillRect(image.rect(), page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(138, 71, 97));
    p.drawRect(QRectF(0, 0, 16, 700));
    p.drawRect(QRectF(1084, 0, 16, 700));
    p.drawRoundedRect(QRectF(40, 60, 420, 40), 10, 10);
    p.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < 2; ++i)
        p.drawRoundedRect(QRectF(40 + i * 520, 140, 500, 500), 22, 22);
    p.end();
    return platform::imagecodec::downscaledJPEG(image).value_or(QByteArray());
}

class ReportsSceneDevice : public QObject {
public:
    explicit ReportsSceneDevice(SceneContext &ctx, bool uploadsFail = false) : QObject(ctx.owner)
    {
        setSceneAppearance(ctx, false);

        fake.preferences.setValue(QString::fromLatin1(AppStore::kLanguagePreference), ctx.language);
        fake.http.handler = [uploadsFail](const platform::HttpRequest &) {
            return uploadsFail ? FakeHttpClient::transportFailure() : FakeHttpClient::reply(200, R"({"ok":true})");
        };
        facilities = fake.platform();
        facilities.clock = &clock;
        diagnostics = std::make_unique<Diagnostics>(facilities);
        store = std::make_unique<AppStore>(facilities, diagnostics.get());
        ReportConfig config;
        config.reportEndpoint = QUrl(QStringLiteral("https://reports.example/Qirel/api/report"));
        config.diagnosticsEndpoint = [] { return QString(); };
        reports = std::make_unique<ReportManager>(facilities, config);
        g_current = reports.get();
    }
    ~ReportsSceneDevice() override
    {
        reports.reset();
        store.reset();
    }
    void capture(int count)
    {
        for (int i = 0; i < count; ++i) {
            reports->addCapturedScreenshot(sampleShot(i), clock.now());
            clock.current = clock.current.addSecs(2);
        }
    }
    QVariantMap properties() const
    {
        return {{QStringLiteral("store"), QVariant::fromValue(store.get())},
                {QStringLiteral("reports"), QVariant::fromValue(reports.get())}};
    }

    FakePlatform fake;
    SteppingClock clock;
    platform::Platform facilities;
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<ReportManager> reports;
};

QString sampleText(const SceneContext &ctx)
{
    return ctx.language == QLatin1String("en")
               ? QStringLiteral("The calendar skips a day after I log a period. It happens every time I go back a month.")
               : QStringLiteral("Lịch bị nhảy mất một ngày sau khi tôi ghi kỳ kinh. Lần nào lùi về tháng trước cũng bị.");
}

std::vector<Scene> reportScenes()
{
    registerEngineSetup([](QQmlEngine &engine) {
        engine.addImageProvider(QString::fromLatin1(ReportShotsModel::kImageProvider),
                                new ReportShotImageProvider([] { return g_current.data(); }));
    });
    return {
        // Three captures fan out in the bottom corner; a toast shows at the top meanwhile.
        Scene{QStringLiteral("reports-thumbnail"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->capture(3);
                  d->reports->showToast(localized(QStringLiteral("report.toast.draft_saved"),
                                                  *appLanguageFromRaw(ctx.language)),
                                        false);
                  return d->properties();
              }},
        // The thumbnail of a wide window's shot: the whole window, both side edges included.
        Scene{QStringLiteral("reports-thumbnail-wide-window"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->reports->addCapturedScreenshot(wideSampleShot(), d->clock.now());
                  return d->properties();
              }},
        Scene{QStringLiteral("reports-action-sheet"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->capture(2);
                  d->reports->openActionSheet();
                  return d->properties();
              }},
        Scene{QStringLiteral("reports-share-sheet"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->capture(2);
                  d->reports->openActionSheet();
                  d->reports->setShowShareSheet(true);
                  return d->properties();
              }},
        // Opened from settings with no draft: an empty bug report, close button only.
        Scene{QStringLiteral("reports-form-empty"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->reports->resumeDraft();
                  return d->properties();
              }},
        // Opened from the sheet with two captures, switched to an idea and written.
        Scene{QStringLiteral("reports-form-filled"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->capture(2);
                  d->reports->openActionSheet();
                  d->reports->openReportForm();
                  d->clock.advance(std::chrono::milliseconds(220));
                  d->reports->formState()->setFormKind(ReportKind::idea);
                  d->reports->formState()->setFormText(sampleText(ctx));
                  return d->properties();
              }},
        // A pick of two files, one over the size limit: the other is attached, the first is named.
        Scene{QStringLiteral("reports-form-pick-refused"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->reports->resumeDraft();
                  const QUrl large(QStringLiteral("file:///home/user/Pictures/IMG_4032.png"));
                  const QUrl photo(QStringLiteral("file:///home/user/Pictures/calendar.jpg"));
                  d->fake.imagePicker.oversized = {large};
                  d->fake.imagePicker.files = {{photo, sampleShot(4)}};
                  QCoro::waitFor(d->reports->formState()->importPickedFiles({large, photo}));
                  return d->properties();
              }},
        Scene{QStringLiteral("reports-sent"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx);
                  d->reports->formState()->setFormText(sampleText(ctx));
                  QCoro::waitFor(d->reports->sendReport(*appLanguageFromRaw(ctx.language)));
                  return d->properties();
              }},
        Scene{QStringLiteral("reports-queued"), kOverlayHost, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new ReportsSceneDevice(ctx, true);
                  d->reports->formState()->setFormText(sampleText(ctx));
                  QCoro::waitFor(d->reports->sendReport(*appLanguageFromRaw(ctx.language)));
                  return d->properties();
              }},
    };
}

const SceneRegistrar reportScenesRegistrar(&reportScenes);

} // namespace
} // namespace vessora::screens

#pragma once

// Builds a journal store and a report coordinator over the platform doubles for the report views:
// a stepping clock (advance), scripted uploads (succeed, fail or wait), and either scripted
// captures or the desktop's own Print Screen event and window capture.

#include "../ReportTestSupport.h"

#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "platform/DesktopScreenshotEvents.h"
#include "platform/DesktopWindowCapture.h"
#include "platform/ImageCodec.h"
#include "reports/ReportShotImageProvider.h"
#include "support/QuickTestSetup.h"

#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace vessora::testing {

class ReportsQmlFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("en"), upload ("ok" | "fail" | "hold"), realCapture (false),
    // inputMethod ("": none). The time is a stepping clock's, which the test advances.
    // `owner` is any item of the test (its engine serves the report pictures).
    Q_INVOKABLE QVariantMap makeDevice(QObject *owner, const QVariantMap &options)
    {
        auto d = std::make_unique<Device>();
        d->fake.preferences.setValue(QStringLiteral("app-language"), options.value(QStringLiteral("language"), QStringLiteral("en")));
        const QString upload = options.value(QStringLiteral("upload"), QStringLiteral("ok")).toString();
        d->fake.http.handler = [upload](const platform::HttpRequest &) {
            return upload == QLatin1String("ok") ? FakeHttpClient::reply(200, R"({"ok":true,"folder":"F1"})")
                                                 : FakeHttpClient::transportFailure();
        };
        QImage window(QSize(390, 844), QImage::Format_RGB32);
        window.fill(QColor(0xF6, 0xE7, 0xEE));
        d->fake.windowCapture.image = window;
        platform::Platform p = d->fake.platform();
        p.clock = &d->clock;
        p.appInfo.inputMethod = options.value(QStringLiteral("inputMethod")).toString();
        if (upload == QLatin1String("hold"))
            p.http = &d->held;
        if (options.value(QStringLiteral("realCapture")).toBool()) {
            p.screenshots = &d->desktopScreenshots;
            p.windowCapture = &d->desktopCapture;
        }
        d->diagnostics = std::make_unique<core::Diagnostics>(p);
        d->store = std::make_unique<core::AppStore>(p, d->diagnostics.get());
        reports::ReportConfig config;
        config.reportEndpoint = QUrl(QStringLiteral("https://reports.example/Qirel/api/report"));
        config.reportKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
        config.plainHttpHost = QStringLiteral("192.168.1.50");
        config.diagnosticsEndpoint = [] { return QString(); };
        d->reports = std::make_unique<reports::ReportManager>(p, config);
        for (QObject *o : {static_cast<QObject *>(d->store.get()), static_cast<QObject *>(d->reports.get())})
            QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
        if (QQmlEngine *engine = qmlEngine(owner)) {
            engine->removeImageProvider(QString::fromLatin1(reports::ReportShotsModel::kImageProvider));
            reports::ReportShotImageProvider::install(*engine, d->reports.get());
        }
        const QVariantMap out{{QStringLiteral("store"), QVariant::fromValue(d->store.get())},
                              {QStringLiteral("reports"), QVariant::fromValue(d->reports.get())}};
        m_devices.push_back(std::move(d));
        return out;
    }

    // Captures `count` distinct images, 2 s apart (the thumbnail shows them).
    Q_INVOKABLE void capture(int count)
    {
        Device &d = *m_devices.back();
        for (int i = 0; i < count; ++i) {
            d.reports->addCapturedScreenshot(testJpeg(++d.captures, QSize(390, 844)), d.clock.now());
            d.clock.advance(std::chrono::milliseconds(2000));
        }
    }
    // Captures a shot of a window wider than tall, white but for a red strip down each side edge.
    Q_INVOKABLE void captureWide()
    {
        Device &d = *m_devices.back();
        QImage window(QSize(1280, 800), QImage::Format_RGB32);
        window.fill(Qt::white);
        for (const int x : {0, window.width() - 100}) {
            for (int y = 0; y < window.height(); ++y) {
                for (int dx = 0; dx < 100; ++dx)
                    window.setPixel(x + dx, y, qRgb(200, 0, 0));
            }
        }
        ++d.captures;
        d.reports->addCapturedScreenshot(platform::imagecodec::downscaledJPEG(window).value_or(QByteArray()),
                                         d.clock.now());
    }
    Q_INVOKABLE void advance(int ms) { m_devices.back()->clock.advance(std::chrono::milliseconds(ms)); }
    Q_INVOKABLE int uploads() const
    {
        const Device &d = *m_devices.back();
        return int(d.fake.http.requests.size() + d.held.requests.size());
    }
    Q_INVOKABLE void answerHeld(bool ok)
    {
        m_devices.back()->held.answer(ok ? FakeHttpClient::reply(200, "{}") : FakeHttpClient::transportFailure());
    }
    Q_INVOKABLE int photoBatches() const { return int(m_devices.back()->fake.photos.saved.size()); }
    Q_INVOKABLE int copiedImages() const { return int(m_devices.back()->fake.share.copied.size()); }
    Q_INVOKABLE bool draftFileExists() const
    {
        return m_devices.back()->fake.files.files.contains(QStringLiteral("/memory/Vessora/reports-queue/draft.json"));
    }
    Q_INVOKABLE void addPickedImage() { m_devices.back()->reports->addPickedImage(testJpeg(99)); }
    // Picks a file named `name` that is over the size limit and one that is not.
    Q_INVOKABLE void pickWithOneTooLarge(const QString &name)
    {
        Device &d = *m_devices.back();
        const QUrl huge = QUrl::fromLocalFile(QStringLiteral("/photos/") + name);
        d.fake.imagePicker.oversized = {huge};
        d.fake.imagePicker.files = {{QUrl(QStringLiteral("file:///photos/a.jpg")), testJpeg(98)}};
        d.reports->addPickedFiles({huge, QUrl(QStringLiteral("file:///photos/a.jpg"))});
    }
    // Accessibility on as a screen reader turns it on, and the updates the app's accessibility
    // layer lets through to the desktop's bridge from then on (support/QuickTestSetup.h).
    Q_INVOKABLE void activateAccessibility() { testing::activateAccessibility(); }
    Q_INVOKABLE void deactivateAccessibility() { testing::deactivateAccessibility(); }
    Q_INVOKABLE void recordAccessibleUpdates() { testing::recordAccessibleUpdates(); }
    Q_INVOKABLE QVariantList accessibleUpdates() const { return testing::recordedAccessibleUpdates(); }

    void reset() { m_devices.clear(); }

private:
    struct Device {
        FakePlatform fake;
        SteppingClock clock;
        HeldHttpClient held;
        platform::DesktopScreenshotEvents desktopScreenshots;
        platform::DesktopWindowCapture desktopCapture;
        std::unique_ptr<core::Diagnostics> diagnostics;
        std::unique_ptr<core::AppStore> store;
        std::unique_ptr<reports::ReportManager> reports;
        int captures = 0;
        ~Device()
        {
            reports.reset();
            store.reset();
        }
    };
    std::vector<std::unique_ptr<Device>> m_devices;
};

} // namespace vessora::testing

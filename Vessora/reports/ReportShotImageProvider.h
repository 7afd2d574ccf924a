#pragma once

// Serves the pictures of report images to the views ("image://reportshots/<id>") from the
// report coordinator's captured and attached shots. A shot that is gone or does not decode
// gives an empty image, which the views draw as a plain card.

#include <QPointer>
#include <QQuickImageProvider>

#include <functional>

class QQmlEngine;

namespace vessora::reports {

class ReportManager;

class ReportShotImageProvider : public QQuickImageProvider {
public:
    explicit ReportShotImageProvider(ReportManager *reports);
    // Serves whichever coordinator `current` answers at each request (the screen tour's scenes).
    explicit ReportShotImageProvider(std::function<ReportManager *()> current);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Adds a provider over the coordinator to the engine (the engine owns it).
    static void install(QQmlEngine &engine, ReportManager *reports);

private:
    QPointer<ReportManager> m_reports;
    std::function<ReportManager *()> m_current;
};

} // namespace vessora::reports

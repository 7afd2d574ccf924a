/*
 * Decodes a report shot's stored JPEG into an image for the views and shapes it to the size the
 * view asks for. requestImage splits the id into shot id, corner radius and "whole" flag. It finds
 * the coordinator either through the fixed pointer or through the callback given at construction.
 * It then scales and crops, or scales and frames, the picture, and clips the rounded corners last.
 * install registers a provider over one coordinator under the shot list's provider name.
 */
#include "reports/ReportShotImageProvider.h"

#include "platform/ImageCodec.h"
#include "reports/ReportManager.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace vessora::reports {

ReportShotImageProvider::ReportShotImageProvider(ReportManager *reports)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_reports(reports)
{
}

ReportShotImageProvider::ReportShotImageProvider(std::function<ReportManager *()> current)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_current(std::move(current))
{
}

QImage ReportShotImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // "<shot id>", "<shot id>/<corner radius>" or "<shot id>/<corner radius>/whole": with a size
    // asked for, the picture is scaled to fill it (cropped in the middle) or, whole, to fit inside
    // it (centred, the rest left clear for the card beneath to show); with a radius, its corners
    // are rounded off.
    const QString shotId = id.section(u'/', 0, 0);
    // A missing or non-numeric radius part reads as 0, which skips rounding: "abc" gives radius 0,
    // "abc/12" gives 12.
    const int radius = id.section(u'/', 1, 1).toInt();
    const bool whole = id.section(u'/', 2, 2) == QLatin1String("whole");
    QImage image;
    // The callback, when set, wins over the stored pointer; the QPointer reads null once its
    // coordinator is destroyed, and the request then gives an empty image.
    ReportManager *reports = m_current ? m_current() : m_reports.data();
    if (reports) {
        // A shot that is not found, or bytes that fail to decode, leave the image null, so all the
        // shaping below is skipped.
        if (const auto bytes = reports->shotJpeg(QUuid::fromString(shotId))) {
            if (const auto decoded = platform::imagecodec::decode(*bytes))
                image = *decoded;
        }
    }
    // Without a positive requested size the decoded picture is returned at its own size,
    // unrounded, since rounding sits inside this branch.
    if (!image.isNull() && requestedSize.width() > 0 && requestedSize.height() > 0) {
        if (whole) {
            const QImage fitted = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QImage framed(requestedSize, QImage::Format_ARGB32_Premultiplied);
            framed.fill(Qt::transparent);
            QPainter painter(&framed);
            // Centring: a 400x300 picture fitted into 200x200 becomes 200x150 and is drawn at (0,
            // 25), leaving transparent bands above and below.
            painter.drawImage((requestedSize.width() - fitted.width()) / 2,
                              (requestedSize.height() - fitted.height()) / 2, fitted);
            painter.end();
            image = framed;
        } else {
            // Expanding scale: 400x300 into 200x200 gives about 267x200, and the middle crop
            // starts at x = 33.
            const QImage filled = image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            const QRect middle((filled.width() - requestedSize.width()) / 2,
                               (filled.height() - requestedSize.height()) / 2, requestedSize.width(),
                               requestedSize.height());
            image = filled.copy(middle);
        }
        if (radius > 0) {
            // The target starts fully transparent, so everything outside the rounded path stays
            // clear after the clipped draw.
            QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
            rounded.fill(Qt::transparent);
            QPainter painter(&rounded);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(rounded.rect()), radius, radius);
            painter.setClipPath(path);
            painter.drawImage(0, 0, image);
            painter.end();
            image = rounded;
        }
    }
    // The size reported is the final one after shaping, or an empty size for a null image.
    if (size)
        *size = image.size();
    return image;
}

void ReportShotImageProvider::install(QQmlEngine &engine, ReportManager *reports)
{
    engine.addImageProvider(QString::fromLatin1(ReportShotsModel::kImageProvider), new ReportShotImageProvider(reports));
}

} // namespace vessora::reports

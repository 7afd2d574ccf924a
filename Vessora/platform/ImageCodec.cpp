/*
 * Turns image bytes into a QImage and re-encodes images as JPEG capped at kMaxSide on the longer
 * side, with a coroutine wrapper that runs the whole decode-and-encode on a worker thread.
 */
#include "platform/ImageCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <cmath>

namespace vessora::platform::imagecodec {

std::optional<QByteArray> downscaledJPEG(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    // A ratio of zero or below counts as 1.
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const double width = image.width() / ratio;
    const double height = image.height() / ratio;
    if (!(width > 0) || !(height > 0))
        return std::nullopt;

    QImage source = image;
    const double longer = std::max(width, height);
    if (longer > kMaxSide) {
        // E.g. 2560x1440 at ratio 1: the longer side is 2560, so it becomes 1280x720; at ratio 2
        // the same pixels measure 1280x720 and are kept as they are.
        const int w = int(std::floor(width * kMaxSide / longer));
        const int h = int(std::floor(height * kMaxSide / longer));
        // A very thin image can round one side down to zero.
        if (w <= 0 || h <= 0)
            return std::nullopt;
        source = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        source.setDevicePixelRatio(1.0);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    // RGB32 gives the JPEG writer a format with no alpha to handle.
    if (!writer.write(source.convertToFormat(QImage::Format_RGB32)))
        return std::nullopt;
    return bytes;
}

std::optional<QImage> decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(bytes) || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QByteArray> downscaledJPEGFromData(const QByteArray &bytes)
{
    const auto image = decode(bytes);
    return image ? downscaledJPEG(*image) : std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> downscaledJPEGFromDataInBackground(QByteArray bytes)
{
    // The bytes are moved into the worker call; the caller's coroutine resumes when it finishes.
    co_return co_await QtConcurrent::run(&downscaledJPEGFromData, std::move(bytes));
}

} // namespace vessora::platform::imagecodec

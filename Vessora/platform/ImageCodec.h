#pragma once

#include <QByteArray>
#include <QImage>

#include <QCoro/QCoroTask>

#include <optional>

namespace vessora::platform {

// Decoding and JPEG encoding of report images.
namespace imagecodec {

inline constexpr int kMaxSide = 1280;
inline constexpr int kJpegQuality = 72;

// The image the bytes hold (any format the platform reads), or nothing.
std::optional<QImage> decode(const QByteArray &bytes);

// JPEG bytes at quality 0.72. Sizes are measured in the image's own units (pixels divided by its
// device pixel ratio): when the longer side is above 1280, the image is first redrawn at scale 1
// with each side multiplied by 1280 / longer side, rounded down; otherwise it is encoded at its
// full pixel size. Nothing for an empty image or a failed encoding.
std::optional<QByteArray> downscaledJPEG(const QImage &image);

// The picture that image bytes of any readable format hold, as downscaled JPEG bytes; nothing
// when the bytes are no image.
std::optional<QByteArray> downscaledJPEGFromData(const QByteArray &bytes);
// The same, decoded and encoded on a worker thread, so a large picture never holds up the caller.
QCoro::Task<std::optional<QByteArray>> downscaledJPEGFromDataInBackground(QByteArray bytes);

} // namespace imagecodec

} // namespace vessora::platform

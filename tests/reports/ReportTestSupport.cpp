/*
 * Makes small, solid-colour JPEGs for report tests; the hue changes with seed so images differ.
 */
#include "ReportTestSupport.h"

#include "platform/ImageCodec.h"

namespace vessora::testing {

QByteArray testJpeg(int seed, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Seed 1 gives hue 37, and seed 10 gives 370 % 360 = 10.
    image.fill(QColor::fromHsv((seed * 37) % 360, 200, 200));
    // An encoding failure yields an empty array.
    return platform::imagecodec::downscaledJPEG(image).value_or(QByteArray());
}

} // namespace vessora::testing

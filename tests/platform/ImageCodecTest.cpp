// JPEG encoding of report images: sizes above 1280 (in the image's own units) are redrawn at
// scale 1, smaller ones keep their full pixel size.
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

using namespace vessora::platform;

TEST(ImageCodecTest, DownscalesOnlyAbove1280InTheImagesOwnUnits)
{
    const struct {
        QSize pixels;
        qreal ratio;
        QSize encoded;
    } cases[] = {
        {{1281, 100}, 1, {1280, 99}},
        {{1280, 720}, 1, {1280, 720}},
        {{4032, 3024}, 1, {1280, 960}},
        {{1179, 2556}, 3, {1179, 2556}}, // a 393 × 852 point window at scale 3
        {{3000, 3000}, 2, {1280, 1280}},
    };
    for (const auto &c : cases) {
        QImage image(c.pixels, QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        image.setDevicePixelRatio(c.ratio);
        const auto jpeg = imagecodec::downscaledJPEG(image);
        ASSERT_TRUE(jpeg);
        EXPECT_TRUE(jpeg->startsWith("\xFF\xD8"));
        const auto decoded = imagecodec::decode(*jpeg);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size(), c.encoded) << c.pixels.width() << "x" << c.pixels.height();
    }
    EXPECT_FALSE(imagecodec::downscaledJPEG(QImage()));
    EXPECT_FALSE(imagecodec::decode("not an image"));
    EXPECT_FALSE(imagecodec::decode({}));
}

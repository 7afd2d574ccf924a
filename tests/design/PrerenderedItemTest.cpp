// Items painted ahead of the frame: the same pixels as a Qt Quick painted item drawing the same
// thing, one painting for equal drawings, none for a hidden item until it shows.
#include "design/LUMAEPrerenderedItem.h"
#include "design/LUMAEShadowCanvas.h"
#include "design/LUMAEShape.h"
#include "design/LUMAESvgImage.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

using namespace vessora::design;

namespace {

// The items' drawings, reachable from the test.
struct TestSvgImage : LUMAESvgImage {
    using LUMAESvgImage::drawing;
};
// Lifts the protected drawing() into reach, so the probe and the reference can ask the shadow for
// what it paints.
struct TestShadow : LUMAEShadowCanvas {
    using LUMAEShadowCanvas::drawing;
};
struct TestShape : LUMAEShape {
    using LUMAEShape::drawing;
};

// What the app drew these with before: Qt Quick's painted item, painting the same drawing.
class ReferencePainted : public QQuickPaintedItem {
public:
    // Takes a function rather than a drawing, so each paint asks the source for its drawing as it
    // stands then, after the source has been given its size.
    explicit ReferencePainted(std::function<LUMAEPrerenderedItem::Drawing()> drawing) : m_drawing(std::move(drawing))
    {
        // Antialiasing is turned on for the reference, whose pixels the prerendered items must
        // match exactly.
        setAntialiasing(true);
    }
    void paint(QPainter *painter) override
    {
        // The drawing is fetched afresh at every paint; a drawing without a paint function leaves
        // the item blank.
        const LUMAEPrerenderedItem::Drawing drawing = m_drawing();
        if (drawing.paint)
            drawing.paint(painter);
    }

private:
    std::function<LUMAEPrerenderedItem::Drawing()> m_drawing;
};

// A drawing that counts its paintings: a filled square of `color`.
class CountingItem : public LUMAEPrerenderedItem {
public:
    // Keeps a reference to the test's counter, which must outlive the item and any painting it
    // starts.
    explicit CountingItem(std::atomic_int &paintings) : m_paintings(paintings) {}
    void setColor(QColor color)
    {
        m_color = color;
        // Tells the base class the drawing changed; the repaint test relies on this to see a
        // second painting after a colour change.
        contentChanged();
    }

protected:
    Drawing drawing() const override
    {
        // The key carries the colour name, so two items of one colour share a key. The colour is
        // captured by value and the counter by reference, so a painting that runs later still
        // counts.
        return {QStringLiteral("counting|%1").arg(m_color.name()), [color = m_color, &count = m_paintings](QPainter *p) {
                    // Atomic, so an increment counts whichever thread runs the painting.
                    ++count;
                    // The square spans 4 to 28, so the tests' sample at (16, 16) lies inside it;
                    // for an item at x 100 the sample is at 116.
                    p->fillRect(QRectF(4, 4, 24, 24), color);
                }};
    }

private:
    // Borrowed from the test, not owned.
    std::atomic_int &m_paintings;
    QColor m_color = Qt::darkMagenta;
};

// A window holding `item` as a scene holds it: under a transform, at a position, with an opacity.
QImage frameOf(QQuickItem *item, QSizeF size, double scale, double opacity, QPointF position)
{
    // Each call builds its own white 240 by 240 window, so no frame carries anything over from
    // another.
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(240, 240);
    item->setParentItem(window.contentItem());
    item->setPosition(position);
    item->setSize(size);
    item->setScale(scale);
    item->setOpacity(opacity);
    window.show();
    // grabWindow renders the scene and reads the frame back as an image.
    const QImage frame = window.grabWindow();
    // Unparented before the window goes out of scope, so the window does not take the item with
    // it; the caller keeps ownership.
    item->setParentItem(nullptr);
    return frame;
}

// One way a scene may hold an item: its scale, its opacity and its position.
struct Placement {
    double scale;
    double opacity;
    QPointF position;
};

// Plain; scaled and faded; at a fractional position; and all three at once, so subpixel placement
// and blending are compared as well.
const Placement kPlacements[] = {
    {1.0, 1.0, {10, 10}},
    {1.04, 0.24, {10, 10}},
    {1.0, 1.0, {10.5, 7.25}},
    {0.93, 0.8, {3.3, 12.6}},
};

// Fresh items for every placement, each compared frame to frame with ==, so one differing pixel
// fails the case.
void expectSamePixels(const std::function<QQuickItem *()> &make, const std::function<QQuickItem *()> &makeReference,
                      QSizeF size, const char *what)
{
    for (const Placement &placement : kPlacements) {
        std::unique_ptr<QQuickItem> item(make());
        std::unique_ptr<QQuickItem> reference(makeReference());
        const QImage got = frameOf(item.get(), size, placement.scale, placement.opacity, placement.position);
        const QImage want = frameOf(reference.get(), size, placement.scale, placement.opacity, placement.position);
        // Stops on a failed grab, which would otherwise let two null images compare equal.
        ASSERT_FALSE(want.isNull());
        EXPECT_TRUE(got == want) << what << " at scale " << placement.scale << ", opacity " << placement.opacity
                                 << ", position " << placement.position.x() << "," << placement.position.y();
    }
}

} // namespace

TEST(PrerenderedItem, DrawsThePixelsOfAPaintedItem)
{
    // An SVG by name with its tint, fill mode, corner radius and item size.
    struct SvgCase {
        const char *name;
        QColor color;
        LUMAESvgImage::FillMode fillMode;
        double cornerRadius;
        QSizeF size;
    };
    // Together these cover all three fill modes, a corner radius and a fractional size.
    const SvgCase svgCases[] = {
        {"LUMAEBgSilk", Qt::transparent, LUMAESvgImage::Crop, 0, {200, 170}},
        {"LUMAELilyToday", Qt::transparent, LUMAESvgImage::Fit, 0, {120, 120}},
        {"LUMAEWordmark", QColor(0x8a, 0x47, 0x61), LUMAESvgImage::Fit, 0, {150, 30}},
        {"lumae-icon-sparkles", QColor(0xa6, 0x6e, 0x62), LUMAESvgImage::Stretch, 0, {28, 28}},
        {"lumae-tab-calendar", QColor(0x66, 0x2d, 0x48, 0xd6), LUMAESvgImage::Stretch, 6, {21.5, 21}},
    };
    for (const SvgCase &c : svgCases) {
        // Captures the case by reference; it is used only within this iteration.
        const auto make = [&c] {
            auto *item = new TestSvgImage;
            item->setName(QString::fromLatin1(c.name));
            item->setColor(c.color);
            item->setFillMode(c.fillMode);
            item->setCornerRadius(c.cornerRadius);
            return item;
        };
        // A separately sized copy whose drawing the reference paints; shared_ptr keeps it alive
        // for as long as the reference's function does.
        auto source = std::shared_ptr<TestSvgImage>(make());
        source->setSize(c.size);
        expectSamePixels(make, [source] { return new ReferencePainted([source] { return source->drawing(); }); }, c.size,
                         c.name);
    }

    // A rounded shadow whose blur and spread reach well past the item's edges.
    const auto makeShadow = [] {
        auto *shadow = new TestShadow;
        shadow->setShape(LUMAEShape::RoundedRect);
        shadow->setCornerRadius(22);
        shadow->setColor(QColor(0x8a, 0x47, 0x61, 0x29));
        shadow->setBlurRadius(22);
        shadow->setSpread(38);
        return shadow;
    };
    auto shadowSource = std::shared_ptr<TestShadow>(makeShadow());
    shadowSource->setSize(QSizeF(180, 120));
    expectSamePixels(makeShadow, [shadowSource] { return new ReferencePainted([shadowSource] { return shadowSource->drawing(); }); },
                     QSizeF(180, 120), "a rounded shadow");

    // Gradient, stroke and dash at once, on a fractional width of 150.5.
    const auto makeShape = [] {
        auto *shape = new TestShape;
        shape->setShape(LUMAEShape::Capsule);
        shape->setGradientColors({QColor(0xf4, 0xd9, 0xd9), QColor(0xa6, 0x6e, 0x62)});
        shape->setGradientFrom(QPointF(0, 0));
        shape->setGradientTo(QPointF(1, 0.4));
        shape->setStrokeColor(QColor(0x66, 0x2d, 0x48));
        shape->setStrokeWidth(1.5);
        shape->setDashPattern({4, 3});
        return shape;
    };
    auto shapeSource = std::shared_ptr<TestShape>(makeShape());
    shapeSource->setSize(QSizeF(150.5, 44));
    expectSamePixels(makeShape, [shapeSource] { return new ReferencePainted([shapeSource] { return shapeSource->drawing(); }); },
                     QSizeF(150.5, 44), "a dashed capsule with a gradient");
}

TEST(PrerenderedItem, EqualDrawingsArePaintedOnceAndAChangeRepaints)
{
    std::atomic_int paintings = 0;
    QQuickWindow window;
    window.resize(200, 100);
    // A colour no other test draws, so nothing painted before is shared.
    const QColor first(0x12, 0x34, 0x56);
    // Two items with one colour, and so one key.
    CountingItem a(paintings);
    CountingItem b(paintings);
    for (CountingItem *item : {&a, &b}) {
        item->setColor(first);
        item->setSize(QSizeF(32, 32));
        item->setParentItem(window.contentItem());
    }
    // Moved apart so each square shows: a's at (16, 16), b's at (116, 16).
    b.setX(100);
    window.show();
    QImage frame = window.grabWindow();
    // Two items, one painting: the second reuses what the first painted under the same key.
    EXPECT_EQ(paintings.load(), 1);
    EXPECT_EQ(frame.pixelColor(16, 16), first);
    EXPECT_EQ(frame.pixelColor(116, 16), first);

    const QColor second(0x65, 0x43, 0x21);
    // Only b changes, so exactly one more painting follows and a keeps the first colour.
    b.setColor(second);
    frame = window.grabWindow();
    EXPECT_EQ(paintings.load(), 2);
    EXPECT_EQ(frame.pixelColor(16, 16), first);
    EXPECT_EQ(frame.pixelColor(116, 16), second);
}

TEST(PrerenderedItem, AHiddenItemIsPaintedWhenItShows)
{
    std::atomic_int paintings = 0;
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(100, 100);
    CountingItem item(paintings);
    item.setColor(QColor(0x0a, 0xbc, 0xde));
    item.setSize(QSizeF(32, 32));
    item.setVisible(false);
    item.setParentItem(window.contentItem());
    window.show();
    QImage frame = window.grabWindow();
    // Nothing is painted while hidden, and the white background shows through.
    EXPECT_EQ(paintings.load(), 0);
    EXPECT_EQ(frame.pixelColor(16, 16), QColor(Qt::white));

    item.setVisible(true);
    frame = window.grabWindow();
    // Painted once on showing, and the frame shows it at once.
    EXPECT_EQ(paintings.load(), 1);
    EXPECT_EQ(frame.pixelColor(16, 16), QColor(0x0a, 0xbc, 0xde));
}

// A card's shadow is painted once at a size that stops growing with the card (corners and edges
// kept, the middle stretched), and shows the pixels of the whole shadow painted at full size.
TEST(PrerenderedItem, AShadowCostsTheSameForACardOfAnyHeight)
{
    // A card's outline, its corner radius, its blur and its width.
    struct Card {
        LUMAEShape::Shape shape;
        double cornerRadius;
        double blur;
        double width;
    };
    // The history cards, the card surface, a capsule; each at dpr 1 and 2.
    const Card cards[] = {{LUMAEShape::RoundedRect, 24, 12, 350}, {LUMAEShape::RoundedRect, 20, 16, 350.5},
                          {LUMAEShape::Capsule, 0, 10, 180}};
    for (const Card &card : cards) {
        // For example blur 12 gives ceil(19.2) + 2 = 22, blur 16 gives 28 and blur 10 gives 18.
        const double spread = std::ceil(card.blur * 1.6) + 2;
        for (const qreal dpr : {1.0, 2.0}) {
            // The canvas is the card grown by the spread on every side.
            const auto slices = [&](double height) {
                return LUMAEShadowCanvas::slicesFor(QSizeF(card.width + 2 * spread, height + 2 * spread), dpr,
                                                    card.shape, card.cornerRadius, card.blur, spread);
            };
            const LUMAEShadowCanvas::Slices small = slices(400.25);
            EXPECT_FALSE(small.insets.isNull());
            // Even at a height of 400.25 the painted area stays under 400 by 400 pixels.
            EXPECT_LT(small.paintedSize.width() * small.paintedSize.height(), 400.0 * 400.0);
            for (const double height : {4000.25, 40000.25, 400000.25}) {
                const LUMAEShadowCanvas::Slices tall = slices(height);
                // From 4000 to 400000 high, the painted size and the insets stay what they were at
                // 400, so the cost does not grow with the card.
                EXPECT_EQ(tall.paintedSize, small.paintedSize) << height;
                EXPECT_EQ(tall.insets, small.insets) << height;
            }
        }
    }

    // On screen: the nine slices of a tall card's shadow against the whole shadow painted as one
    // image, at whole and fractional sizes.
    for (const QSizeF size : {QSizeF(160, 600), QSizeF(150.5, 420.5)}) {
        // Blur 12 with spread 22, matching the formula used above.
        const auto makeShadow = [] {
            auto *shadow = new TestShadow;
            shadow->setShape(LUMAEShape::RoundedRect);
            shadow->setCornerRadius(24);
            shadow->setColor(QColor(0x8a, 0x47, 0x61, 0x60));
            shadow->setBlurRadius(12);
            shadow->setSpread(22);
            return shadow;
        };
        std::unique_ptr<TestShadow> probe(makeShadow());
        probe->setSize(size);
        // Makes sure this size is sliced; otherwise the comparison below would set a whole shadow
        // against a whole shadow.
        ASSERT_FALSE(probe->drawing().slices.isNull()) << "the shadow is sliced";
        // The reference paints the entire shadow as a single image at device pixel ratio 1.
        const auto makeWhole = [size] {
            return new ReferencePainted([size] {
                LUMAEPrerenderedItem::Drawing whole;
                whole.key = QStringLiteral("whole");
                whole.paint = [size](QPainter *painter) {
                    // Rounded up to whole pixels: 150.5 by 420.5 becomes 151 by 421.
                    const QSize pixels(int(std::ceil(size.width())), int(std::ceil(size.height())));
                    painter->drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)),
                                       LUMAEShadowCanvas::paintShadow(pixels, 1, LUMAEShape::RoundedRect,
                                                                      QRectF(QPointF(0, 0), size), 24, 12, 22,
                                                                      QColor(0x8a, 0x47, 0x61, 0x60)));
                };
                return whole;
            });
        };
        std::unique_ptr<QQuickItem> sliced(makeShadow());
        std::unique_ptr<QQuickItem> whole(makeWhole());
        // A window 640 high, so a 600-high card at y 10 fits whole.
        const auto frame = [](QQuickItem *item, QSizeF itemSize) {
            QQuickWindow window;
            window.setColor(Qt::white);
            window.resize(200, 640);
            item->setParentItem(window.contentItem());
            item->setPosition(QPointF(10, 10));
            item->setSize(itemSize);
            window.show();
            const QImage image = window.grabWindow();
            item->setParentItem(nullptr);
            return image;
        };
        const QImage got = frame(sliced.get(), size);
        const QImage want = frame(whole.get(), size);
        ASSERT_FALSE(want.isNull());
        // Every pixel of the nine slices must equal the shadow painted whole.
        EXPECT_TRUE(got == want) << size.width() << " x " << size.height();
    }
}

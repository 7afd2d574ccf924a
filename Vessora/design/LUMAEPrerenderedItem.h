#pragma once

// An item drawn with QPainter into an image, pixel for pixel as a QQuickPaintedItem draws, but
// painted ahead of the frame on worker threads. The item describes its drawing as a snapshot of
// its state (a key naming what it draws and a painting function that reads only that snapshot);
// when the item is complete and shown, the drawing is handed to a worker pool, so a screen's
// images are painted in parallel while the rest of the screen is still being built, and images
// with the same key (a list's shadows, a row's icons) are painted once and shared. The scene
// graph's update takes the finished image, or paints it there and then when nothing was started.

#include <QImage>
#include <QQuickItem>
#include <QSGTexture>
#include <QMargins>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QPainter;

namespace vessora::design {

class LUMAEPrerenderedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit LUMAEPrerenderedItem(QQuickItem *parent = nullptr);
    ~LUMAEPrerenderedItem() override;

    // What one drawing paints: `key` names every input of `paint` (equal keys paint equal
    // pixels) but the item's rounded size, the pixel ratio and antialiasing, which the item adds
    // itself; `paint` draws into a painter whose coordinates are the item's, on any thread.
    // An empty key draws nothing.
    // A drawing that sets text (which goes through the painting thread's glyph caches, so its
    // pixels depend on what that thread drew before) is not painted ahead or shared: it is
    // painted in the frame's update, as Qt Quick paints its painted items.
    // A picture that stretches (a shadow, a frame) may be painted smaller than the item, at
    // `paintedSize` (points), and shown as nine slices: the `slices` margins (pixels of the
    // painted image) kept as painted at the corners and edges, the middle stretched, so its cost
    // does not grow with the item. Whatever the margins leave between them must repeat along the
    // stretched direction. An empty `paintedSize` paints the item's own size.
    struct Drawing {
        QString key;
        std::function<void(QPainter *)> paint;
        bool setsText = false;
        QSizeF paintedSize = {};
        QMargins slices = {};
    };

    // The image a QQuickPaintedItem of this size, pixel ratio and antialiasing would hold after
    // painting `paint`: the item's size rounded, times the pixel ratio, cleared transparent.
    static QImage paintedImage(QSize itemSize, qreal devicePixelRatio, bool antialiased,
                               const std::function<void(QPainter *)> &paint);

    struct Job;

protected:
    // The current drawing, read on the GUI thread or, while the GUI thread waits, the render thread.
    virtual Drawing drawing() const = 0;
    // Call whenever anything drawing() reads has changed.
    void contentChanged();
    // A number of a drawing's key, written in full: drawings a hair apart are not one.
    static QString keyNumber(double value);
    // The window's device pixel ratio (1 while the item has no window).
    qreal pixelRatio() const;

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void releaseResources() override;

private:
    QSize roundedSize() const { return QSize(qRound(width()), qRound(height())); }
    // The size, in points, of the image a drawing paints: the item's, or its own painted size.
    QSize drawnSize(const Drawing &drawing) const;
    QString fullKey(const Drawing &drawing) const;
    QSGNode *slicedNode(QSGNode *oldNode, const QImage &image, const QMargins &slices, bool replaced);
    QSGTexture::Filtering textureFiltering() const;
    void startAhead();
    void scheduleStart();

    std::shared_ptr<Job> m_job;
    QString m_jobKey;
    QString m_shownKey;
    // Whether the node shown is the nine slices' holder rather than one image node.
    bool m_slicedNode = false;
};

} // namespace vessora::design

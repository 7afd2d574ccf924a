#include "design/LUMAEPrerenderedItem.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <memory>

namespace vessora::design {

// One image being painted: whoever claims it first paints it (a worker ahead of the frame, or the
// scene graph's update when it needs the image before a worker got to it); the others wait.
struct LUMAEPrerenderedItem::Job {
    QString key;
    QSize itemSize;
    qreal devicePixelRatio = 1;
    bool antialiased = false;
    std::function<void(QPainter *)> paint;

    std::atomic_bool claimed = false;
    QMutex mutex;
    QWaitCondition finishedCondition;
    bool finished = false;
    QImage image;

    void run();
    QImage take();
};

namespace {

// The images painted ahead and recently shown, shared by every item of the process, and the
// workers that paint them.
class PrerenderPool {
public:
    // Lives for the process; when the application object goes, paintings not started yet are
    // dropped and the running ones finish, while everything they use is still there.
    static PrerenderPool &instance()
    {
        static PrerenderPool *const pool = [] {
            auto *made = new PrerenderPool;
            qAddPostRoutine([] {
                instance().m_workers.clear();
                instance().m_workers.waitForDone();
            });
            return made;
        }();
        return *pool;
    }

    std::shared_ptr<LUMAEPrerenderedItem::Job> request(const QString &key, QSize itemSize, qreal dpr,
                                                       bool antialiased, std::function<void(QPainter *)> paint,
                                                       bool startOnWorker)
    {
        auto job = std::make_shared<LUMAEPrerenderedItem::Job>();
        {
            QMutexLocker locker(&m_lock);
            if (const QImage *image = m_images.object(key)) {
                job->claimed = true;
                job->finished = true;
                job->image = *image;
                return job;
            }
            if (auto running = m_running.value(key).lock())
                return running;
            job->key = key;
            job->itemSize = itemSize;
            job->devicePixelRatio = dpr;
            job->antialiased = antialiased;
            job->paint = std::move(paint);
            m_running.insert(key, job);
        }
        if (startOnWorker) {
            m_workers.start([job] {
                if (!job->claimed.exchange(true))
                    job->run();
            });
        }
        return job;
    }

    void finished(const LUMAEPrerenderedItem::Job &job)
    {
        QMutexLocker locker(&m_lock);
        m_running.remove(job.key);
        m_images.insert(job.key, new QImage(job.image), std::max<qsizetype>(1, job.image.sizeInBytes() / 1024));
    }

private:
    PrerenderPool() { m_workers.setMaxThreadCount(std::max(2, QThread::idealThreadCount())); }

    QMutex m_lock;
    QHash<QString, std::weak_ptr<LUMAEPrerenderedItem::Job>> m_running;
    // Costs in kilobytes: a window's worth of full-window artwork and its shadows and icons.
    QCache<QString, QImage> m_images{24 * 1024};
    QThreadPool m_workers;
};

} // namespace

void LUMAEPrerenderedItem::Job::run()
{
    QImage painted = paintedImage(itemSize, devicePixelRatio, antialiased, paint);
    paint = nullptr;
    {
        QMutexLocker locker(&mutex);
        image = std::move(painted);
        finished = true;
    }
    finishedCondition.wakeAll();
    PrerenderPool::instance().finished(*this);
}

QImage LUMAEPrerenderedItem::Job::take()
{
    if (!claimed.exchange(true)) {
        run();
        return image;
    }
    QMutexLocker locker(&mutex);
    while (!finished)
        finishedCondition.wait(&mutex);
    return image;
}

LUMAEPrerenderedItem::LUMAEPrerenderedItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::antialiasingChanged, this, &LUMAEPrerenderedItem::contentChanged);
}

LUMAEPrerenderedItem::~LUMAEPrerenderedItem() = default;

QImage LUMAEPrerenderedItem::paintedImage(QSize itemSize, qreal devicePixelRatio, bool antialiased,
                                          const std::function<void(QPainter *)> &paint)
{
    // As the scene graph paints a painted item: an image of the item's rounded size times the
    // pixel ratio, cleared, the painter scaled from item points to the image's pixels.
    const QSize textureSize = itemSize * devicePixelRatio;
    QImage image(textureSize, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (antialiased)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(textureSize.width() / qreal(itemSize.width()), textureSize.height() / qreal(itemSize.height()));
    if (paint)
        paint(&painter);
    painter.end();
    return image;
}

QString LUMAEPrerenderedItem::keyNumber(double value)
{
    return QString::number(value, 'g', 17);
}

qreal LUMAEPrerenderedItem::pixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QSize LUMAEPrerenderedItem::drawnSize(const Drawing &drawing) const
{
    if (drawing.paintedSize.isEmpty())
        return roundedSize();
    return QSize(qRound(drawing.paintedSize.width()), qRound(drawing.paintedSize.height()));
}

QString LUMAEPrerenderedItem::fullKey(const Drawing &drawing) const
{
    const QSize size = drawnSize(drawing);
    return QStringLiteral("%1|%2x%3@%4%5")
        .arg(drawing.key)
        .arg(size.width())
        .arg(size.height())
        .arg(keyNumber(pixelRatio()))
        .arg(antialiasing() ? QStringLiteral("a") : QString());
}

void LUMAEPrerenderedItem::contentChanged()
{
    update();
    scheduleStart();
}

void LUMAEPrerenderedItem::scheduleStart()
{
    // Property changes come in bursts (a binding sets the colour, a layout the width and then
    // the height): the drawing goes to the workers at the window's next polish, once the burst
    // is over and just before the frame that needs it.
    if (isComponentComplete() && window())
        polish();
}

void LUMAEPrerenderedItem::updatePolish()
{
    QQuickItem::updatePolish();
    startAhead();
}

void LUMAEPrerenderedItem::startAhead()
{
    if (!window() || !isVisible() || roundedSize().isEmpty())
        return;
    Drawing current = drawing();
    if (current.key.isEmpty())
        return;
    const QString key = fullKey(current);
    if (current.setsText || key == m_shownKey || key == m_jobKey)
        return;
    m_job = PrerenderPool::instance().request(key, drawnSize(current), pixelRatio(), antialiasing(),
                                              std::move(current.paint), true);
    m_jobKey = key;
}

void LUMAEPrerenderedItem::componentComplete()
{
    QQuickItem::componentComplete();
    startAhead();
}

void LUMAEPrerenderedItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        contentChanged();
}

void LUMAEPrerenderedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    switch (change) {
    case ItemSceneChange:
    case ItemDevicePixelRatioHasChanged:
        contentChanged();
        break;
    case ItemVisibleHasChanged:
        // A hidden item is not drawn: it is painted when it shows.
        if (value.boolValue)
            contentChanged();
        break;
    default:
        break;
    }
}

QSGNode *LUMAEPrerenderedItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QSize itemSize = roundedSize();
    Drawing current = itemSize.isEmpty() ? Drawing{} : drawing();
    if (current.key.isEmpty()) {
        delete oldNode;
        m_shownKey.clear();
        return nullptr;
    }
    const QString key = fullKey(current);
    if (!isVisible() && key != m_shownKey)
        return oldNode;
    const bool sliced = !current.slices.isNull();
    QSGNode *node = oldNode;
    if (node && sliced != m_slicedNode) {
        delete node;
        node = nullptr;
    }
    m_slicedNode = sliced;
    QImage image;
    const bool replaced = !node || key != m_shownKey;
    if (replaced) {
        const qreal dpr = pixelRatio();
        const QSize paintSize = drawnSize(current);
        if (current.setsText) {
            image = paintedImage(paintSize, dpr, antialiasing(), current.paint);
        } else {
            std::shared_ptr<Job> job = key == m_jobKey && m_job
                                           ? m_job
                                           : PrerenderPool::instance().request(key, paintSize, dpr, antialiasing(),
                                                                               std::move(current.paint), false);
            image = job->take();
        }
        m_job.reset();
        m_jobKey.clear();
        m_shownKey = key;
    }
    if (sliced)
        return slicedNode(node, image, current.slices, replaced);
    auto *imageNode = static_cast<QSGImageNode *>(node);
    if (replaced) {
        if (!imageNode) {
            imageNode = window()->createImageNode();
            imageNode->setOwnsTexture(true);
        }
        imageNode->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    }
    imageNode->setRect(QRectF(QPointF(0, 0), QSizeF(itemSize)));
    imageNode->setFiltering(textureFiltering());
    return imageNode;
}

QSGTexture::Filtering LUMAEPrerenderedItem::textureFiltering() const
{
    // Sampled as Qt Quick samples its painted items, so the picture is the same under a scale or
    // at a fractional position: smoothed as the item asks on the graphics hardware, never by the
    // software renderer.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    return smooth() && !software ? QSGTexture::Linear : QSGTexture::Nearest;
}

namespace {

// The nine slices' holder: it owns the one texture its pieces share, so no piece ever deletes
// what the others still draw. A new texture is handed to every piece before the old one goes,
// all on the render thread, in the scene graph's update.
class PrerenderedSlicesNode final : public QSGNode {
public:
    ~PrerenderedSlicesNode() override
    {
        // The pieces go before the texture they draw.
        removeAllChildNodes();
        qDeleteAll(m_pieces);
    }

    void addPiece(QSGImageNode *piece)
    {
        piece->setOwnsTexture(false);
        m_pieces.append(piece);
        appendChildNode(piece);
    }
    const QList<QSGImageNode *> &pieces() const { return m_pieces; }
    QSGTexture *texture() const { return m_texture.get(); }

    void setTexture(std::unique_ptr<QSGTexture> texture)
    {
        for (QSGImageNode *piece : std::as_const(m_pieces))
            piece->setTexture(texture.get());
        m_texture = std::move(texture); // the old one is released only now that no piece draws it
    }

private:
    QList<QSGImageNode *> m_pieces;
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace

QSGNode *LUMAEPrerenderedItem::slicedNode(QSGNode *oldNode, const QImage &image, const QMargins &slices, bool replaced)
{
    // Nine image nodes over one texture, which their holder owns: the painted corners and edges
    // at their own size, the edges and the middle stretched over the rest of the item.
    auto *node = static_cast<PrerenderedSlicesNode *>(oldNode);
    if (!node) {
        node = new PrerenderedSlicesNode;
        for (int i = 0; i < 9; ++i)
            node->addPiece(window()->createImageNode());
    }
    if (replaced || !node->texture())
        node->setTexture(std::unique_ptr<QSGTexture>(
            window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel)));
    const QSize pixels = node->texture()->textureSize();
    const qreal dpr = pixelRatio();
    const QSizeF itemSize(roundedSize());
    // Source and target edges of the three columns and rows: pixels of the image, points of the item.
    const int sx[4] = {0, slices.left(), pixels.width() - slices.right(), pixels.width()};
    const int sy[4] = {0, slices.top(), pixels.height() - slices.bottom(), pixels.height()};
    const qreal tx[4] = {0, slices.left() / dpr, itemSize.width() - slices.right() / dpr, itemSize.width()};
    const qreal ty[4] = {0, slices.top() / dpr, itemSize.height() - slices.bottom() / dpr, itemSize.height()};
    const QSGTexture::Filtering filtering = textureFiltering();
    const QList<QSGImageNode *> &pieces = node->pieces();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            QSGImageNode *piece = pieces[row * 3 + column];
            piece->setSourceRect(QRectF(QPointF(sx[column], sy[row]), QPointF(sx[column + 1], sy[row + 1])));
            piece->setRect(QRectF(QPointF(tx[column], ty[row]), QPointF(tx[column + 1], ty[row + 1])));
            piece->setFiltering(filtering);
        }
    }
    return node;
}

void LUMAEPrerenderedItem::releaseResources()
{
    QQuickItem::releaseResources();
    m_shownKey.clear();
}

} // namespace vessora::design

#include "moc_LUMAEPrerenderedItem.cpp"

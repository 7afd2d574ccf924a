/*
 * Runs a one-time entrance on a QML item. When the component completes, prepare() sets the target
 * to opacity 0 and gives it the full offset through an attached transform. start() then runs a
 * sequence of an optional index-based pause and a fade from 0 to 1, and each fade value goes
 * through apply(). apply() sets the progress, the target's opacity and the transform's offset
 * together, so all three stay in step. m_appeared turns true when the animation starts and is
 * never reset, so later calls to prepare() and start() return at once.
 */
#include "design/LUMAEAppear.h"

#include "design/LUMAEMotionCurves.h"
#include "platform/Appearance.h"

#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <cmath>

namespace vessora::design {

LUMAEAppear::LUMAEAppear(QObject *parent) : QObject(parent) {}

LUMAEAppear::~LUMAEAppear()
{
    // The group is created without a parent, so the helper deletes it here; the fade is a child of
    // the group and is deleted with it.
    delete m_animation;
}

void LUMAEAppear::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // The old target leaves the helper as if its entrance had finished.
    if (m_target && m_transform && m_progress < 1)
        m_target->setOpacity(1);
    // Removes the offset from the old target; the QPointer then reads null, so prepare() attaches
    // a fresh transform to the new target.
    delete m_transform;
    m_target = target;
    emit targetChanged();
    // Before componentComplete nothing is prepared; componentComplete later handles whichever
    // target is set by then.
    if (!m_complete)
        return;
    if (!m_appeared) {
        prepare();
        start();
    } else if (m_target && m_animation && m_animation->state() == QAbstractAnimation::Running) {
        // An entrance under way carries on with the new target.
        attachTransform();
        apply(m_progress);
    }
}

void LUMAEAppear::attachTransform()
{
    // Parented to the target, so the transform is deleted along with it, and m_transform clears
    // itself when that happens.
    m_transform = new LUMAEOffsetTransform(m_target);
    m_transform->appendToItem(m_target);
}

void LUMAEAppear::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
}

void LUMAEAppear::componentComplete()
{
    m_complete = true;
    prepare();
    start();
}

void LUMAEAppear::prepare()
{
    if (!m_target || m_appeared)
        return;
    if (!m_transform)
        attachTransform();
    // Reduce motion is read once per preparation and stays fixed for the whole entrance.
    m_reduce = motion::reducesMotion(platform::Appearance::instance());
    apply(0);
    // Emitted even when apply(0) left the progress unchanged, because the offset depends on
    // m_reduce, which may just have changed.
    emit progressChanged();
}

void LUMAEAppear::start()
{
    // The m_animation check means the entrance starts at most once.
    if (!m_target || m_appeared || m_animation)
        return;
    const LUMAEMotionCurve curve = motion::appear(m_reduce);
    auto *group = new QSequentialAnimationGroup();
    // The delay comes in seconds and is rounded to milliseconds: for example, 0.125 s becomes a
    // 125 ms pause.
    const int delayMs = int(std::lround(motion::appearDelay(m_index, m_reduce) * 1000));
    if (delayMs > 0)
        group->addPause(delayMs);
    auto *fade = new QVariantAnimation(group);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(curve.durationMs);
    fade->setEasingCurve(curve.easing);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { apply(v.toDouble()); });
    group->addAnimation(fade);
    m_animation = group;
    m_appeared = true; // set inside the animation: it never returns to false
    emit appearedChanged();
    group->start();
}

QPointF LUMAEAppear::offset() const
{
    // The offset shrinks linearly: with an offset of 8, a progress of 0.25 leaves (0, 6), and a
    // progress of 1 leaves none.
    return QPointF(0, (1 - m_progress) * motion::appearOffset(m_reduce));
}

void LUMAEAppear::apply(double progress)
{
    if (m_progress != progress) {
        m_progress = progress;
        emit progressChanged();
    }
    if (!m_target)
        return;
    // Opacity follows the progress directly, from 0 when hidden to 1 when fully shown.
    m_target->setOpacity(progress);
    if (m_transform)
        m_transform->setOffset(offset());
}

} // namespace vessora::design

#include "moc_LUMAEAppear.cpp"

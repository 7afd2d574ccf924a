#include "design/LUMAEWheelScroll.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <cmath>

namespace vessora::design {

namespace {
// One notch of an ordinary mouse wheel, in the wheel's units (eighths of a degree).
constexpr int kWheelNotch = 120;
} // namespace

LUMAEWheelScrollAttached::LUMAEWheelScrollAttached(QObject *parent)
    : QObject(parent), m_row(qobject_cast<QQuickItem *>(parent))
{
}

void LUMAEWheelScrollAttached::setHorizontal(bool horizontal)
{
    if (m_horizontal == horizontal)
        return;
    m_horizontal = horizontal;
    if (m_row) {
        if (m_horizontal)
            m_row->installEventFilter(this);
        else
            m_row->removeEventFilter(this);
    }
    emit horizontalChanged();
}

void LUMAEWheelScrollAttached::setPaged(bool paged)
{
    if (m_paged == paged)
        return;
    m_paged = paged;
    m_pendingAngle = 0;
    emit pagedChanged();
}

bool LUMAEWheelScrollAttached::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_row || event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint angle = wheel->angleDelta();
    const QPoint pixels = wheel->pixelDelta();
    const bool vertical = angle.isNull() ? std::abs(pixels.y()) > std::abs(pixels.x())
                                         : std::abs(angle.y()) > std::abs(angle.x());
    const bool turned = vertical && wheel->modifiers().testFlag(Qt::ShiftModifier);
    // Without Shift the vertical wheel is the page's.
    if (vertical && !turned) {
        wheel->ignore();
        return true;
    }
    // Nothing to scroll: Shift with the wheel goes on to the page, a sideways wheel does what it
    // always did.
    if (!scrolls()) {
        if (!turned)
            return false;
        wheel->ignore();
        return true;
    }
    // The sideways turn; positive moves the content towards the row's start (a tilt to the left,
    // or with Shift a turn away from the user), the other way round on an inverted wheel.
    const int delta = turned ? (angle.isNull() ? pixels.y() : angle.y()) : (angle.isNull() ? pixels.x() : angle.x());
    const bool towardsEnd = wheel->inverted() ? delta > 0 : delta < 0;
    wheel->accept();
    if (delta == 0)
        return true;
    // A paged row moves a card per notch, whatever the wheel's own scroll distance.
    if (m_paged && !angle.isNull()) {
        const int turn = std::abs(turned ? angle.y() : angle.x());
        m_pendingAngle += towardsEnd ? turn : -turn;
        while (std::abs(m_pendingAngle) >= kWheelNotch) {
            const int step = m_pendingAngle > 0 ? 1 : -1;
            m_pendingAngle -= step * kWheelNotch;
            emit stepped(step);
        }
        return true;
    }
    // At the row's end the turn stops there: the page behind does not take it up.
    if (!canMove(towardsEnd))
        return true;
    if (!turned)
        return false;
    turnSideways(*wheel);
    return true;
}

bool LUMAEWheelScrollAttached::scrolls() const
{
    // Flickable's own extent: the row may be any Flickable, ListView or GridView.
    const qreal margins = m_row->property("leftMargin").toReal() + m_row->property("rightMargin").toReal();
    return m_row->property("contentWidth").toReal() + margins > m_row->width() + 0.5;
}

bool LUMAEWheelScrollAttached::canMove(bool towardsEnd) const
{
    const qreal contentX = m_row->property("contentX").toReal();
    const qreal start = m_row->property("originX").toReal() - m_row->property("leftMargin").toReal();
    const qreal end = m_row->property("originX").toReal() + m_row->property("contentWidth").toReal()
                      + m_row->property("rightMargin").toReal() - m_row->width();
    return towardsEnd ? contentX < end - 0.5 : contentX > start + 0.5;
}

void LUMAEWheelScrollAttached::turnSideways(const QWheelEvent &wheel)
{
    // The row scrolls the turned wheel with its own momentum, bounds and movement signals: a turn
    // away from the user moves the content to the right, as a sideways wheel to the left does.
    QWheelEvent sideways(wheel.position(), wheel.globalPosition(), wheel.pixelDelta().transposed(),
                         wheel.angleDelta().transposed(), wheel.buttons(), wheel.modifiers(), wheel.phase(),
                         wheel.inverted(), wheel.source(), wheel.pointingDevice());
    sideways.setTimestamp(wheel.timestamp());
    QCoreApplication::sendEvent(m_row, &sideways);
}

} // namespace vessora::design

#include "moc_LUMAEWheelScroll.cpp"

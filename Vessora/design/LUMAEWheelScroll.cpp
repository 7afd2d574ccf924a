#include "design/LUMAEWheelScroll.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <cmath>

namespace vessora::design {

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

bool LUMAEWheelScrollAttached::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_row || event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint angle = wheel->angleDelta();
    const QPoint pixels = wheel->pixelDelta();
    const bool vertical = angle.isNull() ? std::abs(pixels.y()) > std::abs(pixels.x())
                                         : std::abs(angle.y()) > std::abs(angle.x());
    // A sideways wheel (a tilt wheel, a touchpad) already suits the row.
    if (!vertical)
        return false;
    // Shift turns the wheel onto the row; without it, or where the row cannot move that way,
    // the page behind scrolls.
    if (wheel->modifiers().testFlag(Qt::ShiftModifier) && turnSideways(*wheel)) {
        wheel->accept();
        return true;
    }
    wheel->ignore();
    return true;
}

bool LUMAEWheelScrollAttached::turnSideways(const QWheelEvent &wheel)
{
    // Which way the turned wheel moves the row: a turn away from the user (negative) moves
    // the content to the right, as a sideways wheel to the left does.
    const int delta = wheel.angleDelta().isNull() ? wheel.pixelDelta().y() : wheel.angleDelta().y();
    const bool inverted = wheel.inverted();
    const bool towardsEnd = inverted ? delta > 0 : delta < 0;
    // Flickable's own extent: the row may be any Flickable, ListView or GridView.
    const qreal contentX = m_row->property("contentX").toReal();
    const qreal start = m_row->property("originX").toReal() - m_row->property("leftMargin").toReal();
    const qreal end = m_row->property("originX").toReal() + m_row->property("contentWidth").toReal()
                      + m_row->property("rightMargin").toReal() - m_row->width();
    const bool canMove = towardsEnd ? contentX < end - 0.5 : contentX > start + 0.5;
    if (delta == 0 || !canMove)
        return false;
    QWheelEvent sideways(wheel.position(), wheel.globalPosition(), wheel.pixelDelta().transposed(),
                         wheel.angleDelta().transposed(), wheel.buttons(), wheel.modifiers(), wheel.phase(),
                         wheel.inverted(), wheel.source(), wheel.pointingDevice());
    sideways.setTimestamp(wheel.timestamp());
    QCoreApplication::sendEvent(m_row, &sideways);
    return true;
}

} // namespace vessora::design

#include "moc_LUMAEWheelScroll.cpp"

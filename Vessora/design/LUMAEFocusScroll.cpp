/*
 * Attached to a scrolling page, follows the window's focus item and scrolls the page so that the
 * focused control shows. setEnabled and the page's windowChanged both go through watchWindow,
 * which keeps at most one window connection and none while disabled. focusMoved skips focus taken
 * by the mouse and focus given to headings. show() then maps the item into the content item and
 * asks scrolledTo where each overflowing axis should go. The page is read and written only through
 * named properties (contentItem, contentY, originY and the like), so any item that has them works.
 */
#include "design/LUMAEFocusScroll.h"

#include "design/LUMAEScreenFocus.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

namespace vessora::design {

LUMAEFocusScrollAttached::LUMAEFocusScrollAttached(QObject *parent)
    : QObject(parent), m_page(qobject_cast<QQuickItem *>(parent))
{
    if (m_page)
        connect(m_page, &QQuickItem::windowChanged, this, &LUMAEFocusScrollAttached::watchWindow);
}

void LUMAEFocusScrollAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    watchWindow(m_enabled && m_page ? m_page->window() : nullptr);
    emit enabledChanged();
}

void LUMAEFocusScrollAttached::setTopInset(qreal inset)
{
    if (qFuzzyCompare(m_topInset, inset))
        return;
    m_topInset = inset;
    emit topInsetChanged();
}

void LUMAEFocusScrollAttached::setBottomInset(qreal inset)
{
    if (qFuzzyCompare(m_bottomInset, inset))
        return;
    m_bottomInset = inset;
    emit bottomInsetChanged();
}

void LUMAEFocusScrollAttached::setMargin(qreal margin)
{
    if (qFuzzyCompare(m_margin, margin))
        return;
    m_margin = margin;
    emit marginChanged();
}

void LUMAEFocusScrollAttached::watchWindow(QQuickWindow *window)
{
    // windowChanged still arrives while disabled, and forcing null here keeps a disabled
    // attachment from connecting.
    if (!m_enabled)
        window = nullptr;
    if (m_window == window)
        return;
    disconnect(m_focusConnection);
    m_window = window;
    if (m_window)
        m_focusConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this,
                                    &LUMAEFocusScrollAttached::focusMoved);
}

void LUMAEFocusScrollAttached::focusMoved()
{
    if (!m_window || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // A heading that is no Tab stop has the keyboard where it stands: it is where a screen
    // came in (at its top), or what had the keyboard before a sheet that closes, which hands it
    // back without pulling the page away from where the user had scrolled.
    QQuickItem *item = m_window->activeFocusItem();
    if (item && !item->activeFocusOnTab() && LUMAEScreenFocus::isHeading(item))
        return;
    show(item);
}

qreal LUMAEFocusScrollAttached::scrolledTo(qreal position, qreal extent, qreal start, qreal end, qreal leadingInset,
                                           qreal trailingInset, qreal minimum, qreal maximum)
{
    const qreal viewStart = position + leadingInset;
    const qreal viewEnd = position + extent - trailingInset;
    qreal to = position;
    // Example: position 100, extent 500 and insets 50 and 80 give a view from 150 to 520. A span
    // from 130 to 200 starts above it, so to = 80. A span from 480 to 560 ends below it, so to =
    // 560 − 500 + 80 = 140.
    if (end - start > viewEnd - viewStart || start < viewStart)
        to = start - leadingInset;
    else if (end > viewEnd)
        to = end - extent + trailingInset;
    // max(minimum, maximum) keeps clamp's bounds in order when the view is longer than the
    // scrollable range.
    return std::clamp(to, minimum, std::max(minimum, maximum));
}

void LUMAEFocusScrollAttached::show(QQuickItem *item)
{
    if (!m_page || !item)
        return;
    auto *content = m_page->property("contentItem").value<QQuickItem *>();
    // Only items inside the content scroll the page. The content item itself, or an item outside
    // it, leaves the page where it is.
    if (!content || item == content || !content->isAncestorOf(item))
        return;
    // The margin widens the item's rectangle in content coordinates before the span is measured.
    const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()))
                            .adjusted(-m_margin, -m_margin, m_margin, m_margin);
    const qreal height = m_page->height();
    const qreal width = m_page->width();
    const qreal contentHeight = m_page->property("contentHeight").toReal();
    const qreal contentWidth = m_page->property("contentWidth").toReal();
    // A page no taller than its view has nothing to scroll on that axis.
    if (contentHeight > height) {
        const qreal originY = m_page->property("originY").toReal();
        const qreal y = m_page->property("contentY").toReal();
        const qreal to = scrolledTo(y, height, rect.top(), rect.bottom(), m_topInset, m_bottomInset, originY,
                                    originY + contentHeight - height);
        // Adding 1 to both sides keeps qFuzzyCompare useful when a value is 0, where it would
        // match only an exact zero.
        if (!qFuzzyCompare(to + 1, y + 1))
            m_page->setProperty("contentY", to);
    }
    if (contentWidth > width) {
        const qreal originX = m_page->property("originX").toReal();
        const qreal x = m_page->property("contentX").toReal();
        // Sideways scrolling uses no insets, only the margin.
        const qreal to = scrolledTo(x, width, rect.left(), rect.right(), 0, 0, originX, originX + contentWidth - width);
        if (!qFuzzyCompare(to + 1, x + 1))
            m_page->setProperty("contentX", to);
    }
}

} // namespace vessora::design

#include "moc_LUMAEFocusScroll.cpp"

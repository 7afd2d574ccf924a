#include "design/LUMAEFirstFrame.h"

#include <QQuickWindow>

namespace vessora::design {

LUMAEFirstFrame::LUMAEFirstFrame(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void LUMAEFirstFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void LUMAEFirstFrame::watch(QQuickWindow *window)
{
    disconnect(m_frameSwapped);
    if (m_shown || !window)
        return;
    // Queued to this item, so the answer runs on the GUI thread, and not at all once it is gone.
    m_frameSwapped = connect(window, &QQuickWindow::frameSwapped, this, &LUMAEFirstFrame::markShown,
                             Qt::QueuedConnection);
}

void LUMAEFirstFrame::markShown()
{
    if (m_shown)
        return;
    m_shown = true;
    disconnect(m_frameSwapped);
    emit shownChanged();
}

} // namespace vessora::design

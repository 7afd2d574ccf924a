#pragma once

// `shown` turns true once the window this item is in has shown its first frame, and stays true:
// what that frame does not show can be built or loaded after it.
//
//     LUMAEFirstFrame { id: firstFrame }
//     Loader { active: firstFrame.shown; sourceComponent: BelowTheFold {} }
//
// The window's frame signal comes from the render thread. It is heard here and handed to the GUI
// thread, never through a QML connection: one QML handler on the window makes it forward every
// signal its render thread emits, each frame, to the GUI thread for as long as it lives.

#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAEFirstFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    explicit LUMAEFirstFrame(QQuickItem *parent = nullptr);

    bool shown() const { return m_shown; }

signals:
    void shownChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void watch(QQuickWindow *window);
    void markShown();

    QMetaObject::Connection m_frameSwapped;
    bool m_shown = false;
};

} // namespace vessora::design

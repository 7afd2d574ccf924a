#pragma once

// Tab out of multi-line text: attached to a text area as `LUMAETabFocus.leaves: true`, Tab
// and Shift+Tab move the focus to the next and the previous control, as in every form of the
// desktop, instead of typing a tab character (the app's notes have no use for one).
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAETabFocusAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool leaves READ leaves WRITE setLeaves NOTIFY leavesChanged)
public:
    explicit LUMAETabFocusAttached(QObject *parent);

    bool leaves() const { return m_leaves; }
    void setLeaves(bool leaves);

    // The control Tab (forward) or Shift+Tab reaches from `item`, past the field's own frame
    // (an ancestor of the text that is a stop of its own); null when there is none.
    static QQuickItem *nextStop(QQuickItem *item, bool forward);

signals:
    void leavesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_item;
    bool m_leaves = false;
};

class LUMAETabFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached only: LUMAETabFocus.leaves")
    QML_ATTACHED(vessora::design::LUMAETabFocusAttached)
public:
    static LUMAETabFocusAttached *qmlAttachedProperties(QObject *object) { return new LUMAETabFocusAttached(object); }
};

} // namespace vessora::design

#pragma once

#include "design/LUMAEOffsetTransform.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QAbstractAnimation;

namespace vessora::design {

// The staggered entrance of `target`: transparent and 8 points lower until it appears, then a
// fade and rise (only a short fade under reduce motion). Plays once per helper: a target that
// is hidden and shown again does not enter again.
class LUMAEAppear : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
    // How far the entrance is (0 before, 1 done) and the offset it gives the target now, for
    // the pieces of one section that a view builds apart (a list's rows under its card).
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY progressChanged)
public:
    explicit LUMAEAppear(QObject *parent = nullptr);
    ~LUMAEAppear() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    int index() const { return m_index; }
    void setIndex(int index);
    bool appeared() const { return m_appeared; }
    double progress() const { return m_progress; }
    QPointF offset() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void indexChanged();
    void appearedChanged();
    void progressChanged();

private:
    void prepare();
    void attachTransform();
    void start();
    void apply(double progress);

    QPointer<QQuickItem> m_target;
    QPointer<LUMAEOffsetTransform> m_transform;
    double m_progress = 0;
    int m_index = 0;
    bool m_appeared = false;
    bool m_complete = false;
    bool m_reduce = false;
    QAbstractAnimation *m_animation = nullptr;
};

} // namespace vessora::design

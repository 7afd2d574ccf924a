#pragma once

// The base of the haptic helpers: a play on every real change of a value.
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// Plays a haptic each time `trigger` takes a different value after the component is
// complete, unless reduce motion is on at that moment. The first value plays nothing.
class LUMAEHapticTrigger : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant trigger READ trigger WRITE setTrigger NOTIFY triggerChanged)
    QML_ANONYMOUS
public:
    enum class Kind { lightImpact, selection };
    explicit LUMAEHapticTrigger(Kind kind, QObject *parent = nullptr);

    QVariant trigger() const { return m_trigger; }
    void setTrigger(const QVariant &trigger);

    void classBegin() override {}
    void componentComplete() override { m_complete = true; }

signals:
    void triggerChanged();

private:
    Kind m_kind;
    QVariant m_trigger;
    bool m_complete = false;
};

} // namespace vessora::design

#pragma once

// Sizes of the Today screen that follow the user's settings: the wordmark, the cycle ring and
// the cycle day number grow with the text scale within their bounds. Singleton
// Vessora.Tracking/TrackingMetrics.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

class TrackingMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // 30 scaled, within 26 … 40.
    Q_INVOKABLE static double wordmarkHeight(double textScale);
    // 216 scaled, within 212 … 260.
    Q_INVOKABLE static double ringSize(double textScale);
    // 44 scaled, at most 52.
    Q_INVOKABLE static double dayNumberSize(double textScale);
};

} // namespace vessora::tracking

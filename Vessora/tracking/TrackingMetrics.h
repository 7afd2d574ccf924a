#pragma once

// Sizes and durations of the home shell and the Today screen that follow the user's settings:
// the wordmark, the cycle ring and the cycle day number grow with the text scale within their
// bounds, and the tab cross-fade shortens under reduce motion. Singleton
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
    // The cross-fade between tab contents: 200 ms, or 80 ms under reduce motion.
    Q_INVOKABLE static int tabFadeDuration(bool reduceMotion) { return reduceMotion ? 80 : 200; }
};

} // namespace vessora::tracking

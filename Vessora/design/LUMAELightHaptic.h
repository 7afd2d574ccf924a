#pragma once

#include "design/LUMAEHapticTrigger.h"

namespace vessora::design {

// A light impact on every change of `trigger`.
class LUMAELightHaptic : public vessora::design::LUMAEHapticTrigger {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LUMAELightHaptic(QObject *parent = nullptr) : LUMAEHapticTrigger(Kind::lightImpact, parent) {}
};

} // namespace vessora::design

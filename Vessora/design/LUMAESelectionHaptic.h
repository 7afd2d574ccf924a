#pragma once

#include "design/LUMAEHapticTrigger.h"

namespace vessora::design {

// A selection tick on every change of `trigger`.
class LUMAESelectionHaptic : public vessora::design::LUMAEHapticTrigger {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LUMAESelectionHaptic(QObject *parent = nullptr) : LUMAEHapticTrigger(Kind::selection, parent) {}
};

} // namespace vessora::design

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// The two layouts of the round icon button: the title under the circle, or icon and title
// both inside it. QML: LUMAERoundButtonLayout.CaptionBelow / .LabelInside.
namespace LUMAERoundButtonLayout {
Q_NAMESPACE
QML_ELEMENT
enum Layout { CaptionBelow, LabelInside };
Q_ENUM_NS(Layout)
} // namespace LUMAERoundButtonLayout

} // namespace vessora::design

#pragma once

#include "platform/WindowCapture.h"

namespace vessora::platform {

// The focused Qt Quick window, else the first visible one, grabbed with its device pixel ratio.
class DesktopWindowCapture : public WindowCapture {
public:
    QImage captureKeyWindow() override;
};

} // namespace vessora::platform

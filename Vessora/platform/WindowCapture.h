#pragma once

#include <QImage>

namespace vessora::platform {

// Renders the app's key window as it is now, at the screen's scale (the image's device pixel
// ratio says how many pixels make one point).
class WindowCapture {
public:
    virtual ~WindowCapture() = default;
    // A null image when the app has no window to render.
    virtual QImage captureKeyWindow() = 0;
};

} // namespace vessora::platform

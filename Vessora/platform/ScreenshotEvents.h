#pragma once

#include <QObject>

namespace vessora::platform {

// "The user took a screenshot": no payload, delivered on the main thread.
class ScreenshotEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the app has the focus, as last told: a desktop screenshot tool's own window (its
    // region picker, preview or editor) takes it for a while around the shot. True until a source
    // tells otherwise.
    bool appFocused() const { return m_appFocused; }
    void setAppFocused(bool focused)
    {
        if (m_appFocused == focused)
            return;
        m_appFocused = focused;
        emit appFocusedChanged();
    }

signals:
    void screenshotTaken();
    void appFocusedChanged();

private:
    bool m_appFocused = true;
};

} // namespace vessora::platform

#pragma once

#include "platform/ScreenshotEvents.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

namespace vessora::platform {

// The desktop has no system screenshot notification. Two things stand in for it:
// - the Print Screen key pressed inside one of the app's windows;
// - a new image in the user's screenshot folders while the app is active, for desktops that take
//   the key for their own screenshot tool: any new image in the Pictures folder's "Screenshots"
//   folder, and a new "Screenshot*" image in the Pictures folder itself. Images that were there
//   before, changes to them and other files start nothing.
// It also follows whether the app has the focus, which such a tool's window takes for a while.
class DesktopScreenshotEvents : public ScreenshotEvents
{
    Q_OBJECT
public:
    // Watches the application's key events; build it after the application object.
    explicit DesktopScreenshotEvents(QObject *parent = nullptr);

    // The desktop's usual places: the Pictures folder and its "Screenshots" folder.
    static QStringList defaultFolders();
    // Watches these folders (each may not exist yet, nor its parent's "Screenshots" entry);
    // `isActive` tells whether a new image counts now. Replaces any earlier watch.
    void watchFolders(const QStringList &folders, std::function<bool()> isActive);
    // True when a new file of that name in that folder stands for a screenshot.
    static bool isScreenshotImage(const QString &folder, const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void folderChanged();
    void watchExisting(bool starting);
    static QSet<QString> imagesIn(const QString &folder);

    QFileSystemWatcher m_watcher;
    QStringList m_folders;
    // The images each watched folder held when last looked at.
    QHash<QString, QSet<QString>> m_known;
    std::function<bool()> m_isActive;
};

} // namespace vessora::platform

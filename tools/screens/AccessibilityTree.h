#pragma once

#include <QString>
#include <QStringList>

class QQuickWindow;

namespace vessora::screens {

// One element of the tree a screen reader receives through the desktop's accessibility bridge.
struct AccessibleRow {
    int depth = 0;
    QString role;
    QString name;
    QString description;
    QString states; // "focusable,checked,disabled", ...
    QString identifier; // the item's objectName, where it has one
    QStringList faults;
    bool shown = false; // drawn (visible and not faded out), if perhaps scrolled out of view
    bool interactive = false;
};

// What a screen reader's arrival does to the controls of a window: each takes its accessible
// role and name. Off screen there is no desktop bridge to turn the accessibility layer on, so
// the test does this after the screen is built.
void activateAccessibility(QQuickWindow &window);

// Walks the accessibility tree of a shown window from its root, as the bridge serves it, and
// checks every element: an interactive element has a name (not a bare text key, a bare sign or
// a sample value) that no other control of the screen shares, a static text takes no focus,
// nothing invisible or fully transparent is exposed, a control drawn disabled says so, no button
// sits inside a button of the same name, a dialog, scroll bar, scroll indicator or tab bar is
// named, a spin box has a range, and the Toggle and Press actions of a switch or check box do
// what a click does (they turn it over and tell the screen).
std::vector<AccessibleRow> inspectAccessibleTree(QQuickWindow &window);

// The rows as a plain-text table, one element per line, faults marked.
QString accessibleTable(const QString &scene, const std::vector<AccessibleRow> &rows);

// The named texts of the tree (names and descriptions) joined by newlines: what a screen reader
// can say on the screen, for checks of values that must be exposed.
QString spokenText(const std::vector<AccessibleRow> &rows);

// The values a scene must let a screen reader say (in Vietnamese): each a whole name or
// description of a shown element, or "[role] name" / "[role, state] name" for a control that must
// read as that role (in that state). Empty for a scene without such a list.
QStringList readingsOf(const QString &scene);

// Those of the scene's readings that the tree does not offer.
QStringList missingReadings(const QString &scene, const std::vector<AccessibleRow> &rows);

} // namespace vessora::screens

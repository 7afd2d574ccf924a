#pragma once

// What the desktop's accessibility bridge reads of a Qt Quick item: Qt Quick's own reading plus the
// states this Qt Quick cannot say from QML. An item drawn disabled (`enabled` false) is disabled and
// out of the focus chain, and a button announces when that changes; an item faded out with an
// ancestor (a page behind a cover) is invisible; an item with an `accessibleExpanded` property is an
// expander, expanded while it is true. An item with an `accessibleRole` property reads as that role
// (a Controls button otherwise puts back its own role when accessibility turns on). A range control
// that names its ends `from` and `to` (a Controls spin box) reports that range, and a value set
// through the value interface (voice control, switch access) is kept as one typed is: a control
// that tells of the user's own changes by `valueModified` tells of it too. A spin box reads as
// focused while the keyboard is in its text field, which the tree does not show. Each action is
// listed once (Qt Quick adds a handler's action again after its own). A check box or a
// radio button is checkable (a Controls button puts back its own flag, off, when accessibility turns
// on; such a button states its check in its own `checked`, which it hands over again then). Only
// the item with the keyboard reads as focused, never a focus scope around it. A text drawn inside
// an item that already says it (a button's label, a card read as one text) is not listed again
// as that item's child.

#include <QtQuick/private/qaccessiblequickitem_p.h>

#include <optional>
#include <utility>

namespace vessora::platform {

class ItemAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    void setCurrentValue(const QVariant &value) override;

    QStringList actionNames() const override;

    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *iface) const override;

    // Whether `text`, a static text that is a child of this item in Qt Quick's tree, only repeats
    // what this item says in its name or description.
    bool repeats(QAccessibleInterface *text) const;

    // Text interface of a multi-line text (a text area): a line is a line as drawn, a wrapped
    // paragraph's lines each on their own, with the line break that ends it; the lines before and
    // after one are its neighbours (Qt Quick answers the same line again for the next one). Other
    // boundaries, and texts without a document, read as Qt Quick reads them.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    // The text's attributes at an offset: none, over the whole text. (Qt Quick answers a run of
    // no characters, and a screen reader that reads a line run by run then says nothing of it.)
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    // The children Qt Quick lists, less the texts this item already says.
    QList<QAccessibleInterface *> spokenChildren() const;
    // Whether the keyboard is in a part of the item that the tree does not show (a spin box's
    // text field).
    bool holdsKeyboardInHiddenPart(const QQuickItem *quickItem) const;
    // The line of the item's document that holds `offset`, or nothing without a document.
    std::optional<std::pair<int, int>> documentLineAt(int offset) const;
    QString documentText(int start, int end) const;
};

} // namespace vessora::platform

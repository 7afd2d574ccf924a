#pragma once

// What the desktop's accessibility bridge reads of a text field whose echo mode hides its text
// (a PIN or password field): the mask the field draws, never the text behind it. A field in the
// normal echo mode reads as any other item does. Its name, description, role and actions stay
// Qt Quick's own; the field is marked as a password field.

#include "platform/ItemAccessible.h"

namespace vessora::platform {

class MaskedTextAccessible : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;

    // Whether `item` hides its text now (echo mode other than Normal).
    static bool hidesText(const QObject *item);

    QAccessible::State state() const override;
    QString text(QAccessible::Text textType) const override;
    void setText(QAccessible::Text textType, const QString &text) override;

    // Text interface: the mask in place of the text; no words, lines or sentences to walk.
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;

private:
    bool hidden() const { return hidesText(object()); }
    QString mask() const;
};

} // namespace vessora::platform

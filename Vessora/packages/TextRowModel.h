#pragma once

// A short list of resolved texts for a view: option rows, suggestions, answer rows, highlights,
// filter chips. Each row carries its key (or raw value), an optional label, the text, the
// accessibility identifier and a selected flag.

#include "core/ListModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::packages {

struct TextRow {
    QString key;
    QString label;
    QString text;
    QString identifier;
    bool selected = false;

    bool operator==(const TextRow &) const = default;
    static const core::ListRoles<TextRow> &roles();
};

class TextRowModel : public VESSORA_LIST_MODEL(TextRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens")
public:
    using ListModel::ListModel;
};

} // namespace vessora::packages

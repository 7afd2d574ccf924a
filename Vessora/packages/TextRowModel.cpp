/*
 * Builds TextRow's role table once, on first call, mapping each role name to one member; every
 * model shares it.
 */
#include "packages/TextRowModel.h"

namespace vessora::packages {

const core::ListRoles<TextRow> &TextRow::roles()
{
    static const core::ListRoles<TextRow> table{
        {"key", &TextRow::key},
        {"label", &TextRow::label},
        {"text", &TextRow::text},
        {"identifier", &TextRow::identifier},
        {"selected", &TextRow::selected},
    };
    return table;
}

} // namespace vessora::packages

#include "moc_TextRowModel.cpp"

/*
 * Keeps one registration in a matched namespace in step with four properties. Each setter that
 * changes a value runs through update, which withdraws the old identity and item pair, applies the
 * change and registers the new pair only while enabled. The destructor withdraws the pair too.
 */
#include "design/LUMAEMatchedElement.h"

namespace vessora::design {

LUMAEMatchedElement::~LUMAEMatchedElement()
{
    if (m_namespace)
        m_namespace->clearItem(m_identity, m_item);
}

template <typename Change>
void LUMAEMatchedElement::update(Change change)
{
    // The entry is cleared with the old identity and item before the change. clearItem leaves
    // alone an entry that another element has since taken over.
    if (m_namespace)
        m_namespace->clearItem(m_identity, m_item);
    change();
    if (m_namespace && m_enabled)
        m_namespace->setItem(m_identity, m_item);
    emit changed();
}

void LUMAEMatchedElement::setMatchedNamespace(LUMAEMatchedNamespace *matchedNamespace)
{
    if (m_namespace != matchedNamespace)
        update([&] { m_namespace = matchedNamespace; });
}

void LUMAEMatchedElement::setIdentity(const QString &identity)
{
    if (m_identity != identity)
        update([&] { m_identity = identity; });
}

void LUMAEMatchedElement::setItem(QQuickItem *item)
{
    if (m_item != item)
        update([&] { m_item = item; });
}

void LUMAEMatchedElement::setEnabled(bool enabled)
{
    if (m_enabled != enabled)
        update([&] { m_enabled = enabled; });
}

} // namespace vessora::design

#include "moc_LUMAEMatchedElement.cpp"

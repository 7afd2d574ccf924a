/*
 * Builds the text-style fonts from the specs and the appearance's text scale, which it follows
 * through a single connection. styleFont scales size and tracking together; the helper methods
 * copy a font and change one attribute, so QML can chain them, and fixed() builds fonts that
 * ignore the scale.
 */
#include "design/LUMAEType.h"

#include "platform/Appearance.h"
#include "platform/Fonts.h"

#include <QtMath>

namespace vessora::design {

LUMAEType::LUMAEType(QObject *parent) : QObject(parent)
{
    setAppearance(platform::Appearance::instance());
}

void LUMAEType::setAppearance(platform::Appearance *appearance)
{
    if (m_appearance == appearance)
        return;
    // The scale is read before and after the switch so stylesChanged fires only when the effective
    // scale differs; a null appearance and one at scale 1 count as equal.
    const double before = textScale();
    // Dropping the old connection stops an earlier appearance's scale changes from reaching this
    // object.
    disconnect(m_connection);
    m_appearance = appearance;
    if (appearance)
        m_connection = connect(appearance, &platform::Appearance::textScaleChanged, this, &LUMAEType::stylesChanged);
    if (!qFuzzyCompare(textScale(), before))
        emit stylesChanged();
}

double LUMAEType::textScale() const
{
    // QPointer becomes null once the appearance is destroyed, and the scale then reads 1.
    return m_appearance ? m_appearance->textScale() : 1.0;
}

QString LUMAEType::sansFamily() { return platform::kSansFamily; }
QString LUMAEType::serifFamily() { return platform::kSerifFamily; }
QString LUMAEType::monoFamily() { return QStringLiteral("DejaVu Sans Mono"); }

QFont LUMAEType::styleFont(const TextStyleSpec &spec, double textScale)
{
    QFont font(sansFamily());
    if (spec.serif)
        font.setFamily(serifFamily());
    // Size is rounded to whole pixels and kept at least 1: body's 17 at scale 1.2 gives 20.4, so
    // 20; tracking is not rounded, eyebrow's 0.22 becomes 0.264.
    font.setPixelSize(std::max(1, qRound(spec.pixelSize * textScale)));
    font.setWeight(spec.weight);
    // Zero tracking leaves the font's default letter spacing untouched.
    if (spec.tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spec.tracking * textScale);
    return font;
}

QFont LUMAEType::weighted(const QFont &font, int weight) const
{
    QFont out = font;
    out.setWeight(QFont::Weight(weight));
    return out;
}

QFont LUMAEType::serif(const QFont &font) const
{
    QFont out = font;
    out.setFamily(serifFamily());
    return out;
}

QFont LUMAEType::serif(const QFont &font, int weight) const
{
    return weighted(serif(font), weight);
}

QFont LUMAEType::mono(const QFont &font) const
{
    QFont out = font;
    out.setFamily(monoFamily());
    return out;
}

QFont LUMAEType::tracked(const QFont &font, double tracking) const
{
    QFont out = font;
    out.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return out;
}

QFont LUMAEType::italic(const QFont &font) const
{
    QFont out = font;
    out.setItalic(true);
    return out;
}

QFont LUMAEType::uppercase(const QFont &font) const
{
    QFont out = font;
    out.setCapitalization(QFont::AllUppercase);
    return out;
}

QFont LUMAEType::fixed(double pixelSize, int weight, double tracking) const
{
    QFont out(sansFamily());
    out.setPixelSize(std::max(1, qRound(pixelSize)));
    out.setWeight(QFont::Weight(weight));
    if (tracking != 0)
        out.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return out;
}

QFont LUMAEType::fixedSerif(double pixelSize, int weight, double tracking) const
{
    // The fixed sans font with only its family changed, keeping size, weight and tracking.
    return serif(fixed(pixelSize, weight, tracking));
}

} // namespace vessora::design

#include "moc_LUMAEType.cpp"

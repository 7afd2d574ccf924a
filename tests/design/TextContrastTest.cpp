// Text contrast: every palette colour a view gives its text, read from the views' sources,
// measured in the light and the dark scheme against the surfaces that text is drawn on.
// Text needs 4.5 : 1, large text (24 px, or 18.7 px bold) 3 : 1. The only pairs let through
// are the ones the app's design sets down as they are (a palette colour at the opacity a screen
// names, or the platform's secondary, tertiary and placeholder styles a screen asks for); they
// are listed below with the reason, and a listed pair that no view draws any more, or that now
// passes, fails the test too.
#include "design/LUMAEPalette.h"
#include "design/LUMAEType.h"
#include "platform/Appearance.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

using namespace vessora;
using namespace vessora::design;

namespace {

// --- Measuring ---------------------------------------------------------------------------

double channelLuminance(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &c)
{
    return 0.2126 * channelLuminance(c.redF()) + 0.7152 * channelLuminance(c.greenF())
        + 0.0722 * channelLuminance(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` (with its own opacity) laid over an opaque `bottom`.
QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

std::optional<QColor> paletteColor(const LUMAEPalette &palette, const QString &name)
{
    const QMetaObject *meta = palette.metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0 || meta->property(index).metaType() != QMetaType::fromType<QColor>())
        return std::nullopt;
    return meta->property(index).read(&palette).value<QColor>();
}

// --- Reading the views -------------------------------------------------------------------

// Elements whose `color` is the colour of their text.
const std::set<QString> &textElements()
{
    static const std::set<QString> names{
        QStringLiteral("Text"),         QStringLiteral("Label"),           QStringLiteral("TextField"),
        QStringLiteral("TextArea"),     QStringLiteral("TextInput"),       QStringLiteral("TextEdit"),
        QStringLiteral("LUMAENumericText"), QStringLiteral("LUMAETextButton"), QStringLiteral("ClinicIconLabel"),
        QStringLiteral("SettingsLabel"), QStringLiteral("LUMAETextArea"),  QStringLiteral("LUMAEText")};
    return names;
}

struct TextUse {
    QString file; // relative to Vessora/
    int line = 0;
    QString role;  // palette property
    double opacity = 1;
    bool large = false;
};

QString stripComments(QString source)
{
    static const QRegularExpression comment(QStringLiteral("//[^\\n]*"));
    return source.replace(comment, QString());
}

// A binding's expression, with the lines that continue a ternary over several lines.
QString bindingAt(const QString &source, qsizetype start)
{
    qsizetype end = source.indexOf(QLatin1Char('\n'), start);
    if (end < 0)
        end = source.size();
    QString expr = source.mid(start, end - start);
    while (end < source.size()) {
        const qsizetype next = source.indexOf(QLatin1Char('\n'), end + 1);
        const QString line = source.mid(end + 1, (next < 0 ? source.size() : next) - end - 1).trimmed();
        if (!line.startsWith(QLatin1Char('?')) && !line.startsWith(QLatin1Char(':')))
            break;
        expr += QLatin1Char(' ') + line;
        end = next < 0 ? source.size() : next;
    }
    return expr.section(QLatin1Char(';'), 0, 0);
}

// Whether a font binding names a style large enough for the lower threshold.
bool isLargeFont(const QString &fontExpr)
{
    static const std::map<QString, TextStyleSpec> styles{
        {QStringLiteral("largeTitle"), textstyle::largeTitle}, {QStringLiteral("title"), textstyle::title},
        {QStringLiteral("title2"), textstyle::title2},         {QStringLiteral("title3"), textstyle::title3},
        {QStringLiteral("headline"), textstyle::headline},     {QStringLiteral("body"), textstyle::body},
        {QStringLiteral("callout"), textstyle::callout},       {QStringLiteral("subheadline"), textstyle::subheadline},
        {QStringLiteral("footnote"), textstyle::footnote},     {QStringLiteral("caption"), textstyle::caption},
        {QStringLiteral("caption2"), textstyle::caption2},     {QStringLiteral("detail"), textstyle::detail},
        {QStringLiteral("eyebrow"), textstyle::eyebrow},       {QStringLiteral("label"), textstyle::label},
        {QStringLiteral("labelStrong"), textstyle::labelStrong}, {QStringLiteral("smallTitle"), textstyle::smallTitle},
        {QStringLiteral("rowTitle"), textstyle::rowTitle},     {QStringLiteral("button"), textstyle::button},
        {QStringLiteral("screenTitle"), textstyle::screenTitle}, {QStringLiteral("heroTitle"), textstyle::heroTitle},
        {QStringLiteral("sectionTitle"), textstyle::sectionTitle}, {QStringLiteral("cardTitle"), textstyle::cardTitle},
        {QStringLiteral("compactTitle"), textstyle::compactTitle}};
    static const QRegularExpression styleName(QStringLiteral("LUMAEType\\.(\\w+)"));
    std::optional<TextStyleSpec> spec;
    for (auto it = styleName.globalMatch(fontExpr); it.hasNext();) {
        const auto found = styles.find(it.next().captured(1));
        if (found != styles.end() && (!spec || found->second.pixelSize < spec->pixelSize))
            spec = found->second; // the smallest style a binding can give
    }
    if (!spec)
        return false;
    const bool bold = spec->weight >= QFont::DemiBold || fontExpr.contains(QLatin1String("Font.DemiBold"))
        || fontExpr.contains(QLatin1String("Font.Bold"));
    return spec->pixelSize >= 24 || (bold && spec->pixelSize >= 18.66);
}

// The palette colours of one colour binding, each with the opacity the binding gives it.
void rolesOf(QString expr, const std::map<QString, QString> &colourProperties,
             std::vector<std::pair<QString, double>> &out)
{
    // A colour property of the same file the binding names (`tint`, `toggle.tint`).
    for (const auto &[name, value] : colourProperties) {
        const QRegularExpression use(QStringLiteral("(^|[^\\w.]|[\\w]\\.)%1\\b").arg(name));
        if (expr.contains(use) && !expr.contains(QStringLiteral("LUMAEPalette.") + name))
            expr += QLatin1Char(' ') + value;
    }
    static const QRegularExpression alphaCall(QStringLiteral("LUMAEPalette\\.alpha\\(LUMAEPalette\\.(\\w+),([^)]*)\\)"));
    static const QRegularExpression number(QStringLiteral("\\b\\d*\\.?\\d+\\b"));
    for (auto it = alphaCall.globalMatch(expr); it.hasNext();) {
        const auto match = it.next();
        double opacity = 1;
        for (auto n = number.globalMatch(match.captured(2)); n.hasNext();)
            opacity = std::min(opacity, n.next().captured().toDouble()); // the faintest it can be
        out.emplace_back(match.captured(1), opacity);
    }
    expr.remove(alphaCall);
    static const QRegularExpression role(QStringLiteral("LUMAEPalette\\.(\\w+)"));
    for (auto it = role.globalMatch(expr); it.hasNext();)
        out.emplace_back(it.next().captured(1), 1.0);
}

std::vector<TextUse> textUsesIn(const QString &relative, const QString &raw)
{
    const QString source = stripComments(raw);
    std::map<QString, QString> colourProperties;
    static const QRegularExpression colourProperty(QStringLiteral("property\\s+color\\s+(\\w+)\\s*:"));
    for (auto it = colourProperty.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        colourProperties[match.captured(1)] = bindingAt(source, match.capturedEnd());
    }

    struct Element {
        QString type;
        std::vector<std::pair<int, QString>> colours; // line, expression
        QString font;
    };
    std::vector<Element> stack;
    std::vector<TextUse> uses;
    static const QRegularExpression token(
        QStringLiteral("([A-Za-z_][\\w.]*)\\s*\\{|\\{|\\}|(?<![\\w.])(color|placeholderColor|font[\\w.]*)\\s*:"));
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        const QString text = match.captured();
        if (text == QLatin1String("}")) {
            if (stack.empty())
                continue;
            const Element element = stack.back();
            stack.pop_back();
            if (!textElements().contains(element.type))
                continue;
            for (const auto &[line, expr] : element.colours) {
                std::vector<std::pair<QString, double>> roles;
                rolesOf(expr, colourProperties, roles);
                for (const auto &[role, opacity] : roles)
                    uses.push_back({relative, line, role, opacity, isLargeFont(element.font)});
            }
        } else if (text.endsWith(QLatin1Char('{'))) {
            stack.push_back({match.captured(1), {}, {}});
        } else if (!stack.empty()) {
            const QString expr = bindingAt(source, match.capturedEnd());
            if (!match.captured(2).startsWith(QLatin1String("font")))
                stack.back().colours.emplace_back(int(source.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1, expr);
            else
                stack.back().font += QLatin1Char(' ') + expr;
        }
    }
    return uses;
}

std::vector<TextUse> allTextUses()
{
    const QString root = QStringLiteral(VESSORA_SOURCE_DIR "/Vessora/");
    std::vector<TextUse> uses;
    QDirIterator files(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto found = textUsesIn(path.mid(root.size()), QString::fromUtf8(file.readAll()));
        uses.insert(uses.end(), found.begin(), found.end());
    }
    return uses;
}

// --- What text is drawn on ---------------------------------------------------------------

// Text in the ink, plum and accent colours sits on the page (background) and on cards (card);
// text on a fill sits on that fill. Where one screen draws a colour on something else, the
// screen's file is named.
struct Surfaces {
    QString file; // empty: every file
    QString role;
    QStringList surfaces;
};

const std::vector<Surfaces> &surfaceTable()
{
    static const std::vector<Surfaces> table{
        // White on the brand's plum: pills, selected chips and tiles, one's own chat bubble.
        {{}, QStringLiteral("onAccent"), {QStringLiteral("plumFixed")}},
        {{}, QStringLiteral("onAccentStrong"), {QStringLiteral("plumFixed")}},
        {{}, QStringLiteral("onAccentSecondary"), {QStringLiteral("plumFixed")}},
        // The emphasised stat tile is deep plum; the stats panel's gradient carries its own ink.
        {QStringLiteral("design/LUMAEStatTile.qml"), QStringLiteral("onAccent"), {QStringLiteral("plumDeep")}},
        {QStringLiteral("design/LUMAEStatsRow.qml"), QStringLiteral("statsInk"),
         {QStringLiteral("statsGradientStart"), QStringLiteral("statsGradientEnd")}},
        {QStringLiteral("design/LUMAEStatsRow.qml"), QStringLiteral("onAccent"),
         {QStringLiteral("statsGradientStart"), QStringLiteral("statsGradientEnd")}},
        {QStringLiteral("design/LUMAEStatsPanel.qml"), QStringLiteral("onAccent"),
         {QStringLiteral("statsGradientStart"), QStringLiteral("statsGradientEnd")}},
        // The chosen segment of a segmented control and of the report form's kind toggle.
        {{}, QStringLiteral("chosenSegmentText"), {QStringLiteral("chosenSegment")}},
        {QStringLiteral("reports/ReportFormView.qml"), QStringLiteral("ink"),
         {QStringLiteral("background"), QStringLiteral("card"), QStringLiteral("chosenSegment")}},
        // The urgent tag inside one's own (plum) bubble is white with plum text.
        {QStringLiteral("clinic-customer/ClinicChatView.qml"), QStringLiteral("plumFixed"), {QStringLiteral("onAccent")}},
    };
    return table;
}

QStringList surfacesFor(const TextUse &use)
{
    QStringList found;
    for (const Surfaces &entry : surfaceTable()) {
        if (entry.role != use.role)
            continue;
        if (entry.file == use.file)
            return entry.surfaces; // the screen's own beats the general one
        if (entry.file.isEmpty())
            found = entry.surfaces;
    }
    return found.isEmpty() ? QStringList{QStringLiteral("background"), QStringLiteral("card")} : found;
}

// --- The pairs the design sets down ------------------------------------------------------

struct Prescribed {
    QString role;
    double opacity; // the opacity of the use (1 for the role itself)
    QString scheme; // "light", "dark" or "both"
    QString file;   // empty: wherever the role is used
    const char *why;
};

const std::vector<Prescribed> &prescribedPairs()
{
    static const std::vector<Prescribed> table{
        {QStringLiteral("copper"), 1, QStringLiteral("light"), {}, "copper is the palette's caption colour"},
        {QStringLiteral("sage"), 1, QStringLiteral("light"), {}, "the success marks of settings and the update card are sage"},
        {QStringLiteral("orange"), 1, QStringLiteral("light"), {}, "the report tools and the support section are orange"},
        // The platform's secondary and tertiary styles, drawn in ink at 0.6 to 0.7.
        {QStringLiteral("inkTertiary"), 1, QStringLiteral("light"), {}, "ink at 0.6: axis labels, weekday initials, status lines"},
        {QStringLiteral("inkIntro"), 1, QStringLiteral("light"), {}, "ink at 0.62: a sheet's introduction, the onboarding notes"},
        {QStringLiteral("inkNotice"), 1, QStringLiteral("light"), {}, "ink at 0.65: the report form's empty attachments line"},
        {QStringLiteral("inkSectionLabel"), 1, QStringLiteral("light"), {}, "ink at 0.7: section labels and timestamps"},
        {QStringLiteral("inkDescription"), 1, QStringLiteral("light"), {}, "ink at 0.72: the paragraph under a screen's title"},
        {QStringLiteral("plumSecondary"), 1, QStringLiteral("light"), {}, "plum at 0.84: the package carousel's small captions"},
        {QStringLiteral("inkPlaceholder"), 1, QStringLiteral("both"), {}, "ink at 0.45: a field's placeholder"},
        {QStringLiteral("inkPrompt"), 1, QStringLiteral("both"), {}, "ink at 0.5: the prompt inside the report form's empty text box"},
        {QStringLiteral("statsInk"), 1, QStringLiteral("both"), {}, "the stats panel's fixed ink on its fixed gradient"},
        {QStringLiteral("onAccent"), 0.95, QStringLiteral("both"), QStringLiteral("design/LUMAEStatsRow.qml"),
         "the stats panel's white ordinals on its fixed gradient"},
        {QStringLiteral("onAccent"), 1, QStringLiteral("both"), QStringLiteral("design/LUMAEStatsRow.qml"),
         "the stats panel's white values on its fixed gradient"},
        {QStringLiteral("onAccent"), 0.14, QStringLiteral("both"), QStringLiteral("design/LUMAEStatsPanel.qml"),
         "the faint wordmark behind the stats panel: artwork, not text to read"},
        // Text of what cannot be used now: a disabled control, a day not yet chosen.
        {QStringLiteral("inkDisabled"), 1, QStringLiteral("both"), {}, "text of a disabled control"},
        {QStringLiteral("inkUnavailable"), 1, QStringLiteral("both"), {}, "a future day that cannot be chosen"},
        // The strike-through of a done item: mauve glyphs drawn under the item's own title.
        {QStringLiteral("mauve"), 1, QStringLiteral("both"), QStringLiteral("clinic-staff/PrePostCareView.qml"),
         "the mauve strike-through under a done care item's title"},
        {QStringLiteral("mauve"), 1, QStringLiteral("both"), QStringLiteral("clinic-staff/ClinicRemindersView.qml"),
         "the mauve strike-through under a done reminder's title"},
    };
    return table;
}

const Prescribed *prescribedFor(const TextUse &use, bool dark)
{
    for (const Prescribed &entry : prescribedPairs()) {
        const bool scheme = entry.scheme == QLatin1String("both") || entry.scheme == QLatin1String(dark ? "dark" : "light");
        if (scheme && entry.role == use.role && std::abs(entry.opacity - use.opacity) < 1e-6
            && (entry.file.isEmpty() || entry.file == use.file))
            return &entry;
    }
    return nullptr;
}

struct Measured {
    double ratio;
    double needed;
};

// The lowest contrast of one use over all of its surfaces, in one scheme.
Measured measure(const LUMAEPalette &palette, const TextUse &use)
{
    const QColor page = *paletteColor(palette, QStringLiteral("background"));
    QColor text = *paletteColor(palette, use.role);
    text.setAlphaF(float(text.alphaF() * use.opacity));
    double lowest = 100;
    for (const QString &name : surfacesFor(use)) {
        const QColor surface = over(*paletteColor(palette, name), page);
        lowest = std::min(lowest, contrastRatio(over(text, surface), surface));
    }
    return {lowest, use.large ? 3.0 : 4.5};
}

} // namespace

TEST(TextContrast, RatiosFollowTheFormulaOfRelativeLuminance)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // Plum on the page, both ways round.
    const QColor plum = QColor(0x8A, 0x47, 0x61);
    const QColor page = QColor(0xFA, 0xF0, 0xF4);
    EXPECT_NEAR(contrastRatio(plum, page), 5.97, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio(plum, page), contrastRatio(page, plum));
    // Half-transparent black over white is the grey between them.
    const QColor grey = over(QColor::fromRgbF(0, 0, 0, 0.5f), Qt::white);
    EXPECT_NEAR(grey.redF(), 0.5, 1e-4);
}

TEST(TextContrast, TheReaderFindsTextColoursThroughPropertiesOpacitiesAndFonts)
{
    const QString qml = QStringLiteral(R"(
Item {
    readonly property color tint: selected ? LUMAEPalette.plum
                                : LUMAEPalette.inkUnavailable
    Rectangle { color: LUMAEPalette.card } // not text
    Text { color: parent.tint; font: LUMAEType.body }
    Text {
        color: LUMAEPalette.alpha(LUMAEPalette.ink, on ? 1 : 0.3)
        font: LUMAEType.weighted(LUMAEType.title2, Font.DemiBold)
    }
    LUMAETextButton { color: LUMAEPalette.error; font: LUMAEType.largeTitle }
}
)");
    const std::vector<TextUse> uses = textUsesIn(QStringLiteral("x.qml"), qml);
    ASSERT_EQ(uses.size(), 4u);
    EXPECT_EQ(uses[0].role, QStringLiteral("plum"));
    EXPECT_EQ(uses[0].line, 6);
    EXPECT_FALSE(uses[0].large);
    EXPECT_EQ(uses[1].role, QStringLiteral("inkUnavailable"));
    EXPECT_EQ(uses[2].role, QStringLiteral("ink"));
    EXPECT_DOUBLE_EQ(uses[2].opacity, 0.3);
    EXPECT_TRUE(uses[2].large); // 22 px bold
    EXPECT_EQ(uses[3].role, QStringLiteral("error"));
    EXPECT_TRUE(uses[3].large);
}

// Every text colour of every view, in both schemes, against what it is drawn on.
TEST(TextContrast, EveryTextColourOfTheViewsIsReadableInBothSchemes)
{
    const std::vector<TextUse> uses = allTextUses();
    ASSERT_GT(uses.size(), 200u) << "the views were not found under " VESSORA_SOURCE_DIR;

    platform::Appearance appearance;
    LUMAEPalette palette;
    palette.setAppearance(&appearance);
    std::set<const Prescribed *> letThrough;
    for (const bool dark : {false, true}) {
        appearance.setDark(dark);
        for (const TextUse &use : uses) {
            if (!paletteColor(palette, use.role))
                continue; // not a colour (LUMAEPalette.dark)
            for (const QString &surface : surfacesFor(use))
                ASSERT_TRUE(paletteColor(palette, surface)) << qPrintable(surface);
            const Measured m = measure(palette, use);
            if (m.ratio >= m.needed)
                continue;
            if (const Prescribed *entry = prescribedFor(use, dark)) {
                letThrough.insert(entry);
                continue;
            }
            ADD_FAILURE() << qPrintable(use.file) << ":" << use.line << " " << qPrintable(use.role) << " at "
                          << use.opacity << " in " << (dark ? "dark" : "light") << ": " << m.ratio << " : 1 on "
                          << qPrintable(surfacesFor(use).join(QStringLiteral("/"))) << ", needs " << m.needed;
        }
    }
    // A pair the design sets down that no view draws below the threshold any more is dropped.
    for (const Prescribed &entry : prescribedPairs())
        EXPECT_TRUE(letThrough.contains(&entry))
            << "no longer needed: " << qPrintable(entry.role) << " at " << entry.opacity << " ("
            << qPrintable(entry.scheme) << ") " << entry.why;
}

// The chosen segment of a segmented control must stand out from its mauve track in dark at least
// as clearly as in light (where the card is white on a pale track), on the page and on a card.
TEST(TextContrast, TheChosenSegmentStandsOutFromItsTrackInDarkAsInLight)
{
    platform::Appearance appearance;
    LUMAEPalette palette;
    palette.setAppearance(&appearance);
    const auto standOut = [&](bool dark, const QString &track, const QString &under) {
        appearance.setDark(dark);
        const QColor page = *paletteColor(palette, under);
        const QColor trackColour = over(*paletteColor(palette, track), page);
        return contrastRatio(over(*paletteColor(palette, QStringLiteral("chosenSegment")), trackColour), trackColour);
    };
    // The appointments' picker lies on tintSubtle, the report form's kind toggle on tintSoft.
    for (const QString &track : {QStringLiteral("tintSubtle"), QStringLiteral("tintSoft")}) {
        for (const QString &under : {QStringLiteral("background"), QStringLiteral("card")}) {
            const double light = standOut(false, track, under);
            const double dark = standOut(true, track, under);
            EXPECT_GE(dark, light) << qPrintable(track) << " on " << qPrintable(under);
            EXPECT_GE(dark, 1.5) << qPrintable(track) << " on " << qPrintable(under);
        }
    }
}

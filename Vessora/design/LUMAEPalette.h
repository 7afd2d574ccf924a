#pragma once

// The app's named colours. Each is a process-wide constant made on first use; an adaptive
// colour holds a light and a dark variant and is resolved against the current colour scheme
// every time it is read, so switching the scheme never rebuilds a constant. QML reads the
// resolved colours from the singleton Vessora.Design/LUMAEPalette.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vessora::platform {
class Appearance;
}

namespace vessora::design {

// The platform's user-interface style as it resolves a colour: unspecified 0, light 1, dark 2.
enum class InterfaceStyle { unspecified = 0, light = 1, dark = 2 };

// A named colour: two variants, equal for a fixed colour.
class PaletteColor {
public:
    PaletteColor(QColor light, QColor dark, bool fixed) : m_light(light), m_dark(dark), m_fixed(fixed) {}
    // The dark variant only when the style is dark (2); light for every other value.
    QColor resolve(int style) const { return style == int(InterfaceStyle::dark) ? m_dark : m_light; }
    QColor resolve(InterfaceStyle style) const { return resolve(int(style)); }
    QColor resolve(bool dark) const { return dark ? m_dark : m_light; }
    bool isFixed() const { return m_fixed; }

private:
    QColor m_light;
    QColor m_dark;
    bool m_fixed;
};

// An adaptive colour from two 0xRRGGBB values (channels byte / 255, alpha 1).
PaletteColor makeHexDynamicColor(quint32 light, quint32 dark);
// An adaptive colour from two colours given as fractions.
PaletteColor makeDynamicColor(QColor light, QColor dark);
// A fixed sRGB colour from three fractions between 0 and 1, opacity 1.
PaletteColor makeSRGBColor(double red, double green, double blue);

// The constants. Each reference stays valid for the whole run.
namespace palette {
const PaletteColor &background();
const PaletteColor &card();
const PaletteColor &mauve();
const PaletteColor &plumFixed();
const PaletteColor &plum();
const PaletteColor &ink();
const PaletteColor &copper();
const PaletteColor &roseCopper();
const PaletteColor &sage();
const PaletteColor &orange();
const PaletteColor &orangeFixed();
const PaletteColor &plumDeep();
const PaletteColor &terracotta();
const PaletteColor &accent(); // the very constant plumFixed() returns

// Design-system tokens.
const PaletteColor &brandPlum(); // a second fixed plum, same value as plumFixed()
const PaletteColor &blush();
const PaletteColor &statsGradientStart();
const PaletteColor &statsGradientEnd();
const PaletteColor &statsInk();
const PaletteColor &copperGradientStart();
const PaletteColor &copperGradientEnd();
const PaletteColor &fertileFill();
// Error and warning texts: the platform's system red in each scheme.
const PaletteColor &error();
// Text and glyphs drawn on the accent and the brand's gradients.
const PaletteColor &onAccent();
// Black, for dimming: the veil under a modal alert, chips over artwork.
const PaletteColor &scrim();
// The deep plum that darkens the foot of the package hero artwork.
const PaletteColor &artworkShade();

struct GradientStop {
    double location;
    QColor color;
};
// The page gradient, top to bottom, built afresh on every call for the given scheme.
std::vector<GradientStop> pageGradient(bool dark);
} // namespace palette

// The palette for QML: every colour resolved for the current colour scheme of the app's
// Appearance. All colours notify together when the scheme changes.
class LUMAEPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY colorsChanged)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor card READ card NOTIFY colorsChanged)
    Q_PROPERTY(QColor mauve READ mauve NOTIFY colorsChanged)
    Q_PROPERTY(QColor plumFixed READ plumFixed CONSTANT)
    Q_PROPERTY(QColor plum READ plum NOTIFY colorsChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY colorsChanged)
    Q_PROPERTY(QColor copper READ copper NOTIFY colorsChanged)
    Q_PROPERTY(QColor roseCopper READ roseCopper NOTIFY colorsChanged)
    Q_PROPERTY(QColor sage READ sage NOTIFY colorsChanged)
    Q_PROPERTY(QColor orange READ orange NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeFixed READ orangeFixed CONSTANT)
    Q_PROPERTY(QColor plumDeep READ plumDeep CONSTANT)
    Q_PROPERTY(QColor terracotta READ terracotta NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor brandPlum READ brandPlum CONSTANT)
    Q_PROPERTY(QColor blush READ blush NOTIFY colorsChanged)
    Q_PROPERTY(QColor statsGradientStart READ statsGradientStart CONSTANT)
    Q_PROPERTY(QColor statsGradientEnd READ statsGradientEnd CONSTANT)
    Q_PROPERTY(QColor statsInk READ statsInk CONSTANT)
    Q_PROPERTY(QColor copperGradientStart READ copperGradientStart CONSTANT)
    Q_PROPERTY(QColor copperGradientEnd READ copperGradientEnd CONSTANT)
    Q_PROPERTY(QColor fertileFill READ fertileFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor artworkShade READ artworkShade CONSTANT)
    // Roles: what a colour is for (see below).
    Q_PROPERTY(QColor inkNote READ inkNote NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkDetail READ inkDetail NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkCaption READ inkCaption NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkSubtitle READ inkSubtitle NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkHint READ inkHint NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkAside READ inkAside NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkFooter READ inkFooter NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkSecondary READ inkSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkDescription READ inkDescription NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkSectionLabel READ inkSectionLabel NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkIntro READ inkIntro NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkTertiary READ inkTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkPlaceholder READ inkPlaceholder NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkDisabled READ inkDisabled NOTIFY colorsChanged)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY colorsChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY colorsChanged)
    Q_PROPERTY(QColor dividerStrong READ dividerStrong NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlEdge READ controlEdge NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineSoft READ outlineSoft NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldOutline READ fieldOutline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineStrong READ outlineStrong NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineBold READ outlineBold NOTIFY colorsChanged)
    Q_PROPERTY(QColor tintFaint READ tintFaint NOTIFY colorsChanged)
    Q_PROPERTY(QColor tintSubtle READ tintSubtle NOTIFY colorsChanged)
    Q_PROPERTY(QColor tintSoft READ tintSoft NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlFill READ controlFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor tintFill READ tintFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor barEdge READ barEdge NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardFrosted READ cardFrosted NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardRaised READ cardRaised NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardTranslucent READ cardTranslucent NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardSheer READ cardSheer NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardVeiled READ cardVeiled NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardTile READ cardTile NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardChip READ cardChip NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardWash READ cardWash NOTIFY colorsChanged)
    Q_PROPERTY(QColor insetFill READ insetFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor copperHairline READ copperHairline NOTIFY colorsChanged)
    Q_PROPERTY(QColor copperOutlineSoft READ copperOutlineSoft NOTIFY colorsChanged)
    Q_PROPERTY(QColor copperOutline READ copperOutline NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentWash READ accentWash CONSTANT)
    Q_PROPERTY(QColor accentWashStrong READ accentWashStrong CONSTANT)
    Q_PROPERTY(QColor accentTint READ accentTint CONSTANT)
    Q_PROPERTY(QColor accentTintStrong READ accentTintStrong CONSTANT)
    Q_PROPERTY(QColor accentFill READ accentFill CONSTANT)
    Q_PROPERTY(QColor accentFillStrong READ accentFillStrong CONSTANT)
    Q_PROPERTY(QColor accentOutline READ accentOutline CONSTANT)
    Q_PROPERTY(QColor selection READ selection CONSTANT)
    Q_PROPERTY(QColor accentStroke READ accentStroke CONSTANT)
    Q_PROPERTY(QColor accentStrokeStrong READ accentStrokeStrong CONSTANT)
    Q_PROPERTY(QColor plumSecondary READ plumSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onAccentSecondary READ onAccentSecondary CONSTANT)
    Q_PROPERTY(QColor modalScrim READ modalScrim CONSTANT)
    Q_PROPERTY(QColor artworkScrim READ artworkScrim CONSTANT)
    Q_PROPERTY(QColor artworkBadge READ artworkBadge CONSTANT)
    Q_PROPERTY(QColor artworkFade READ artworkFade CONSTANT)
    Q_PROPERTY(QColor stackShade READ stackShade CONSTANT)
    Q_PROPERTY(QColor cardRim READ cardRim CONSTANT)
    Q_PROPERTY(QColor cardRimBright READ cardRimBright CONSTANT)
    Q_PROPERTY(QColor inkQuiet READ inkQuiet NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkNotice READ inkNotice NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkPrompt READ inkPrompt NOTIFY colorsChanged)
    Q_PROPERTY(QColor inkUnavailable READ inkUnavailable NOTIFY colorsChanged)
    Q_PROPERTY(QColor chartGrid READ chartGrid NOTIFY colorsChanged)
    Q_PROPERTY(QColor grabber READ grabber NOTIFY colorsChanged)
    Q_PROPERTY(QColor buttonOutline READ buttonOutline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineFirm READ outlineFirm NOTIFY colorsChanged)
    Q_PROPERTY(QColor hintOutline READ hintOutline NOTIFY colorsChanged)
    Q_PROPERTY(QColor tintPressed READ tintPressed NOTIFY colorsChanged)
    Q_PROPERTY(QColor newsFill READ newsFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor noteFill READ noteFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardSolid READ cardSolid NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardToast READ cardToast NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardBar READ cardBar NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardGhost READ cardGhost NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardFaint READ cardFaint NOTIFY colorsChanged)
    Q_PROPERTY(QColor footerFill READ footerFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor toolFill READ toolFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor barFill READ barFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor toolFillPressed READ toolFillPressed NOTIFY colorsChanged)
    Q_PROPERTY(QColor rowFill READ rowFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor edgeFade READ edgeFade NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentPressed READ accentPressed CONSTANT)
    Q_PROPERTY(QColor accentStrokeBold READ accentStrokeBold CONSTANT)
    Q_PROPERTY(QColor accentStrokeMedium READ accentStrokeMedium CONSTANT)
    Q_PROPERTY(QColor accentDisabled READ accentDisabled CONSTANT)
    Q_PROPERTY(QColor accentScrim READ accentScrim CONSTANT)
    Q_PROPERTY(QColor accentShadowStrong READ accentShadowStrong CONSTANT)
    Q_PROPERTY(QColor accentShadow READ accentShadow CONSTANT)
    Q_PROPERTY(QColor plumGlyph READ plumGlyph NOTIFY colorsChanged)
    Q_PROPERTY(QColor plumDisabled READ plumDisabled NOTIFY colorsChanged)
    Q_PROPERTY(QColor plumFillPressed READ plumFillPressed NOTIFY colorsChanged)
    Q_PROPERTY(QColor plumFill READ plumFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor onAccentStrong READ onAccentStrong CONSTANT)
    Q_PROPERTY(QColor cardRimBold READ cardRimBold CONSTANT)
    Q_PROPERTY(QColor copperGlyph READ copperGlyph NOTIFY colorsChanged)
    Q_PROPERTY(QColor copperStroke READ copperStroke NOTIFY colorsChanged)
    Q_PROPERTY(QColor copperOutlineStrong READ copperOutlineStrong NOTIFY colorsChanged)
    Q_PROPERTY(QColor fertileSwatch READ fertileSwatch NOTIFY colorsChanged)
    Q_PROPERTY(QColor terracottaOutline READ terracottaOutline NOTIFY colorsChanged)
    Q_PROPERTY(QColor terracottaTint READ terracottaTint NOTIFY colorsChanged)
    Q_PROPERTY(QColor terracottaWash READ terracottaWash NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeStrokeStrong READ orangeStrokeStrong NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeStroke READ orangeStroke NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeOutline READ orangeOutline NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeShadowStrong READ orangeShadowStrong NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeShadow READ orangeShadow NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeWashPressed READ orangeWashPressed NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeFill READ orangeFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeTint READ orangeTint NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeWash READ orangeWash NOTIFY colorsChanged)
    Q_PROPERTY(QColor chosenSegment READ chosenSegment NOTIFY colorsChanged)
    Q_PROPERTY(QColor chosenSegmentText READ chosenSegmentText NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentDisabledSolid READ accentDisabledSolid NOTIFY colorsChanged)
public:
    // Follows the app's Appearance instance (QML builds one palette per engine this way).
    explicit LUMAEPalette(QObject *parent = nullptr);

    // A palette for C++ code, following the current Appearance instance.
    static LUMAEPalette *instance();

    // Follows this appearance's colour scheme (null: always light).
    void setAppearance(platform::Appearance *appearance);
    bool dark() const;

    QColor background() const { return palette::background().resolve(dark()); }
    QColor card() const { return palette::card().resolve(dark()); }
    QColor mauve() const { return palette::mauve().resolve(dark()); }
    QColor plumFixed() const { return palette::plumFixed().resolve(dark()); }
    QColor plum() const { return palette::plum().resolve(dark()); }
    QColor ink() const { return palette::ink().resolve(dark()); }
    QColor copper() const { return palette::copper().resolve(dark()); }
    QColor roseCopper() const { return palette::roseCopper().resolve(dark()); }
    QColor sage() const { return palette::sage().resolve(dark()); }
    QColor orange() const { return palette::orange().resolve(dark()); }
    QColor orangeFixed() const { return palette::orangeFixed().resolve(dark()); }
    QColor plumDeep() const { return palette::plumDeep().resolve(dark()); }
    QColor terracotta() const { return palette::terracotta().resolve(dark()); }
    QColor accent() const { return palette::accent().resolve(dark()); }
    QColor brandPlum() const { return palette::brandPlum().resolve(dark()); }
    QColor blush() const { return palette::blush().resolve(dark()); }
    QColor statsGradientStart() const { return palette::statsGradientStart().resolve(dark()); }
    QColor statsGradientEnd() const { return palette::statsGradientEnd().resolve(dark()); }
    QColor statsInk() const { return palette::statsInk().resolve(dark()); }
    QColor copperGradientStart() const { return palette::copperGradientStart().resolve(dark()); }
    QColor copperGradientEnd() const { return palette::copperGradientEnd().resolve(dark()); }
    QColor fertileFill() const { return palette::fertileFill().resolve(dark()); }
    QColor error() const { return palette::error().resolve(dark()); }
    QColor onAccent() const { return palette::onAccent().resolve(dark()); }
    QColor scrim() const { return palette::scrim().resolve(dark()); }
    QColor artworkShade() const { return palette::artworkShade().resolve(dark()); }

    // Roles: what a colour is for, each a named colour at a set opacity, worked out through
    // alpha() so a role draws the very colour of the pair it names. A role over an adaptive
    // colour follows the scheme with it; one over a fixed colour is constant.
    // Text in ink, strongest first.
    QColor inkNote() const { return alpha(ink(), 0.9); } // free-text notes a person wrote
    QColor inkDetail() const { return alpha(ink(), 0.88); } // a row's detail line, a card's summary, privacy footers
    QColor inkCaption() const { return alpha(ink(), 0.85); } // the caption under a value or heading
    QColor inkSubtitle() const { return alpha(ink(), 0.84); } // a screen's subtitle; unselected tab labels
    QColor inkHint() const { return alpha(ink(), 0.82); } // hints and small section headers in forms
    QColor inkAside() const { return alpha(ink(), 0.8); } // explanatory notes beside the content
    QColor inkFooter() const { return alpha(ink(), 0.78); } // the footer under a settings group or list
    QColor inkSecondary() const { return alpha(ink(), 0.74); } // secondary text: descriptions, metadata
    QColor inkDescription() const { return alpha(ink(), 0.72); } // the paragraph under a screen's title; unselected segments
    QColor inkSectionLabel() const { return alpha(ink(), 0.7); } // section labels and timestamps
    QColor inkIntro() const { return alpha(ink(), 0.62); } // the introduction under a sheet's title
    QColor inkTertiary() const { return alpha(ink(), 0.6); } // tertiary text: axis labels, weekday initials, status lines
    QColor inkPlaceholder() const { return alpha(ink(), 0.45); } // placeholder text in fields
    QColor inkDisabled() const { return alpha(ink(), 0.4); } // text of a disabled control
    // Lines and outlines in mauve.
    QColor hairline() const { return alpha(mauve(), 0.28); } // 1 px separators between list rows; chip and tab outlines
    QColor divider() const { return alpha(mauve(), 0.3); } // dividers between blocks of a card
    QColor dividerStrong() const { return alpha(mauve(), 0.32); } // dividers on sheets; the cycle ring's track
    QColor outline() const { return alpha(mauve(), 0.35); } // the outline of a card or panel; an off switch
    QColor controlEdge() const { return alpha(mauve(), 0.4); } // the edge of a stepper or spin box; an alert's separators
    QColor outlineSoft() const { return alpha(mauve(), 0.42); } // soft outlines; inactive page dots; the foot of the blush
    QColor fieldOutline() const { return alpha(mauve(), 0.45); } // the outline of a text field or a bordered row
    QColor outlineStrong() const { return alpha(mauve(), 0.55); } // the outline of a pill button or a raised card
    QColor outlineBold() const { return alpha(mauve(), 0.7); } // an unselected radio ring, the PIN field's rim, a sheet's grabber
    // Mauve washes behind content, faintest first.
    QColor tintFaint() const { return alpha(mauve(), 0.16); } // the faintest mauve wash: pending rows, notes
    QColor tintSubtle() const { return alpha(mauve(), 0.18); } // a segmented control's track, privacy notes, a pressed text button
    QColor tintSoft() const { return alpha(mauve(), 0.2); } // hint banners, icon wells, a pressed alert button
    QColor controlFill() const { return alpha(mauve(), 0.22); } // the fill of a stepper button or a selected row; the blush glow
    QColor tintFill() const { return alpha(mauve(), 0.24); } // banners, status pills and badges
    QColor barEdge() const { return alpha(mauve(), 0.25); } // the line under a top bar when content scrolls beneath it
    // Translucent cards over the page gradient, most opaque first.
    QColor cardFrosted() const { return alpha(card(), 0.95); } // input bars, hero cards, floating thumbnails
    QColor cardRaised() const { return alpha(card(), 0.92); } // cards raised over a tinted section
    QColor cardTranslucent() const { return alpha(card(), 0.9); } // the usual translucent card, bubble or tile
    QColor cardSheer() const { return alpha(card(), 0.88); } // a sheer card or field background
    QColor cardVeiled() const { return alpha(card(), 0.86); } // cards laid over the page gradient
    QColor cardTile() const { return alpha(card(), 0.85); } // an unselected tile in a grid
    QColor cardChip() const { return alpha(card(), 0.84); } // an unselected chip; an accordion's panel
    QColor cardWash() const { return alpha(card(), 0.78); } // a light card wash over artwork or a tinted card
    QColor insetFill() const { return alpha(background(), 0.75); } // a row inset into a card
    // Copper lines.
    QColor copperHairline() const { return alpha(copper(), 0.22); } // copper rules and the empty-state card's outline
    QColor copperOutlineSoft() const { return alpha(copper(), 0.25); } // soft copper outlines
    QColor copperOutline() const { return alpha(copper(), 0.28); } // the copper outline of a package card
    // The accent's washes, tints and strokes.
    QColor accentWash() const { return alpha(plumFixed(), 0.06); } // the faint plum wash behind a large card
    QColor accentWashStrong() const { return alpha(plumFixed(), 0.07); } // a slightly stronger plum wash
    QColor accentTint() const { return alpha(plumFixed(), 0.08); } // the plum tint of a card surface
    QColor accentTintStrong() const { return alpha(plumFixed(), 0.12); } // the plum tint of a hero card
    QColor accentFill() const { return alpha(plumFixed(), 0.14); } // plum capsules: a selected tab, an icon well, a toast
    QColor accentFillStrong() const { return alpha(plumFixed(), 0.16); } // a stronger plum capsule
    QColor accentOutline() const { return alpha(plumFixed(), 0.28); } // a plum outline or grabber
    QColor selection() const { return alpha(accent(), 0.35); } // the background of selected text
    QColor accentStroke() const { return alpha(plumFixed(), 0.5); } // the outline of a focused field or an active banner
    QColor accentStrokeStrong() const { return alpha(plumFixed(), 0.65); } // the outline of a selected row
    QColor plumSecondary() const { return alpha(plum(), 0.84); } // small plum captions
    QColor onAccentSecondary() const { return alpha(onAccent(), 0.75); } // secondary text and rims on the accent and artwork
    // Dimming.
    QColor modalScrim() const { return alpha(scrim(), 0.32); } // the veil under a modal alert
    QColor artworkScrim() const { return alpha(scrim(), 0.28); } // a chip laid over artwork
    QColor artworkBadge() const { return alpha(scrim(), 0.32); } // a badge laid over artwork
    QColor artworkFade() const { return alpha(artworkShade(), 0.65); } // the foot of artwork darkening under its badges
    QColor stackShade() const { return alpha(scrim(), 0.14); } // the edge of a card lying behind another
    // White rims of cards over the page gradient.
    QColor cardRim() const { return alpha(onAccent(), 0.75); } // the rim of a day card
    QColor cardRimBright() const { return alpha(onAccent(), 0.78); } // the brighter rim of a chart card
    // More text in ink.
    QColor inkQuiet() const { return alpha(ink(), 0.75); } // a quiet line where nothing was entered yet; a close glyph
    QColor inkNotice() const { return alpha(ink(), 0.65); } // a line standing in for an empty list
    QColor inkPrompt() const { return alpha(ink(), 0.5); } // the prompt inside an empty free-text box
    QColor inkUnavailable() const { return alpha(ink(), 0.24); } // a day that cannot be chosen yet
    QColor chartGrid() const { return alpha(ink(), 0.1); } // the grid lines of a chart
    // More mauve lines and washes.
    QColor grabber() const { return alpha(mauve(), 0.65); } // the grabber at the top of a sheet
    QColor buttonOutline() const { return alpha(mauve(), 0.6); } // the outline of a translucent capsule button
    QColor outlineFirm() const { return alpha(mauve(), 0.5); } // the outline of an alert; a secondary capsule
    QColor hintOutline() const { return alpha(mauve(), 0.48); } // the outline of a hint banner
    QColor tintPressed() const { return alpha(mauve(), 0.3); } // a tinted button while pressed
    QColor newsFill() const { return alpha(mauve(), 0.14); } // a card that brings news: an available update
    QColor noteFill() const { return alpha(mauve(), 0.12); } // a note box inside a form
    // More translucent cards and bars.
    QColor cardSolid() const { return alpha(card(), 0.97); } // a floating card that must stay legible: the update banner
    QColor cardToast() const { return alpha(card(), 0.96); } // a toast capsule
    QColor cardBar() const { return alpha(card(), 0.82); } // a bar docked under a list: the chat composer
    QColor cardGhost() const { return alpha(card(), 0.65); } // a quiet capsule beside a stronger one
    QColor cardFaint() const { return alpha(card(), 0.6); } // a field's background on a sheet; a translucent button while pressed
    QColor footerFill() const { return alpha(background(), 0.96); } // a sheet's footer over its scrolling content
    QColor toolFill() const { return alpha(background(), 0.9); } // a tool button laid over a picture
    QColor barFill() const { return alpha(background(), 0.78); } // a bar docked over scrolling content
    QColor toolFillPressed() const { return alpha(background(), 0.7); } // a tool button while pressed
    QColor rowFill() const { return alpha(background(), 0.68); } // an unselected row of a list of choices
    QColor edgeFade() const { return alpha(background(), 0.48); } // where a scrolling row fades out at its edge
    // More of the accent, the plum and white on the accent.
    QColor accentPressed() const { return alpha(plumFixed(), 0.85); } // an accent capsule while pressed
    QColor accentStrokeBold() const { return alpha(plumFixed(), 0.75); } // the outline of a selected answer
    QColor accentStrokeMedium() const { return alpha(plumFixed(), 0.55); } // the outline of a highlighted tile
    QColor accentDisabled() const { return alpha(plumFixed(), 0.38); } // an accent capsule while disabled
    QColor accentScrim() const { return alpha(plumFixed(), 0.2); } // the plum veil behind a share sheet
    QColor accentShadowStrong() const { return alpha(plumFixed(), 0.1); } // the soft plum shadow of a selected card
    QColor accentShadow() const { return alpha(plumFixed(), 0.05); } // the soft plum shadow of a card
    QColor plumGlyph() const { return alpha(plum(), 0.8); } // a large plum symbol heading a screen
    QColor plumDisabled() const { return alpha(plum(), 0.45); } // plum text of a disabled button
    QColor plumFillPressed() const { return alpha(plum(), 0.26); } // a plum text button's capsule while pressed
    QColor plumFill() const { return alpha(plum(), 0.15); } // a plum text button's capsule
    QColor onAccentStrong() const { return alpha(onAccent(), 0.9); } // a name on the accent: the sender over one's own chat bubble
    QColor cardRimBold() const { return alpha(onAccent(), 0.8); } // the rim of an unselected card on the blush
    // Copper, sage and terracotta.
    QColor copperGlyph() const { return alpha(copper(), 0.85); } // the mark of an unselected answer
    QColor copperStroke() const { return alpha(copper(), 0.7); } // the copper edge of a tool button
    QColor copperOutlineStrong() const { return alpha(copper(), 0.45); } // the copper outline of a pending row
    QColor fertileSwatch() const { return alpha(sage(), 0.45); } // the fertile window's swatch in a legend
    QColor terracottaOutline() const { return alpha(terracotta(), 0.32); } // the outline of a clinic notice
    QColor terracottaTint() const { return alpha(terracotta(), 0.12); } // a clinic notice
    QColor terracottaWash() const { return alpha(terracotta(), 0.06); } // a clinic notice while it loads
    // The report tools' orange.
    QColor orangeStrokeStrong() const { return alpha(orange(), 0.8); } // the rim of an outlined report action's icon
    QColor orangeStroke() const { return alpha(orange(), 0.75); } // the rim of a report sheet's icon well
    QColor orangeOutline() const { return alpha(orange(), 0.32); } // the outline of a prominent report action
    QColor orangeShadowStrong() const { return alpha(orange(), 0.26); } // the shadow under the floating thumbnail's front picture
    QColor orangeShadow() const { return alpha(orange(), 0.18); } // the shadow under a report picture
    QColor orangeWashPressed() const { return alpha(orange(), 0.16); } // a prominent report action while pressed
    QColor orangeFill() const { return alpha(orange(), 0.14); } // a report sheet's icon well
    QColor orangeTint() const { return alpha(orange(), 0.12); } // a draft badge
    QColor orangeWash() const { return alpha(orange(), 0.1); } // a prominent report action

    // The chosen segment of a segmented control, raised on its mauve track: the card in light;
    // in dark the card is as dark as the track, so the segment takes the mauve itself.
    QColor chosenSegment() const { return dark() ? mauve() : card(); }
    // The title on the chosen segment: the plum in light, the ink on the dark scheme's mauve.
    QColor chosenSegmentText() const { return dark() ? ink() : plum(); }

    // A primary capsule while disabled: the disabled accent laid on the page colour, opaque, so
    // the capsule looks the same over a plain page and over a gradient or artwork.
    QColor accentDisabledSolid() const { return over(accentDisabled(), background()); }

    // The colour with its opacity multiplied by the given factor ("plum at opacity 0.4").
    Q_INVOKABLE QColor alpha(const QColor &color, double opacity) const;
    // The page gradient's stops for the current scheme: a list of { position, color }.
    Q_INVOKABLE QVariantList pageGradientStops() const;

signals:
    void colorsChanged();

private:
    // `top` (at its own opacity) laid over an opaque `bottom`.
    static QColor over(const QColor &top, const QColor &bottom);

    QPointer<platform::Appearance> m_appearance;
    QMetaObject::Connection m_connection;
};

} // namespace vessora::design

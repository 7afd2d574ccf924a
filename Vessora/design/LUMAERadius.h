#pragma once

// The corner radii the screens repeat, in pixels (singleton Vessora.Design/LUMAERadius),
// from the smallest (tags) to the largest (hero cards). A capsule is not a token: its radius
// is half its height.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

namespace radius {
inline constexpr int tag = 4;      // small tags and badges
inline constexpr int small = 6;    // tiles' inner marks, focus rings
inline constexpr int chip = 8;     // chips and small highlights
inline constexpr int control = 10; // compact controls, accordions, tab highlights
inline constexpr int field = 12;   // text fields and secondary buttons
inline constexpr int button = 14;  // form buttons, stat tiles, grouped sections
inline constexpr int card = 16;    // cards and alerts
inline constexpr int large = 20;   // banners and hero cards
inline constexpr int xLarge = 24;  // the widest cards' outer rounding
inline constexpr int sheet = 28;   // the top corners of a sheet rising from the bottom edge
} // namespace radius

class LUMAERadius : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tag READ tag CONSTANT)
    Q_PROPERTY(int small READ small CONSTANT)
    Q_PROPERTY(int chip READ chip CONSTANT)
    Q_PROPERTY(int control READ control CONSTANT)
    Q_PROPERTY(int field READ field CONSTANT)
    Q_PROPERTY(int button READ button CONSTANT)
    Q_PROPERTY(int card READ card CONSTANT)
    Q_PROPERTY(int large READ large CONSTANT)
    Q_PROPERTY(int xLarge READ xLarge CONSTANT)
    Q_PROPERTY(int sheet READ sheet CONSTANT)
public:
    using QObject::QObject;

    static int tag() { return radius::tag; }
    static int small() { return radius::small; }
    static int chip() { return radius::chip; }
    static int control() { return radius::control; }
    static int field() { return radius::field; }
    static int button() { return radius::button; }
    static int card() { return radius::card; }
    static int large() { return radius::large; }
    static int xLarge() { return radius::xLarge; }
    static int sheet() { return radius::sheet; }
};

} // namespace vessora::design

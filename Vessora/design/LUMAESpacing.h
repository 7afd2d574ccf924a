/*
 * Keeps the spacing scale in two forms over the same values: constexpr ints in namespace spacing
 * for C++ callers, and a QML singleton whose constant properties read those ints through static
 * getters. Since every getter returns its namespace constant, changing a value there changes it
 * for C++ and QML at once.
 */
#pragma once

// The spacings the screens repeat, in pixels (singleton Vessora.Design/LUMAESpacing): gaps of
// stacks and layouts, paddings and margins. `screenMargin` is the inset of a screen's content
// from the window's side edges.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

namespace spacing {
// The scale rises in steps of 2 from 2 to 16, then by 4, 4 and 8 up to 32.
inline constexpr int xxxSmall = 2;
inline constexpr int xxSmall = 4;
inline constexpr int xSmall = 6;
inline constexpr int small = 8;
inline constexpr int smallMedium = 10;
inline constexpr int medium = 12;
inline constexpr int mediumLarge = 14;
inline constexpr int large = 16;
inline constexpr int xLarge = 20;
inline constexpr int xxLarge = 24;
inline constexpr int xxxLarge = 32;
// Equal to large (16) but a constant of its own, so the screen inset can change without moving
// large.
inline constexpr int screenMargin = 16;
} // namespace spacing

// C++ code reads spacing:: directly; this object only serves QML, and its properties never notify
// because they never change.
class LUMAESpacing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int xxxSmall READ xxxSmall CONSTANT)
    Q_PROPERTY(int xxSmall READ xxSmall CONSTANT)
    Q_PROPERTY(int xSmall READ xSmall CONSTANT)
    Q_PROPERTY(int small READ small CONSTANT)
    Q_PROPERTY(int smallMedium READ smallMedium CONSTANT)
    Q_PROPERTY(int medium READ medium CONSTANT)
    Q_PROPERTY(int mediumLarge READ mediumLarge CONSTANT)
    Q_PROPERTY(int large READ large CONSTANT)
    Q_PROPERTY(int xLarge READ xLarge CONSTANT)
    Q_PROPERTY(int xxLarge READ xxLarge CONSTANT)
    Q_PROPERTY(int xxxLarge READ xxxLarge CONSTANT)
    Q_PROPERTY(int screenMargin READ screenMargin CONSTANT)
public:
    using QObject::QObject;

    static int xxxSmall() { return spacing::xxxSmall; }
    static int xxSmall() { return spacing::xxSmall; }
    static int xSmall() { return spacing::xSmall; }
    static int small() { return spacing::small; }
    static int smallMedium() { return spacing::smallMedium; }
    static int medium() { return spacing::medium; }
    static int mediumLarge() { return spacing::mediumLarge; }
    static int large() { return spacing::large; }
    static int xLarge() { return spacing::xLarge; }
    static int xxLarge() { return spacing::xxLarge; }
    static int xxxLarge() { return spacing::xxxLarge; }
    static int screenMargin() { return spacing::screenMargin; }
};

} // namespace vessora::design

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import "SymbolPaths.js" as SymbolPaths

// A symbol by its name ("music.note", "xmark", "play.fill", ...) at a point size, in one colour.
Item {
    id: symbol
    required property string name
    property real size: Theme.bodySize
    property color color: "white"
    // Bold symbols draw outlines with a heavier pen.
    property bool bold: false

    readonly property var glyph: SymbolPaths.symbol(name)

    implicitWidth: size * 1.25
    implicitHeight: size * 1.25

    Shape {
        width: 24
        height: 24
        scale: symbol.width / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            fillRule: ShapePath.OddEvenFill
            fillColor: symbol.glyph.stroke ? "transparent" : symbol.color
            strokeColor: symbol.glyph.stroke ? symbol.color : "transparent"
            strokeWidth: symbol.glyph.stroke ? (symbol.bold ? 2.6 : 2) : 0
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: symbol.glyph.d }
        }
    }
}

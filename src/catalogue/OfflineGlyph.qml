// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes

// An arrow down onto a tray: what is kept on this computer. Drawn here rather than taken from the
// symbol set, which has no such glyph.
Item {
    id: glyph
    property color color: "white"
    property real size: 12

    implicitWidth: size
    implicitHeight: size
    // Decoration: the control or the card it sits on carries the words.
    Accessible.ignored: true

    Shape {
        width: 24
        height: 24
        scale: glyph.width / 24
        transformOrigin: Item.TopLeft
        antialiasing: true
        ShapePath {
            fillColor: "transparent"
            strokeColor: glyph.color
            strokeWidth: 2.6
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M12 3 V15 M6.5 9.5 L12 15 L17.5 9.5 M4 20.5 H20" }
        }
    }
}

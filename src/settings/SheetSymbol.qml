// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// A symbol of SymbolPaths.js drawn on a Canvas, for use inside popups. A popup takes its items
// out of the scene when it closes and puts them back when it opens again; QtQuick.Shapes of Qt 6.4
// (the Symbol item) crashes in the software renderer when that happens, a Canvas does not.
Canvas {
    id: symbol
    required property string name
    property real size: Theme.bodySize
    property color color: "white"

    readonly property var glyph: SymbolPaths.symbol(name)

    implicitWidth: size * 1.25
    implicitHeight: size * 1.25
    // Decoration: the control it sits in carries the name.
    Accessible.ignored: true
    onGlyphChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.clearRect(0, 0, width, height)
        ctx.scale(width / 24, height / 24)
        ctx.path = glyph.d
        if (glyph.stroke) {
            ctx.lineWidth = 2
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = color
            ctx.stroke()
        } else {
            ctx.fillRule = Qt.OddEvenFill
            ctx.fillStyle = color
            ctx.fill()
        }
    }
}

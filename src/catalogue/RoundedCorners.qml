// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes

// Rounds the corners of whatever lies under it by painting the four corner pieces outside a
// rounded rectangle in the colour behind. Needs no shader, so it works with every scene graph
// backend, the software one included; the cost is that it must know the colour behind.
Shape {
    id: corners
    property real radius: 15
    property color color: "black"

    readonly property real r: Math.max(0, Math.min(radius, width / 2, height / 2))
    visible: r > 0.25
    antialiasing: true

    ShapePath {
        fillColor: corners.color
        strokeColor: "transparent"
        strokeWidth: 0
        PathSvg {
            // Each piece reaches a pixel past the edges: its straight sides are smoothed too,
            // and on the edge itself they would let a line of the picture's square corner show.
            path: {
                const w = corners.width, h = corners.height, r = corners.r, o = -1, f = 1
                const arc = " A" + r + " " + r + " 0 0 0 "
                return "M" + o + " " + o + " H" + r + " V0" + arc + "0 " + r + " H" + o + " Z"
                     + " M" + (w + f) + " " + o + " V" + r + " H" + w + arc + (w - r) + " 0 V" + o + " Z"
                     + " M" + (w + f) + " " + (h + f) + " H" + (w - r) + " V" + h + arc + w + " " + (h - r) + " H" + (w + f) + " Z"
                     + " M" + o + " " + (h + f) + " V" + (h - r) + " H0" + arc + r + " " + h + " V" + (h + f) + " Z"
            }
        }
    }
}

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
            path: {
                const w = corners.width, h = corners.height, r = corners.r
                const arc = " A" + r + " " + r + " 0 0 0 "
                return "M0 0 H" + r + arc + "0 " + r + " Z"
                     + " M" + w + " 0 V" + r + arc + (w - r) + " 0 Z"
                     + " M" + w + " " + h + " H" + (w - r) + arc + w + " " + (h - r) + " Z"
                     + " M0 " + h + " V" + (h - r) + arc + r + " " + h + " Z"
            }
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes

// A soft white halo filling its square: white at half opacity in the centre, fading out at the rim.
Shape {
    id: halo
    readonly property real reach: width / 2

    ShapePath {
        strokeColor: "transparent"
        fillGradient: RadialGradient {
            centerX: halo.reach; centerY: halo.reach
            focalX: halo.reach; focalY: halo.reach
            centerRadius: halo.reach
            focalRadius: 0
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.5) }
            GradientStop { position: 0.35; color: Qt.rgba(1, 1, 1, 0.22) }
            GradientStop { position: 0.7; color: Qt.rgba(1, 1, 1, 0.05) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
        PathAngleArc {
            centerX: halo.reach; centerY: halo.reach
            radiusX: halo.reach; radiusY: halo.reach
            startAngle: 0; sweepAngle: 360
        }
    }
}

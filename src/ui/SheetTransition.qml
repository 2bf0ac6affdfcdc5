// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// How a sheet (a popup resting on the bottom edge of its parent) comes and goes: it rises from
// below that edge to its place, or sinks from its place back below it, with the default animation.
Transition {
    id: transition
    required property var popup
    property bool entering: true

    readonly property real restingY: popup.parent ? popup.parent.height - popup.height : 0
    readonly property real hiddenY: popup.parent ? popup.parent.height : 0

    NumberAnimation {
        property: "y"
        from: transition.entering ? transition.hiddenY : transition.restingY
        to: transition.entering ? transition.restingY : transition.hiddenY
        duration: Springs.defaultDuration
        easing: Springs.defaultCurve
    }
}

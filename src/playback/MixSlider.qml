// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// A volume: a slider position in [0, 1] (the mixer turns it into a gain that sounds linear).
// It starts at initial and then follows the hand: the arrow keys move it by a twentieth.
Slider {
    id: slider
    required property string name
    property real initial: 1
    signal positionMoved(real position)

    width: 160
    from: 0
    to: 1
    stepSize: 0.05
    value: initial
    Accessible.name: name
    onMoved: slider.positionMoved(slider.value)
    FocusRing {
        shown: slider.visualFocus
    }
}

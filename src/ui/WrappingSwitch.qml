// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Sonavia

// A switch whose label wraps instead of being cut short or leaving the window: a sentence of the
// longer languages does not fit the narrowest window on one line.
Switch {
    id: control
    Accessible.name: text
    palette.windowText: "white"
    font.pixelSize: Theme.bodySize
    contentItem: Text {
        text: control.text
        font: control.font
        color: "white"
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        // Beside the indicator, on whichever side the (possibly mirrored) layout puts it.
        leftPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        Accessible.ignored: true
    }
    FocusRing { shown: control.visualFocus }
}

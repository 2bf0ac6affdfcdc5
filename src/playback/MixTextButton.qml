// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// A frosted button with a word on it; its text is its accessible name.
FrostedRectangle {
    id: button
    required property string text
    signal activated()

    width: label.implicitWidth + 2 * Theme.defaultSpacing + 8
    height: 32
    radius: 16
    opacity: enabled ? 1 : 0.5
    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        Accessible.ignored: true
        color: "white"
        font.pixelSize: 14
        font.weight: Font.Medium
    }
    PressArea {
        name: button.text
        ringRadius: button.radius
        enabled: button.enabled
        onActivated: button.activated()
    }
}

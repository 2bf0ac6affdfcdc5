// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// A small round frosted button with a symbol, named for screen readers and the keyboard.
FrostedRectangle {
    id: button
    required property string symbol
    required property string name
    // Read by screen readers after the name (what the button's subject is like now).
    property string description
    // Shown while the pointer rests on the button or the keyboard is on it, for a text the
    // layout may have cut.
    property string toolTip
    signal activated()

    width: 32
    height: 32
    radius: 16
    Symbol {
        anchors.centerIn: parent
        name: button.symbol
        size: 12
        bold: true
    }
    HoverHandler {
        id: hover
    }
    ToolTip.text: button.toolTip
    ToolTip.visible: button.toolTip !== "" && (hover.hovered || press.activeFocus)
    PressArea {
        id: press
        name: button.name
        Accessible.description: button.description
        ringRadius: button.radius
        onActivated: button.activated()
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// A small round frosted button with a symbol, named for screen readers and the keyboard.
FrostedRectangle {
    id: button
    required property string symbol
    required property string name
    // Read by screen readers after the name (what the button's subject is like now).
    property string description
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
    PressArea {
        name: button.name
        Accessible.description: button.description
        ringRadius: button.radius
        onActivated: button.activated()
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// A small round frosted button with a symbol, named for screen readers and the keyboard.
FrostedRectangle {
    id: button
    required property string symbol
    required property string name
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
        ringRadius: button.radius
        onActivated: button.activated()
    }
}

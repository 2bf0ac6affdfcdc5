// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// The field a mix's name is typed in: white text on a frosted field, as the app's other fields
// (the control style's own white field would hide the white text).
TextField {
    maximumLength: 80
    color: "white"
    placeholderTextColor: Theme.secondary
    selectionColor: Theme.accent
    selectedTextColor: "white"
    background: FrostedRectangle {
        radius: 10
        border.width: 1
        border.color: parent.activeFocus ? "white" : Theme.secondary
    }
}

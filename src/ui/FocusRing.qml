// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The ring drawn around the control that has the keyboard focus. It lies over its parent's bounds,
// a little outside them, so it shows whatever the control draws.
Rectangle {
    id: ring
    objectName: "focusRing"
    // Whether the control has the focus; by default its parent's active focus, shown while the
    // keyboard is in use (a click that moves the focus leaves no ring behind).
    // (The attached flag is read first, so that it exists before the first key.)
    property bool shown: KeyboardNavigation.active && ring.parent !== null && ring.parent.activeFocus

    anchors.fill: parent
    anchors.margins: -3
    visible: shown
    color: "transparent"
    border.color: Theme.focusRing
    border.width: 2
    Accessible.ignored: true
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// The ring drawn around the control that has the keyboard focus. It lies over its parent's bounds,
// a little outside them, so it shows whatever the control draws.
Rectangle {
    id: ring
    objectName: "focusRing"
    // Whether the control has the focus; by default its parent's active focus.
    property bool shown: parent ? parent.activeFocus : false

    anchors.fill: parent
    anchors.margins: -3
    visible: shown
    color: "transparent"
    border.color: Theme.focusRing
    border.width: 2
    Accessible.ignored: true
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A full-screen page with the app's background and a large navigation title.
Rectangle {
    id: page
    property string title
    color: Theme.background

    Text {
        // Anchored, so a right-to-left layout puts the title at the right.
        anchors.left: parent.left
        anchors.leftMargin: Theme.defaultPadding
        y: 56
        text: page.title
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: "white"
        font.pixelSize: 34
        font.bold: true
    }
}

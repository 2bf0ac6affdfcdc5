// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The settings' place for keeping every mix in one file and bringing them back: always there,
// so a new profile (the person's other computer) can import before any mix exists.
Column {
    id: section
    property MixSharing sharing: null
    property var savedMixes: []

    spacing: Theme.defaultSpacing
    visible: sharing !== null

    Text {
        width: section.width
        //: Heading in the settings above the buttons that export and import saved mixes.
        text: qsTr("Saved mixes")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: "white"
        font.pixelSize: Theme.bodySize
        font.weight: Font.Medium
    }
    MixSharingRow {
        width: section.width
        everyMix: true
        sharing: section.sharing
        savedMixes: section.savedMixes
    }
}

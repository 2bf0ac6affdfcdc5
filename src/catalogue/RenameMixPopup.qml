// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// A new name for a saved mix. Enter renames; Cancel or Escape closes and the mix keeps its name. A name
// that is empty, too long or another mix's leaves the popup open, the name unchanged.
Popup {
    id: renamer
    required property Mixer mixer
    // The mix being renamed, set before open().
    property string mixName

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, parent ? parent.width - 40 : 320)
    modal: true
    focus: true
    padding: Theme.defaultPadding
    onOpened: {
        newName.text = renamer.mixName
        newName.selectAll()
        newName.forceActiveFocus()
    }
    background: Rectangle {
        color: Theme.panelBlue
        radius: 15
    }

    function rename() {
        if (renamer.mixer.renameMix(renamer.mixName, newName.text))
            renamer.close()
    }

    Column {
        width: parent.width
        spacing: Theme.defaultSpacing
        MixNameField {
            id: newName
            objectName: "newMixNameField"
            width: parent.width
            placeholderText: qsTr("New name of the mix")
            Accessible.name: qsTr("New name of the mix")
            onAccepted: renamer.rename()
        }
        // Escape and a tap outside cancel too; the button is for whoever looks for one.
        Row {
            anchors.right: parent.right
            spacing: Theme.defaultSpacing
            MixTextButton {
                objectName: "renameMixCancel"
                text: qsTr("Cancel")
                onActivated: renamer.close()
            }
            MixTextButton {
                objectName: "renameMixConfirm"
                text: qsTr("Rename")
                enabled: newName.text.trim().length > 0
                onActivated: renamer.rename()
            }
        }
    }
}

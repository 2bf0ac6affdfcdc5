// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// "Save mix": a name for what plays now (a mix of that name is replaced). Enter saves,
// Cancel or Escape closes without saving.
Popup {
    id: saver
    required property Mixer mixer

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, parent ? parent.width - 40 : 320)
    modal: true
    focus: true
    padding: Theme.defaultPadding
    onOpened: {
        nameField.text = saver.mixer.mixName
        nameField.forceActiveFocus()
    }
    background: Rectangle {
        color: Theme.panelBlue
        radius: 15
    }

    function save() {
        if (saver.mixer.saveMix(nameField.text))
            saver.close()
    }

    // A popup is no item, so a screen reader sees it through what it holds: this names the dialog.
    Column {
        width: parent.width
        spacing: Theme.defaultSpacing
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Save mix")
        MixNameField {
            id: nameField
            objectName: "mixNameField"
            width: parent.width
            placeholderText: qsTr("Name of the mix")
            Accessible.name: qsTr("Name of the mix")
            onAccepted: saver.save()
        }
        // Escape and a tap outside cancel too; the button is for whoever looks for one.
        Row {
            anchors.right: parent.right
            spacing: Theme.defaultSpacing
            MixTextButton {
                objectName: "saveMixCancel"
                text: qsTr("Cancel")
                onActivated: saver.close()
            }
            MixTextButton {
                objectName: "saveMixConfirm"
                text: qsTr("Save")
                enabled: nameField.text.trim().length > 0
                onActivated: saver.save()
            }
        }
    }
}

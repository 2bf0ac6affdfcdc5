// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// "Add a sound": the sounds as a list (the person's own first when the app has them, then the
// catalogue's); choosing a sound adds it to the mix and closes the list. Escape closes it; the arrow keys and Tab move through the sounds.
Popup {
    id: picker
    required property Mixer mixer
    // A list model with the roles soundId, nameSound and canPlay.
    required property QtObject sounds

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, parent ? parent.width - 40 : 320)
    height: Math.min(420, parent ? parent.height - 40 : 420)
    modal: true
    focus: true
    padding: Theme.defaultSpacing
    onOpened: list.forceActiveFocus()
    background: Rectangle {
        color: Theme.panelBlue
        radius: 15
    }

    // A popup is no item, so a screen reader sees it through what it holds: this names the dialog.
    FocusScope {
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Add a sound")

        ListView {
            id: list
            objectName: "soundPickerList"
            anchors.fill: parent
            clip: true
            model: picker.sounds
            keyNavigationEnabled: true
            spacing: 4
            delegate: Item {
                id: row
                required property int index
                required property string soundId
                required property string nameSound
                required property bool canPlay
                width: ListView.view.width
                height: 40
                enabled: row.canPlay
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.defaultSpacing
                    text: row.nameSound
                    Accessible.ignored: true
                    color: row.enabled ? "white" : Theme.secondary
                    font.pixelSize: 16
                }
                PressArea {
                    name: row.nameSound
                    ringRadius: 8
                    onActivated: {
                        picker.mixer.addSound(row.soundId) // qmllint disable unqualified
                        picker.close() // qmllint disable unqualified
                    }
                }
            }
        }
    }
}

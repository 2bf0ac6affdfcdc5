// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The mix over the player's cover: each sound's options (MixLayerRow); with more than one sound,
// each sound's name, its volume and a button that takes it out, and the volume of the whole mix;
// always the buttons that add a sound (from a list of the catalogue) and save the mix under a
// name.
Column {
    id: panel
    required property Mixer mixer
    required property QtObject sounds
    spacing: 6

    Repeater {
        model: panel.mixer.layers
        delegate: MixLayerRow {
            mixer: panel.mixer // qmllint disable unqualified
            solo: panel.mixer.count === 1 // qmllint disable unqualified
        }
    }

    Row {
        visible: panel.mixer.count > 1
        spacing: Theme.defaultSpacing
        Text {
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("All sounds")
            Accessible.ignored: true
            color: "white"
            font.pixelSize: 14
            font.weight: Font.Medium
        }
        MixSlider {
            objectName: "masterVolume"
            name: qsTr("Volume of the mix")
            initial: panel.mixer.masterVolume
            onPositionMoved: position => panel.mixer.masterVolume = position
        }
    }

    Row {
        spacing: Theme.defaultSpacing
        MixTextButton {
            objectName: "addSoundButton"
            text: qsTr("Add a sound")
            enabled: panel.mixer.canAdd
            onActivated: picker.open()
        }
        MixTextButton {
            objectName: "saveMixButton"
            text: qsTr("Save mix")
            onActivated: saver.open()
        }
    }

    SoundPicker {
        id: picker
        mixer: panel.mixer
        sounds: panel.sounds
    }
    SaveMixPopup {
        id: saver
        mixer: panel.mixer
    }
}

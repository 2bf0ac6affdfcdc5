// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The mix over the player's cover: with more than one sound, each sound's name, its volume and
// a button that takes it out, and the volume of the whole mix; always the buttons that add a
// sound (from a list of the catalogue) and save the mix under a name.
Column {
    id: panel
    required property Mixer mixer
    required property QtObject sounds
    spacing: 6

    Repeater {
        model: panel.mixer.count > 1 ? panel.mixer.layers : []
        delegate: Row {
            id: layerRow
            required property int index
            required property var modelData
            // What its options do, in words (also the options button's description).
            readonly property string description: panel.mixer.layerDescriptions[layerRow.index] || "" // qmllint disable unqualified
            spacing: Theme.defaultSpacing
            Column {
                width: 120
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: layerRow.modelData.title
                    Accessible.ignored: true // the slider and the buttons carry the name
                    color: "white"
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: layerRow.description
                    Accessible.ignored: true
                    color: Theme.secondary
                    font.pixelSize: 11
                    elide: Text.ElideRight
                }
            }
            MixSlider {
                objectName: "layerVolume_" + layerRow.index
                name: qsTr("Volume of %1").arg(layerRow.modelData.title)
                initial: layerRow.modelData.volume
                onPositionMoved: position => panel.mixer.setLayerVolume(layerRow.index, position)
            }
            MixIconButton {
                objectName: "layerOptions_" + layerRow.index
                // The symbol tells at a glance whether the layer lives (moves on its own).
                symbol: panel.mixer.livingLayers[layerRow.index] === true ? "waveform" : "slider.horizontal" // qmllint disable unqualified
                name: qsTr("Options of %1").arg(layerRow.modelData.title)
                description: layerRow.description
                onActivated: options.openFor(layerRow.index, panel.mixer.layer(layerRow.index)) // qmllint disable unqualified
            }
            MixIconButton {
                symbol: "xmark"
                name: qsTr("Remove %1").arg(layerRow.modelData.title)
                onActivated: panel.mixer.removeLayer(layerRow.index) // qmllint disable unqualified
            }
            LayerOptionsPopup {
                id: options
                mixer: panel.mixer // qmllint disable unqualified
            }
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

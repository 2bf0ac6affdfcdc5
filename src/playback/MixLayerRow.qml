// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// One sound of what plays: its name and what its options do, its volume, the button that opens
// its options and the one that takes it out. A sound playing alone (solo) is a mix of one: it
// keeps its options and what they do, while its volume and its removal are the player's own.
Row {
    id: layerRow
    required property Mixer mixer
    required property int index
    required property var modelData
    property bool solo: false
    // What its options do, in words (also the options button's description and tooltip).
    readonly property string description: mixer.layerDescriptions[index] || ""

    spacing: Theme.defaultSpacing
    Column {
        // Alone, the row has no slider: the words take its room.
        width: layerRow.solo ? 200 : 120
        anchors.verticalCenter: parent.verticalCenter
        Text {
            visible: !layerRow.solo // the player names the sound in large letters
            width: parent.width
            text: layerRow.modelData.title
            Accessible.ignored: true // the slider and the buttons carry the name
            color: "white"
            font.pixelSize: 14
            elide: Text.ElideRight
        }
        // A long sentence in a narrow column (and longer in most translations): it wraps, and
        // what still does not fit is elided; the button's tooltip and description hold it whole.
        Text {
            objectName: "layerDescription_" + layerRow.index
            width: parent.width
            text: layerRow.description
            Accessible.ignored: true
            color: Theme.secondary
            font.pixelSize: 11
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    MixSlider {
        objectName: "layerVolume_" + layerRow.index
        visible: !layerRow.solo
        name: qsTr("Volume of %1").arg(layerRow.modelData.title)
        initial: layerRow.modelData.volume
        onPositionMoved: position => layerRow.mixer.setLayerVolume(layerRow.index, position)
    }
    MixIconButton {
        objectName: "layerOptions_" + layerRow.index
        anchors.verticalCenter: parent.verticalCenter
        // The symbol tells at a glance whether the layer lives (moves on its own).
        symbol: layerRow.mixer.livingLayers[layerRow.index] === true ? "waveform" : "slider.horizontal"
        name: qsTr("Options of %1").arg(layerRow.modelData.title)
        description: layerRow.description
        toolTip: layerRow.description
        onActivated: options.openFor(layerRow.index, layerRow.mixer.layer(layerRow.index))
    }
    MixIconButton {
        visible: !layerRow.solo
        anchors.verticalCenter: parent.verticalCenter
        symbol: "xmark"
        name: qsTr("Remove %1").arg(layerRow.modelData.title)
        onActivated: layerRow.mixer.removeLayer(layerRow.index)
    }
    LayerOptionsPopup {
        id: options
        mixer: layerRow.mixer
    }
}

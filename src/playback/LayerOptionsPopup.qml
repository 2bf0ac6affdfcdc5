// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// A layer's options: drift (between two levels, at a pace), now and then (heard and resting
// for times within ranges) and its place from left to right. Every change goes to the mixer at
// once (the sound follows, with a soft blend); Escape or "Done" closes.
Popup {
    id: editor
    required property Mixer mixer
    property int index: -1
    // The layer's entry as it was when opened (the mixer's layers are made again at each change).
    property var layer: ({})

    function openFor(layerIndex, entry) {
        editor.index = layerIndex
        editor.layer = entry
        editor.open()
    }
    function applyDrift() {
        editor.mixer.setLayerDrift(editor.index, driftSwitch.checked, driftLow.value, driftHigh.value,
                                   slowPace.checked ? 0 : (fastPace.checked ? 2 : 1))
    }
    function applyNowAndThen() {
        editor.mixer.setLayerNowAndThen(editor.index, comesSwitch.checked, heardMin.value, heardMax.value,
                                        restMin.value, restMax.value)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 40 : 340)
    modal: true
    focus: true
    padding: Theme.defaultPadding
    onOpened: driftSwitch.forceActiveFocus()
    background: Rectangle {
        color: Theme.panelBlue
        radius: 15
    }

    component Label: Text {
        color: "white"
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Accessible.ignored: true // the control beside it carries the name
    }
    component Seconds: SpinBox {
        id: seconds
        required property string name
        property real initial: 0
        editable: true
        from: 5
        to: 3600
        stepSize: 5
        value: initial
        Accessible.name: name
        FocusRing { shown: seconds.visualFocus }
    }

    Column {
        width: parent.width
        spacing: Theme.defaultSpacing
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Options of %1").arg(editor.layer.title || "")

        Label {
            width: parent.width
            text: qsTr("Options of %1").arg(editor.layer.title || "")
            font.weight: Font.Medium
        }

        WrappingSwitch {
            id: driftSwitch
            objectName: "driftSwitch"
            width: parent.width
            text: qsTr("Drift")
            checked: editor.layer.drift === true
            onToggled: editor.applyDrift()
        }
        Label { text: qsTr("Lowest level") }
        MixSlider {
            id: driftLow
            objectName: "driftLow"
            name: qsTr("Lowest level")
            enabled: driftSwitch.checked
            initial: editor.layer.driftLow !== undefined ? editor.layer.driftLow : 0.4
            onPositionMoved: editor.applyDrift()
        }
        Label { text: qsTr("Highest level") }
        MixSlider {
            id: driftHigh
            objectName: "driftHigh"
            name: qsTr("Highest level")
            enabled: driftSwitch.checked
            initial: editor.layer.driftHigh !== undefined ? editor.layer.driftHigh : 1
            onPositionMoved: editor.applyDrift()
        }
        Row {
            spacing: Theme.defaultSpacing
            ButtonGroup { id: pace }
            RadioButton {
                id: slowPace
                objectName: "driftSlow"
                text: qsTr("Slow")
                Accessible.name: text
                ButtonGroup.group: pace
                enabled: driftSwitch.checked
                checked: editor.layer.driftPace === 0
                palette.windowText: "white"
                onToggled: editor.applyDrift()
            }
            RadioButton {
                id: mediumPace
                objectName: "driftMedium"
                text: qsTr("Medium")
                Accessible.name: text
                ButtonGroup.group: pace
                enabled: driftSwitch.checked
                checked: editor.layer.driftPace === undefined || editor.layer.driftPace === 1
                palette.windowText: "white"
                onToggled: editor.applyDrift()
            }
            RadioButton {
                id: fastPace
                objectName: "driftFast"
                text: qsTr("Fast")
                Accessible.name: text
                ButtonGroup.group: pace
                enabled: driftSwitch.checked
                checked: editor.layer.driftPace === 2
                palette.windowText: "white"
                onToggled: editor.applyDrift()
            }
        }

        WrappingSwitch {
            id: comesSwitch
            objectName: "nowAndThenSwitch"
            width: parent.width
            text: qsTr("Now and then")
            checked: editor.layer.nowAndThen === true
            onToggled: editor.applyNowAndThen()
        }
        Grid {
            columns: 2
            spacing: Theme.defaultSpacing
            verticalItemAlignment: Grid.AlignVCenter
            Label { text: qsTr("Heard at least (s)") }
            Seconds {
                id: heardMin
                name: qsTr("Heard at least, in seconds")
                enabled: comesSwitch.checked
                initial: editor.layer.heardMin || 10
                onValueModified: editor.applyNowAndThen()
            }
            Label { text: qsTr("Heard at most (s)") }
            Seconds {
                id: heardMax
                name: qsTr("Heard at most, in seconds")
                enabled: comesSwitch.checked
                initial: editor.layer.heardMax || 120
                onValueModified: editor.applyNowAndThen()
            }
            Label { text: qsTr("Rests at least (s)") }
            Seconds {
                id: restMin
                name: qsTr("Rests at least, in seconds")
                enabled: comesSwitch.checked
                to: 14400
                stepSize: 10
                initial: editor.layer.restMin || 60
                onValueModified: editor.applyNowAndThen()
            }
            Label { text: qsTr("Rests at most (s)") }
            Seconds {
                id: restMax
                name: qsTr("Rests at most, in seconds")
                enabled: comesSwitch.checked
                to: 14400
                stepSize: 10
                initial: editor.layer.restMax || 600
                onValueModified: editor.applyNowAndThen()
            }
        }

        Label { text: qsTr("Place, from left to right") }
        Slider {
            id: placement
            objectName: "placement"
            width: 200
            from: -1
            to: 1
            stepSize: 0.1
            value: editor.layer.pan || 0
            Accessible.name: qsTr("Place, from left to right")
            onMoved: editor.mixer.setLayerPan(editor.index, placement.value)
            FocusRing { shown: placement.visualFocus }
        }

        MixTextButton {
            objectName: "layerOptionsDone"
            anchors.right: parent.right
            text: qsTr("Done")
            onActivated: editor.close()
        }
    }
}

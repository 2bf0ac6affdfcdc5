// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// One length of the custom breathing pattern: its name, a shorter and a longer button around
// the value ("4 s"). The controller keeps the lengths within what the pattern allows.
Row {
    id: stepper
    required property string label
    // BreathPhase as a number: 0 inhale, 1 hold, 2 exhale, 3 hold after.
    required property int phase
    required property BreathingController breathing

    readonly property real seconds: [breathing.customInhalation, breathing.customHold,
        breathing.customExhalation, breathing.customHoldAfter][phase]
    readonly property string valueText: qsTr("%1 s").arg(Number(seconds).toLocaleString(Qt.locale(), "f", seconds % 1 === 0 ? 0 : 1))

    spacing: Theme.defaultSpacing

    Text {
        width: 110
        anchors.verticalCenter: parent.verticalCenter
        text: stepper.label
        color: "white"
        font.pixelSize: Theme.bodySize
        // Read with its value: "Inhale 4 s".
        Accessible.role: Accessible.StaticText
        Accessible.name: stepper.label + " " + stepper.valueText
    }
    component StepButton: Item {
        id: button
        property string symbol
        property string name
        signal clicked()
        width: 36
        height: 36
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.deepBlue
            border.width: 2
        }
        Text {
            anchors.centerIn: parent
            text: button.symbol
            color: Theme.accent
            font.pixelSize: Theme.bodySize
            font.bold: true
            Accessible.ignored: true
        }
        PressArea {
            name: button.name
            ringRadius: button.width / 2
            onActivated: button.clicked()
        }
    }
    StepButton {
        objectName: "shorter" + stepper.phase
        symbol: "−"
        name: qsTr("%1 shorter").arg(stepper.label)
        onClicked: stepper.breathing.stepCustom(stepper.phase, -1)
    }
    Text {
        width: 56
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: stepper.valueText
        color: "white"
        font.pixelSize: Theme.bodySize
        Accessible.ignored: true
    }
    StepButton {
        objectName: "longer" + stepper.phase
        symbol: "+"
        name: qsTr("%1 longer").arg(stepper.label)
        onClicked: stepper.breathing.stepCustom(stepper.phase, 1)
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Sonavia

// The sleep timer's switch and, while it is on, the length of the fade.
ColumnLayout {
    id: options
    required property SleepTimer sleepTimer

    spacing: 4

    Switch {
        id: sleepSwitch
        objectName: "sleepSwitch"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Sleep timer: fade the sound out")
        Accessible.name: text
        checked: options.sleepTimer ? options.sleepTimer.enabled : false
        onToggled: options.sleepTimer.enabled = checked
        palette.windowText: "white"
        font.pixelSize: Theme.bodySize
        FocusRing { shown: sleepSwitch.visualFocus }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: sleepSwitch.checked
        spacing: Theme.defaultSpacing
        Text {
            id: fadeLabel
            text: qsTr("Fade over")
            Accessible.ignored: true
            color: Theme.secondary
            font.pixelSize: Theme.bodySize
        }
        ComboBox {
            id: fadeChoice
            objectName: "sleepFadeChoice"
            readonly property var choices: options.sleepTimer ? options.sleepTimer.fadeChoices : []
            // In the locale's digits, as the rest of the timer page.
            model: choices.map(seconds => seconds < 60 ? qsTr("%1 s").arg(Number(seconds).toLocaleString(Qt.locale(), "f", 0))
                                                       : qsTr("%1 min").arg(Number(seconds / 60).toLocaleString(Qt.locale(), "f", 0)))
            currentIndex: options.sleepTimer ? choices.indexOf(options.sleepTimer.fadeSeconds) : -1
            onActivated: index => options.sleepTimer.fadeSeconds = choices[index]
            Accessible.name: qsTr("Fade length: %1").arg(displayText)
            FocusRing { shown: fadeChoice.visualFocus }
        }
    }
}

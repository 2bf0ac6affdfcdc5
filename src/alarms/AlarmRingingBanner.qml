// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Sonavia

// The ringing alarm across the top of the timer tab, with the notification's Stop and Snooze.
// An alert for screen readers: it is announced as it appears.
Rectangle {
    id: banner
    required property Alarms alarms

    visible: alarms !== null && alarms.ringing
    height: column.implicitHeight + 2 * Theme.defaultPadding
    radius: 14
    color: Theme.deepBlue
    border.color: Theme.accent
    border.width: 2

    Accessible.role: Accessible.AlertMessage
    Accessible.name: banner.alarms ? qsTr("Alarm: %1").arg(banner.alarms.ringingText) : ""

    // Stop takes the keyboard as the alarm rings.
    onVisibleChanged: if (visible && stopPress) stopPress.forceActiveFocus()
    property Item stopPress: null

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.defaultPadding
        spacing: Theme.defaultSpacing
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: banner.alarms ? qsTr("Alarm: %1").arg(banner.alarms.ringingText) : ""
            color: "white"
            font.pixelSize: Theme.bodySize
            font.bold: true
            Accessible.ignored: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.defaultSpacing
            Repeater {
                id: actions
                model: [
                    { key: "stop", label: qsTr("Stop"), minutes: 0 },
                    { key: "snooze5", label: qsTr("Snooze 5 min"), minutes: 5 },
                    { key: "snooze10", label: qsTr("Snooze 10 min"), minutes: 10 }
                ]
                delegate: Rectangle {
                    id: action
                    required property var modelData
                    required property int index
                    width: label.implicitWidth + 28
                    height: 36
                    radius: height / 2
                    color: index === 0 ? Theme.accent : "transparent"
                    border.color: Theme.accent
                    border.width: 2
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: action.modelData.label
                        color: "white"
                        font.pixelSize: Theme.bodySize
                        Accessible.ignored: true
                    }
                    PressArea {
                        id: press
                        objectName: "alarm_" + action.modelData.key
                        name: action.modelData.label
                        ringRadius: parent.radius
                        Component.onCompleted: if (action.index === 0) banner.stopPress = press
                        onActivated: action.modelData.minutes === 0 ? banner.alarms.stop()
                                                                    : banner.alarms.snooze(action.modelData.minutes)
                    }
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Sonavia

// The list of alarms: each with its time (the locale's way), its days, what plays, an on/off
// switch, Edit and Delete; Add, and Undo after a delete. Escape closes it.
Popup {
    id: panel
    required property Alarms alarms
    required property SonaviaApp app

    modal: true
    dim: true
    focus: true
    padding: Theme.defaultPadding
    background: Rectangle { radius: 14; color: Theme.panelBlue; border.color: Theme.accent; border.width: 1 }

    ColumnLayout {
        width: panel.availableWidth
        spacing: Theme.defaultSpacing
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Alarms")

        Text {
            text: qsTr("Alarms")
            color: "white"
            font.pixelSize: Theme.title2Size
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            visible: text !== ""
            text: panel.alarms && panel.alarms.nextText !== "" ? qsTr("Next alarm %1").arg(panel.alarms.nextText) : ""
            color: Theme.secondary
            font.pixelSize: Theme.bodySize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            visible: panel.alarms !== null && panel.alarms.alarms.length === 0
            text: qsTr("No alarms yet.")
            color: Theme.secondary
            font.pixelSize: Theme.bodySize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        ListView {
            id: list
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 320)
            clip: true
            model: panel.alarms ? panel.alarms.alarms : []
            spacing: Theme.defaultSpacing
            delegate: GridLayout {
                id: row
                required property var modelData
                width: list.width
                columns: 2
                columnSpacing: Theme.defaultSpacing
                rowSpacing: 4
                readonly property string summary: qsTr("%1, %2, %3").arg(modelData.timeText).arg(modelData.daysText).arg(modelData.whatText)
                Column {
                    Layout.fillWidth: true
                    Text {
                        text: row.modelData.timeText
                        color: row.modelData.on ? "white" : Theme.secondary
                        font.pixelSize: Theme.title2Size
                        font.bold: true
                        Accessible.ignored: true
                    }
                    Text {
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.modelData.daysText + " · " + row.modelData.whatText
                        color: Theme.secondary
                        font.pixelSize: Theme.captionSize
                        Accessible.ignored: true
                    }
                }
                Switch {
                    id: onSwitch
                    checked: row.modelData.on
                    onToggled: panel.alarms.setOn(row.modelData.alarmId, checked)
                    Accessible.name: qsTr("Alarm %1 on").arg(row.summary)
                    FocusRing { shown: onSwitch.visualFocus }
                }
                Row {
                    Layout.columnSpan: 2
                    spacing: Theme.defaultSpacing
                Button {
                    id: editButton
                    text: qsTr("Edit")
                    onClicked: editor.openFor(row.modelData)
                    Accessible.name: qsTr("Edit alarm %1").arg(row.summary)
                    FocusRing { shown: editButton.visualFocus }
                }
                Button {
                    id: deleteButton
                    text: qsTr("Delete")
                    onClicked: panel.alarms.remove(row.modelData.alarmId)
                    Accessible.name: qsTr("Delete alarm %1").arg(row.summary)
                    FocusRing { shown: deleteButton.visualFocus }
                }
                }
            }
        }

        Text {
            Layout.fillWidth: true
            visible: panel.alarms !== null && !panel.alarms.canWakeTheMachine && panel.alarms.nextText !== ""
            wrapMode: Text.Wrap
            text: qsTr("This computer cannot wake itself for an alarm: while it sleeps, the alarm cannot ring.")
            color: Theme.secondary
            font.pixelSize: Theme.captionSize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        WrappingSwitch {
            id: awakeSwitch
            Layout.fillWidth: true
            text: qsTr("Keep the computer awake until the alarm")
            checked: panel.alarms ? panel.alarms.keepsAwake : false
            onToggled: panel.alarms.keepsAwake = checked
        }
        WrappingSwitch {
            id: sessionSwitch
            Layout.fillWidth: true
            text: qsTr("Start with the session while an alarm is on")
            checked: panel.alarms ? panel.alarms.startsWithSession : false
            onToggled: panel.alarms.startsWithSession = checked
        }

        RowLayout {
            spacing: Theme.defaultSpacing
            Button {
                id: addButton
                objectName: "addAlarm"
                text: qsTr("Add alarm")
                onClicked: editor.openFor(null)
                Accessible.name: text
                FocusRing { shown: addButton.visualFocus }
            }
            Button {
                id: undoButton
                visible: panel.alarms !== null && panel.alarms.canUndoRemove
                text: qsTr("Undo delete")
                onClicked: panel.alarms.undoRemove()
                Accessible.name: text
                FocusRing { shown: undoButton.visualFocus }
            }
            Item { Layout.fillWidth: true }
            Button {
                id: closeButton
                text: qsTr("Close")
                onClicked: panel.close()
                Accessible.name: text
                FocusRing { shown: closeButton.visualFocus }
            }
        }
    }

    AlarmEditor {
        id: editor
        alarms: panel.alarms
        app: panel.app
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.defaultPadding, 460)
    }
}

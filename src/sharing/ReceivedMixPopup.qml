// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// What a link or a file brought, before anything is saved: each mix with its sounds and those this
// catalogue lacks, or the one sentence saying why nothing could be read. A name already taken is
// replaced only when the person says so; Keep both saves under a new name. Cancel, Escape or a
// tap outside keeps nothing.
Popup {
    id: popup
    property MixSharing sharing: null
    readonly property var mixes: sharing ? sharing.received : []
    readonly property int takenCount: sharing ? sharing.takenCount : 0
    readonly property bool waiting: sharing !== null && (mixes.length > 0 || sharing.note !== "")

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 40 : 420)
    modal: true
    focus: true
    padding: Theme.defaultPadding
    onWaitingChanged: waiting ? open() : close()
    Component.onCompleted: if (waiting) open()
    onClosed: if (waiting) sharing.dismissReceived()
    background: Rectangle {
        color: Theme.panelBlue
        radius: 15
    }

    function save(takenNames) {
        popup.sharing.saveReceived(takenNames)
    }

    // A popup is no item, so a screen reader sees it through what it holds: this names the dialog.
    Column {
        width: parent.width
        spacing: Theme.defaultSpacing
        Accessible.role: Accessible.Dialog
        Accessible.name: title.visible ? title.text : qsTr("Shared mix")
        Text {
            id: title
            objectName: "receivedTitle"
            width: parent.width
            text: popup.mixes.length === 1 ? qsTr("A shared mix") : qsTr("Mixes to import: %1").arg(popup.mixes.length)
            visible: popup.mixes.length > 0
            Accessible.ignored: true // the dialog's name
            color: "white"
            font.pixelSize: 17
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        ListView {
            id: list
            width: parent.width
            height: Math.min(contentHeight, 260)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: popup.mixes
            spacing: 6
            delegate: Text {
                required property var modelData
                width: ListView.view.width
                text: "<b>" + modelData.name.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</b><br>"
                      + qsTr("Sounds: %1").arg(modelData.sounds.replace(/&/g, "&amp;").replace(/</g, "&lt;"))
                      + (modelData.missing !== "" ? "<br>" + qsTr("Not in this catalogue: %1").arg(modelData.missing.replace(/&/g, "&amp;").replace(/</g, "&lt;")) : "")
                      + (modelData.taken ? "<br>" + qsTr("A saved mix already has this name.") : "")
                textFormat: Text.StyledText
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.name + ". " + qsTr("Sounds: %1").arg(modelData.sounds)
                                 + (modelData.missing !== "" ? ". " + qsTr("Not in this catalogue: %1").arg(modelData.missing) : "")
                                 + (modelData.taken ? ". " + qsTr("A saved mix already has this name.") : "")
                color: "white"
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
        }
        Text {
            objectName: "receivedNote"
            width: parent.width
            visible: text !== ""
            text: popup.sharing ? popup.sharing.note : ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.secondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Flow {
            width: parent.width
            spacing: Theme.defaultSpacing
            layoutDirection: Qt.RightToLeft
            MixTextButton {
                objectName: "saveReceived"
                visible: popup.mixes.length > 0 && popup.takenCount === 0
                text: qsTr("Save")
                onActivated: popup.save(MixSharing.Replace)
            }
            MixTextButton {
                objectName: "replaceReceived"
                visible: popup.takenCount > 0
                text: qsTr("Replace")
                onActivated: popup.save(MixSharing.Replace)
            }
            MixTextButton {
                objectName: "keepBothReceived"
                visible: popup.takenCount > 0
                text: qsTr("Keep both")
                onActivated: popup.save(MixSharing.KeepBoth)
            }
            MixTextButton {
                objectName: "cancelReceived"
                text: popup.mixes.length > 0 ? qsTr("Cancel") : qsTr("Close")
                onActivated: popup.close()
            }
        }
    }
}

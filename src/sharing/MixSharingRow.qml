// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Sonavia

// Mixes going out and coming in: the link and the file of one saved mix (the one that plays, the
// only one, or one chosen from a list), one file of every saved mix, Import; what the last of
// these did. What comes in shows in ReceivedMixPopup, over every page (ContentView). With
// everyMix, only what keeps every mix at once (the settings': a fresh profile has no saved mix
// row to import from).
Column {
    id: sharingRow
    property MixSharing sharing: null
    property bool everyMix: false
    // The saved mix that plays, or "".
    property string mixName
    property var savedMixes: []
    readonly property bool hasMixes: savedMixes.length > 0
    readonly property string fileFilter: qsTr("Sonavia mixes") + " (*.sonaviamix)"

    // "link" or "file", for the mix that plays or the only one; with more, the person chooses.
    function share(action) {
        if (mixName !== "" && savedMixes.indexOf(mixName) >= 0)
            shareMix(action, mixName)
        else if (savedMixes.length === 1)
            shareMix(action, savedMixes[0])
        else {
            chooser.action = action
            chooser.open()
        }
    }
    function shareMix(action, name) {
        if (action === "link") {
            sharingRow.sharing.copyLink(name)
        } else {
            exporter.all = false
            exporter.mixName = name
            exporter.open()
        }
    }

    visible: sharing !== null
    spacing: 6

    Flow {
        width: sharingRow.width
        spacing: Theme.defaultSpacing
        MixTextButton {
            objectName: "copyMixLink"
            visible: sharingRow.hasMixes && !sharingRow.everyMix
            text: qsTr("Copy link")
            onActivated: sharingRow.share("link")
        }
        MixTextButton {
            objectName: "exportMix"
            visible: sharingRow.hasMixes && !sharingRow.everyMix
            text: qsTr("Export")
            onActivated: sharingRow.share("file")
        }
        MixTextButton {
            objectName: "exportAllMixes"
            visible: sharingRow.hasMixes
            text: qsTr("Export all mixes")
            onActivated: {
                exporter.all = true
                exporter.open()
            }
        }
        MixTextButton {
            objectName: "importMixes"
            text: sharingRow.everyMix ? qsTr("Import mixes") : qsTr("Import")
            onActivated: importer.open()
        }
    }

    Text {
        objectName: "sharingStatus"
        width: sharingRow.width
        visible: text !== ""
        text: sharingRow.sharing ? sharingRow.sharing.status : ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Theme.secondary
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }

    FileDialog {
        id: exporter
        property bool all: false
        property string mixName
        //: Title of the file chooser that writes mixes to a file.
        title: all ? qsTr("Export all mixes") : qsTr("Export")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "sonaviamix"
        nameFilters: [sharingRow.fileFilter]
        onAccepted: {
            if (all)
                sharingRow.sharing.exportAll(selectedFile)
            else
                sharingRow.sharing.exportMix(mixName, selectedFile)
        }
    }

    FileDialog {
        id: importer
        //: Title of the file chooser that reads mixes from a file.
        title: qsTr("Import")
        fileMode: FileDialog.OpenFile
        nameFilters: [sharingRow.fileFilter, qsTr("All files") + " (*)"]
        onAccepted: sharingRow.sharing.importFile(selectedFile)
    }

    Popup {
        id: chooser
        property string action
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(320, parent ? parent.width - 40 : 320)
        modal: true
        focus: true
        padding: Theme.defaultPadding
        background: Rectangle {
            color: Theme.panelBlue
            radius: 15
        }
        // A popup is no item: this names the dialog for a screen reader.
        Flow {
            width: parent.width
            spacing: Theme.defaultSpacing
            Accessible.role: Accessible.Dialog
            Accessible.name: chooser.action === "link" ? qsTr("Copy the link of which mix?") : qsTr("Export which mix?")
            Text {
                width: parent.width
                text: parent.Accessible.name
                Accessible.ignored: true
                color: "white"
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
            Repeater {
                model: sharingRow.savedMixes
                delegate: MixTextButton {
                    required property string modelData
                    text: modelData
                    onActivated: {
                        chooser.close() // qmllint disable unqualified
                        sharingRow.shareMix(chooser.action, modelData) // qmllint disable unqualified
                    }
                }
            }
        }
    }
}

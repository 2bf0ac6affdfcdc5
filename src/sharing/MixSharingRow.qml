// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Dialogs
import Sonavia

// Mixes going out and coming in: the link and the file of the saved mix that plays, one file of
// every saved mix, Import; what the last of these did; and the popup that shows what came in.
Column {
    id: sharingRow
    property MixSharing sharing: null
    // The saved mix that plays, or "": only a saved mix has a link or a file.
    property string mixName
    property bool hasMixes: false
    readonly property string fileFilter: qsTr("Sonavia mixes") + " (*.sonaviamix)"

    visible: sharing !== null
    spacing: 6

    Flow {
        width: sharingRow.width
        spacing: Theme.defaultSpacing
        MixTextButton {
            objectName: "copyMixLink"
            visible: sharingRow.mixName !== ""
            text: qsTr("Copy link")
            onActivated: sharingRow.sharing.copyLink(sharingRow.mixName)
        }
        MixTextButton {
            objectName: "exportMix"
            visible: sharingRow.mixName !== ""
            text: qsTr("Export")
            onActivated: {
                exporter.all = false
                exporter.open()
            }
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
            text: qsTr("Import")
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
        //: Title of the file chooser that writes mixes to a file.
        title: all ? qsTr("Export all mixes") : qsTr("Export")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "sonaviamix"
        nameFilters: [sharingRow.fileFilter]
        onAccepted: {
            if (all)
                sharingRow.sharing.exportAll(selectedFile)
            else
                sharingRow.sharing.exportMix(sharingRow.mixName, selectedFile)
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

    ReceivedMixPopup {
        sharing: sharingRow.sharing
    }
}

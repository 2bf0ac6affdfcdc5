// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Sonavia

// The settings' list of folders whose sound files join "Your sounds" by themselves: the default
// folder, always there, and the folders the person added, each with a button to stop watching it
// (its files stay on disk; they only leave the list).
Column {
    id: folders
    property OwnSoundLibrary library: null

    spacing: Theme.defaultSpacing
    visible: library !== null

    Text {
        width: folders.width
        //: Heading in the settings above the folders watched for sound files.
        text: qsTr("Folders of your sounds")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: "white"
        font.pixelSize: Theme.bodySize
        font.weight: Font.Medium
    }
    Text {
        objectName: "defaultSoundFolder"
        width: folders.width
        text: folders.library ? folders.library.defaultFolder : ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Theme.secondary
        font.pixelSize: 13
        wrapMode: Text.WrapAnywhere
    }
    Repeater {
        model: folders.library ? folders.library.folders : []
        Item {
            id: folderRow
            required property string modelData
            width: folders.width
            height: Math.max(folderText.implicitHeight, removeFolder.height)
            Text {
                id: folderText
                anchors.left: parent.left
                anchors.right: removeFolder.left
                anchors.rightMargin: Theme.defaultSpacing
                anchors.verticalCenter: parent.verticalCenter
                text: folderRow.modelData
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.secondary
                font.pixelSize: 13
                wrapMode: Text.WrapAnywhere
            }
            MixIconButton {
                id: removeFolder
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark"
                //: %1 is a folder; its files are not deleted.
                name: qsTr("Stop watching %1").arg(folderRow.modelData)
                onActivated: folders.library.removeFolder(folderRow.modelData)
            }
        }
    }
    MixTextButton {
        objectName: "addSoundFolder"
        text: qsTr("Add a folder of sounds")
        onActivated: folderChooser.open()
    }
    FolderDialog {
        id: folderChooser
        title: qsTr("Add a folder of sounds")
        onAccepted: folders.library.addFolder(folderChooser.selectedFolder)
    }
}

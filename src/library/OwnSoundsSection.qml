// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Sonavia

// "Your sounds": the person's own sound files as cards in a row, the button that adds more
// through the desktop's file chooser, the progress of files being added, and one sentence for
// each file that could not be.
Column {
    id: section
    property OwnSoundLibrary library: null
    property Mixer mixer: null
    // A card was chosen: the view opens the player with this sound, from that cover.
    signal openRequested(var sound, Item cover)

    spacing: Theme.defaultSpacing
    visible: library !== null

    //: Heading of the section of the person's own sound files.
    readonly property string heading: qsTr("Your sounds")

    Item {
        width: section.width
        height: Math.max(headingText.implicitHeight, addButton.height)
        Text {
            id: headingText
            objectName: "ownHeading"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: section.heading
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 24
            font.weight: Font.Medium
        }
        MixTextButton {
            id: addButton
            objectName: "addOwnSounds"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Add your own sounds")
            onActivated: chooser.open()
        }
    }

    Text {
        objectName: "ownHint"
        width: section.width
        visible: section.library !== null && section.library.count === 0 && !section.library.busy
        //: %1 is the folder whose sound files are added by themselves.
        text: section.library ? qsTr("Choose sound files, drop them on the window, or put them in %1.").arg(section.library.defaultFolder) : ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Theme.secondary
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }

    Column {
        width: section.width
        spacing: 4
        visible: section.library !== null && section.library.busy
        Text {
            objectName: "ownProgress"
            width: parent.width
            //: Files being looked at while they are added; %1 and %2 are counts.
            text: section.library ? qsTr("Adding sounds: %1 of %2").arg(section.library.progressDone).arg(section.library.progressTotal) : ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.secondary
            font.pixelSize: 13
        }
        ProgressBar {
            width: parent.width
            from: 0
            to: section.library ? Math.max(1, section.library.progressTotal) : 1
            value: section.library ? section.library.progressDone : 0
            Accessible.name: qsTr("Adding sounds")
        }
    }

    Column {
        width: section.width
        spacing: 4
        visible: section.library !== null && section.library.messages.length > 0
        Repeater {
            model: section.library ? section.library.messages : []
            Text {
                required property string modelData
                width: section.width
                text: modelData
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.secondary
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        }
        MixTextButton {
            objectName: "dismissOwnMessages"
            //: Hides the sentences about files that could not be added.
            text: qsTr("Dismiss")
            onActivated: section.library.dismissMessages()
        }
    }

    ListView {
        id: cards
        objectName: "ownSounds"
        width: section.width
        height: count > 0 ? Theme.cardHeight + Theme.defaultSpacing + 20 : 0
        orientation: ListView.Horizontal
        spacing: Theme.defaultSpacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: section.library
        delegate: OwnSoundCard {
            id: card
            mixer: section.mixer
            onOpenRequested: section.openRequested(section.library.get(card.index), card.cover)
            onAddRequested: section.mixer.addSound(card.soundId)
            onRenameRequested: {
                renamer.soundId = card.soundId
                renamer.currentName = card.nameSound
                renamer.open()
            }
            onRemoveRequested: section.library.remove(card.soundId)
        }
    }

    FileDialog {
        id: chooser
        //: Title of the file chooser that adds a person's own sound files.
        title: qsTr("Add your own sounds")
        fileMode: FileDialog.OpenFiles
        nameFilters: [qsTr("Sound files") + " (" + (section.library ? section.library.soundPatterns : "*") + ")",
                      qsTr("All files") + " (*)"]
        onAccepted: section.library.addUrls(chooser.selectedFiles)
    }

    Popup {
        id: renamer
        property string soundId
        property string currentName
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(320, parent ? parent.width - 40 : 320)
        modal: true
        focus: true
        padding: Theme.defaultPadding
        onOpened: {
            newName.text = renamer.currentName
            newName.selectAll()
            newName.forceActiveFocus()
        }
        background: Rectangle {
            color: Theme.panelBlue
            radius: 15
        }
        function rename() {
            if (section.library.rename(renamer.soundId, newName.text))
                renamer.close()
        }
        Column {
            width: parent.width
            spacing: Theme.defaultSpacing
            MixNameField {
                id: newName
                objectName: "newOwnSoundNameField"
                width: parent.width
                placeholderText: qsTr("New name of the sound")
                Accessible.name: qsTr("New name of the sound")
                onAccepted: renamer.rename()
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.defaultSpacing
                MixTextButton {
                    objectName: "renameOwnCancel"
                    text: qsTr("Cancel")
                    onActivated: renamer.close()
                }
                MixTextButton {
                    objectName: "renameOwnConfirm"
                    text: qsTr("Rename")
                    onActivated: renamer.rename()
                }
            }
        }
    }
}

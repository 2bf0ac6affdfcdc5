// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The saved mixes, in a row above the grid: pressing one (or Enter on it) plays it. Each has a
// button that renames it (in a popup) and one that deletes it; the last deletion can be undone. A mix played without some of its
// sounds (they left the catalogue) says which.
Column {
    id: row
    // None in a view without the app: the row is then hidden.
    property Mixer mixer: null
    property MixSharing sharing: null
    property OfflineKeeper keeper: null
    // A mix began to play: the view shows it in the player.
    signal mixPlayed()

    spacing: 6
    // Shown once there is a mix to manage (or news of one): a first launch keeps its grid where it
    // always was. A file of mixes opens from the file manager or `sonavia FILE` at any time.
    visible: mixer !== null && (mixer.savedMixes.length > 0 || mixer.canUndoRemove || mixer.missingNames !== "" || (sharing !== null && sharing.status !== ""))

    ListView {
        id: chips
        objectName: "savedMixes"
        width: row.width
        height: count > 0 ? 36 : 0
        orientation: ListView.Horizontal
        spacing: Theme.defaultSpacing
        clip: true
        model: row.mixer ? row.mixer.savedMixes : []
        delegate: FrostedRectangle {
            id: chip
            required property string modelData
            width: chipName.implicitWidth + 2 * Theme.defaultSpacing + keepMix.width + rename.width + remove.width + 12
            height: 36
            radius: 18
            Item {
                width: chipName.implicitWidth + 2 * Theme.defaultSpacing
                height: parent.height
                Text {
                    id: chipName
                    anchors.centerIn: parent
                    text: chip.modelData
                    Accessible.ignored: true
                    color: "white"
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
                PressArea {
                    objectName: "mix_" + chip.modelData
                    name: qsTr("Play mix %1").arg(chip.modelData)
                    ringRadius: 18
                    onActivated: {
                        if (row.mixer.playMix(chip.modelData)) // qmllint disable unqualified
                            row.mixPlayed() // qmllint disable unqualified
                    }
                }
            }
            KeepMixOfflineButton {
                id: keepMix
                objectName: "keepMix_" + chip.modelData
                keeper: row.keeper // qmllint disable unqualified
                mixName: chip.modelData
                anchors.right: rename.left
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
            }
            MixIconButton {
                id: rename
                anchors.right: remove.left
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                symbol: "pencil"
                name: qsTr("Rename mix %1").arg(chip.modelData)
                onActivated: {
                    renamer.mixName = chip.modelData // qmllint disable unqualified
                    renamer.open() // qmllint disable unqualified
                }
            }
            MixIconButton {
                id: remove
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark"
                name: qsTr("Delete mix %1").arg(chip.modelData)
                onActivated: row.mixer.removeMix(chip.modelData) // qmllint disable unqualified
            }
        }
    }

    MixSharingRow { width: row.width; sharing: row.sharing; mixName: row.mixer ? row.mixer.mixName : ""; savedMixes: chips.model }

    RenameMixPopup {
        id: renamer
        mixer: row.mixer
    }

    MixTextButton {
        objectName: "undoDeleteMix"
        visible: row.mixer !== null && row.mixer.canUndoRemove
        text: qsTr("Undo delete")
        onActivated: row.mixer.undoRemoveMix()
    }

    Text {
        objectName: "missingSounds"
        width: row.width
        visible: text !== ""
        text: row.mixer && row.mixer.missingNames !== "" ? qsTr("No longer in the catalogue: %1").arg(row.mixer.missingNames) : ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Theme.secondary
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
}

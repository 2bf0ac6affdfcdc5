// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Sonavia

// The card of one of the person's own sounds: the same cover and name as a catalogue card, a
// "Missing" badge when its file has gone, and buttons to add it to the mix, rename it and remove
// it (which forgets it; the file stays).
Item {
    id: card
    required property int index
    required property string soundId
    required property string nameSound
    required property url coverAddress
    required property bool missing
    required property bool canPlay
    property Mixer mixer: null
    readonly property alias pressArea: cardPress
    readonly property alias cover: cardCover

    signal openRequested()
    signal addRequested()
    signal renameRequested()
    signal removeRequested()

    width: Theme.cardWidth
    height: cardColumn.height

    Column {
        id: cardColumn
        spacing: Theme.defaultSpacing
        CoverPicture {
            id: cardCover
            objectName: "cover"
            width: Theme.cardWidth
            height: Theme.cardHeight
            source: card.coverAddress
            cornerColor: Theme.panelBlue
            opacity: card.missing ? 0.4 : 1
        }
        Text {
            objectName: "name"
            Accessible.ignored: true
            width: Theme.cardWidth
            text: card.nameSound
            color: "white"
            font.pixelSize: 12
            font.weight: Font.Medium
            elide: Text.ElideRight
            // A name in a right-to-left script reads from its own side.
            horizontalAlignment: Text.AlignLeft
        }
    }

    FrostedRectangle {
        objectName: "missingBadge"
        visible: card.missing
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.cardHeight / 2 - height / 2
        width: missingText.implicitWidth + 2 * Theme.defaultSpacing
        height: 26
        radius: 13
        Text {
            id: missingText
            anchors.centerIn: parent
            //: On the card of a person's own sound whose file was moved or deleted.
            text: qsTr("Missing")
            Accessible.ignored: true
            color: "white"
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }

    PressArea {
        id: cardPress
        anchors.fill: cardColumn
        //: The card of a person's own sound whose file is gone; %1 is its name.
        name: card.missing ? qsTr("%1, missing").arg(card.nameSound) : card.nameSound
        ringRadius: Theme.cardRadius
        onActivated: card.openRequested()
    }

    Column {
        x: Theme.cardWidth - width - 6
        y: 6
        spacing: 6
        MixIconButton {
            objectName: "addOwnToMix"
            visible: card.canPlay && card.mixer !== null && card.mixer.canAdd
            symbol: "plus"
            name: qsTr("Add %1 to the mix").arg(card.nameSound)
            onActivated: card.addRequested()
        }
        MixIconButton {
            objectName: "renameOwnSound"
            symbol: "pencil"
            name: qsTr("Rename %1").arg(card.nameSound)
            onActivated: card.renameRequested()
        }
        MixIconButton {
            objectName: "removeOwnSound"
            symbol: "xmark"
            //: Forgets a person's own sound; the file itself is kept.
            name: qsTr("Remove %1 from your sounds").arg(card.nameSound)
            onActivated: card.removeRequested()
        }
    }
}

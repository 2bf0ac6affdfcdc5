// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The full-screen player of the chosen sound: its cover over the whole page, a close button,
// the name with a note, and the play/pause button. It opens by growing the cover out of the
// card it was tapped on (origin, in this item's coordinates); with no origin it starts full.
Item {
    id: player
    required property HomeController home
    // Where the tapped card's cover was, in this item's coordinates.
    property rect origin: Qt.rect(0, 0, 0, 0)
    // What the person keeps offline, for the sound's "Keep offline" button; none hides it.
    property OfflineKeeper keeper: null
    // What plays with the sound, and the sounds that can join it; without a mixer the player
    // has the sound alone.
    property Mixer mixer: null
    property QtObject sounds: null

    readonly property string backgroundNote: qsTr("You can listen this sound in the background.")
    readonly property string soundName: home.sound ? home.sound.nameSound : ""
    readonly property bool isPlaying: home.audiovm.isPlaying
    // Nothing moves while the window cannot be seen; what is shown again is the right state.
    readonly property bool seen: WindowExposure.exposed

    // 0: the cover sits on its card; 1: it fills the page.
    property real progress: origin.width > 0 ? 0 : 1

    Component.onCompleted: {
        // Takes the keyboard from the grid it covers: Space and Escape work at once, and Tab
        // starts at the close button.
        forceActiveFocus()
        if (progress < 1)
            opening.start()
    }

    // Space plays and pauses, Escape closes, wherever the focus is inside the player (a focused
    // button handles Space itself).
    Keys.onSpacePressed: event => {
        if (!event.isAutoRepeat)
            player.home.playPause()
    }
    Keys.onEscapePressed: player.home.close()

    NumberAnimation {
        id: opening
        target: player
        property: "progress"
        to: 1
        duration: Springs.standardDuration
        easing: Springs.standard
    }

    // 1. The cover.
    CoverPicture {
        id: cover
        objectName: "playerCover"
        x: player.origin.x * (1 - player.progress)
        y: player.origin.y * (1 - player.progress)
        width: player.origin.width + (player.width - player.origin.width) * player.progress
        height: player.origin.height + (player.height - player.origin.height) * player.progress
        source: player.home.coverAddress
        detailed: true
        detailSize: Qt.size(player.width, player.height)
        radius: Theme.cardRadius * (1 - player.progress)
        cornerColor: Theme.background

        // Swells to 1.06 and back, ease in and out over 2.5 s each way, for as long as the
        // sound plays; when it stops, it settles to 1 in one 2.5 s move. The swell is slow (at
        // most a pixel a step at the cover's edge), so it steps twenty times a second instead of
        // at the screen's rate: every step redraws the whole cover. It keeps time while unseen,
        // so it shows where it would be when the window shows again.
        Timer {
            id: swelling
            // When the swell would have left 1.0, so that it goes on from the scale it starts at.
            property double origin: 0
            interval: 50
            repeat: true
            running: player.home.showAnimation && player.seen
            triggeredOnStart: true // the right scale at once when the window shows again
            onTriggered: cover.pictureScale = cover.swellAt(Date.now() - origin)
        }
        function inOutQuad(x) { return x < 0.5 ? 2 * x * x : 1 - Math.pow(2 - 2 * x, 2) / 2 }
        function swellAt(ms) {
            const t = (ms % 5000) / 2500
            return 1 + 0.06 * inOutQuad(t <= 1 ? t : 2 - t)
        }
        function startSwell() {
            const y = Math.max(0, Math.min(1, (cover.pictureScale - 1) / 0.06))
            const x = y < 0.5 ? Math.sqrt(y / 2) : 1 - Math.sqrt((1 - y) / 2)
            swelling.origin = Date.now() - x * 2500
        }
        Component.onCompleted: if (player.home.showAnimation) cover.startSwell()
        NumberAnimation {
            id: settling
            running: !player.home.showAnimation && cover.pictureScale !== 1 && player.seen
            target: cover
            property: "pictureScale"
            to: 1.0
            duration: 2500
            easing.type: Easing.InOutQuad
        }
        // Unseen, the cover is where it would have settled by now.
        function settleUnseen() {
            if (player.seen || player.home.showAnimation)
                return
            settling.stop()
            pictureScale = 1
        }
        Connections {
            target: player
            function onSeenChanged() { cover.settleUnseen() }
        }
        Connections {
            target: player.home
            function onShowAnimationChanged() {
                if (player.home.showAnimation)
                    cover.startSwell()
                cover.settleUnseen()
            }
        }
    }

    Item {
        id: controls
        anchors.fill: parent
        opacity: Math.max(0, Math.min(1, player.progress))

        // 2. The close button, at the top-leading corner of a frame 50 points narrower than
        // the page, centred.
        FrostedRectangle {
            id: closeButton
            objectName: "closeButton"
            anchors.left: parent.left
            anchors.leftMargin: 25 + Theme.defaultPadding
            y: Theme.defaultPadding
            width: 40
            height: 40
            radius: 20
            Symbol {
                anchors.centerIn: parent
                name: "xmark"
                size: 16
                bold: true
            }
            PressArea {
                objectName: "closePress"
                name: qsTr("Close")
                ringRadius: parent.radius
                onActivated: player.home.close()
            }
        }

        PlayerKeepOffline {
            anchors.right: parent.right
            anchors.rightMargin: 25 + Theme.defaultPadding
            y: Theme.defaultPadding
            keeper: player.keeper
            soundId: player.home.sound ? player.home.sound.id : ""
            nameSound: player.soundName
        }

        // The mix: its sounds and volumes, and the buttons that add a sound and save the mix.
        Loader {
            objectName: "mixPanelLoader"
            active: player.mixer !== null && player.sounds !== null
            anchors.left: parent.left
            anchors.bottom: bottomBar.top
            anchors.margins: Theme.defaultPadding
            sourceComponent: MixPanel {
                mixer: player.mixer // qmllint disable unqualified
                sounds: player.sounds // qmllint disable unqualified
            }
        }

        // 3. The bottom bar: the name and the note, then the play/pause button.
        Item {
            id: bottomBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.defaultPadding
            height: Math.max(texts.implicitHeight, playButton.height)

            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: playButton.left
                anchors.rightMargin: Theme.defaultSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 9
                Text {
                    objectName: "playerName"
                    width: parent.width
                    text: player.soundName
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: "white"
                    font.pixelSize: 32
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: player.backgroundNote
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Theme.secondary
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
            }

            FrostedRectangle {
                id: playButton
                objectName: "playButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                radius: 30
                Symbol {
                    objectName: "playSymbol"
                    // The play triangle points the way sound runs in every language.
                    LayoutMirroring.enabled: false
                    anchors.centerIn: parent
                    // The play triangle's weight sits left of its box; nudge it to look centred.
                    anchors.horizontalCenterOffset: player.isPlaying ? 0 : 1
                    name: player.isPlaying ? "pause.fill" : "play.fill"
                    size: 20
                }
                PressArea {
                    objectName: "playPress"
                    name: player.isPlaying ? qsTr("Pause") : qsTr("Play")
                    ringRadius: parent.radius
                    onActivated: player.home.playPause()
                }
            }
        }
    }
}

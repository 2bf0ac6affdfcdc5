// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// What plays, above the tab bar, while a mix of two or more sounds plays or is paused: its name,
// a play/pause button and, on a tap of the name, the mix's player (sliders, "Save mix").
FrostedRectangle {
    id: bar
    required property AudioPlayer audio
    required property Mixer mixer
    signal openRequested()

    readonly property bool wanted: mixer !== null && mixer.count >= 2
    height: 52
    radius: height / 2

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Now playing")

    Item {
        id: titleArea
        anchors.left: parent.left
        anchors.right: playButton.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            text: bar.mixer ? bar.mixer.title : ""
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        PressArea {
            name: qsTr("Open the mix %1").arg(bar.mixer ? bar.mixer.title : "")
            ringRadius: 8
            onActivated: bar.openRequested()
        }
    }

    MixIconButton {
        id: playButton
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        symbol: bar.audio && bar.audio.isPlaying ? "pause.fill" : "play.fill"
        name: bar.audio && bar.audio.isPlaying ? qsTr("Pause the mix") : qsTr("Play the mix")
        onActivated: bar.audio.playPause()
    }
}

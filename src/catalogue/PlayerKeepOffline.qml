// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// "Keep offline" in the player: the toggle of the sound shown, with how far its download is in
// words beside it.
Row {
    id: keep
    property OfflineKeeper keeper: null
    property string soundId
    property string nameSound
    // Kept and not given up: pressed, it lets the copy go; a download that gave up is tried again.
    readonly property bool kept: keeper !== null && button.listed(keeper.sounds, soundId) && !button.failed
    readonly property var progress: keeper ? keeper.soundProgress[soundId] : undefined

    visible: keeper !== null && soundId !== "" && keeper.canKeep(soundId)
    spacing: Theme.defaultSpacing
    layoutDirection: Qt.RightToLeft

    KeepOfflineButton {
        id: button
        objectName: "playerKeepOffline"
        width: 40
        height: 40
        name: keep.kept ? qsTr("Remove offline copy of %1").arg(keep.nameSound) : qsTr("Keep %1 offline").arg(keep.nameSound)
        kept: keep.kept
        progress: keep.progress
        failed: keep.keeper !== null && button.listed(keep.keeper.failed, keep.soundId)
        onActivated: {
            if (keep.kept)
                keep.keeper.removeSound(keep.soundId)
            else
                keep.keeper.keepSound(keep.soundId)
        }
    }
    Text {
        objectName: "playerKeepProgress"
        anchors.verticalCenter: parent.verticalCenter
        visible: keep.progress !== undefined
        //: Beside the player's "Keep offline" button while the sound downloads.
        text: qsTr("Downloading %1%").arg(Math.round((keep.progress === undefined ? 0 : keep.progress) * 100))
        // The button's description says the same to a screen reader.
        Accessible.ignored: true
        color: "white"
        font.pixelSize: 14
        font.weight: Font.Medium
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// "Keep offline" for a saved mix: every sound of the mix is downloaded now and kept whatever the
// cache's limit; pressed again, the copies are let go (those other kept things need stay).
KeepOfflineButton {
    id: button
    property OfflineKeeper keeper: null
    required property string mixName
    readonly property bool keptMix: keeper !== null && listed(keeper.mixes, mixName)

    visible: keeper !== null
    width: visible ? 32 : 0
    height: 32
    name: keptMix ? qsTr("Remove offline copy of mix %1").arg(mixName) : qsTr("Keep mix %1 offline").arg(mixName)
    kept: keptMix
    progress: keeper ? keeper.mixProgress[mixName] : undefined
    onActivated: {
        if (keptMix)
            keeper.removeMix(mixName)
        else
            keeper.keepMix(mixName)
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The small badge on a cover whose sound plays with no network; the card's description says it
// in words.
Rectangle {
    width: 20
    height: 20
    radius: 10
    color: Theme.accent
    Accessible.ignored: true
    OfflineGlyph {
        anchors.centerIn: parent
        size: 11
    }
}

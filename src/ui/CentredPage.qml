// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// Holds a page that reads best at a phone's width: on a wider window it stands centred at most
// Theme.pageMaxWidth wide, over the window's own background. The page fills the column.
Item {
    id: frame
    default property alias page: column.data

    Item {
        id: column
        width: Math.min(frame.width, Theme.pageMaxWidth)
        height: frame.height
        anchors.horizontalCenter: parent.horizontalCenter
    }
}

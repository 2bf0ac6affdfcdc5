// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// The ultra-thin material: translucent enough for light shapes behind it to show through.
Rectangle {
    color: Theme.ultraThinMaterial
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 1
}

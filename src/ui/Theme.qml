// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick

// The shared palette and the platform-like colours and type sizes of the app.
QtObject {
    readonly property color accent: Qt.rgba(0.45067984, 0.54994088, 0.91602653, 1)
    readonly property color deepBlue: Qt.rgba(0.07861821, 0.13601241, 0.49186587, 1)
    readonly property color panelBlue: Qt.rgba(8 / 255, 10 / 255, 76 / 255, 1)
    // The "BackGround" colour of every full-screen page.
    readonly property color background: "#0b0d2e"
    // The secondary label colour of the dark appearance.
    readonly property color secondary: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)
    // The ultra-thin material. With no blur in the software renderer, a denser veil keeps labels
    // readable over busy pictures while light shapes behind it still glow through.
    readonly property color ultraThinMaterial: Qt.rgba(0.24, 0.26, 0.40, 0.6)

    readonly property int bodySize: 17
    readonly property int captionSize: 12
    readonly property int titleSize: 28
    readonly property int title2Size: 22
    readonly property real defaultPadding: 16
    readonly property real defaultSpacing: 8
}

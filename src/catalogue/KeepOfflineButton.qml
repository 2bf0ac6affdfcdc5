// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import Sonavia

// The round "Keep offline" toggle of a sound or a mix: filled once kept, a ring filling round it
// while the download runs. The one who places it says what it keeps (name, kept, progress) and
// does the keeping (activated).
FrostedRectangle {
    id: button
    required property string name
    property bool kept: false
    // 0 to 1 while a download runs; undefined otherwise.
    property var progress: undefined
    property bool failed: false
    readonly property bool downloading: progress !== undefined
    readonly property alias pressArea: press
    // Whoever places it takes Tab and Shift+Tab from it (a card's chain of controls).
    property bool chainsTab: false
    signal activated()

    // Whether a list of ids or names from the keeper holds this one.
    function listed(list, entry) {
        return list.indexOf(entry) >= 0
    }
    signal tabPressed(var event)
    signal backtabPressed(var event)

    width: 30
    height: 30
    radius: width / 2
    color: kept && !downloading ? Theme.accent : Theme.ultraThinMaterial

    OfflineGlyph {
        anchors.centerIn: parent
        size: button.width * 0.45
    }

    // How far the download is, clockwise from the top.
    Shape {
        anchors.fill: parent
        visible: button.downloading
        antialiasing: true
        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.accent
            strokeWidth: 3
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: button.width / 2
                centerY: button.height / 2
                radiusX: button.width / 2 - 1.5
                radiusY: button.height / 2 - 1.5
                startAngle: -90
                sweepAngle: 360 * Math.max(0.02, button.progress === undefined ? 0 : button.progress)
            }
        }
    }

    PressArea {
        id: press
        objectName: "keepOffline"
        name: button.name
        ringRadius: button.radius
        //: Accessible description of a "Keep offline" button while its download runs.
        Accessible.description: button.downloading ? qsTr("Downloading for offline use: %1%").arg(Math.round(button.progress * 100))
            //: Accessible description of a "Keep offline" button whose download gave up.
            : button.failed ? qsTr("Could not be downloaded. Press again to try again.")
            //: Accessible description of a "Keep offline" button once its sound is on this computer.
            : button.kept ? qsTr("Available offline") : ""
        onActivated: button.activated()
        Keys.onTabPressed: event => {
            event.accepted = false
            if (button.chainsTab)
                button.tabPressed(event)
        }
        Keys.onBacktabPressed: event => {
            event.accepted = false
            if (button.chainsTab)
                button.backtabPressed(event)
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Sonavia

// The splash shown at every launch: the starry intro, then either the one-time name page or the
// hand-over to the main content. State and timing live in SplashController; this file only lays
// out and animates. Nothing here follows the input panel, so the layout stays put when a keyboard
// shows up.
Rectangle {
    id: splash
    required property SonaviaApp app
    property SplashController controller: app ? app.splash : null

    readonly property bool animation: controller ? controller.animation : false
    readonly property bool animation1: controller ? controller.animation1 : false
    readonly property int index: controller ? controller.index : 0

    color: Theme.background

    // Debug hook for tests of the real window: with QT_LOGGING_RULES="sonavia.ui.info=true" the
    // splash reports on standard error when the name page has settled (with the centres of its
    // controls in window coordinates) and when it lets go of the main content.
    LoggingCategory {
        id: uiLog
        name: "sonavia.ui"
        defaultLogLevel: LoggingCategory.Warning
    }

    function centreOf(item) {
        const p = item.mapToItem(null, item.width / 2, item.height / 2)
        return Math.round(p.x) + "," + Math.round(p.y)
    }

    Connections {
        target: splash.controller
        function onMainContentRequested() { console.info(uiLog, "main content requested") }
    }

    // The pictures are asked for once the first frame is on screen: none of them shows in that
    // frame (the waves start beyond the edge, the stars and the icon at nothing), and decoding
    // them alongside it would compete with it for the processor.
    property bool picturesWanted: false
    Connections {
        target: splash.Window.window
        enabled: !splash.picturesWanted
        function onFrameSwapped() { splash.picturesWanted = true }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.deepBlue
        opacity: 0.3
    }

    // One of the wave pictures, in the band: filled to the band's height keeping the picture's
    // proportions, centred on the band before its offset, and not clipped to it. Off to the
    // leading side (the band is as wide as the splash) until it slides in.
    component Wave: Image {
        required property string picture
        required property real offset
        property bool slidIn: false
        property bool wanted: false
        // Wide enough that no edge shows inside the band at the picture's offset.
        readonly property real aspect: implicitHeight > 0 ? implicitWidth / implicitHeight : 600 / 203
        height: parent.height
        width: Math.max(parent.width + 2 * Math.abs(offset), height * aspect)
        x: (parent.width - width) / 2 + (slidIn ? offset : -parent.width)
        source: wanted ? "qrc:/pictures/" + picture + ".svg" : ""
        // Rendered at the drawn size; the image scales it by the screen's pixel ratio.
        sourceSize.height: parent.height
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asynchronous: true
        Accessible.ignored: true

        Behavior on x {
            NumberAnimation { duration: 2500; easing.type: Easing.InOutQuad }
        }
    }

    // Three wave pictures, later ones in front, sliding in from the left along the bottom. Three
    // items rather than a repeater, which would make them through an incubator of its own.
    Item {
        id: band
        width: parent.width
        height: 203
        anchors.bottom: parent.bottom

        Wave { picture: "Vector"; offset: -200; slidIn: splash.animation; wanted: splash.picturesWanted }
        Wave { picture: "Vector-2"; offset: 89; y: -50; slidIn: splash.animation; wanted: splash.picturesWanted }
        Wave { picture: "Vector-1"; offset: -100; slidIn: splash.animation; wanted: splash.picturesWanted }
    }

    Image {
        id: stars
        objectName: "splashStars"
        anchors.fill: parent
        source: splash.picturesWanted ? "qrc:/pictures/Stars.svg" : ""
        sourceSize.width: Math.round(Math.max(1, width))
        sourceSize.height: Math.round(Math.max(1, height))
        fillMode: Image.Stretch
        Accessible.ignored: true
        // Drawn off the GUI thread: no frame waits for the pictures, which only fade or slide in
        // anyway.
        asynchronous: true
        visible: opacity > 0
        opacity: splash.animation ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 2500; easing.type: Easing.InOutQuad }
        }
    }

    // Page 0: the icon, springing up at 1.5 s and leaving to the leading edge.
    Item {
        id: iconPage
        objectName: "splashIcon"
        width: 150
        height: 150
        x: splash.index === 0 ? (splash.width - width) / 2 : -width - 160
        y: (splash.height - height) / 2

        Behavior on x {
            NumberAnimation { duration: Springs.defaultDuration; easing: Springs.defaultCurve }
        }

        // The white shadow (opacity 0.5, radius 150, 4 points right and down): a soft halo that
        // grows with the icon. Loaded by address once the icon shows, so the Shapes module is not
        // read before the splash's first frame.
        Loader {
            id: halo
            readonly property real reach: icon.width / 2 + 150
            x: iconPage.width / 2 + 4 - reach
            y: iconPage.height / 2 + 4 - reach
            width: 2 * reach
            height: 2 * reach
            active: icon.width > 1
            source: "SplashHalo.qml"
        }

        // The picture's own corners are rounder than the 20-point rounded rectangle it is clipped
        // to, so the clip leaves it unchanged and is not drawn.
        Image {
            id: icon
            anchors.centerIn: parent
            width: splash.animation1 ? 150 : 0
            height: width
            source: splash.picturesWanted ? "qrc:/pictures/AppIcon1.svg" : ""
            sourceSize.width: 150
            sourceSize.height: 150
            smooth: true
            asynchronous: true
            Accessible.ignored: true
            Behavior on width {
                NumberAnimation { duration: Springs.standardDuration; easing: Springs.standard }
            }
        }
    }

    // Page 1: the name page, entering from the trailing edge. It pulls in Qt Quick Controls, so
    // it is loaded, by address, only when the onboarding asks for it, never on the launches after.
    Loader {
        id: namePageLoader
        objectName: "namePage"
        width: splash.width - 70
        height: splash.height
        x: splash.index === 1 ? 35 : splash.width + 35
        visible: x < splash.width
        // Asked for once, then kept while it slides out; geometry alone would flicker true while
        // the window takes its first size.
        property bool wanted: false
        active: wanted
        Connections {
            target: splash
            function onIndexChanged() {
                if (splash.index === 1)
                    namePageLoader.wanted = true
            }
        }
        enabled: splash.index === 1
        onActiveChanged: {
            if (active)
                setSource("NamePage.qml", { controller: splash.controller })
        }

        Behavior on x {
            NumberAnimation {
                duration: Springs.defaultDuration
                easing: Springs.defaultCurve
                onRunningChanged: {
                    if (!running && splash.index === 1 && namePageLoader.item) {
                        const page = namePageLoader.item as NamePage
                        console.info(uiLog, "name page shown field=" + splash.centreOf(page.nameField)
                                     + " continue=" + splash.centreOf(page.continueButton)
                                     + " close=" + splash.centreOf(page.closeButton))
                    }
                }
            }
        }
    }

    Component.onCompleted: if (controller) controller.startSplashAnimation()
}

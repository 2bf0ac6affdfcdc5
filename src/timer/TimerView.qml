// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Sonavia

// The timer tab: the ring with the elapsed time, the Play and Restart buttons, and the
// selection panel that the Play button grows into.
Rectangle {
    id: view
    required property SonaviaApp app
    // Tests hand in a controller of their own.
    property TimerController controller: app ? app.timer : null

    color: Theme.background

    // 0 with the panel closed, 1 with it open; the Play button's capsule and the panel are one
    // shape whose frame follows this value with the standard spring.
    property real openness: controller && controller.showSelectTimeView ? 1 : 0
    Behavior on openness {
        NumberAnimation { duration: Springs.standardDuration; easing: Springs.standard }
    }
    function lerp(a, b) { return a + (b - a) * openness }

    onVisibleChanged: if (visible && controller) controller.appeared()
    Component.onCompleted: {
        if (!controller)
            return
        controller.screenCreated()
        if (visible)
            controller.appeared()
    }

    // Geometry of the ring page: the ring, 60 points, the row of buttons, centred as one column.
    readonly property real ringSize: 280
    readonly property real buttonWidth: width / 2 - 60
    readonly property real buttonHeight: 52
    readonly property real pageTop: (height - ringSize - 60 - buttonHeight) / 2
    readonly property bool hasRestart: controller ? controller.sec !== 0 : false
    readonly property real rowWidth: hasRestart ? buttonWidth * 2 + 30 : buttonWidth
    readonly property real playX: (width - rowWidth) / 2
    readonly property real playY: pageTop + ringSize + 60

    // The ring page.
    Item {
        id: ringPage
        anchors.fill: parent
        opacity: 1 - Math.min(1, Math.max(0, view.openness * 1.6))
        visible: opacity > 0
        // Out of the Tab chain from the moment the panel opens, while it fades.
        enabled: !view.controller || !view.controller.showSelectTimeView

        Item {
            id: ring
            objectName: "ring"
            width: view.ringSize
            height: view.ringSize
            x: (view.width - width) / 2
            y: view.pageTop

            // Follows the controller's progress, with the default animation when it asks for one.
            property real shownTo: 0
            NumberAnimation {
                id: toAnimation
                target: ring
                property: "shownTo"
                duration: Springs.defaultDuration
                easing: Springs.defaultCurve
            }
            // A step the eye cannot follow is drawn at once: a second of a long countdown moves
            // the arc by a pixel or two, and easing that over a third of a second would redraw the
            // ring twenty times for nothing.
            readonly property real smallestAnimatedStep: 4 / (Math.PI * view.ringSize)
            function follow() {
                toAnimation.stop()
                if (!view.controller) {
                    shownTo = 0
                } else if (view.controller.animateTo && WindowExposure.exposed
                           && Math.abs(view.controller.to - shownTo) >= smallestAnimatedStep) {
                    toAnimation.to = view.controller.to
                    toAnimation.start()
                } else {
                    shownTo = view.controller.to
                }
            }
            Connections {
                target: view.controller
                function onToChanged() { ring.follow() }
            }
            // Hidden, the ring does not move: it stands where the count is.
            readonly property bool seen: WindowExposure.exposed
            onSeenChanged: if (!seen && toAnimation.running) toAnimation.complete()
            Component.onCompleted: shownTo = view.controller ? view.controller.to : 0

            // The track never changes: drawn once into a layer, so the redraw each second that
            // the count and the progress need does not stroke it again.
            Shape {
                anchors.fill: parent
                anchors.margins: -15
                antialiasing: true
                layer.enabled: true
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.3)
                    strokeWidth: 30
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: view.ringSize / 2 + 15; centerY: view.ringSize / 2 + 15
                        radiusX: view.ringSize / 2; radiusY: view.ringSize / 2
                        startAngle: 0; sweepAngle: 360
                    }
                }
            }
            Shape {
                anchors.fill: parent
                antialiasing: true
                // From 12 o'clock, clockwise.
                ShapePath {
                    strokeColor: ring.shownTo > 0 ? Theme.accent : "transparent"
                    strokeWidth: 30
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: view.ringSize / 2; centerY: view.ringSize / 2
                        radiusX: view.ringSize / 2; radiusY: view.ringSize / 2
                        startAngle: -90; sweepAngle: 360 * Math.min(1, Math.max(0, ring.shownTo))
                    }
                }
            }

            Column {
                anchors.centerIn: parent
                // A clock's digits read left to right in right-to-left languages too.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Text {
                    objectName: "countText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.controller ? view.controller.countText : ""
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Theme.accent
                    font.pixelSize: 70
                    font.bold: true
                }
                Rectangle {
                    width: view.ringSize
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.25)
                }
                Item { width: 1; height: Theme.defaultPadding }
                Text {
                    objectName: "secText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.controller ? view.controller.secText : ""
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: "white"
                    font.pixelSize: 35
                    font.bold: true
                }
            }
        }

    }

    // The alarms: a button at the top with the next one ("in 7 h 20 min"), which opens their list;
    // first in the Tab chain, as it is first on the page.
    Rectangle {
        id: alarmsButton
        readonly property Alarms alarms: view.controller ? view.controller.alarms : null
        visible: alarms !== null && ringPage.visible
        enabled: ringPage.enabled
        opacity: ringPage.opacity
        x: view.width - width - Theme.defaultPadding
        y: Theme.defaultPadding
        width: alarmsRow.implicitWidth + 24
        height: 36
        radius: height / 2
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
        Row {
            id: alarmsRow
            anchors.centerIn: parent
            spacing: 6
            Symbol { name: "timer"; size: Theme.bodySize; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: alarmsButton.label
                color: Theme.accent
                font.pixelSize: Theme.bodySize
                Accessible.ignored: true
            }
        }
        readonly property string label: alarms && alarms.nextText !== "" ? qsTr("Alarm %1").arg(alarms.nextText) : qsTr("Alarms")
        PressArea {
            objectName: "alarmsButton"
            name: alarmsButton.label
            ringRadius: parent.radius
            onActivated: alarmsPanel.open()
        }
    }

    // The sleep timer's options, above the ring; part of the ring page, next in the Tab chain.
    SleepTimerOptions {
        id: sleepOptions
        sleepTimer: view.app ? view.app.sleepTimer : null
        visible: sleepTimer !== null && ringPage.visible
        enabled: ringPage.enabled
        opacity: ringPage.opacity
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, view.width - 2 * Theme.defaultPadding)
        // Below the alarms' button when the options wrap tall (long translations, a narrow window).
        y: Math.max(alarmsButton.visible ? alarmsButton.y + alarmsButton.height + Theme.defaultSpacing : Theme.defaultPadding,
                    view.pageTop - height - 24)
    }

    AlarmsPanel {
        id: alarmsPanel
        alarms: alarmsButton.alarms
        app: view.app
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 2 * Theme.defaultPadding : 460, 520)
    }

    AlarmRingingBanner {
        alarms: alarmsButton.alarms
        z: 10
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.defaultPadding
        width: Math.min(view.width - 2 * Theme.defaultPadding, 460)
    }

    // The Play button, which is also the selection panel.
    Rectangle {
        id: morph
        objectName: "playButton"
        // Over the Restart button, which comes later in the tree.
        z: 1
        x: view.lerp(view.playX, 0)
        y: view.lerp(view.playY, 0)
        width: Math.max(0, view.lerp(view.buttonWidth, view.width))
        height: Math.max(0, view.lerp(view.buttonHeight, view.height))
        radius: Math.max(0, view.lerp(view.buttonHeight / 2, 0))
        color: Theme.accent

        // Escape closes the open panel as it was; the focus goes back to the button.
        function cancelPanel(event) {
            event.accepted = view.controller && view.controller.showSelectTimeView
            if (event.accepted) {
                view.controller.cancelSelection()
                playPress.forceActiveFocus(Qt.OtherFocusReason)
            }
        }
        Keys.onEscapePressed: event => morph.cancelPanel(event)

        // The platform's default shadow, on the button only.
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: Qt.rgba(0, 0, 0, 0.33 * (1 - Math.min(1, view.openness)))
            visible: view.openness < 1
        }
        // The panel's centred column: header, then total, pickers and "Select Time", with the
        // header sliding from the button's centre to the top of that column.
        readonly property real headerHeight: 41
        readonly property real panelTop: (view.height - headerHeight - Theme.defaultSpacing - panelContent.height) / 2

        Row {
            id: header
            spacing: 15
            x: (morph.width - width) / 2
            y: view.lerp((view.buttonHeight - height) / 2, morph.panelTop)
            readonly property real textSize: view.lerp(Theme.bodySize, 34)

            Symbol {
                objectName: "phaseSymbol"
                anchors.verticalCenter: parent.verticalCenter
                name: view.controller ? view.controller.phaseSymbol : "timer"
                size: header.textSize
                bold: view.openness > 0.5
                color: "white"
            }
            Text {
                objectName: "phaseLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: view.controller ? view.controller.phaseLabel : ""
                // On the closed button it is the button's name; on the panel, its heading.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: view.openness < 1
                color: "white"
                font.pixelSize: header.textSize
                font.bold: view.openness > 0.5
            }
        }

        PressArea {
            id: playPress
            objectName: "playPress"
            enabled: !view.controller || !view.controller.showSelectTimeView
            // The open panel is no button: gone from the Tab chain and the screen reader's tree.
            visible: enabled
            name: view.controller ? view.controller.phaseLabel : ""
            ringRadius: morph.radius
            onActivated: {
                const fromKeyboard = activeFocus
                view.controller.play()
                // Opened from the keyboard, the panel takes it at its first picker.
                if (fromKeyboard && view.controller.showSelectTimeView)
                    panelContent.focusFirstPicker()
            }
        }

        Column {
            id: panelContent
            objectName: "selectionPanel"
            x: (morph.width - width) / 2
            y: morph.panelTop + morph.headerHeight + Theme.defaultSpacing
            spacing: 20
            padding: Theme.defaultPadding
            opacity: Math.min(1, Math.max(0, (view.openness - 0.4) / 0.6))
            // In the Tab chain from the moment it opens, before it has faded in.
            visible: opacity > 0 || enabled
            enabled: view.controller && view.controller.showSelectTimeView

            function focusFirstPicker() {
                const first = pickers.itemAt(0) as TimeUnitPicker
                first.picker.forceActiveFocus(Qt.TabFocusReason)
            }

            Text {
                objectName: "totalText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.controller ? view.controller.pickedTotalText : ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
                font.pixelSize: Theme.title2Size
                font.bold: true
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 50
                Repeater {
                    id: pickers
                    model: [
                        //: Short column labels of the duration picker (hours, minutes, seconds).
                        { label: qsTr("Hrs"), unit: qsTr("Hours"), field: "hours", name: "hoursPicker" },
                        { label: qsTr("Min"), unit: qsTr("Minutes"), field: "min", name: "minPicker" },
                        { label: qsTr("Sec"), unit: qsTr("Seconds"), field: "secT", name: "secPicker" }
                    ]
                    delegate: TimeUnitPicker {
                        value: view.controller ? view.controller[modelData.field] : 0
                        popupHeight: Math.min(300, view.height / 2)
                        onPicked: chosen => view.controller[modelData.field] = chosen
                        onEscapePressed: event => morph.cancelPanel(event)
                    }
                }
            }

            Rectangle {
                id: selectTimeButton
                objectName: "selectTimeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.controller ? view.controller.pickedTotal !== 0 : false
                width: selectLabel.implicitWidth + 2 * Theme.defaultPadding
                height: selectLabel.implicitHeight + 2 * Theme.defaultPadding
                radius: 10
                color: "white"
                Text {
                    id: selectLabel
                    anchors.centerIn: parent
                    text: qsTr("Select Time")
                    Accessible.ignored: true
                    color: Theme.accent
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
                PressArea {
                    objectName: "selectTimePress"
                    name: selectLabel.text
                    ringRadius: parent.radius
                    onActivated: {
                        const fromKeyboard = activeFocus
                        view.controller.selectTime()
                        if (fromKeyboard)
                            playPress.forceActiveFocus(Qt.OtherFocusReason)
                    }
                }
            }
        }
    }

    // The Restart button, part of the ring page; declared after the Play button so that Tab
    // reaches them in the row's order, and drawn beneath it (the button's z) like the rest of the
    // page.
    Rectangle {
        id: restartButton
        objectName: "restartButton"
        opacity: ringPage.opacity
        visible: view.hasRestart && ringPage.visible
        enabled: ringPage.enabled
        x: view.playX + view.buttonWidth + 30
        y: view.playY
        width: view.buttonWidth
        height: view.buttonHeight
        radius: height / 2
        color: "transparent"
        border.color: Theme.accent
        border.width: 4

        Row {
            anchors.centerIn: parent
            spacing: 15
            Symbol { name: "arrow.clockwise"; size: Theme.bodySize; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
            Text { text: qsTr("Restart"); color: Theme.accent; font.pixelSize: Theme.bodySize; anchors.verticalCenter: parent.verticalCenter; Accessible.ignored: true }
        }
        PressArea {
            id: restartPress
            objectName: "restartPress"
            name: qsTr("Restart")
            ringRadius: parent.radius
            onActivated: view.controller.restart()
        }
    }

    // More time for a countdown that runs or was paused, below the buttons; the ring keeps what
    // was counted.
    Row {
        id: moreTime
        objectName: "moreTime"
        visible: view.controller !== null && view.controller.canAddTime && ringPage.visible
        enabled: ringPage.enabled
        opacity: ringPage.opacity
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.playY + view.buttonHeight + 20
        spacing: 30
        Repeater {
            model: [
                { label: qsTr("+1 min"), seconds: 60 },
                { label: qsTr("+5 min"), seconds: 300 }
            ]
            delegate: Rectangle {
                id: moreButton
                required property var modelData
                width: 100
                height: 36
                radius: height / 2
                color: "transparent"
                border.color: Theme.accent
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: moreButton.modelData.label
                    Accessible.ignored: true
                    color: Theme.accent
                    font.pixelSize: Theme.bodySize
                }
                PressArea {
                    name: moreButton.modelData.label
                    ringRadius: parent.radius
                    onActivated: view.controller.addTime(moreButton.modelData.seconds)
                }
            }
        }
    }

    // The end alert.
    Popup {
        id: endAlert
        objectName: "endAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 270
        modal: true
        dim: true
        closePolicy: Popup.NoAutoClose
        focus: true
        visible: view.controller ? view.controller.showAlert : false
        padding: 0
        background: Rectangle { radius: 14; color: Qt.rgba(0.17, 0.17, 0.19, 0.97) }

        readonly property var alert: view.controller ? view.controller.alert : ({})

        contentItem: Column {
            width: endAlert.width
            // Takes the keyboard while the alert shows: Escape is its cancel button, "No".
            focus: true
            Keys.onEscapePressed: view.controller.dismissAlert()
            Accessible.role: Accessible.AlertMessage
            Accessible.name: endAlert.alert.title || ""
            Item { width: 1; height: 18 }
            Text {
                width: parent.width - 32
                x: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: endAlert.alert.title || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            Item { width: 1; height: 4 }
            Text {
                width: parent.width - 32
                x: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: endAlert.alert.message || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
                font.pixelSize: 13
            }
            Item { width: 1; height: 18 }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.15) }
            Row {
                width: parent.width
                height: 44
                // The cancel-style button.
                Item {
                    objectName: "alertNo"
                    width: parent.width / 2
                    height: parent.height
                    Text {
                        anchors.centerIn: parent
                        text: endAlert.alert.secondaryButton || ""
                        Accessible.ignored: true
                        color: Theme.accent
                        font.pixelSize: Theme.bodySize
                        font.bold: true
                    }
                    PressArea {
                        name: endAlert.alert.secondaryButton || ""
                        onActivated: view.controller.dismissAlert()
                    }
                }
                Rectangle { width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.15) }
                Item {
                    objectName: "alertYes"
                    width: parent.width / 2 - 1
                    height: parent.height
                    Text {
                        anchors.centerIn: parent
                        text: endAlert.alert.primaryButton || ""
                        Accessible.ignored: true
                        color: Theme.accent
                        font.pixelSize: Theme.bodySize
                    }
                    PressArea {
                        name: endAlert.alert.primaryButton || ""
                        onActivated: view.controller.replay()
                    }
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
                } else if (view.controller.animateTo && Math.abs(view.controller.to - shownTo) >= smallestAnimatedStep) {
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
                Text {
                    objectName: "countText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.controller ? view.controller.countText : ""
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
                    color: "white"
                    font.pixelSize: 35
                    font.bold: true
                }
            }
        }

        // The Restart button; the Play button is the morphing shape below.
        Rectangle {
            id: restartButton
            objectName: "restartButton"
            visible: view.hasRestart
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
                Text { text: qsTr("Restart"); color: Theme.accent; font.pixelSize: Theme.bodySize; anchors.verticalCenter: parent.verticalCenter }
            }
            TapHandler { onTapped: view.controller.restart() }
        }
    }

    // The Play button, which is also the selection panel.
    Rectangle {
        id: morph
        objectName: "playButton"
        x: view.lerp(view.playX, 0)
        y: view.lerp(view.playY, 0)
        width: Math.max(0, view.lerp(view.buttonWidth, view.width))
        height: Math.max(0, view.lerp(view.buttonHeight, view.height))
        radius: Math.max(0, view.lerp(view.buttonHeight / 2, 0))
        color: Theme.accent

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
                color: "white"
                font.pixelSize: header.textSize
                font.bold: view.openness > 0.5
            }
        }

        TapHandler {
            enabled: !view.controller || !view.controller.showSelectTimeView
            onTapped: view.controller.play()
        }

        Column {
            id: panelContent
            objectName: "selectionPanel"
            x: (morph.width - width) / 2
            y: morph.panelTop + morph.headerHeight + Theme.defaultSpacing
            spacing: 20
            padding: Theme.defaultPadding
            opacity: Math.min(1, Math.max(0, (view.openness - 0.4) / 0.6))
            visible: opacity > 0
            enabled: view.controller && view.controller.showSelectTimeView

            Text {
                objectName: "totalText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.controller ? view.controller.pickedTotalText : ""
                color: "white"
                font.pixelSize: Theme.title2Size
                font.bold: true
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 50
                Repeater {
                    model: [
                        { label: qsTr("Hrs"), field: "hours", name: "hoursPicker" },
                        { label: qsTr("Min"), field: "min", name: "minPicker" },
                        { label: qsTr("Sec"), field: "secT", name: "secPicker" }
                    ]
                    delegate: Column {
                        required property var modelData
                        spacing: 6
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            color: "white"
                            font.pixelSize: Theme.bodySize
                            font.bold: true
                        }
                        ComboBox {
                            id: picker
                            objectName: modelData.name
                            width: 64
                            height: 36
                            model: 61
                            currentIndex: view.controller ? view.controller[modelData.field] : 0
                            onActivated: index => view.controller[modelData.field] = index
                            displayText: String(currentIndex)
                            background: FrostedRectangle { radius: 3 }
                            contentItem: Text {
                                text: picker.displayText
                                color: "white"
                                font.pixelSize: Theme.bodySize
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                leftPadding: 6
                                rightPadding: 18
                            }
                            indicator: Text {
                                x: picker.width - width - 6
                                anchors.verticalCenter: parent.verticalCenter
                                text: "\u2195"
                                color: "white"
                                font.pixelSize: 12
                            }
                            delegate: ItemDelegate {
                                required property int index
                                width: picker.width
                                height: 30
                                highlighted: picker.highlightedIndex === index
                                contentItem: Text {
                                    text: String(index)
                                    color: index === picker.currentIndex ? Theme.accent : "white"
                                    font.pixelSize: Theme.bodySize
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle { color: highlighted ? Qt.rgba(1, 1, 1, 0.12) : "transparent" }
                            }
                            popup.height: Math.min(300, view.height / 2)
                            popup.background: Rectangle { color: Theme.panelBlue; radius: 8; border.color: Qt.rgba(1, 1, 1, 0.15) }
                        }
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
                    color: Theme.accent
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
                TapHandler { onTapped: view.controller.selectTime() }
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
        visible: view.controller ? view.controller.showAlert : false
        padding: 0
        background: Rectangle { radius: 14; color: Qt.rgba(0.17, 0.17, 0.19, 0.97) }

        readonly property var alert: view.controller ? view.controller.alert : ({})

        contentItem: Column {
            width: endAlert.width
            Item { width: 1; height: 18 }
            Text {
                width: parent.width - 32
                x: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: endAlert.alert.title || ""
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
                        color: Theme.accent
                        font.pixelSize: Theme.bodySize
                        font.bold: true
                    }
                    TapHandler { onTapped: view.controller.dismissAlert() }
                }
                Rectangle { width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.15) }
                Item {
                    objectName: "alertYes"
                    width: parent.width / 2 - 1
                    height: parent.height
                    Text {
                        anchors.centerIn: parent
                        text: endAlert.alert.primaryButton || ""
                        color: Theme.accent
                        font.pixelSize: Theme.bodySize
                    }
                    TapHandler { onTapped: view.controller.replay() }
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not `pragma ComponentBehavior: Bound`: Qt 6.4 does not create a bound component through a
// Loader's sourceComponent or as a view's header or footer. Unbound, qmllint 6.4 takes this file's
// ids inside its components for unqualified names, so those lines switch that warning off.
import QtQuick
import Sonavia

// The breathing tab: choose a length, then follow the inhale and exhale titles while the
// "Breath" animation plays; the end screen says well done. All state and timing live in
// BreathingController (app.breathing); this file only lays out and animates.
PlainPage {
    id: page
    required property SonaviaApp app
    required property ViewModel vm
    readonly property BreathingController breathing: app.breathing

    //: Button that ends the breathing exercise.
    readonly property string endText: qsTr("End")
    readonly property string selectTimeText: qsTr("Please select time")
    readonly property string startText: qsTr("Let's get started!")
    readonly property string doneText: qsTr("Done!")
    readonly property string emojiText: "🤩"
    readonly property string animationName: "Breath"
    //: Lengths of the breathing exercise on short chips: 30 seconds, 1 minute, 5 minutes.
    readonly property var durations: [{ label: QT_TR_NOOP("30 Sec"), minute: 0.5 }, { label: QT_TR_NOOP("1 Min"), minute: 1 }, { label: QT_TR_NOOP("5 Min"), minute: 5 }]

    title: qsTr("Take a Breath")

    // A bold white label on an accent rounded rectangle.
    component AccentButton: Rectangle {
        id: button
        property alias text: label.text
        signal clicked()
        implicitWidth: label.implicitWidth + 2 * Theme.defaultPadding
        implicitHeight: label.implicitHeight + 2 * Theme.defaultPadding
        radius: 10
        color: Theme.accent
        Text {
            id: label
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: Theme.bodySize
            font.bold: true
            Accessible.ignored: true
        }
        PressArea {
            name: label.text
            ringRadius: button.radius
            onActivated: button.clicked()
        }
    }

    // A duration chip: the selected one filled, the others outlined.
    component Chip: Item {
        id: chip
        property alias text: label.text
        property bool selected
        signal clicked()
        implicitWidth: label.implicitWidth + 2 * Theme.defaultPadding
        implicitHeight: label.implicitHeight + 2 * Theme.defaultPadding
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: 32
            radius: height / 2
            color: chip.selected ? Theme.accent : "transparent"
            border.color: chip.selected ? "transparent" : Theme.deepBlue
            border.width: chip.selected ? 0 : 2
            Behavior on color { ColorAnimation { duration: Springs.defaultDuration; easing: Springs.defaultCurve } }
        }
        Text {
            id: label
            anchors.centerIn: parent
            color: chip.selected ? "white" : Theme.accent
            font.pixelSize: Theme.bodySize
            Accessible.ignored: true
        }
        // One choice of several: a radio button, the chosen one checked and selected.
        PressArea {
            name: label.text
            accessibleRole: Accessible.RadioButton
            checkable: true
            checked: chip.selected
            ringRadius: 16
            onActivated: chip.clicked()
        }
    }

    // The stage: the start card while choosing, the breathing card during and after an exercise.
    // Both cover the whole page; the change of stage moves one out and the other in with the
    // standard spring, and back with the default animation.
    Item {
        id: stage
        anchors.fill: parent
        readonly property bool exercising: page.breathing.breathIndex === 1
        readonly property int moveDuration: exercising ? Springs.standardDuration : Springs.defaultDuration
        readonly property var moveCurve: exercising ? Springs.standard : Springs.defaultCurve

        Item {
            id: startCard
            objectName: "startCard"
            width: stage.width
            height: stage.height
            visible: opacity > 0
            // Its controls leave the Tab chain at once, not when it has faded out.
            enabled: page.breathing.breathIndex === 0
            opacity: page.breathing.breathIndex === 0 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: stage.moveDuration; easing: stage.moveCurve } }

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 20

                Column {
                    id: chooser
                    width: parent.width
                    spacing: Theme.defaultSpacing
                    // Leaves to and comes back from the trailing edge.
                    x: page.breathing.breathIndex === 0 ? 0 : stage.width
                    Behavior on x { NumberAnimation { duration: stage.moveDuration; easing: stage.moveCurve } }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.selectTimeText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: "white"
                        font.pixelSize: 25
                        font.bold: true
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.defaultSpacing
                        Repeater {
                            model: page.durations
                            Chip {
                                required property var modelData
                                objectName: "chip" + modelData.label
                                text: qsTr(modelData.label)
                                selected: page.breathing.minute === modelData.minute // qmllint disable unqualified
                                onClicked: page.breathing.selectDuration(modelData.minute) // qmllint disable unqualified
                            }
                        }
                    }
                }
                AccentButton {
                    objectName: "startButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.startText
                    onClicked: page.breathing.startExercise()
                }
            }
        }

        Item {
            id: breathingCard
            objectName: "breathingCard"
            width: stage.width
            height: stage.height
            // Comes in from and leaves to the leading edge.
            x: stage.exercising ? 0 : -stage.width
            visible: x > -stage.width
            Behavior on x { NumberAnimation { duration: stage.moveDuration; easing: stage.moveCurve } }

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 20

                Text {
                    objectName: "breathTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.breathing.title
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: "white"
                    font.pixelSize: 25
                    font.bold: true
                }

                // Grows from nothing and fades in with the spring when the exercise ends.
                Text {
                    id: emoji
                    objectName: "emoji"
                    anchors.horizontalCenter: parent.horizontalCenter
                    property real size: page.breathing.showEndView ? 80 : 0
                    Behavior on size { NumberAnimation { duration: Springs.standardDuration; easing: Springs.standard } }
                    visible: page.breathing.showEmoji
                    text: page.emojiText
                    Accessible.ignored: true
                    font.family: "Noto Color Emoji"
                    font.pixelSize: Math.max(1, size)
                    opacity: page.breathing.showEndView ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Springs.standardDuration; easing: Springs.standard } }
                }

                // The animation, present while breathing: revealed linearly over 0.6 s, removed
                // with the default animation.
                Item {
                    id: breathSlot
                    // The animation is a picture of breathing, not a reading order: never mirrored.
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: page.breathing.showBreathView ? 200 : 0
                    opacity: page.breathing.showBreathView ? 1 : 0
                    visible: opacity > 0
                    Behavior on height { NumberAnimation { duration: page.breathing.showBreathView ? 600 : Springs.defaultDuration; easing.type: page.breathing.showBreathView ? Easing.Linear : Easing.InOutQuad } }
                    Behavior on opacity { NumberAnimation { duration: page.breathing.showBreathView ? 600 : Springs.defaultDuration; easing.type: page.breathing.showBreathView ? Easing.Linear : Easing.InOutQuad } }

                    Loader {
                        active: page.breathing.showBreathView
                        anchors.centerIn: parent
                        width: 200
                        height: 200
                        sourceComponent: AnimationClipView {
                            objectName: "breathAnimation"
                            Accessible.ignored: true
                            AnimationLoopModeKey.animationLoopMode: AnimationLoopModeKey.loop()
                            name: page.animationName // qmllint disable unqualified
                            // It stands still while the window cannot be seen.
                            play: page.breathing.playAnimation && WindowExposure.exposed // qmllint disable unqualified
                        }
                    }
                }

                AccentButton {
                    objectName: "doneButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: page.breathing.showEndView
                    text: page.doneText
                    onClicked: page.breathing.endExercise()
                }
            }
        }
    }

    // The leading bar button; there only while breathing.
    Text {
        id: endButton
        objectName: "endButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.defaultPadding
        y: 12
        padding: Theme.defaultPadding / 2
        text: page.endText
        color: "white"
        font.pixelSize: Theme.bodySize
        font.bold: true
        opacity: page.breathing.showBreathView ? 1 : 0
        enabled: opacity > 0
        // Gone from the screen reader's tree too while there is nothing to end.
        visible: enabled
        Accessible.ignored: true
        PressArea {
            objectName: "endPress"
            name: endButton.text
            ringRadius: 8
            onActivated: page.breathing.endExercise()
        }
    }
}

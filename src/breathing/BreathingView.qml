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
    //: Lengths of the breathing exercise on short chips: 30 seconds, 1, 5 and 10 minutes.
    readonly property var durations: [{ label: QT_TR_NOOP("30 Sec"), minute: 0.5 }, { label: QT_TR_NOOP("1 Min"), minute: 1 }, { label: QT_TR_NOOP("5 Min"), minute: 5 }, { label: QT_TR_NOOP("10 Min"), minute: 10 }]
    // The patterns by their stored keys; the first is the tab's own rhythm.
    readonly property var patterns: [
        { label: qsTr("6-4"), key: "standard" },
        { label: qsTr("4-7-8"), key: "4-7-8" },
        { label: qsTr("Box"), key: "box" },
        { label: qsTr("Resonant"), key: "resonant" },
        { label: qsTr("Custom"), key: "custom" }
    ]
    // The custom pattern's phases (BreathPhase numbers) and their names.
    readonly property var customPhases: [
        { label: qsTr("Inhale"), phase: 0 },
        { label: qsTr("Hold"), phase: 1 },
        { label: qsTr("Exhale"), phase: 2 },
        { label: qsTr("Hold after"), phase: 3 }
    ]
    // Seconds as a person says them: "4", "5.5".
    function secondsText(seconds: real): string {
        return Number(seconds).toLocaleString(Qt.locale(), "f", seconds % 1 === 0 ? 0 : 1)
    }
    // What a screen reader hears at each phase change: the title and the phase's length.
    readonly property string announcement: page.breathing.showBreathView
        ? qsTr("%1, %2 seconds").arg(page.breathing.title).arg(page.secondsText(page.breathing.phaseLength)) : ""
    // The animation's frames are read once; the view shows them and the follower picks them.
    readonly property VectorAnimation breathAnimation: VectorAnimation { name: page.animationName }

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
        property int accessibleRole: Accessible.RadioButton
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
            accessibleRole: chip.accessibleRole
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

            // Centred as it always was where it fits; on a window too short for it (the custom
            // lengths on a small phone) it scrolls between the title and the tab bar.
            Flickable {
                id: startScroll
                anchors.fill: parent
                contentHeight: Math.max(height, startColumn.y + startColumn.height + 100)
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                Column {
                    id: startColumn
                    y: Math.max(110, (startScroll.height - height) / 2)
                    width: startScroll.width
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
                        // The patterns, in two rows so that they fit the narrowest phone.
                        Repeater {
                            model: [page.patterns.slice(0, 3), page.patterns.slice(3)]
                            Row {
                                id: patternRow
                                required property var modelData
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: Theme.defaultSpacing
                                Repeater {
                                    model: patternRow.modelData
                                    Chip {
                                        required property var modelData
                                        objectName: "pattern" + modelData.key
                                        text: modelData.label
                                        selected: page.breathing.pattern === modelData.key // qmllint disable unqualified
                                        onClicked: page.breathing.selectPattern(modelData.key) // qmllint disable unqualified
                                    }
                                }
                            }
                        }
                        // The custom pattern's lengths, while it is the one chosen.
                        Column {
                            objectName: "customLengths"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: page.breathing.pattern === "custom"
                            Repeater {
                                model: page.customPhases
                                LengthStepper {
                                    required property var modelData
                                    label: modelData.label
                                    phase: modelData.phase
                                    breathing: page.breathing // qmllint disable unqualified
                                }
                            }
                        }
                        Chip {
                            objectName: "cueSwitch"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Sound cues")
                            accessibleRole: Accessible.CheckBox
                            selected: page.breathing.cues
                            onClicked: page.breathing.cues = !page.breathing.cues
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

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.defaultSpacing
                    Text {
                        objectName: "breathTitle"
                        text: page.breathing.title
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: "white"
                        font.pixelSize: 25
                        font.bold: true
                    }
                    // The seconds left of the phase, beside its title.
                    Text {
                        objectName: "phaseCountdown"
                        visible: page.breathing.showCountdown && page.breathing.showBreathView
                        text: page.breathing.phaseSecondsLeft
                        Accessible.ignored: true
                        color: Theme.accent
                        font.pixelSize: 25
                        font.bold: true
                    }
                }
                // Tells a screen reader each new phase: its name changes at every phase change,
                // which Qt sends over AT-SPI as a property change of its accessible name.
                Item {
                    objectName: "phaseAnnouncement"
                    width: 1
                    height: 1
                    visible: page.breathing.showBreathView
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: page.announcement
                }
                // Orca reads a name change only on the object with the focus, but reads a
                // notification as it appears: one appears with each phase's announcement.
                Repeater {
                    model: page.announcement ? [page.announcement] : []
                    Item {
                        required property string modelData
                        width: 1
                        height: 1
                        Accessible.role: Accessible.Notification
                        Accessible.name: modelData
                    }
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
                        // Each frame is drawn once and kept: the breaths walk the same frames.
                        sourceComponent: BreathAnimationView {
                            id: clip
                            objectName: "breathAnimation"
                            // It stands still while the window cannot be seen.
                            readonly property bool seen: WindowExposure.exposed
                            Accessible.ignored: true
                            animation: page.breathAnimation // qmllint disable unqualified
                            // The frame follows the breath instead of the file's own rhythm.
                            frame: follower.frame
                            BreathAnimationFollower {
                                id: follower
                                breathing: page.breathing // qmllint disable unqualified
                                animation: page.breathAnimation // qmllint disable unqualified
                                active: clip.seen
                            }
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

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Sonavia

// A new alarm or an edit: the time, the days (none: once), a sound or a saved mix, the fade and
// the volume it rises to.
Popup {
    id: editor
    required property Alarms alarms
    required property SonaviaApp app
    property string alarmId: ""

    modal: true
    dim: true
    focus: true
    padding: Theme.defaultPadding
    background: Rectangle { radius: 14; color: Theme.deepBlue; border.color: Theme.accent; border.width: 1 }

    function openFor(alarm) {
        alarmId = alarm ? alarm.alarmId : ""
        hour.value = alarm ? alarm.hour : 7
        minute.value = alarm ? alarm.minute : 0
        for (let day = 1; day <= 7; ++day)
            days.itemAt(day - 1).checked = alarm ? alarm.weekdays.indexOf(day) >= 0 : false
        kind.currentIndex = alarm && alarm.mixName !== "" ? 1 : 0
        sound.currentIndex = Math.max(0, alarm && alarm.soundId !== "" ? sound.indexOfValue(alarm.soundId) : 0)
        mix.currentIndex = Math.max(0, alarm && alarm.mixName !== "" ? mix.find(alarm.mixName) : 0)
        fade.currentIndex = Math.max(0, fade.choices.indexOf(alarm ? alarm.fadeMinutes : 10))
        volume.value = alarm ? alarm.volume : 0.7
        open()
        hour.forceActiveFocus()
    }

    function save() {
        const weekdays = []
        for (let day = 1; day <= 7; ++day)
            if (days.itemAt(day - 1).checked)
                weekdays.push(day)
        const id = alarms.save(alarmId, hour.value, minute.value, weekdays,
                               kind.currentIndex === 0 ? (sound.currentValue || "") : "",
                               kind.currentIndex === 1 ? (mix.currentText || "") : "",
                               fade.choices[fade.currentIndex], volume.value, true)
        if (id !== "")
            close()
    }

    ColumnLayout {
        width: editor.availableWidth
        spacing: Theme.defaultSpacing
        Accessible.role: Accessible.Dialog
        Accessible.name: editor.alarmId === "" ? qsTr("New alarm") : qsTr("Edit alarm")
        Keys.onReturnPressed: editor.save()

        // The time in the locale's own form sits on the title's line: beside the two spin boxes
        // it ran past the edge of a narrow window, the more so in a 12-hour locale.
        RowLayout {
            spacing: Theme.defaultSpacing
            Text {
                Layout.fillWidth: true
                text: editor.alarmId === "" ? qsTr("New alarm") : qsTr("Edit alarm")
                color: "white"
                font.pixelSize: Theme.title2Size
                font.bold: true
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                text: editor.alarms.timeOf(hour.value, minute.value)
                color: Theme.secondary
                font.pixelSize: Theme.bodySize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        RowLayout {
            spacing: Theme.defaultSpacing
            SpinBox {
                id: hour
                from: 0
                to: 23
                editable: true
                Accessible.name: qsTr("Hour")
                textFromValue: (value, locale) => Number(value).toLocaleString(locale, "f", 0).padStart(2, Number(0).toLocaleString(locale, "f", 0))
                FocusRing { shown: hour.visualFocus }
            }
            Text { text: ":"; color: "white"; font.pixelSize: Theme.title2Size; Accessible.ignored: true }
            SpinBox {
                id: minute
                from: 0
                to: 59
                editable: true
                Accessible.name: qsTr("Minute")
                textFromValue: (value, locale) => Number(value).toLocaleString(locale, "f", 0).padStart(2, Number(0).toLocaleString(locale, "f", 0))
                FocusRing { shown: minute.visualFocus }
            }
        }
        Text {
            text: qsTr("Days (none: once)")
            color: Theme.secondary
            font.pixelSize: Theme.captionSize
            Accessible.ignored: true
        }
        Flow {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                id: days
                // Monday first, as the weekday numbers go.
                model: 7
                delegate: CheckBox {
                    id: day
                    required property int index
                    text: Qt.locale().dayName((index + 1) % 7, Locale.ShortFormat)
                    // The style's dark text would not show on the dialog's blue.
                    palette.windowText: "white"
                    Accessible.name: Qt.locale().dayName((index + 1) % 7, Locale.LongFormat)
                    FocusRing { shown: day.visualFocus }
                }
            }
        }
        RowLayout {
            spacing: Theme.defaultSpacing
            ComboBox {
                id: kind
                model: [qsTr("Sound"), qsTr("Saved mix")]
                Accessible.name: qsTr("Plays: %1").arg(displayText)
                FocusRing { shown: kind.visualFocus }
            }
            ComboBox {
                id: sound
                Layout.fillWidth: true
                visible: kind.currentIndex === 0
                // The person's own sounds first, then the catalogue's, as the mixer offers them.
                model: editor.app ? editor.app.pickableSounds : null
                textRole: "nameSound"
                valueRole: "soundId"
                Accessible.name: qsTr("Sound: %1").arg(displayText)
                FocusRing { shown: sound.visualFocus }
            }
            ComboBox {
                id: mix
                Layout.fillWidth: true
                visible: kind.currentIndex === 1
                model: editor.app ? editor.app.mixer.savedMixes : []
                Accessible.name: qsTr("Saved mix: %1").arg(displayText)
                FocusRing { shown: mix.visualFocus }
            }
        }
        RowLayout {
            spacing: Theme.defaultSpacing
            Text { text: qsTr("Fade in over"); color: Theme.secondary; font.pixelSize: Theme.bodySize; Accessible.ignored: true }
            ComboBox {
                id: fade
                readonly property var choices: editor.alarms ? editor.alarms.fadeChoices : []
                model: choices.map(minutes => qsTr("%1 min").arg(Number(minutes).toLocaleString(Qt.locale(), "f", 0)))
                Accessible.name: qsTr("Fade-in length: %1").arg(displayText)
                FocusRing { shown: fade.visualFocus }
            }
        }
        RowLayout {
            spacing: Theme.defaultSpacing
            Text { text: qsTr("Volume"); color: Theme.secondary; font.pixelSize: Theme.bodySize; Accessible.ignored: true }
            Slider {
                id: volume
                Layout.fillWidth: true
                from: 0
                to: 1
                stepSize: 0.05
                Accessible.name: qsTr("Alarm volume")
                FocusRing { shown: volume.visualFocus }
            }
        }
        RowLayout {
            spacing: Theme.defaultSpacing
            Item { Layout.fillWidth: true }
            Button {
                id: cancelButton
                text: qsTr("Cancel")
                onClicked: editor.close()
                Accessible.name: text
                FocusRing { shown: cancelButton.visualFocus }
            }
            Button {
                id: saveButton
                objectName: "saveAlarm"
                text: qsTr("Save")
                onClicked: editor.save()
                Accessible.name: text
                FocusRing { shown: saveButton.visualFocus }
            }
        }
    }
}

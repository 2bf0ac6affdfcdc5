// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Sonavia

// One column of the timer's selection panel: a unit's short caption over a drop-down list of 0
// to 60, named with the unit in full for screen readers.
Column {
    id: pickerColumn
    required property var modelData
    // The value shown; a choice is reported by picked() and shows once the value follows.
    property int value: 0
    property real popupHeight: 300
    readonly property alias picker: picker
    signal picked(int value)
    // Escape with the list closed: the owner decides whether it means anything.
    signal escapePressed(var event)
    spacing: 6
    Text {
        // The picker's name says the unit in full.
        Accessible.ignored: true
        anchors.horizontalCenter: parent.horizontalCenter
        text: pickerColumn.modelData.label
        color: "white"
        font.pixelSize: Theme.bodySize
        font.bold: true
    }
    ComboBox {
        id: picker
        objectName: pickerColumn.modelData.name
        width: 64
        height: 36
        model: 61
        currentIndex: pickerColumn.value
        onActivated: index => pickerColumn.picked(index)
        displayText: Number(currentIndex).toLocaleString(Qt.locale(), "f", 0)
        Accessible.name: pickerColumn.modelData.unit
        Accessible.description: displayText
        // The box keeps Escape to itself; with its list closed it goes to the owner.
        Keys.onEscapePressed: event => pickerColumn.escapePressed(event)
        FocusRing {
            shown: picker.visualFocus
            radius: 6
        }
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
            id: entry
            required property int index
            // Drawn by the content below; names the entry for screen readers.
            text: Number(index).toLocaleString(Qt.locale(), "f", 0)
            width: picker.width
            height: 30
            highlighted: picker.highlightedIndex === index
            contentItem: Text {
                text: Number(entry.index).toLocaleString(Qt.locale(), "f", 0)
                color: entry.index === picker.currentIndex ? Theme.accent : "white"
                font.pixelSize: Theme.bodySize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { color: entry.highlighted ? Qt.rgba(1, 1, 1, 0.12) : "transparent" }
        }
        popup.height: pickerColumn.popupHeight
        popup.background: Rectangle { color: Theme.panelBlue; radius: 8; border.color: Qt.rgba(1, 1, 1, 0.15) }
    }
}

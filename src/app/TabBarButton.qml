// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// One item of the floating tab bar: its symbol over its name, dark on the bar's white disc while
// selected. For the keyboard and screen readers it is a page tab (press).
Item {
    id: button
    required property var modelData
    property bool selected: false
    readonly property alias press: tabPress
    signal chosen()
    objectName: "tabButton_" + modelData.name

    Column {
        anchors.top: parent.top
        anchors.topMargin: 14
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: button.modelData.image
            size: Theme.bodySize
            bold: true
            color: button.selected ? Theme.background : Theme.secondary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("ViewDataModel", button.modelData.name)
            font.pixelSize: Theme.captionSize
            // A longer word of another language ("Einstellungen") is set a little smaller
            // rather than cut short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize - 3
            elide: Text.ElideRight
            maximumLineCount: 1
            // The selected item stands out against the white disc behind it.
            color: button.selected ? Theme.background : Theme.secondary
            Behavior on color { ColorAnimation { duration: Springs.tabDuration / 2 } }
        }
    }

    PressArea {
        id: tabPress
        objectName: "tab_" + button.modelData.name
        name: qsTranslate("ViewDataModel", button.modelData.name)
        accessibleRole: Accessible.PageTab
        checkable: true
        checked: button.selected
        ringRadius: 10
        onActivated: button.chosen()
    }
}

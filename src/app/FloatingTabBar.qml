// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Layouts
import Sonavia

// The bar of tab items that floats over the bottom of the pages: a frosted rounded bar, a white
// disc glowing through it under the selected item and a small mark on its top edge.
Item {
    id: bar
    required property var items
    property int currentView: Views.SoundView
    property bool shown: true
    signal itemChosen(var item)

    readonly property real columnWidth: 88
    readonly property real spacing: Theme.defaultSpacing
    readonly property int selectedPosition: {
        for (let i = 0; i < items.length; ++i)
            if (items[i].viewEnum === currentView)
                return i
        return 0
    }
    // Where the 88-point column of the disc and the mark stands: flexible spaces before and
    // after it share the free width of the row equally.
    readonly property real highlightX: highlightOffset(selectedPosition, width)

    function highlightOffset(position, rowWidth) {
        const spaces = [[0, 2], [1, 2], [2, 1], [1, 0]][position]
        const gaps = spaces[0] + spaces[1]
        const free = Math.max(0, rowWidth - columnWidth - gaps * spacing)
        return spaces[0] * (free / gaps + spacing)
    }

    height: 88
    visible: y < (parent ? parent.height : Infinity)

    Item {
        id: highlightColumn
        objectName: "highlightColumn"
        width: bar.columnWidth
        height: bar.height
        x: bar.highlightX
        Behavior on x {
            NumberAnimation { duration: Springs.tabDuration; easing: Springs.tab }
        }

        Rectangle {
            objectName: "highlightDisc"
            anchors.centerIn: parent
            width: 88
            height: 88
            radius: 44
            color: "white"
        }
    }

    FrostedRectangle {
        anchors.fill: parent
        radius: 34
    }

    RowLayout {
        anchors.fill: parent
        spacing: bar.spacing

        Repeater {
            model: bar.items
            delegate: Item {
                id: button
                required property var modelData
                readonly property bool selected: modelData.viewEnum === bar.currentView
                objectName: "tabButton_" + modelData.name
                Layout.fillWidth: true
                Layout.fillHeight: true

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
                        text: button.modelData.name
                        font.pixelSize: Theme.captionSize
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        // The selected item stands out against the white disc behind it.
                        color: button.selected ? Theme.background : Theme.secondary
                        Behavior on color { ColorAnimation { duration: Springs.tabDuration / 2 } }
                    }
                }

                TapHandler {
                    onTapped: bar.itemChosen(button.modelData)
                }
            }
        }
    }

    Rectangle {
        objectName: "selectionMark"
        width: 28
        height: 5
        radius: 3
        color: "white"
        y: 0
        x: highlightColumn.x + (bar.columnWidth - width) / 2
    }
}

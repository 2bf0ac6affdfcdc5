// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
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
    // The place of the selected item in items, which are in display order.
    readonly property int selectedPosition: positionOf(currentView)
    // Where the 88-point column of the disc and the mark stands: the first item's at the leading
    // end, the last one's at the trailing end, the others evenly between (flexible spaces before
    // and after the column sharing the row's free width).
    readonly property real highlightX: highlightOffset(selectedPosition, width)

    function positionOf(view) {
        for (let i = 0; i < items.length; ++i)
            if (items[i].viewEnum === view)
                return i
        return 0
    }

    function focusItem(position) {
        const button = buttons.itemAt(position) as TabBarButton
        if (button)
            button.press.forceActiveFocus(Qt.OtherFocusReason)
    }

    function highlightOffset(position, rowWidth) {
        const last = items.length - 1
        return last > 0 ? Math.max(0, rowWidth - columnWidth) * position / last : 0
    }

    height: 88
    visible: y < (parent ? parent.height : Infinity)

    // The bar takes every press, drag and wheel turn over its whole area, between and around its
    // items too, so none reaches the page beneath it (a card there would open).
    MouseArea {
        objectName: "pressBlocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
        Accessible.ignored: true
    }

    Item {
        id: highlightColumn
        objectName: "highlightColumn"
        width: bar.columnWidth
        height: bar.height
        // The offset runs from the leading end: from the right when the layout is mirrored.
        x: bar.LayoutMirroring.enabled ? bar.width - bar.columnWidth - bar.highlightX : bar.highlightX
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
            id: buttons
            model: bar.items
            delegate: TabBarButton {
                selected: modelData.viewEnum === bar.currentView
                Layout.fillWidth: true
                Layout.fillHeight: true
                onChosen: bar.itemChosen(modelData)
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

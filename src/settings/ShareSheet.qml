// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Sonavia

// The share sheet: offers the desktop's activities for activityItems (copy the link, send it by
// mail, open it in the browser) and any applicationActivities, less excludedActivityTypes. When a
// callback is given it is told, once per presentation, (activity type or null, completed,
// returned items or null, error or null); closing without a choice reports (null, false, null, null).
//
// An application activity is { type, title, symbol, perform: function(items) returning true when
// done }.
Popup {
    id: sheet
    property var activityItems: []
    property var applicationActivities: null
    property var excludedActivityTypes: null
    property var callback: null
    property ShareService service: null

    // Worked out when the sheet opens: asking the desktop for its handlers is not free.
    property var offered: []
    property bool reported: false

    function offeredActivities() {
        const own = service ? service.activities(activityItems) : []
        const all = own.concat(applicationActivities || [])
        const excluded = excludedActivityTypes || []
        return all.filter(a => excluded.indexOf(a.type) < 0)
    }

    function report(activityType, completed, returnedItems, error) {
        if (reported)
            return
        reported = true
        // The callback is a function value held in a property: called as one, not as a method.
        if (callback)
            callback.call(null, activityType, completed, returnedItems, error)
    }

    function choose(activity) {
        if (activity.perform) {
            report(activity.type, !!activity.perform(activityItems), null, null)
        } else {
            const outcome = service.perform(activity.type, activityItems)
            report(outcome.activityType, outcome.completed, outcome.returnedItems, outcome.error)
        }
        close()
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: 190
    y: parent ? parent.height - height : 0
    modal: true
    // Takes the keyboard while shown, so Escape reaches it.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Theme.defaultPadding

    onAboutToShow: {
        reported = false
        offered = offeredActivities()
    }
    onClosed: report(null, false, null, null)

    enter: SheetTransition { popup: sheet }
    exit: SheetTransition { popup: sheet; entering: false }

    background: Rectangle {
        color: "#1c1c1e"
        radius: 12
    }

    // The rows lay out against each other by id, so the content is built with the sheet, not
    // deferred (the sheet sets its content once; no style replaces it).
    contentItem: Column { // qmllint disable deferred-property-id
        spacing: 14

        Item {
            width: parent.width
            height: Math.max(itemsText.implicitHeight, closeButton.implicitHeight)
            Label {
                id: itemsText
                objectName: "shareItemsText"
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideMiddle
                color: "white"
                font.pixelSize: Theme.bodySize
                text: (sheet.activityItems || []).map(i => String(i)).join("\n")
            }
            RoundButton {
                id: closeButton
                objectName: "shareClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                padding: 6
                Accessible.name: qsTr("Close")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing { shown: parent.visualFocus; radius: width / 2 + 3 }
                contentItem: SheetSymbol { name: "xmark"; size: 14; color: "white" }
                background: FrostedRectangle { radius: width / 2; border.width: 0 }
                onClicked: sheet.close()
            }
        }

        Row {
            spacing: 8
            Repeater {
                model: sheet.offered
                delegate: AbstractButton {
                    id: activityButton
                    required property var modelData
                    objectName: "shareActivity_" + modelData.type
                    width: 104
                    height: 84
                    onClicked: sheet.choose(modelData)
                    text: modelData.title
                    Accessible.name: modelData.title
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    FocusRing { shown: activityButton.visualFocus; radius: 14 }
                    contentItem: Column {
                        spacing: 6
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56
                            height: 56
                            radius: 14
                            color: activityButton.down ? Qt.lighter("#3a3a3c", 1.3) : "#3a3a3c"
                            SheetSymbol {
                                anchors.centerIn: parent
                                name: activityButton.modelData.symbol || ""
                                size: 22
                                color: "white"
                            }
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            // Another language's longer name takes a second line, not an ellipsis.
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: activityButton.modelData.title
                            Accessible.ignored: true
                            color: "white"
                            font.pixelSize: Theme.captionSize
                        }
                    }
                }
            }
        }
    }
}

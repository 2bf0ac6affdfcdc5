// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Sonavia

// The mail composer sheet: a message to the support address with the fixed subject. "Send" hands
// it to the desktop's mail client; "Cancel", Escape or a tap outside end it as cancelled. The
// controller records the outcome and dismisses the sheet exactly once.
Popup {
    id: sheet
    required property SettingsController controller

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height - 40 : 0
    y: parent ? parent.height - height : 0
    modal: true
    // Takes the keyboard while shown, so Escape reaches it.
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Connections {
        target: sheet.controller
        function onIsShowingMailViewChanged() {
            if (sheet.controller.isShowingMailView)
                sheet.open()
            else
                sheet.close()
        }
    }

    // A fresh composer at every presentation.
    onAboutToShow: body.text = ""
    // Closed by Escape or a tap outside: that is a cancel. A no-op once the controller has ended it.
    onClosed: if (controller) controller.cancelMail()

    enter: SheetTransition { popup: sheet }
    exit: SheetTransition { popup: sheet; entering: false }

    background: Rectangle {
        color: "#1c1c1e"
        radius: 12
    }

    // The message field is reached by id, so the content is built with the sheet, not deferred
    // (the sheet sets its content once; no style replaces it).
    contentItem: Column { // qmllint disable deferred-property-id
        spacing: 0

        Item {
            width: parent.width
            height: 52
            Button {
                objectName: "mailCancel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                Accessible.name: qsTr("Cancel")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing { shown: parent.visualFocus; radius: 6 }
                contentItem: Text {
                    text: qsTr("Cancel")
                    color: Theme.accent
                    font.pixelSize: Theme.bodySize
                    font.bold: false
                }
                onClicked: sheet.controller.cancelMail()
            }
            Label {
                anchors.centerIn: parent
                text: qsTr("New Message")
                color: "white"
                font.bold: true
                font.pixelSize: Theme.bodySize
            }
            Button {
                objectName: "mailSend"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                Accessible.name: qsTr("Send")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing { shown: parent.visualFocus; radius: 6 }
                contentItem: Text {
                    text: qsTr("Send")
                    color: Theme.accent
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
                onClicked: sheet.controller.sendMail(body.text)
            }
        }

        Repeater {
            model: [
                { caption: qsTr("To:"), value: sheet.controller ? sheet.controller.supportMail : "" },
                { caption: qsTr("Subject:"), value: sheet.controller ? sheet.controller.mailSubject : "" }
            ]
            delegate: Item {
                id: field
                required property var modelData
                width: sheet.width
                height: 44
                Row {
                    x: Theme.defaultPadding
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Label { text: field.modelData.caption; color: Theme.secondary; font.pixelSize: Theme.bodySize }
                    Label { text: field.modelData.value; color: "white"; font.pixelSize: Theme.bodySize }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: Theme.defaultPadding
                    width: parent.width - x
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
            }
        }

        ScrollView {
            width: sheet.width
            height: sheet.height - 52 - 88
            TextArea {
                id: body
                objectName: "mailBody"
                Accessible.name: qsTr("Message")
                padding: Theme.defaultPadding
                wrapMode: TextEdit.Wrap
                color: "white"
                font.pixelSize: Theme.bodySize
                background: null
                // Tab and Shift+Tab move on through the sheet's controls, as in every other
                // field, instead of typing a tab into the message.
                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab)
                        return
                    const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
                    const next = body.nextItemInFocusChain(forward)
                    if (next)
                        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                    event.accepted = true
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent.height; to: sheet.parent.height - sheet.height
                          duration: Springs.defaultDuration; easing: Springs.defaultCurve }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: sheet.parent.height; duration: Springs.defaultDuration; easing: Springs.defaultCurve }
    }

    background: Rectangle {
        color: "#1c1c1e"
        radius: 12
    }

    contentItem: Column {
        spacing: 0

        Item {
            width: parent.width
            height: 52
            Button {
                objectName: "mailCancel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                flat: true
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
                required property var modelData
                width: sheet.width
                height: 44
                Row {
                    x: Theme.defaultPadding
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Label { text: modelData.caption; color: Theme.secondary; font.pixelSize: Theme.bodySize }
                    Label { text: modelData.value; color: "white"; font.pixelSize: Theme.bodySize }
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
                padding: Theme.defaultPadding
                wrapMode: TextEdit.Wrap
                color: "white"
                font.pixelSize: Theme.bodySize
                background: null
            }
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// The onboarding's name page: the question, the name field, the note, "Continue" (enabled and
// fully white only while the field is not exactly empty) and the close button in the top trailing
// corner.
Item {
    id: page
    required property SplashController controller
    readonly property alias nameField: nameField
    readonly property alias continueButton: continueButton
    readonly property alias closeButton: closeButton

    Column {
        id: form
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        Label {
            width: parent.width
            padding: Theme.defaultPadding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("What is your name?")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }

        TextField {
            id: nameField
            objectName: "nameField"
            width: parent.width
            padding: Theme.defaultPadding
            //: The name field's placeholder: the person's own first name.
            placeholderText: qsTr("Name")
            Accessible.name: qsTr("Your name")
            placeholderTextColor: Theme.secondary
            color: "white"
            font.pixelSize: Theme.bodySize
            text: page.controller ? page.controller.tf1 : ""
            onTextEdited: if (page.controller) page.controller.tf1 = text
            background: Item {
                FrostedRectangle {
                    anchors.fill: parent
                    radius: 15
                    border.width: 0
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 15
                    color: "transparent"
                    border.color: "white"
                    border.width: 2
                }
            }
        }

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Don't worry, we only want your name to improve user experience and not for other purposes.")
            color: "white"
            font.pixelSize: Theme.bodySize
        }

        Button {
            id: continueButton
            objectName: "continueButton"
            width: parent.width
            padding: Theme.defaultPadding
            enabled: page.controller ? page.controller.canContinue : false
            Accessible.name: qsTr("Continue")
            FocusRing { shown: continueButton.visualFocus; radius: 18 }
            contentItem: Text {
                text: qsTr("Continue")
                color: Theme.background
                font.pixelSize: Theme.title2Size
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                objectName: "continueBackground"
                radius: 15
                color: "white"
                opacity: page.controller && page.controller.canContinue ? 1 : 0.5
            }
            onClicked: page.controller.submitName()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }

    // The close button in the top trailing corner.
    RoundButton {
        id: closeButton
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 12
        padding: 6
        Accessible.name: qsTr("Close")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        FocusRing { shown: closeButton.visualFocus; radius: width / 2 + 3 }
        contentItem: Symbol {
            name: "xmark"
            size: Theme.bodySize
            color: "white"
        }
        background: FrostedRectangle {
            radius: width / 2
            border.width: 0
        }
        onClicked: page.controller.skipName()
    }
}

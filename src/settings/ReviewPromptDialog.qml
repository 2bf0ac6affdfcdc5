// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Sonavia

// The in-app rating prompt the store review request shows on the window. Rating opens the store's
// review page; "Not Now" just closes it.
Item {
    id: prompt
    required property SonaviaApp app
    property int rating: 0

    function open() { dialog.open() }

    Dialog {
        id: dialog
        objectName: "reviewPrompt"
        anchors.centerIn: parent
        width: Math.min(300, prompt.width - 40)
        modal: true
        background: Rectangle { color: "#2c2c3e"; radius: 14 }

        contentItem: Column {
            spacing: 14
            Label {
                width: dialog.availableWidth
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.pixelSize: 17
                font.bold: true
                text: qsTr("Enjoying Sonavia?")
            }
            Label {
                width: dialog.availableWidth
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                text: qsTr("Tap a star to rate it on the store.")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Repeater {
                    model: 5
                    delegate: Text {
                        required property int index
                        text: index < prompt.rating ? "★" : "☆"
                        color: Theme.accent
                        font.pixelSize: 30
                        TapHandler {
                            onTapped: {
                                prompt.rating = index + 1
                                prompt.app.openUrl(prompt.app.reviewPage)
                                dialog.close()
                            }
                        }
                    }
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Not Now")
                color: Theme.accent
                font.pixelSize: 17
                TapHandler { onTapped: dialog.close() }
            }
        }
    }
}

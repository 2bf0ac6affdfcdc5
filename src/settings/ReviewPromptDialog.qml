// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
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
        // Takes the keyboard while shown, so Escape ("Not Now") reaches it.
        focus: true
        background: Rectangle { color: "#2c2c3e"; radius: 14 }

        // The only id inside is a star's, in the stars' delegate, a context of its own; qmllint
        // 6.4 counts it against the deferred content all the same.
        contentItem: Column { // qmllint disable deferred-property-id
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
                        id: star
                        required property int index
                        text: index < prompt.rating ? "★" : "☆"
                        color: Theme.accent
                        font.pixelSize: 30
                        Accessible.ignored: true
                        PressArea {
                            objectName: "star" + (star.index + 1)
                            name: star.index === 0 ? qsTr("1 star") : qsTr("%Ln stars", "", star.index + 1)
                            ringRadius: 4
                            onActivated: {
                                prompt.rating = star.index + 1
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
                Accessible.ignored: true
                PressArea {
                    objectName: "notNow"
                    name: parent.text
                    ringRadius: 4
                    onActivated: dialog.close()
                }
            }
        }
    }
}

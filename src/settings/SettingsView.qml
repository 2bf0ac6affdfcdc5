// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Sonavia

// The settings tab: a titled page with one list of four rows on deep blue, and the two sheets
// the rows present. What each row does lives in SettingsController.
PlainPage {
    id: page
    required property SonaviaApp app
    required property ViewModel vm
    property SettingsController controller: app ? app.settings : null

    // The sheets, for tests that drive the screen.
    readonly property alias mailView: mailView
    readonly property alias shareSheet: shareSheet

    title: qsTr("Settings")

    ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.topMargin: 110
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        Item {
            width: scroll.availableWidth
            // Room below the last control for it to scroll clear of the floating tab bar.
            // The scroll view measures its content by the implicit height.
            implicitHeight: Math.max(400, mixes.y + mixes.height + Theme.defaultPadding + 100)
            height: implicitHeight

            // The list: its rows share the deep blue background; around them the page shows.
            Rectangle {
                id: list
                x: Theme.defaultPadding
                width: parent.width - 2 * Theme.defaultPadding
                height: rows.height
                radius: 10
                color: Theme.deepBlue
                clip: true

                Column {
                    id: rows
                    width: parent.width

                    Repeater {
                        model: page.controller ? page.controller.rows : []
                        delegate: ItemDelegate {
                            id: row
                            required property var modelData
                            required property int index
                            objectName: "settingsRow" + index
                            width: rows.width
                            height: 48
                            leftPadding: Theme.defaultPadding
                            // The label is drawn by the content below; the text names the row.
                            text: row.modelData.label
                            Accessible.name: row.modelData.label
                            // Delegates take no focus by default; these rows are the page's controls.
                            focusPolicy: Qt.StrongFocus
                            Keys.onReturnPressed: row.clicked()
                            Keys.onEnterPressed: row.clicked()
                            FocusRing {
                                anchors.margins: 1
                                shown: row.visualFocus
                            }
                            background: Rectangle {
                                color: row.down ? Qt.lighter(Theme.deepBlue, 1.4) : "transparent"
                                Rectangle {
                                    visible: row.index > 0
                                    anchors.left: parent.left
                                    anchors.leftMargin: 52
                                    anchors.right: parent.right
                                    height: 1
                                    color: Qt.rgba(1, 1, 1, 0.15)
                                }
                            }
                            contentItem: Row {
                                spacing: 12
                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: row.modelData.symbol
                                    size: Theme.bodySize
                                    color: "white"
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.modelData.label
                                    Accessible.ignored: true
                                    color: "white"
                                    font.pixelSize: Theme.bodySize
                                }
                            }
                            onClicked: page.controller.triggerRow(index)
                        }
                    }
                }
            }

            // Playback preferences, below the list.
            WrappingSwitch {
                id: keepAwakeSwitch
                objectName: "keepAwakeSwitch"
                anchors.left: list.left
                y: list.height + 2 * Theme.defaultPadding
                anchors.right: list.right
                visible: page.app !== null && page.app.keepAwake !== null
                text: qsTr("Keep the computer awake while playing")
                checked: page.app && page.app.keepAwake ? page.app.keepAwake.enabled : true
                onToggled: page.app.keepAwake.enabled = checked
            }
            WrappingSwitch {
                id: keepPlayingSwitch
                objectName: "keepPlayingSwitch"
                anchors.left: list.left
                y: keepAwakeSwitch.y + keepAwakeSwitch.height + Theme.defaultSpacing
                anchors.right: list.right
                visible: page.app !== null && page.app.keepPlaying !== null
                text: qsTr("Keep playing when the window closes")
                checked: page.app && page.app.keepPlaying ? page.app.keepPlaying.enabled : false
                onToggled: page.app.keepPlaying.enabled = checked
            }
            CacheLimitPicker {
                id: cacheLimit
                anchors.left: list.left
                anchors.right: list.right
                y: keepPlayingSwitch.y + keepPlayingSwitch.height + 2 * Theme.defaultSpacing
                visible: offline !== null
                offline: page.app ? page.app.offline : null
            }
            OwnSoundFolders {
                id: soundFolders
                objectName: "soundFolders"
                anchors.left: list.left
                anchors.right: list.right
                y: (cacheLimit.visible ? cacheLimit.y + cacheLimit.height : keepPlayingSwitch.y + keepPlayingSwitch.height)
                   + 2 * Theme.defaultPadding
                library: page.app ? page.app.ownSounds : null
            }
            SettingsMixes {
                id: mixes
                objectName: "settingsMixes"
                anchors.left: list.left
                anchors.right: list.right
                y: soundFolders.y + soundFolders.height + 2 * Theme.defaultPadding
                sharing: page.app ? page.app.sharing : null
                savedMixes: page.app && page.app.mixer ? page.app.mixer.savedMixes : []
            }
        }
    }

    MailView {
        id: mailView
        controller: page.controller
    }

    ShareSheet {
        id: shareSheet
        service: page.controller ? page.controller.shareService : null
        activityItems: page.controller ? page.controller.shareitems : []
        onClosed: if (page.controller) page.controller.dismissShareSheet()
    }

    Connections {
        target: page.controller
        function onShowShareSheetChanged() {
            if (page.controller.showShareSheet)
                shareSheet.open()
            else
                shareSheet.close()
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The sounds tab: a greeting card over the grid of covers, or, once a cover is tapped, the
// player of that sound in place of the grid. The list is built afresh each time the player
// closes; the tapped cover grows out of its card into the player and flies back to it.
Rectangle {
    id: view
    required property SonaviaApp app
    required property ViewModel vm
    property HomeController home: app ? app.home : null
    property SoundAddressRule addressRule: app ? app.addressRule : null

    readonly property string subtitle: "What do you want to listen today?"
    readonly property string heading: "All"

    // The card the player was opened from: its place in the list, where its cover was on
    // screen, and how far the grid was scrolled, so closing returns to the same spot.
    property int openedIndex: -1
    property rect openedFrom: Qt.rect(0, 0, 0, 0)
    property real openedContentY: 0
    property url openedCover
    // The card whose cover is on its way back from the player; it is hidden until it lands.
    property int returningIndex: -1

    color: Theme.background

    function openCard(index, soundId, nameSound, coverItem) {
        if (home.playerShown)
            return
        // A cover still flying back lands at once.
        flightBack.stop()
        returningIndex = -1
        const p = coverItem.mapToItem(view, 0, 0)
        openedFrom = Qt.rect(p.x, p.y, coverItem.width, coverItem.height)
        openedIndex = index
        openedCover = addressRule.coverAddress(nameSound)
        openedContentY = listLoader.item ? listLoader.item.grid.contentY : 0
        home.open(soundId, nameSound)
    }

    // Called when the list has been built again after the player closed.
    function listRebuilt(list) {
        if (openedIndex < 0)
            return
        list.grid.contentY = openedContentY
        list.grid.forceLayout()
        const target = list.coverRect(openedIndex)
        returningIndex = openedIndex
        openedIndex = -1
        flightBack.stop()
        returning.source = openedCover
        returning.target = target
        returning.progress = 1
        flightBack.start()
    }

    Loader {
        id: listLoader
        objectName: "listLoader"
        anchors.fill: parent
        active: !view.home.playerShown
        sourceComponent: listComponent
        onLoaded: view.listRebuilt(item)
    }

    Loader {
        id: playerLoader
        objectName: "playerLoader"
        anchors.fill: parent
        active: view.home.playerShown
        sourceComponent: PlayerView {
            objectName: "playerView"
            home: view.home
            origin: view.openedFrom
        }
    }

    // The cover of a closed player on its way back to its card: from the full page (progress 1)
    // to the card's place (0).
    CoverPicture {
        id: returning
        property rect target: Qt.rect(0, 0, 0, 0)
        property real progress: 0
        visible: progress > 0 && flightBack.running
        x: target.x * (1 - progress)
        y: target.y * (1 - progress)
        width: target.width + (view.width - target.width) * progress
        height: target.height + (view.height - target.height) * progress
        detailed: true
        detailSize: Qt.size(view.width, view.height)
        radius: 15 * (1 - progress)
        cornerColor: Theme.panelBlue
    }
    NumberAnimation {
        id: flightBack
        target: returning
        property: "progress"
        to: 0
        duration: Springs.standardDuration
        easing: Springs.standard
        onFinished: view.returningIndex = -1
    }

    Component {
        id: listComponent

        // The list: the top card, then the panel of sounds down to the bottom edge.
        Item {
            id: list
            readonly property alias grid: grid

            // Where the cover of the card at index lies, in the view's coordinates, with the
            // grid as it is scrolled now.
            function coverRect(index) {
                const column = index % grid.columns
                const row = Math.floor(index / grid.columns)
                const p = grid.contentItem.mapToItem(view, column * grid.cellWidth + (grid.cellWidth - 132) / 2,
                                                     row * grid.cellHeight)
                return Qt.rect(p.x, p.y, 132, 230)
            }

            Item {
                id: topCard
                objectName: "topCard"
                width: parent.width
                height: 144

                Image {
                    anchors.fill: parent
                    source: "qrc:/pictures/TopCard.jpg"
                    fillMode: Image.Stretch
                    sourceSize: Qt.size(Math.max(1, width), height)
                    asynchronous: true
                }
                RoundedCorners {
                    anchors.fill: parent
                    radius: 15
                    color: Theme.background
                }
                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: Theme.defaultPadding / 2
                    spacing: Theme.defaultSpacing
                    Text {
                        objectName: "title"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.home.title
                        color: "white"
                        font.pixelSize: 27
                        font.weight: Font.Medium
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.subtitle
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 12
                        font.weight: Font.Medium
                    }
                }
            }

            Rectangle {
                id: panel
                objectName: "soundsPanel"
                anchors.top: topCard.bottom
                anchors.topMargin: Theme.defaultSpacing
                anchors.bottom: parent.bottom
                width: parent.width
                radius: 15
                color: Theme.panelBlue

                GridView {
                    id: grid
                    objectName: "soundGrid"
                    // Adaptive columns of at least 132 points with 8 between them, as many as
                    // fit; the grid reaches half a gap past the padding on each side so the
                    // cells' centres fall where the columns' centres are.
                    readonly property real columnGap: Theme.defaultSpacing
                    readonly property real available: panel.width - 2 * Theme.defaultPadding
                    readonly property int columns: Math.max(1, Math.floor((available + columnGap) / (132 + columnGap)))
                    readonly property real nameHeight: nameMetrics.height

                    x: Theme.defaultPadding - columnGap / 2
                    width: available + columnGap
                    height: panel.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    cellWidth: width / columns
                    cellHeight: 230 + Theme.defaultSpacing + nameHeight + 16
                    model: view.vm.sounds

                    TextMetrics {
                        id: nameMetrics
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        text: "Hg"
                    }

                    header: Item {
                        width: grid.width
                        height: Theme.defaultPadding + headingText.height + Theme.defaultPadding
                        Text {
                            id: headingText
                            objectName: "heading"
                            x: Theme.defaultPadding - grid.x
                            y: Theme.defaultPadding
                            text: view.heading
                            color: "white"
                            font.pixelSize: 24
                            font.weight: Font.Medium
                        }
                    }
                    // The grid's own padding below, then room for the last row to scroll clear of
                    // the floating tab bar (the last row's cell already holds one row gap).
                    footer: Item {
                        width: grid.width
                        height: Theme.defaultPadding + 100 - 16
                    }

                    delegate: Item {
                        id: card
                        required property int index
                        required property string soundId
                        required property string nameSound
                        objectName: "card_" + index
                        width: grid.cellWidth
                        height: grid.cellHeight

                        Column {
                            x: (card.width - 132) / 2
                            spacing: Theme.defaultSpacing
                            CoverPicture {
                                id: cardCover
                                objectName: "cover"
                                width: 132
                                height: 230
                                source: view.addressRule.coverAddress(card.nameSound)
                                cornerColor: Theme.panelBlue
                                opacity: view.returningIndex === card.index ? 0 : 1
                                TapHandler {
                                    onTapped: view.openCard(card.index, card.soundId, card.nameSound, cardCover)
                                }
                            }
                            Text {
                                objectName: "name"
                                width: 132
                                text: card.nameSound
                                color: "white"
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not `pragma ComponentBehavior: Bound`: Qt 6.4 does not create a bound component through a
// Loader's sourceComponent or as a view's header or footer. Unbound, qmllint 6.4 takes this file's
// ids inside its components for unqualified names, so those lines switch that warning off.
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
    // What plays, as layers; a view with no app has none, and its cards no add button.
    property Mixer mixer: app ? app.mixer : null
    // Whether the servers answer; a view with no app is always online.
    property OfflineSupport offline: app ? app.offline : null
    readonly property bool online: offline === null || offline.online
    // What the person keeps offline on purpose; none in a view with no app.
    property OfflineKeeper keeper: offline ? offline.keeper : null
    //: Said when a sound that is not kept on this computer is tapped while the servers cannot be reached.
    readonly property string needsNetworkText: qsTr("%1 needs the network. It plays again once you are back online.")
    //: Accessible description of a sound's card while it cannot play: not kept and no network.
    readonly property string unavailableDescription: qsTr("Unavailable offline")
    //: Accessible description of a sound's card whose sound is kept on this computer.
    readonly property string keptDescription: qsTr("Available offline")
    // The sound whose tap was turned down for want of the network, while its note shows.
    property string refusedName
    // The person's own sound files, shown above the catalogue; none in a view with no app.
    property OwnSoundLibrary ownSounds: app ? app.ownSounds : null

    readonly property string subtitle: qsTr("What do you want to listen today?")
    //: Heading above the grid of every sound.
    readonly property string heading: qsTr("All")

    // The card the player was opened from: its place in the list, where its cover was on
    // screen, and how far the grid was scrolled, so closing returns to the same spot.
    property int openedIndex: -1
    property rect openedFrom: Qt.rect(0, 0, 0, 0)
    property real openedContentY: 0
    property url openedCover
    // The card whose cover is on its way back from the player; it is hidden until it lands.
    property int returningIndex: -1
    // The player was opened from the keyboard: the card gets the focus back when it closes.
    property bool openedByKeyboard: false
    // The grid of the list while it exists.
    property GridView soundGrid: null

    color: Theme.background

    // A sound that is not kept cannot play while the servers do not answer: said, not a silent player.
    function refuseOffline(nameSound) {
        refusedName = nameSound
        refusedNote.restart()
    }

    function openCard(index, soundId, nameSound, coverItem) {
        if (home.playerShown)
            return
        // A cover still flying back lands at once.
        flightBack.stop()
        returningIndex = -1
        const p = coverItem.mapToItem(view, 0, 0)
        openedFrom = Qt.rect(p.x, p.y, coverItem.width, coverItem.height)
        openedIndex = index
        openedCover = coverItem.source
        openedContentY = soundGrid ? soundGrid.contentY : 0
        openedByKeyboard = soundGrid ? soundGrid.itemAtIndex(index).pressArea.activeFocus : false
        home.open(index)
    }

    // The card of one of the person's own sounds: its player opens from that cover.
    function openOwnCard(sound, coverItem) {
        if (home.playerShown || !sound.soundId)
            return
        flightBack.stop()
        returningIndex = -1
        const p = coverItem.mapToItem(view, 0, 0)
        openedFrom = Qt.rect(p.x, p.y, coverItem.width, coverItem.height)
        openedIndex = -1
        openedContentY = soundGrid ? soundGrid.contentY : 0
        openedByKeyboard = false
        home.openSound(sound.soundId, sound.nameSound, sound.audioAddress, sound.coverAddress)
    }

    // A saved mix began to play: its first sound's player opens over the grid, with the mix.
    function openMix() {
        const row = mixer ? view.vm.sounds.rowOf(mixer.firstSoundId()) : -1
        if (row < 0 || home.playerShown)
            return
        openedIndex = -1
        openedFrom = Qt.rect(0, 0, 0, 0)
        openedByKeyboard = false
        home.open(row)
    }

    // Moves the keyboard focus to the card at index, scrolled into view; false when there is none.
    // Tab goes through the cards in the grid's order, whichever delegates the grid made first.
    function focusCard(index) {
        const grid = soundGrid
        if (!grid || !grid.visible || index < 0 || index >= grid.count)
            return false
        grid.positionViewAtIndex(index, GridView.Contain)
        const card = grid.itemAtIndex(index)
        if (!card)
            return false
        card.pressArea.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // Puts the cards among the grid's items in the grid's order, the header before them. Qt Quick's
    // Tab chain follows the order of items, and the grid adds each card it makes after the
    // others: once a catalogue came back with a sound added or moved, Tab past the last card
    // went on to whichever card was made after it, round a few cards and never out of the grid.
    function restackCards() {
        const grid = soundGrid
        if (!grid)
            return
        // Cards the grid has not made yet (out of sight) have no place to take.
        const items = grid.headerItem ? [grid.headerItem] : []
        for (let index = 0; index < grid.count; ++index) {
            const card = grid.itemAtIndex(index)
            if (card)
                items.push(card)
        }
        TabChain.order(items)
    }

    // Shift+Tab from a card: the add button of the card before it, or that card when it has none;
    // from the first card, the last control above the cards.
    function focusCardBefore(index) {
        if (index === 0)
            return focusHeaderEnd()
        if (!focusCard(index - 1))
            return false
        const card = soundGrid.itemAtIndex(index - 1)
        if (card.keepArea.visible)
            card.keepArea.forceActiveFocus(Qt.BacktabFocusReason)
        else if (card.addArea.visible)
            card.addArea.forceActiveFocus(Qt.BacktabFocusReason)
        return true
    }

    // Whether item lies in the grid's header, above the cards.
    function inHeader(item) {
        const header = soundGrid ? soundGrid.headerItem : null
        for (let p = item; p && header; p = p.parent) {
            if (p === header)
                return true
        }
        return false
    }

    // Moves the keyboard focus to the last control of the grid's header; false when it has none.
    function focusHeaderEnd() {
        const header = soundGrid ? soundGrid.headerItem : null
        if (!header || !soundGrid.visible)
            return false
        const first = header.nextItemInFocusChain(true)
        let last = null
        // The chain is a ring: a header that is all of it ends where it began.
        for (let item = first; inHeader(item); item = item.nextItemInFocusChain(true)) {
            last = item
            if (item.nextItemInFocusChain(true) === first)
                break
        }
        if (!last)
            return false
        last.forceActiveFocus(Qt.BacktabFocusReason)
        return true
    }

    // Called when the list has been built, the first time and again after the player closed.
    function listRebuilt(list) {
        soundGrid = list.grid
        restackCards()
        if (openedIndex < 0)
            return
        list.grid.contentY = openedContentY
        list.grid.forceLayout()
        const target = list.coverRect(openedIndex)
        if (openedByKeyboard)
            focusCard(openedIndex)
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
            keeper: view.keeper // qmllint disable unqualified
            home: view.home // qmllint disable unqualified
            origin: view.openedFrom // qmllint disable unqualified
            mixer: view.mixer // qmllint disable unqualified
            sounds: view.app ? view.app.pickableSounds : view.vm.sounds // qmllint disable unqualified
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
        radius: Theme.cardRadius * (1 - progress)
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
                const p = grid.contentItem.mapToItem(view, column * grid.cellWidth + (grid.cellWidth - Theme.cardWidth) / 2, // qmllint disable unqualified
                                                     row * grid.cellHeight)
                return Qt.rect(p.x, p.y, Theme.cardWidth, Theme.cardHeight)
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
                    sourceSize.width: Math.round(Math.max(1, width))
                    sourceSize.height: Math.round(height)
                    asynchronous: true
                    Accessible.ignored: true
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
                        text: view.home.title // qmllint disable unqualified
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: "white"
                        font.pixelSize: 27
                        font.weight: Font.Medium
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.subtitle // qmllint disable unqualified
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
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

                SavedMixesRow {
                    id: mixesRow
                    x: Theme.defaultPadding
                    y: Theme.defaultPadding
                    width: panel.width - 2 * Theme.defaultPadding
                    mixer: view.mixer // qmllint disable unqualified
                    sharing: view.app ? view.app.sharing : null // qmllint disable unqualified
                    keeper: view.keeper // qmllint disable unqualified
                    onMixPlayed: view.openMix() // qmllint disable unqualified
                }

                GridView {
                    id: grid
                    objectName: "soundGrid"
                    // Adaptive columns of at least 132 points with 8 between them, as many as
                    // fit; the grid reaches half a gap past the padding on each side so the
                    // cells' centres fall where the columns' centres are.
                    readonly property real columnGap: Theme.defaultSpacing
                    readonly property real available: panel.width - 2 * Theme.defaultPadding
                    readonly property int columns: Math.max(1, Math.floor((available + columnGap) / (Theme.cardWidth + columnGap)))
                    readonly property real nameHeight: nameMetrics.height

                    x: Theme.defaultPadding - columnGap / 2
                    width: available + columnGap
                    y: mixesRow.visible ? mixesRow.y + mixesRow.height + Theme.defaultSpacing : 0
                    height: panel.height - y
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    cellWidth: width / columns
                    cellHeight: Theme.cardHeight + Theme.defaultSpacing + nameHeight + 16
                    model: view.vm.sounds // qmllint disable unqualified

                    TextMetrics {
                        id: nameMetrics
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        text: "Hg"
                    }

                    // A scope, so that it knows when one of its controls has the focus.
                    header: FocusScope {
                        id: gridHeader
                        width: grid.width // qmllint disable unqualified
                        height: ownSection.height + Theme.defaultPadding + headingText.height + Theme.defaultPadding
                        // The own sounds' section grows as files arrive: a grid at its top stays
                        // at its top instead of being left scrolled into the header.
                        property real keptHeight: 0
                        onHeightChanged: {
                            const grown = height - keptHeight
                            keptHeight = height
                            // Later, once the grid has laid the header out: moving it from inside
                            // its own layout would ask the header's height again.
                            // A scroll made in between (a person's, a restored position) stays.
                            if (grown > 0 && grid.contentY - grid.originY <= grown + 1) { // qmllint disable unqualified
                                const at = grid.contentY // qmllint disable unqualified
                                Qt.callLater(() => {
                                    if (grid.contentY === at) // qmllint disable unqualified
                                        grid.positionViewAtBeginning() // qmllint disable unqualified
                                })
                            }
                        }
                        // A control above the cards that takes the focus is scrolled into view.
                        onActiveFocusChanged: {
                            const item = gridHeader.Window.activeFocusItem
                            if (!activeFocus || !item || item === gridHeader)
                                return
                            // Only a control out of sight moves the grid: a scroll the person made stays.
                            const top = item.mapToItem(grid.contentItem, 0, 0).y // qmllint disable unqualified
                            if (top < grid.contentY || top + item.height > grid.contentY + grid.height) // qmllint disable unqualified
                                grid.positionViewAtBeginning() // qmllint disable unqualified
                        }
                        // The person's own sounds come first, above the catalogue's.
                        OwnSoundsSection {
                            id: ownSection
                            x: Theme.defaultPadding - grid.x // qmllint disable unqualified
                            // Sized by whether there is a library, not by `visible`, which turns
                            // false while another tab hides the page and would move the grid.
                            y: view.ownSounds ? Theme.defaultPadding : 0 // qmllint disable unqualified
                            width: grid.width - 2 * x // qmllint disable unqualified
                            height: view.ownSounds ? implicitHeight + Theme.defaultPadding : 0 // qmllint disable unqualified
                            library: view.ownSounds // qmllint disable unqualified
                            mixer: view.mixer // qmllint disable unqualified
                            onOpenRequested: (sound, cover) => view.openOwnCard(sound, cover) // qmllint disable unqualified
                        }
                        Text {
                            id: headingText
                            objectName: "heading"
                            // Anchored to the leading edge, which is the right one in a mirrored layout.
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.defaultPadding - grid.x // qmllint disable unqualified
                            y: ownSection.y + ownSection.height + Theme.defaultPadding
                            text: view.heading // qmllint disable unqualified
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: "white"
                            font.pixelSize: 24
                            font.weight: Font.Medium
                        }
                    }
                    // The grid's own padding below, then room for the last row to scroll clear of
                    // the floating tab bar (the last row's cell already holds one row gap), and of
                    // the now-playing bar above it while a mix shows there.
                    footer: Item {
                        width: grid.width // qmllint disable unqualified
                        height: Theme.defaultPadding + 100 - 16 + (view.mixer !== null && view.mixer.count >= 2 ? 64 : 0) // qmllint disable unqualified
                    }

                    delegate: Item {
                        id: card
                        required property int index
                        required property string soundId
                        required property string nameSound
                        required property url coverAddress
                        required property bool keptOffline
                        readonly property bool needsNetwork: !view.online && !keptOffline // qmllint disable unqualified
                        readonly property alias pressArea: cardPress
                        readonly property alias addArea: addPress
                        readonly property Item keepArea: keepButton.pressArea
                        objectName: "card_" + index
                        width: grid.cellWidth // qmllint disable unqualified
                        height: grid.cellHeight // qmllint disable unqualified
                        // Once per turn of the event loop, however many cards were made or moved.
                        Component.onCompleted: Qt.callLater(view.restackCards) // qmllint disable unqualified
                        onIndexChanged: Qt.callLater(view.restackCards) // qmllint disable unqualified

                        Column {
                            id: cardColumn
                            x: (card.width - Theme.cardWidth) / 2
                            spacing: Theme.defaultSpacing
                            opacity: card.needsNetwork ? 0.35 : 1
                            CoverPicture {
                                id: cardCover
                                objectName: "cover"
                                width: Theme.cardWidth
                                height: Theme.cardHeight
                                source: card.coverAddress
                                cornerColor: Theme.panelBlue
                                opacity: view.returningIndex === card.index ? 0 : 1 // qmllint disable unqualified
                            }
                            Text {
                                objectName: "name"
                                // The card's button carries the name.
                                Accessible.ignored: true
                                width: Theme.cardWidth
                                text: card.nameSound
                                color: "white"
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                            }
                        }

                        // The cover and the name below it are one button.
                        PressArea {
                            id: cardPress
                            anchors.fill: cardColumn
                            name: card.nameSound
                            Accessible.description: card.needsNetwork ? view.unavailableDescription : card.keptOffline ? view.keptDescription : "" // qmllint disable unqualified
                            ringRadius: Theme.cardRadius
                            onActivated: {
                                if (card.needsNetwork)
                                    view.refuseOffline(card.nameSound) // qmllint disable unqualified
                                else
                                    view.openCard(card.index, card.soundId, card.nameSound, cardCover) // qmllint disable unqualified
                            }
                            Keys.onTabPressed: event => {
                                if (addButton.visible) {
                                    addPress.forceActiveFocus(Qt.TabFocusReason)
                                    event.accepted = true
                                } else if (keepButton.visible) {
                                    keepButton.pressArea.forceActiveFocus(Qt.TabFocusReason)
                                    event.accepted = true
                                } else {
                                    event.accepted = view.focusCard(card.index + 1) // qmllint disable unqualified
                                }
                            }
                            Keys.onBacktabPressed: event => event.accepted = view.focusCardBefore(card.index) // qmllint disable unqualified
                        }

                        // Adds the sound to what plays, without opening the player; on a sound
                        // that plays in a mix it shows so, and takes it out.
                        FrostedRectangle {
                            id: addButton
                            objectName: "addButton"
                            readonly property bool inMix: view.mixer !== null && view.mixer.soundIds.indexOf(card.soundId) >= 0 // qmllint disable unqualified
                            x: cardColumn.x + Theme.cardWidth - width - 6
                            y: 6
                            width: 30
                            height: 30
                            radius: 15
                            color: inMix ? Theme.accent : Theme.ultraThinMaterial
                            visible: view.mixer !== null && (inMix || view.mixer.canAdd) // qmllint disable unqualified
                            opacity: card.needsNetwork && !inMix ? 0.35 : 1
                            Symbol {
                                anchors.centerIn: parent
                                name: addButton.inMix ? "xmark" : "plus"
                                size: 12
                                bold: true
                            }
                            PressArea {
                                id: addPress
                                name: addButton.inMix ? qsTr("Remove %1 from the mix").arg(card.nameSound) : qsTr("Add %1 to the mix").arg(card.nameSound)
                                ringRadius: 15
                                onActivated: {
                                    if (addButton.inMix)
                                        view.mixer.removeSound(card.soundId) // qmllint disable unqualified
                                    else if (card.needsNetwork)
                                        view.refuseOffline(card.nameSound) // qmllint disable unqualified
                                    else
                                        view.mixer.addSound(card.soundId) // qmllint disable unqualified
                                }
                                Keys.onTabPressed: event => {
                                    if (keepButton.visible) {
                                        keepButton.pressArea.forceActiveFocus(Qt.TabFocusReason)
                                        event.accepted = true
                                    } else {
                                        event.accepted = view.focusCard(card.index + 1) // qmllint disable unqualified
                                    }
                                }
                                Keys.onBacktabPressed: event => {
                                    cardPress.forceActiveFocus(Qt.BacktabFocusReason)
                                    event.accepted = true
                                }
                            }
                        }

                        // Shows that the sound plays with no network.
                        OfflineMark {
                            objectName: "offlineMark"
                            visible: card.keptOffline
                            x: cardColumn.x + 6
                            y: Theme.cardHeight - height - 6
                        }

                        // Keeps the sound offline now (a ring shows the download), or lets it go.
                        KeepOfflineButton {
                            id: keepButton
                            objectName: "keepButton"
                            // Kept and not given up: pressed, it lets the copy go; a download that
                            // gave up is tried again instead.
                            readonly property bool keptAlone: view.keeper !== null && view.keeper.sounds.indexOf(card.soundId) >= 0 && !failed // qmllint disable unqualified
                            x: cardColumn.x + 6
                            y: 6
                            visible: view.keeper !== null && view.keeper.canKeep(card.soundId) // qmllint disable unqualified
                            name: keptAlone ? qsTr("Remove offline copy of %1").arg(card.nameSound) : qsTr("Keep %1 offline").arg(card.nameSound)
                            kept: keptAlone
                            progress: view.keeper ? view.keeper.soundProgress[card.soundId] : undefined // qmllint disable unqualified
                            failed: view.keeper !== null && view.keeper.failed.indexOf(card.soundId) >= 0 // qmllint disable unqualified
                            chainsTab: true
                            onActivated: {
                                if (keptAlone)
                                    view.keeper.removeSound(card.soundId) // qmllint disable unqualified
                                else
                                    view.keeper.keepSound(card.soundId) // qmllint disable unqualified
                            }
                            onTabPressed: event => event.accepted = view.focusCard(card.index + 1) // qmllint disable unqualified
                            onBacktabPressed: event => {
                                if (addButton.visible)
                                    addPress.forceActiveFocus(Qt.BacktabFocusReason)
                                else
                                    cardPress.forceActiveFocus(Qt.BacktabFocusReason)
                                event.accepted = true
                            }
                        }
                    }
                }
            }
        }
    }

    // The note of a refused tap, over the grid above the tab bar (and above the now-playing bar
    // while a mix shows there), for a few seconds.
    FrostedRectangle {
        id: refusedBox
        objectName: "needsNetworkNote"
        visible: view.refusedName !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110 + (view.mixer !== null && view.mixer.count >= 2 ? 64 : 0)
        width: Math.min(parent.width - 2 * Theme.defaultPadding, refusedText.implicitWidth + 32)
        height: refusedText.implicitHeight + 20
        radius: 12
        Text {
            id: refusedText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, refusedBox.width - 32)
            text: view.needsNetworkText.arg(view.refusedName)
            color: "white"
            font.pixelSize: 14
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Timer {
            id: refusedNote
            interval: 4000
            onTriggered: view.refusedName = ""
        }
    }
}

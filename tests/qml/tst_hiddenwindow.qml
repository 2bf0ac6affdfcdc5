// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Window
import QtTest
import Sonavia
import SonaviaTest

// While its window cannot be seen, the player's cover stands still; shown again, it shows the
// state it would have reached. The player lives in a window of its own that the test hides.
TestCase {
    id: testCase
    name: "HiddenWindow"
    when: windowShown

    property var fixture: null
    property var window: null

    Component {
        id: fixtureComponent
        HomeFixture {}
    }
    Component {
        id: windowComponent
        Window {
            id: playerWindow
            property alias view: homeView
            required property var fixture
            width: 390
            height: 844
            visible: true
            HomeView {
                id: homeView
                anchors.fill: parent
                app: null
                vm: playerWindow.fixture.vm
                home: playerWindow.fixture.home
            }
        }
    }

    function openPlayer() {
        fixture = fixtureComponent.createObject(null)
        window = windowComponent.createObject(null, {fixture: fixture})
        verify(window)
        fixture.fill(["Rain On Roof"])
        // Opened as a person opens it: a tap on the card's cover.
        let card = null
        tryVerify(() => (card = findChild(window.view, "card_0")) !== null)
        mouseClick(findChild(card, "cover"))
        let player = null
        tryVerify(() => (player = findChild(window.view, "playerView")) !== null)
        tryCompare(player, "progress", 1, 3000)
        tryCompare(player, "seen", true)
        return player
    }

    function cleanup() {
        if (window)
            window.destroy()
        wait(0)
        if (fixture)
            fixture.destroy()
        wait(0)
        window = null
        fixture = null
    }

    function test_theSwellStandsStillWhileHiddenAndSettlesAtOnce() {
        const player = openPlayer()
        const cover = findChild(player, "playerCover")
        fixture.home.playPause()
        verify(fixture.home.showAnimation)
        tryVerify(() => cover.pictureScale > 1.01, 3000, "the cover swells while the sound plays")

        window.hide()
        tryCompare(player, "seen", false)
        const stood = cover.pictureScale
        wait(300)
        compare(cover.pictureScale, stood, "nothing moves in a hidden window")

        // Paused while hidden: shown again, the cover is at rest at once, with no move to make.
        fixture.home.playPause()
        verify(!fixture.home.showAnimation)
        compare(cover.pictureScale, 1)
        window.show()
        tryCompare(player, "seen", true)
        compare(cover.pictureScale, 1)
        wait(100)
        compare(cover.pictureScale, 1)
    }

    function test_theSwellGoesOnWhenShownAgain() {
        const player = openPlayer()
        const cover = findChild(player, "playerCover")
        fixture.home.playPause()
        tryVerify(() => cover.pictureScale > 1.01, 3000)
        window.hide()
        tryCompare(player, "seen", false)
        const stood = cover.pictureScale
        window.show()
        tryCompare(player, "seen", true)
        tryVerify(() => Math.abs(cover.pictureScale - stood) > 0.002, 3000, "the swell moves again")
    }

    function test_anItemOutOfEveryWindowIsNotSeen() {
        const player = openPlayer()
        player.parent = null
        tryCompare(player, "seen", false)
    }
}

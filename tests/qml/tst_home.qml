// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// The sounds tab and its player over doubles (see fixtures/HomeFixture.h).
TestCase {
    id: testCase
    name: "Home"
    width: 390
    height: 844
    visible: true
    when: windowShown

    property var fixture: null
    property var view: null

    Component {
        id: fixtureComponent
        HomeFixture {}
    }
    Component {
        id: viewComponent
        HomeView {}
    }

    function makeView(viewWidth) {
        fixture = fixtureComponent.createObject(null)
        view = viewComponent.createObject(testCase, {
            app: null, vm: fixture.vm, home: fixture.home,
            width: viewWidth || 390, height: 844
        })
        verify(view)
        return view
    }

    function cleanup() {
        if (view)
            view.destroy()
        wait(0)
        if (fixture)
            fixture.destroy()
        wait(0)
        view = null
        fixture = null
    }

    function grid() {
        return findChild(view, "soundGrid")
    }

    function card(index) {
        let found = null
        tryVerify(() => (found = findChild(grid(), "card_" + index)) !== null, 2000, "card " + index + " is made")
        return found
    }

    function openCard(index) {
        const cover = findChild(card(index), "cover")
        mouseClick(cover)
        tryVerify(() => findChild(view, "playerView") !== null)
        return findChild(view, "playerView")
    }

    function test_cardsAppearInCatalogueOrderOnceTheSoundsArrive() {
        makeView()
        compare(grid().count, 0)
        const names = ["Rain On Roof", "Ocean Waves", "Night Forest"]
        fixture.fill(names)
        compare(grid().count, 0)
        tryCompare(grid(), "count", 3)
        for (let i = 0; i < names.length; ++i)
            compare(findChild(card(i), "name").text, names[i])

        // Two columns at 390 points: the third card starts the second row, 16 below the first.
        const first = card(0), second = card(1), third = card(2)
        compare(second.y, first.y)
        verify(second.x > first.x)
        compare(third.x, first.x)
        const cover = findChild(first, "cover")
        compare(cover.width, 132)
        compare(cover.height, 230)
        const name = findChild(first, "name")
        const firstBottom = name.mapToItem(first, 0, name.height).y
        compare(Math.round(third.y - first.y - firstBottom), 16)
    }

    function test_columnsAdaptToTheWidth_data() {
        return [
            { tag: "280", width: 280, columns: 1 },
            { tag: "320", width: 320, columns: 2 },
            { tag: "390", width: 390, columns: 2 },
            { tag: "460", width: 460, columns: 3 },
            { tag: "1024", width: 1024, columns: 7 },
        ]
    }

    function test_columnsAdaptToTheWidth(data) {
        makeView(data.width)
        fixture.fill(["A", "B", "C", "D", "E", "F", "G", "H"])
        compare(grid().columns, data.columns)
        // Every card of the first row lies wholly inside the panel, with the padding at the sides.
        const last = findChild(card(data.columns - 1), "cover")
        const right = last.mapToItem(view, last.width, 0).x
        verify(right <= data.width - 16 + 0.5, "the last column ends inside the padding: " + right)
    }

    function test_titleFollowsTheStoredName() {
        makeView()
        const title = findChild(view, "title")
        compare(title.text, "Good Morning") // the fixture's clock stands at 09:00
        fixture.setName("Mira")
        compare(title.text, "Mira")
    }

    function test_tapShowsThePlayerAndHidesTheTabBar() {
        makeView()
        fixture.fill(["Rain On Roof", "Ocean Waves"])
        const player = openCard(1)

        verify(fixture.home.playerShown)
        compare(fixture.vm.showTabBar, false)
        compare(findChild(view, "listLoader").item, null, "the list is gone while the player shows")
        compare(findChild(player, "playerName").text, "Ocean Waves")
        compare(findChild(player, "playSymbol").name, "play.fill")
        compare(fixture.audioPlayer.isPlaying, false)
        compare(fixture.plays(), 0)
        // The cover grows out of the card into the whole page.
        const cover = findChild(player, "playerCover")
        tryCompare(player, "progress", 1, 3000)
        compare(cover.width, view.width)
        compare(cover.height, view.height)
    }

    function test_playButtonTogglesTheSymbolAndPlayback() {
        makeView()
        fixture.fill(["Rain On Roof"])
        const player = openCard(0)
        tryCompare(player, "progress", 1, 3000)
        const button = findChild(player, "playButton")
        const symbol = findChild(player, "playSymbol")

        mouseClick(button)
        compare(symbol.name, "pause.fill")
        compare(fixture.audioPlayer.isPlaying, true)
        compare(fixture.home.showAnimation, true)
        compare(fixture.plays(), 1)

        mouseClick(button)
        compare(symbol.name, "play.fill")
        compare(fixture.audioPlayer.isPlaying, false)
        compare(fixture.home.showAnimation, false)
        compare(fixture.pauses(), 1)

        // Media keys change the symbol the same way.
        fixture.audioPlayer.isPlaying = true
        compare(symbol.name, "pause.fill")
        compare(fixture.consoleLines(), ["true", "false", "true"])
    }

    function test_closeBringsTheListAndTheTabBarBack() {
        makeView()
        fixture.fill(["Rain On Roof", "Ocean Waves", "Night Forest"])
        const player = openCard(2)
        tryCompare(player, "progress", 1, 3000)
        mouseClick(findChild(player, "playButton"))

        mouseClick(findChild(player, "closeButton"))
        compare(fixture.home.playerShown, false)
        compare(fixture.vm.showTabBar, true)
        compare(fixture.audioPlayer.isPlaying, false)
        tryVerify(() => findChild(view, "playerView") === null)
        compare(grid().count, 3)
        // The cover flies back to its card, which shows it again once it has landed.
        compare(view.returningIndex, 2)
        tryCompare(view, "returningIndex", -1, 3000)
        compare(findChild(card(2), "cover").opacity, 1)
    }

    function test_nameWithoutAddressDrawsTheCardAndOpensAMutePlayer() {
        makeView()
        fixture.fill(["Dusk/Dawn"])
        const cover = findChild(card(0), "cover")
        compare(cover.source.toString(), "")
        compare(findChild(card(0), "name").text, "Dusk/Dawn")

        const player = openCard(0)
        compare(findChild(player, "playerName").text, "Dusk/Dawn")
        tryCompare(player, "progress", 1, 3000)
        mouseClick(findChild(player, "playButton"))
        compare(findChild(player, "playSymbol").name, "play.fill")
        compare(fixture.audioPlayer.isPlaying, false)
        compare(fixture.plays(), 0)

        mouseClick(findChild(player, "closeButton"))
        compare(fixture.vm.showTabBar, true)
    }
}

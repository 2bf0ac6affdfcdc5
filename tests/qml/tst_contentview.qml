// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// The root content view as the app composes it, over the shipped catalogue: the floating tab bar
// over the grid of sounds, and the keys that choose the tabs.
TestCase {
    id: testCase
    name: "ContentView"
    width: 390
    height: 844
    visible: true
    when: windowShown

    property var fixture: null
    property var content: null
    readonly property var tabNames: ["Sounds", "Breath", "Timer", "Settings"]

    Component {
        id: fixtureComponent
        AppFixture {}
    }
    Component {
        id: contentComponent
        ContentView {}
    }

    function init() {
        fixture = fixtureComponent.createObject(null)
        content = contentComponent.createObject(testCase, { app: fixture.app, vm: fixture.app.vm, width: 390, height: 844 })
        verify(content)
        fixture.loadCatalogue()
        tryCompare(grid(), "count", 8)
        // The cards are made at the grid's next layout, and the header settles with them.
        tryVerify(() => findChild(grid(), "card_0") !== null)
        waitForRendering(content)
        // The bar has risen into place.
        tryCompare(bar(), "y", content.height - bar().height)
    }

    function cleanup() {
        content.destroy()
        wait(0)
        fixture.destroy()
        wait(0)
        content = null
        fixture = null
    }

    function bar() { return findChild(content, "floatingTabBar") }
    function grid() { return findChild(content, "soundGrid") }
    function pages() { return findChild(content, "pages") }
    function tab(name) { return findChild(bar(), "tab_" + name) }

    // The one page shown is the one of the tab at position, and the bar stands in place over it.
    function verifyShown(position, context) {
        const stack = pages()
        compare(stack.currentIndex, position, context)
        for (let i = 0; i < stack.children.length; ++i)
            compare(stack.children[i].visible, i === position, context + ": page " + i + " visible")
        compare(content.currentView, content.app.tabItems[position].viewEnum, context)
        compare(fixture.app.home.playerShown, false, context + ": no player opened")
        compare(fixture.app.vm.showTabBar, true, context + ": the bar stays")
        compare(bar().y, content.height - bar().height, context + ": the bar is in place")
        verify(bar().visible, context)
    }

    // The card of the grid under a point of the content view, or -1.
    function cardIndexAt(x, y) {
        const g = grid()
        const p = content.mapToItem(g.contentItem, x, y)
        return g.indexAt(p.x, p.y)
    }

    function test_tappingATabOverACardOpensNothing_data() {
        const rows = []
        for (const scroll of [0, 120, 260])
            for (const name of ["Breath", "Timer", "Settings", "Sounds"])
                rows.push({ tag: name + " at scroll " + scroll, scroll: scroll, name: name })
        return rows
    }

    function test_tappingATabOverACardOpensNothing(data) {
        // The grid's header lies above its origin, so its first scroll position is originY.
        const start = grid().originY + data.scroll
        grid().contentY = start
        const target = tab(data.name)
        const centre = target.mapToItem(content, target.width / 2, target.height / 2)
        verify(cardIndexAt(centre.x, centre.y) >= 0, "a card lies under the " + data.name + " tab")

        mouseClick(target)
        // Anything that reached the card would have opened its player by now.
        wait(50)
        verifyShown(tabNames.indexOf(data.name), data.tag)
        compare(grid().contentY, start, "the grid did not move")
        if (data.name !== "Sounds") {
            mouseClick(tab("Sounds"))
            verifyShown(0, "back on Sounds")
            compare(grid().contentY, start, "the grid kept its place")
        }
    }

    function test_pressesBetweenAndAroundTheItemsStayOnTheBar() {
        const b = bar()
        const start = grid().contentY
        // The gap at the leading edge, below the items, and a drag that starts on the bar.
        mouseClick(b, 2, b.height - 2)
        mouseClick(b, b.width / 2, b.height - 2)
        mouseDrag(b, b.width / 4, b.height / 2, 0, -300)
        mouseWheel(b, b.width / 4, b.height / 2, 0, -360)
        wait(50)
        verifyShown(0, "after presses on the bar")
        compare(grid().contentY, start, "the grid under the bar did not scroll")
    }

    function test_everyTabFromEveryTab() {
        for (let from = 0; from < tabNames.length; ++from) {
            for (let to = 0; to < tabNames.length; ++to) {
                mouseClick(tab(tabNames[from]))
                verifyShown(from, "on " + tabNames[from])
                mouseClick(tab(tabNames[to]))
                verifyShown(to, tabNames[from] + " to " + tabNames[to])
            }
        }
    }

    function test_controlKeysChooseTheTabsInDisplayOrder() {
        for (const position of [2, 3, 1, 0]) {
            keySequence("Ctrl+" + (position + 1))
            verifyShown(position, "Ctrl+" + (position + 1))
        }
    }

    function test_controlKeysChangeNothingWhileThePlayerShows() {
        mouseClick(findChild(grid(), "card_0"))
        tryCompare(fixture.app.home, "playerShown", true)
        keySequence("Ctrl+3")
        compare(content.currentView, Views.SoundView)
        compare(pages().currentIndex, 0)
        fixture.app.home.close()
    }
}

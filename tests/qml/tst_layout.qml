// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// The root content view at the sizes people run it: a phone, and desktop windows. On every tab
// each control a person can reach lies inside the window and clear of the floating tab bar, the
// bar keeps its own width at the bottom centre, and the grid of sounds adds columns as it widens.
TestCase {
    id: testCase
    name: "Layout"
    width: 1920
    height: 1080
    visible: true
    when: windowShown

    property var fixture: null
    property var content: null

    Component {
        id: fixtureComponent
        AppFixture {}
    }
    Component {
        id: contentComponent
        ContentView {}
    }

    function cleanup() {
        if (content)
            content.destroy()
        wait(0)
        if (fixture)
            fixture.destroy()
        wait(0)
        content = null
        fixture = null
    }

    // A list that scrolls brings its rows into view itself; one whose content fits must show
    // them all, like any other control.
    function insideScroller(item) {
        for (let p = item.parent; p && p !== content; p = p.parent)
            if (p instanceof Flickable && p.contentHeight > p.height + 0.5)
                return true
        return false
    }

    // Whether a shown list or page under root scrolls.
    function scrolls(root) {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (!child.visible)
                continue
            if ((child instanceof Flickable && child.contentHeight > child.height + 0.5) || scrolls(child))
                return true
        }
        return false
    }

    // Everything the keyboard can reach on the shown page, outside lists that scroll and outside
    // the bar itself.
    function reachableControls(root, bar, found) {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (!child.visible || child === bar)
                continue
            if (child.activeFocusOnTab && !insideScroller(child))
                found.push(child)
            reachableControls(child, bar, found)
        }
        return found
    }

    function describe(item) {
        return (item.Accessible.name || item.objectName || String(item))
    }

    function test_eachTabFitsTheWindow_data() {
        return [
            { tag: "phone 360x640", w: 360, h: 640, columns: 2 },
            { tag: "phone 390x844", w: 390, h: 844, columns: 2 },
            { tag: "desktop 1280x800", w: 1280, h: 800, columns: 8 },
            { tag: "desktop 1920x1080", w: 1920, h: 1080, columns: 13 },
        ]
    }

    function test_eachTabFitsTheWindow(data) {
        fixture = fixtureComponent.createObject(null)
        content = contentComponent.createObject(testCase, { app: fixture.app, vm: fixture.app.vm, width: data.w, height: data.h })
        fixture.loadCatalogue()
        const grid = findChild(content, "soundGrid")
        tryCompare(grid, "count", 8)
        compare(grid.columns, data.columns, "columns of the grid")
        const bar = findChild(content, "floatingTabBar")
        tryCompare(bar, "y", content.height - bar.height)
        compare(bar.width, Math.min(data.w, Theme.tabBarWidth), "the bar keeps its width")
        fuzzyCompare(bar.x + bar.width / 2, data.w / 2, 0.5, "the bar stands centred")

        for (let tab = 0; tab < fixture.app.tabItems.length; ++tab) {
            content.select(fixture.app.tabItems[tab])
            wait(50)
            const pageName = fixture.app.tabItems[tab].name
            const barRect = Qt.rect(bar.x, bar.y, bar.width, bar.height)
            const controls = reachableControls(content, bar, [])
            // The sounds page has its controls (the cards) in the scrolling grid only, and a page
            // taller than a small window (the settings at 640) has them in its scroll view.
            if (tab > 0)
                verify(controls.length > 0 || scrolls(content), pageName + ": controls found")
            for (const control of controls) {
                const r = control.mapToItem(content, 0, 0, control.width, control.height)
                const what = pageName + ": " + describe(control) + " at " + r
                verify(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= data.w + 0.5 && r.y + r.height <= data.h + 0.5,
                       what + " lies inside the window")
                const overlaps = r.x < barRect.x + barRect.width && barRect.x < r.x + r.width
                                 && r.y < barRect.y + barRect.height && barRect.y < r.y + r.height
                verify(!overlaps, what + " is clear of the tab bar")
            }
            // The pages that read like a phone's stay at a readable width, centred.
            if (tab > 0) {
                const page = findChild(content, "pages").children[tab]
                const column = page.children[0]
                compare(column.width, Math.min(data.w, Theme.pageMaxWidth), pageName + " width")
                fuzzyCompare(column.x + column.width / 2, data.w / 2, 0.5, pageName + " centred")
            }
        }
    }
}

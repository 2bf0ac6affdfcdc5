// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

Item {
    id: root
    width: 390
    height: 844

    TabBarFixture { id: fixture }

    Component {
        id: barComponent
        FloatingTabBar {
            width: 390
            items: fixture.tabItems
        }
    }

    TestCase {
        name: "FloatingTabBar"
        when: windowShown

        function findChild(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findChild(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_items() {
            // A list property reads as a list to qmllint, without JavaScript's array methods.
            const items = Array.from(fixture.tabItems)
            const names = items.map(item => item.name)
            compare(names, ["Sounds", "Breath", "Timer", "Settings"])
            compare(items.map(item => item.image), ["music.note", "lungs.fill", "timer", "gear"])
            const ids = items.map(item => item.id)
            verify(/^[0-9a-f-]{36}$/.test(ids[0]))
            compare(new Set(ids).size, 4)
        }

        // Free width of the row: 390 - 88, less 8 points between neighbouring children.
        function test_highlightPosition_data() {
            return [
                { tag: "Sounds at the leading end", view: Views.SoundView, x: 0 },
                { tag: "Breath at a third", view: Views.BreathingView, x: (390 - 88 - 24) / 3 + 8 },
                { tag: "Timer at two thirds", view: Views.PomodoroTimerView, x: 2 * (390 - 88 - 24) / 3 + 16 },
                { tag: "Settings at the trailing end", view: Views.SettingsView, x: 390 - 88 },
            ]
        }
        function test_highlightPosition(data) {
            const bar = createTemporaryObject(barComponent, root)
            bar.currentView = data.view
            fuzzyCompare(bar.highlightX, data.x, 0.01)
            const column = findChild(bar, "highlightColumn")
            tryVerify(() => Math.abs(column.x - data.x) < 0.5, 2000)
            const mark = findChild(bar, "selectionMark")
            compare(mark.width, 28)
            compare(mark.height, 5)
            fuzzyCompare(mark.x, column.x + 30, 0.01)
            compare(mark.y, 0)
        }

        function labelOf(bar, name) {
            const button = findChild(bar, "tabButton_" + name)
            return button.children[0].children[1]
        }

        function test_onlyTheSelectedItemStandsOut() {
            const bar = createTemporaryObject(barComponent, root)
            bar.currentView = Views.PomodoroTimerView
            tryCompare(labelOf(bar, "Timer"), "color", Theme.background)
            for (const other of ["Sounds", "Breath", "Settings"])
                tryCompare(labelOf(bar, other), "color", Theme.secondary)
        }

        function test_choosingAnItemReportsIt() {
            const bar = createTemporaryObject(barComponent, root)
            const chosen = []
            bar.itemChosen.connect(item => chosen.push(item.viewEnum))
            mouseClick(findChild(bar, "tabButton_Timer"))
            mouseClick(findChild(bar, "tabButton_Settings"))
            compare(chosen, [Views.PomodoroTimerView, Views.SettingsView])
        }
    }
}

// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// The whole app from the keyboard: Tab and Shift+Tab through the shown page in reading order with
// a visible ring, Space and Enter to press, Escape to cancel.
TestCase {
    id: testCase
    name: "Keyboard"
    width: 390
    height: 844
    visible: true
    when: windowShown

    property var fixture: null
    property var content: null
    readonly property var cardNames: ["Rain On Roof", "Ocean Waves", "Night Forest", "Mountain Stream",
                                      "Campfire", "Summer Wind", "Brown Noise", "Pink Noise"]
    readonly property var tabNames: ["Sounds", "Breath", "Timer", "Settings"]

    Component { id: appFixtureComponent; AppFixture {} }
    Component { id: contentComponent; ContentView {} }
    Component { id: homeFixtureComponent; HomeFixture {} }
    Component { id: homeComponent; HomeView {} }
    Component { id: settingsFixtureComponent; SettingsFixture {} }
    Component { id: timerFixtureComponent; TimerFixture {} }
    Component { id: timerComponent; TimerView {} }
    Component { id: settingsComponent; SettingsView { width: 390; height: 844; app: null; vm: null } }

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

    function makeContent() {
        fixture = appFixtureComponent.createObject(null)
        content = contentComponent.createObject(testCase, { app: fixture.app, vm: fixture.app.vm, width: 390, height: 844 })
        fixture.loadCatalogue()
        tryCompare(findChild(content, "soundGrid"), "count", 8)
        tryVerify(() => findChild(content, "card_0") !== null, 2000, "the cards are made")
    }

    function focused() { return testCase.Window.activeFocusItem }
    readonly property string focusedNameNow: AccessibleTree.nameOf(testCase.Window.activeFocusItem)
    function focusedName() { return AccessibleTree.nameOf(focused()) }

    // Presses key count times and returns the accessible name of each control focused, checking
    // that each shows its ring.
    function walk(key, count, modifiers) {
        const names = []
        for (let i = 0; i < count; ++i) {
            keyClick(key, modifiers || Qt.NoModifier)
            const item = focused()
            verify(item, "something has the focus after " + names.join(", "))
            names.push(focusedName())
            const ring = findChild(item, "focusRing")
            verify(ring && ring.visible, "the ring shows around " + item + " " + names[names.length - 1])
        }
        return names
    }

    readonly property string addOwnSounds: "Add your own sounds"

    function test_tabGoesThroughTheCardsThenTheBar() {
        makeContent()
        // Each card, then its button that adds the sound to the mix.
        const cards = []
        for (const name of cardNames)
            cards.push(name, "Add " + name + " to the mix")
        // The own sounds' button comes first, above the grid.
        const order = [addOwnSounds].concat(cards, tabNames)
        compare(walk(Qt.Key_Tab, order.length + 1), order.concat([addOwnSounds]))
        // Backwards from the first card: the bar's last item, then back along the bar.
        compare(walk(Qt.Key_Backtab, 2, Qt.ShiftModifier), ["Settings", "Timer"])
        // The last card came into view on the way.
        compare(content.currentView, Views.SoundView)
    }

    function test_theFocusLeavesAPageThatIsHidden() {
        makeContent()
        compare(walk(Qt.Key_Tab, 1), [addOwnSounds])
        compare(walk(Qt.Key_Tab, 3), [cardNames[0], "Add " + cardNames[0] + " to the mix", cardNames[1]])
        compare(walk(Qt.Key_Backtab, 2, Qt.ShiftModifier), ["Add " + cardNames[0] + " to the mix", cardNames[0]])
        compare(walk(Qt.Key_Tab, 2), ["Add " + cardNames[0] + " to the mix", cardNames[1]])
        keySequence("Ctrl+3")
        compare(focusedName(), "Timer", "the chosen item has the focus")
        keyClick(Qt.Key_Space)
        compare(content.currentView, Views.PomodoroTimerView)
        compare(content.app.home.playerShown, false, "no hidden card was pressed")
        compare(walk(Qt.Key_Tab, 2), ["Settings", "Alarms"])
    }

    // A click that moves the focus (to the chosen tab, away from the hidden page) leaves no ring;
    // the next key brings it back where the focus is.
    function test_theRingShowsOnlyWhileTheKeyboardIsInUse() {
        makeContent()
        compare(walk(Qt.Key_Tab, 1), [addOwnSounds])
        const breath = findChild(content, "tab_Breath")
        mouseClick(breath)
        compare(content.currentView, Views.BreathingView)
        compare(focusedName(), "Breath", "the focus left the hidden page for the chosen tab")
        verify(!findChild(focused(), "focusRing").visible, "a ring shows after a click")
        compare(walk(Qt.Key_Tab, 1).length, 1)
    }

    function test_spaceAndEnterPressTheFocusedTab() {
        makeContent()
        findChild(content, "tab_Timer").forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(content.currentView, Views.PomodoroTimerView)
        findChild(content, "tab_Settings").forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(content.currentView, Views.SettingsView)
        findChild(content, "tab_Breath").forceActiveFocus()
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(content.currentView, Views.BreathingView)
    }

    function test_hiddenPagesTakeNoFocus_data() {
        return [
            { tag: "breath", tab: 1, controls: ["30 Sec", "1 Min", "5 Min", "10 Min", "6-4", "4-7-8", "Box", "Resonant",
                                               "Custom", "Sound cues", "Let's get started!"] },
            { tag: "timer", tab: 2, controls: ["Alarms", "Sleep timer: fade the sound out", "Set time"] },
            { tag: "settings", tab: 3, controls: ["Report a Bug", "Review This App", "Share App", "Our Apps",
                                                  "Keep the computer awake while playing",
                                                  "Keep playing when the window closes", "Space for sounds kept offline",
                                                  "Add a folder of sounds", "Import mixes"] },
        ]
    }

    function test_hiddenPagesTakeNoFocus(data) {
        makeContent()
        content.select(content.app.tabItems[data.tab])
        const order = data.controls.concat(tabNames)
        compare(walk(Qt.Key_Tab, order.length + 1), order.concat([data.controls[0]]))
    }

    function test_breathingFromTheKeyboard() {
        makeContent()
        content.select(content.app.tabItems[1])
        compare(walk(Qt.Key_Tab, 2), ["30 Sec", "1 Min"])
        keyClick(Qt.Key_Space)
        compare(content.app.breathing.minute, 1)
        compare(walk(Qt.Key_Tab, 9), ["5 Min", "10 Min", "6-4", "4-7-8", "Box", "Resonant", "Custom", "Sound cues",
                                      "Let's get started!"])
        keyClick(Qt.Key_Return)
        compare(content.app.breathing.breathIndex, 1)
        // While breathing only "End" is there to reach on the page, even while the choices fade.
        compare(walk(Qt.Key_Tab, 6), ["End"].concat(tabNames).concat(["End"]))
        keyClick(Qt.Key_Space)
        compare(content.app.breathing.breathIndex, 0)
    }

    function test_timerSelectionFromTheKeyboard() {
        makeContent()
        const timer = content.app.timer
        content.select(content.app.tabItems[2])
        compare(walk(Qt.Key_Tab, 3), ["Alarms", "Sleep timer: fade the sound out", "Set time"])

        // Escape closes the panel as it was, and the button has the focus again.
        keyClick(Qt.Key_Space)
        compare(timer.showSelectTimeView, true)
        compare(focusedName(), "Hours")
        keyClick(Qt.Key_Escape)
        compare(timer.showSelectTimeView, false)
        compare(timer.sec, 0)
        compare(focusedName(), "Set time")

        // Three seconds: Down on the seconds picker three times, then "Select Time".
        keyClick(Qt.Key_Return)
        compare(timer.showSelectTimeView, true)
        compare(walk(Qt.Key_Tab, 2), ["Minutes", "Seconds"])
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Down)
        compare(timer.secT, 3)
        compare(walk(Qt.Key_Tab, 1), ["Select Time"])
        keyClick(Qt.Key_Return)
        compare(timer.showSelectTimeView, false)
        compare(timer.sec, 3)
        compare(focusedName(), "Play")
        // Play, then Restart, are reachable and pressable.
        tryVerify(() => findChild(content, "restartPress").visible)
        keyClick(Qt.Key_Space)
        compare(timer.start, true)
        compare(walk(Qt.Key_Tab, 4), ["Restart", "+1 min", "+5 min", "Sounds"])
        compare(walk(Qt.Key_Backtab, 7, Qt.ShiftModifier),
                ["+5 min", "+1 min", "Restart", "Pause", "Sleep timer: fade the sound out", "Alarms", "Settings"])
    }

    function test_escapeAnswersTheEndAlertNo() {
        const timer = createTemporaryObject(timerFixtureComponent, testCase)
        const view = createTemporaryObject(timerComponent, testCase, { app: null, controller: timer.controller, width: 390, height: 844 })
        // A one-second countdown run to its end on the manual clock.
        timer.controller.secT = 1
        timer.controller.play()
        timer.controller.selectTime()
        timer.controller.play()
        timer.advance(1000)
        timer.advance(1000)
        tryCompare(findChild(view, "endAlert"), "opened", true)
        // Tab stays inside the alert, on its two buttons.
        compare(walkNames(Qt.Key_Tab, 2).sort(), ["No", "Yes"])
        keyClick(Qt.Key_Escape)
        compare(timer.controller.showAlert, false)
        compare(timer.controller.start, false, "No does not replay")
    }

    function test_thePlayerFromTheKeyboard() {
        const home = createTemporaryObject(homeFixtureComponent, testCase)
        const view = createTemporaryObject(homeComponent, testCase, { app: null, vm: home.vm, home: home.home,
                                                            addressRule: home.addressRule, width: 390, height: 844 })
        home.fill(["Rain On Roof", "Ocean Waves"])
        tryVerify(() => findChild(view, "card_1") !== null, 2000, "the cards are made")
        compare(walk(Qt.Key_Tab, 2), ["Rain On Roof", "Ocean Waves"])
        keyClick(Qt.Key_Return)
        tryVerify(() => findChild(view, "playerView") !== null)
        const player = findChild(view, "playerView")
        compare(findChild(player, "playerName").text, "Ocean Waves")

        keyClick(Qt.Key_Space)
        compare(home.plays(), 1)
        compare(AccessibleTree.nameOf(findChild(player, "playPress")), "Pause")
        keyClick(Qt.Key_Space)
        compare(home.pauses(), 1)
        compare(AccessibleTree.nameOf(findChild(player, "playPress")), "Play")

        compare(walk(Qt.Key_Tab, 2), ["Close", "Play"])
        keyClick(Qt.Key_Space)
        compare(home.plays(), 2, "Space on the focused button presses it once")
        keyClick(Qt.Key_Escape)
        compare(home.home.playerShown, false)
        compare(home.vm.showTabBar, true)
        // Back on the card it was opened from.
        tryCompare(testCase, "focusedNameNow", "Ocean Waves")
    }

    function test_settingsSheetsFromTheKeyboard() {
        const settings = createTemporaryObject(settingsFixtureComponent, testCase)
        const view = createTemporaryObject(settingsComponent, testCase, { controller: settings.controller })
        compare(walk(Qt.Key_Tab, 1), ["Report a Bug"])
        keyClick(Qt.Key_Return)
        tryCompare(view.mailView, "opened", true)
        // Tab goes round the sheet's controls only.
        const inSheet = walkNames(Qt.Key_Tab, 4)
        for (const name of inSheet)
            verify(["Cancel", "Send", "Message"].indexOf(name) >= 0, "focus stays in the sheet: " + inSheet)
        // The message field passes Tab on, both ways, instead of typing it.
        for (const name of ["Cancel", "Send"])
            verify(inSheet.indexOf(name) >= 0, "Tab reaches " + name + ": " + inSheet)
        const names = walkNames(Qt.Key_Backtab, 4)
        for (const name of ["Cancel", "Send"])
            verify(names.indexOf(name) >= 0, "Shift+Tab reaches " + name + ": " + names)
        verify(findChild(view, "mailBody").text.indexOf("\t") < 0, "no tab typed into the message")
        keyClick(Qt.Key_Escape)
        tryCompare(view.mailView, "visible", false)
        compare(settings.controller.result.code, "Cancelled")

        // The share sheet: reached with Tab, pressed with Space, closed with Escape.
        findChild(view, "settingsRow2").forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryCompare(view.shareSheet, "opened", true)
        const shareNames = walkNames(Qt.Key_Tab, 4)
        for (const name of shareNames)
            verify(["Close", "Copy Link", "Mail", "Open in Browser"].indexOf(name) >= 0, "focus stays in the sheet: " + shareNames)
        keyClick(Qt.Key_Escape)
        tryCompare(view.shareSheet, "visible", false)
        compare(settings.controller.showShareSheet, false)
    }

    // Like walk, without asking for the ring (text fields show their own frame).
    function walkNames(key, count) {
        const names = []
        for (let i = 0; i < count; ++i) {
            keyClick(key)
            names.push(focusedName())
        }
        return names
    }
}

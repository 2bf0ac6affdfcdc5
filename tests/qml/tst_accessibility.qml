// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// What a screen reader finds on each screen: the accessible tree as the AT-SPI bridge reads it
// (AccessibleTree), checked for the role, name and state of every control that matters.
TestCase {
    id: testCase
    name: "Accessibility"
    width: 390
    height: 844
    visible: true
    when: windowShown

    property var fixture: null
    property var content: null

    readonly property var controlRoles: [Accessible.Button, Accessible.PageTab, Accessible.RadioButton,
                                         Accessible.ComboBox, Accessible.EditableText, Accessible.CheckBox,
                                         Accessible.ListItem]
    readonly property var tabNames: ["Sounds", "Breath", "Timer", "Settings"]

    Component { id: appFixtureComponent; AppFixture {} }
    Component { id: contentComponent; ContentView {} }
    Component { id: settingsFixtureComponent; SettingsFixture {} }
    Component { id: settingsComponent; SettingsView { width: 390; height: 844; app: null; vm: null } }
    Component { id: splashFixtureComponent; SplashFixture {} }
    Component { id: namePageComponent; NamePage { width: 390; height: 844 } }
    Component { id: timerFixtureComponent; TimerFixture {} }
    Component { id: timerComponent; TimerView {} }
    Component { id: reviewComponent; ReviewPromptDialog { width: 390; height: 844 } }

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
    }

    function nodes() { return AccessibleTree.shownNodes(testCase) }

    function describe(node) {
        return "{" + Object.keys(node).filter(k => k !== "x" && k !== "y").map(k => k + ": " + node[k]).join(", ") + "}"
    }

    // What is wrong with the tree against the expected nodes ({ role, name } plus any states that
    // must match) and the absent ones ({ role, name } that must not be shown).
    function problems(expected, absent) {
        const shown = nodes()
        const found = []
        for (const want of expected) {
            const node = shown.find(n => n.role === want.role && n.name === want.name)
            if (!node) {
                found.push("missing " + describe(want))
                continue
            }
            for (const key of Object.keys(want))
                if (node[key] !== want[key])
                    found.push(describe(want) + " has " + key + " " + node[key])
        }
        for (const gone of absent || [])
            if (shown.some(n => n.role === gone.role && n.name === gone.name))
                found.push("shown but should not be: " + describe(gone))
        return found
    }

    function verifyTree(expected, absent) {
        // Animations may still be bringing a screen in or taking one away.
        let left = problems(expected, absent)
        for (let waited = 0; left.length > 0 && waited < 3000; waited += 50) {
            wait(50)
            left = problems(expected, absent)
        }
        verify(left.length === 0, left.join("; "))
        // Every control says what it is, and no picture is in the tree.
        for (const node of nodes()) {
            if (controlRoles.indexOf(node.role) >= 0)
                verify(node.name !== "", "a control without a name: " + describe(node))
            verify(node.role !== Accessible.Graphic, "a picture in the tree: " + describe(node))
        }
    }

    function tabs(selected) {
        return tabNames.map(
            name => ({ role: Accessible.PageTab, name: name, checkable: true, checked: name === selected, selected: name === selected, focusable: true }))
    }
    function button(name) { return { role: Accessible.Button, name: name, focusable: true } }
    function row(name) { return { role: Accessible.ListItem, name: name, focusable: true } }
    function text(name) { return { role: Accessible.StaticText, name: name } }

    function test_tabScreens_data() {
        return [
            { tag: "sounds", tab: 0,
              expected: tabs("Sounds").concat([text("What do you want to listen today?"), text("Your sounds"),
                                               button("Add your own sounds"), text("All"),
                                               button("Rain On Roof"), button("Ocean Waves"), button("Night Forest")]) },
            { tag: "player", tab: 0, prepare: () => content.app.home.open("rain-on-roof", "Rain On Roof"),
              expected: [button("Close"), button("Play"), text("Rain On Roof"), text("You can listen this sound in the background.")],
              absent: [{ role: Accessible.PageTab, name: "Sounds" }, { role: Accessible.Button, name: "Ocean Waves" }] },
            { tag: "breath", tab: 1,
              expected: tabs("Breath").concat([text("Take a Breath"), text("Please select time"), button("Let's get started!"),
                  { role: Accessible.RadioButton, name: "30 Sec", checkable: true, checked: true, selected: true },
                  { role: Accessible.RadioButton, name: "1 Min", checkable: true, checked: false },
                  { role: Accessible.RadioButton, name: "5 Min", checkable: true, checked: false },
                  { role: Accessible.RadioButton, name: "10 Min", checkable: true, checked: false },
                  { role: Accessible.RadioButton, name: "6-4", checkable: true, checked: true, selected: true },
                  { role: Accessible.RadioButton, name: "4-7-8", checkable: true, checked: false },
                  { role: Accessible.RadioButton, name: "Box", checkable: true, checked: false },
                  { role: Accessible.RadioButton, name: "Resonant", checkable: true, checked: false },
                  { role: Accessible.RadioButton, name: "Custom", checkable: true, checked: false },
                  { role: Accessible.CheckBox, name: "Sound cues", checkable: true, checked: false, focusable: true }]),
              absent: [{ role: Accessible.Button, name: "Inhale longer" }] },
            { tag: "custom pattern", tab: 1, prepare: () => content.app.breathing.selectPattern("custom"),
              expected: [button("Inhale shorter"), button("Inhale longer"), button("Hold shorter"), button("Hold longer"),
                         button("Exhale shorter"), button("Exhale longer"), button("Hold after shorter"),
                         button("Hold after longer"), text("Inhale 4 s"), text("Hold 2 s"), text("Exhale 6 s"),
                         text("Hold after 0 s"),
                         { role: Accessible.RadioButton, name: "Custom", checkable: true, checked: true }] },
            { tag: "breathing", tab: 1, prepare: () => content.app.breathing.startExercise(),
              expected: [button("End"), text("Inhalation"),
                         // Its name changes at each phase: what a screen reader announces.
                         { role: Accessible.StatusBar, name: "Inhalation, 6 seconds" }],
              absent: [{ role: Accessible.Button, name: "Let's get started!" }, { role: Accessible.RadioButton, name: "1 Min" }] },
            { tag: "breathing 4-7-8", tab: 1,
              prepare: () => { content.app.breathing.selectPattern("4-7-8"); content.app.breathing.startExercise() },
              expected: [text("Inhalation"), { role: Accessible.StatusBar, name: "Inhalation, 4 seconds" }] },
            { tag: "timer", tab: 2, expected: tabs("Timer").concat([button("Set time")]),
              absent: [{ role: Accessible.Button, name: "Restart" }, { role: Accessible.ComboBox, name: "Hours" }] },
            { tag: "timer selection", tab: 2,
              prepare: () => { content.app.timer.play(); content.app.timer.secT = 3 },
              expected: [{ role: Accessible.ComboBox, name: "Hours", description: "0" },
                         { role: Accessible.ComboBox, name: "Minutes", description: "0" },
                         { role: Accessible.ComboBox, name: "Seconds", description: "3" },
                         button("Select Time"), text("Set time")],
              absent: [{ role: Accessible.Button, name: "Set time" }] },
            { tag: "timer set", tab: 2,
              prepare: () => { content.app.timer.play(); content.app.timer.secT = 5; content.app.timer.selectTime() },
              expected: [button("Play"), button("Restart")],
              absent: [{ role: Accessible.ComboBox, name: "Seconds" }] },
            { tag: "settings", tab: 3,
              expected: tabs("Settings").concat([text("Settings"), row("Report a Bug"), row("Review This App"),
                                                 row("Share App"), row("Our Apps")]) },
        ]
    }

    function test_tabScreens(data) {
        makeContent()
        content.select(content.app.tabItems[data.tab])
        if (data.prepare)
            data.prepare()
        verifyTree(data.expected, data.absent)
        // Leave nothing running into the next row.
        content.app.breathing.endExercise()
        content.app.breathing.selectPattern("standard")
        content.app.home.close()
    }

    function test_theNameFollowsThePlayerState() {
        makeContent()
        content.app.home.open("rain-on-roof", "Rain On Roof")
        verifyTree([button("Play")], [{ role: Accessible.Button, name: "Pause" }])
        // The state as the media keys would set it, without sound.
        content.app.audioPlayer.isPlaying = true
        verifyTree([button("Pause")], [{ role: Accessible.Button, name: "Play" }])
        content.app.audioPlayer.isPlaying = false
        content.app.home.close()
    }

    function test_aScreenReaderPressChoosesATab() {
        makeContent()
        verify(AccessibleTree.press(findChild(content, "tab_Timer")))
        compare(content.currentView, Views.PomodoroTimerView)
        verifyTree(tabs("Timer"))
    }

    function test_timerEndAlert() {
        const timer = createTemporaryObject(timerFixtureComponent, testCase)
        const view = createTemporaryObject(timerComponent, testCase, { app: null, controller: timer.controller, width: 390, height: 844 })
        // A one-second countdown run to its end on the manual clock.
        timer.controller.secT = 1
        timer.controller.play()
        timer.controller.selectTime()
        timer.controller.play()
        timer.advance(1000)
        timer.advance(1000)
        verifyTree([{ role: Accessible.AlertMessage, name: "The timer has ended!" }, text("The timer has ended!"),
                    text("Do you want replay the Timer?"), button("No"), button("Yes")])
    }

    function test_namePage() {
        const splash = createTemporaryObject(splashFixtureComponent, testCase)
        createTemporaryObject(namePageComponent, testCase, { controller: splash.controller })
        verifyTree([text("What is your name?"), { role: Accessible.EditableText, name: "Your name" },
                    { role: Accessible.Button, name: "Continue" }, button("Close"),
                    text("Don't worry, we only want your name to improve user experience and not for other purposes.")])
    }

    function test_mailAndShareSheets() {
        const settings = createTemporaryObject(settingsFixtureComponent, testCase)
        const view = createTemporaryObject(settingsComponent, testCase, { controller: settings.controller })
        settings.controller.triggerRow(0)
        tryCompare(view.mailView, "opened", true)
        verifyTree([button("Cancel"), button("Send"), text("New Message"), { role: Accessible.EditableText, name: "Message" }])
        keyClick(Qt.Key_Escape)
        tryCompare(view.mailView, "visible", false)

        settings.controller.triggerRow(2)
        tryCompare(view.shareSheet, "opened", true)
        verifyTree([button("Close"), button("Copy Link"), button("Mail"), button("Open in Browser")])
        keyClick(Qt.Key_Escape)
        tryCompare(view.shareSheet, "visible", false)
    }

    function test_ratingPrompt() {
        makeContent()
        const prompt = createTemporaryObject(reviewComponent, testCase, { app: fixture.app })
        prompt.open()
        verifyTree([text("Enjoying Sonavia?"), text("Tap a star to rate it on the store."), button("1 star"),
                    button("2 stars"), button("3 stars"), button("4 stars"), button("5 stars"), button("Not Now")])
        keyClick(Qt.Key_Escape)
        tryVerify(() => !nodes().some(n => n.name === "Not Now"), 3000, "Escape closes the prompt")
    }
}

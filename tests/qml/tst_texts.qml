// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// Every screen in the language the runner speaks (SONAVIA_TEST_LOCALE; English without it), in
// the smallest window: each text shows whole (not elided, not spilling out of its box or the
// window, clear of the other texts), and neither a text nor an accessible name is one of the
// code's English texts.
TestCase {
    id: testCase
    name: "Texts"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property var fixture: null
    property var content: null

    Component { id: appFixtureComponent; AppFixture {} }
    Component { id: contentComponent; ContentView {} }
    Component { id: splashFixtureComponent; SplashFixture {} }
    Component { id: namePageComponent; NamePage { width: 360; height: 640 } }
    Component { id: timerFixtureComponent; TimerFixture {} }
    Component { id: timerComponent; TimerView {} }
    Component { id: reviewComponent; ReviewPromptDialog { width: 360; height: 640 } }
    Component { id: settingsFixtureComponent; SettingsFixture {} }
    Component { id: settingsComponent; SettingsView { width: 360; height: 640; app: null; vm: null } }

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
        content = contentComponent.createObject(testCase, { app: fixture.app, vm: fixture.app.vm, width: 360, height: 640 })
        fixture.loadCatalogue()
        tryCompare(findChild(content, "soundGrid"), "count", 8)
    }

    // The visible texts under root, outside lists that scroll (their rows scroll into view).
    function texts(root, found) {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (!child.visible || child.opacity === 0)
                continue
            if (child instanceof Flickable && child.contentHeight > child.height + 0.5)
                continue
            if (child instanceof Text && child.text !== "")
                found.push(child)
            texts(child, found)
        }
        return found
    }

    function rectOf(item) { return item.mapToItem(testCase, 0, 0, item.width, item.height) }

    function inkOf(text) {
        // Where the glyphs are: the box's width as aligned, or the text's own when it is wider.
        const r = rectOf(text)
        const w = Math.min(text.contentWidth, text.width)
        let x = r.x
        if (text.effectiveHorizontalAlignment === Text.AlignRight)
            x = r.x + r.width - w
        else if (text.effectiveHorizontalAlignment === Text.AlignHCenter)
            x = r.x + (r.width - w) / 2
        return Qt.rect(x, r.y, w, Math.min(text.contentHeight, text.height))
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
    }

    // Texts in a popup (a sheet, an alert, the prompt) lie over the page by design: only texts of
    // the same layer must keep clear of each other.
    function layerOf(item) {
        for (let p = item.parent; p; p = p.parent)
            if (String(p).startsWith("QQuickPopupItem"))
                return p
        return null
    }

    function describe(text) { return "\"" + text.text + "\" (" + (text.objectName || text.parent) + ")" }

    // What is wrong with the texts on screen now.
    function problems() {
        const found = []
        // From the window's content: the sheets and the prompt are popups in its overlay.
        const all = texts(testCase.parent, [])
        for (const t of all) {
            const r = rectOf(t)
            // An address is shortened in its middle on purpose, in every language.
            if (t.truncated && t.elide !== Text.ElideMiddle)
                found.push(describe(t) + " is cut short")
            if (t.contentWidth > t.width + 1)
                found.push(describe(t) + " is " + t.contentWidth + " wide in a box of " + t.width)
            if (t.contentHeight > t.height + 1)
                found.push(describe(t) + " is " + t.contentHeight + " high in a box of " + t.height)
            const ink = inkOf(t)
            if (ink.x < -0.5 || ink.x + ink.width > testCase.width + 0.5 || ink.y < -0.5 || ink.y + ink.height > testCase.height + 0.5)
                found.push(describe(t) + " at " + ink + " leaves the window")
            for (let p = t.parent; p && p !== testCase; p = p.parent) {
                if (!p.clip)
                    continue
                const box = rectOf(p)
                if (ink.x < box.x - 0.5 || ink.x + ink.width > box.x + box.width + 0.5
                        || ink.y < box.y - 0.5 || ink.y + ink.height > box.y + box.height + 0.5)
                    found.push(describe(t) + " is clipped by " + (p.objectName || p))
            }
        }
        for (let i = 0; i < all.length; ++i)
            for (let j = i + 1; j < all.length; ++j)
                if (layerOf(all[i]) === layerOf(all[j]) && overlaps(inkOf(all[i]), inkOf(all[j])))
                    found.push(describe(all[i]) + " overlaps " + describe(all[j]))
        const labels = all.map(t => t.text).concat(AccessibleTree.shownNodes(testCase).map(n => n.name))
        for (const english of TranslatedTexts.leftInEnglish(labels))
            found.push("\"" + english + "\" is still in English")
        return found
    }

    function verifyTexts() {
        // Sheets and pages may still be moving in.
        let left = problems()
        for (let waited = 0; left.length > 0 && waited < 3000; waited += 100) {
            wait(100)
            left = problems()
        }
        verify(left.length === 0, left.join("; "))
    }

    function test_tabScreens_data() {
        return [
            { tag: "sounds", tab: 0 },
            { tag: "player", tab: 0, prepare: () => content.app.home.open("rain-on-roof", "Rain On Roof") },
            { tag: "breath", tab: 1 },
            { tag: "breathing", tab: 1, prepare: () => content.app.breathing.startExercise() },
            { tag: "timer", tab: 2 },
            { tag: "timer selection", tab: 2, prepare: () => { content.app.timer.play(); content.app.timer.secT = 3 } },
            { tag: "timer set", tab: 2,
              prepare: () => { content.app.timer.play(); content.app.timer.hours = 1; content.app.timer.selectTime() } },
            { tag: "settings", tab: 3 },
        ]
    }

    function test_tabScreens(data) {
        makeContent()
        content.select(content.app.tabItems[data.tab])
        if (data.prepare)
            data.prepare()
        wait(600)
        verifyTexts()
        content.app.breathing.endExercise()
        content.app.home.close()
    }

    function test_timerEndAlert() {
        const timer = createTemporaryObject(timerFixtureComponent, testCase)
        createTemporaryObject(timerComponent, testCase, { app: null, controller: timer.controller, width: 360, height: 640 })
        timer.controller.secT = 1
        timer.controller.play()
        timer.controller.selectTime()
        timer.controller.play()
        timer.advance(1000)
        timer.advance(1000)
        wait(600)
        verifyTexts()
    }

    function test_namePage() {
        const splash = createTemporaryObject(splashFixtureComponent, testCase)
        createTemporaryObject(namePageComponent, testCase, { controller: splash.controller })
        wait(600)
        verifyTexts()
    }

    function test_sheets() {
        const settings = createTemporaryObject(settingsFixtureComponent, testCase)
        const view = createTemporaryObject(settingsComponent, testCase, { controller: settings.controller })
        settings.controller.triggerRow(0)
        tryCompare(view.mailView, "opened", true)
        verifyTexts()
        keyClick(Qt.Key_Escape)
        tryCompare(view.mailView, "visible", false)
        settings.controller.triggerRow(2)
        tryCompare(view.shareSheet, "opened", true)
        verifyTexts()
        keyClick(Qt.Key_Escape)
        tryCompare(view.shareSheet, "visible", false)
    }

    function test_ratingPrompt() {
        makeContent()
        const prompt = createTemporaryObject(reviewComponent, testCase, { app: fixture.app })
        prompt.open()
        wait(600)
        verifyTexts()
        keyClick(Qt.Key_Escape)
    }
}

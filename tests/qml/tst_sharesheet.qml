// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// The share sheet on its own: what it offers for its items and what its callback is told.
TestCase {
    id: testCase
    name: "ShareSheet"
    when: windowShown
    width: 390
    height: 844

    readonly property url storePage: "https://apps.sonavia.example/app/sonavia"

    Component {
        id: fixtureComponent
        SettingsFixture {}
    }
    Component {
        id: sheetComponent
        ShareSheet {}
    }

    function offeredTypes(sheet) {
        return sheet.offered.map(a => a.type)
    }

    function test_oneUrlAndNothingElseOffersEveryActivityAndCallsNothing() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const sheet = createTemporaryObject(sheetComponent, testCase,
                                            { service: fixture.shareService, activityItems: [storePage] })
        sheet.open()
        compare(offeredTypes(sheet), ["copy-link", "mail", "open-in-browser"])
        sheet.close()
        tryCompare(sheet, "visible", false)
        compare(fixture.opened(), [])
    }

    function test_theCallbackIsToldFourValuesOnce_data() {
        return [
            { tag: "copy", choose: "copy-link", completed: true },
            { tag: "open", choose: "open-in-browser", completed: true },
            { tag: "closed without a choice", choose: "", completed: false }
        ]
    }

    function test_theCallbackIsToldFourValuesOnce(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const calls = []
        const sheet = createTemporaryObject(sheetComponent, testCase, {
            service: fixture.shareService,
            activityItems: [storePage],
            callback: (type, completed, items, error) => calls.push([type, completed, items, error])
        })
        sheet.open()
        tryCompare(sheet, "opened", true)
        if (data.choose)
            mouseClick(findChild(sheet.contentItem, "shareActivity_" + data.choose))
        else
            sheet.close()
        tryCompare(sheet, "visible", false)
        compare(calls.length, 1)
        compare(calls[0], [data.choose || null, data.completed, null, null])
        if (data.choose === "copy-link")
            compare(fixture.clipboardText(), String(storePage))
        if (data.choose === "open-in-browser")
            compare(fixture.opened(), [String(storePage)])
    }

    function test_excludedAndApplicationActivities() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        let performedWith = null
        const calls = []
        const sheet = createTemporaryObject(sheetComponent, testCase, {
            service: fixture.shareService,
            activityItems: [storePage],
            excludedActivityTypes: ["mail", "copy-link"],
            applicationActivities: [{ type: "app.note", title: "Note", symbol: "star",
                                      perform: items => { performedWith = items; return true } }],
            callback: (type, completed, items, error) => calls.push([type, completed, items, error])
        })
        sheet.open()
        compare(offeredTypes(sheet), ["open-in-browser", "app.note"])
        tryCompare(sheet, "opened", true)
        mouseClick(findChild(sheet.contentItem, "shareActivity_app.note"))
        compare(performedWith.length, 1)
        compare(calls, [["app.note", true, null, null]])
    }
}

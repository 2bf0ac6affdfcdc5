// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// Screens are parented to the window's content item: children of the TestCase are not visible.
// The settings screen driven by clicks: each row, the mail sheet handing a mailto: address to
// the desktop, the share sheet showing its one item every time.
TestCase {
    id: testCase
    name: "SettingsView"
    when: windowShown
    width: 390
    height: 844

    Component {
        id: fixtureComponent
        SettingsFixture {}
    }
    Component {
        id: viewComponent
        SettingsView {
            width: 390
            height: 844
            app: null
            vm: null
        }
    }

    function make() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const view = createTemporaryObject(viewComponent, testCase.Window.window.contentItem, { controller: fixture.controller })
        return { fixture: fixture, view: view }
    }

    function row(view, index) {
        return findChild(view, "settingsRow" + index)
    }

    function test_theRowsOpenTheirAddresses() {
        const s = make()
        mouseClick(row(s.view, 1))
        mouseClick(row(s.view, 3))
        compare(s.fixture.opened(), ["https://apps.sonavia.example/app/sonavia?action=write-review",
                                     "https://apps.sonavia.example/developer/sonavia-studio"])
        compare(s.view.mailView.visible, false)
        compare(s.view.shareSheet.visible, false)
    }

    function test_reportABugSendsThroughTheMailClient() {
        const s = make()
        mouseClick(row(s.view, 0))
        tryCompare(s.view.mailView, "opened", true)
        const body = findChild(s.view.mailView.contentItem, "mailBody")
        body.text = "Line one\nBcc: someone@example.com"
        mouseClick(findChild(s.view.mailView.contentItem, "mailSend"))
        tryCompare(s.view.mailView, "visible", false)
        compare(s.fixture.opened(), ["mailto:support@sonavia.example?subject=Support%20About%20Velmora%20App"
                                     + "&body=Line%20one%0D%0ABcc%3A%20someone%40example.com"])
        compare(s.fixture.controller.result.code, "Sent")
        compare(s.fixture.controller.result.failure, false)
    }

    function test_escapeCancelsTheMailSheet() {
        const s = make()
        mouseClick(row(s.view, 0))
        tryCompare(s.view.mailView, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(s.view.mailView, "visible", false)
        compare(s.fixture.controller.isShowingMailView, false)
        compare(s.fixture.controller.result.code, "Cancelled")
        compare(s.fixture.opened(), [])
        // And it comes back when asked again.
        mouseClick(row(s.view, 0))
        tryCompare(s.view.mailView, "opened", true)
    }

    function test_withoutAMailClientReportABugDoesNothing() {
        const s = make()
        s.fixture.mailHandler = false
        mouseClick(row(s.view, 0))
        wait(50)
        compare(s.view.mailView.visible, false)
        compare(s.fixture.controller.result, null)
    }

    function test_shareAppTwiceShowsOneItemEachTime() {
        const s = make()
        for (let i = 0; i < 2; ++i) {
            mouseClick(row(s.view, 2))
            tryCompare(s.view.shareSheet, "opened", true)
            compare(s.view.shareSheet.activityItems.length, 1)
            compare(String(s.view.shareSheet.activityItems[0]), "https://apps.sonavia.example/app/sonavia")
            compare(findChild(s.view.shareSheet.contentItem, "shareItemsText").text,
                    "https://apps.sonavia.example/app/sonavia")
            keyClick(Qt.Key_Escape)
            tryCompare(s.view.shareSheet, "visible", false)
            compare(s.fixture.controller.showShareSheet, false)
        }
    }
}

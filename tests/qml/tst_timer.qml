// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

Item {
    id: root
    width: 390
    height: 844

    Component { id: fixtureComponent; TimerFixture {} }
    Component { id: viewComponent; TimerView {} }

    TestCase {
        name: "TimerView"
        when: windowShown

        function makeView() {
            const fixture = createTemporaryObject(fixtureComponent, root)
            const view = createTemporaryObject(viewComponent, root,
                { app: null, controller: fixture.controller, width: root.width, height: root.height })
            verify(view)
            return { fixture: fixture, view: view, timer: fixture.controller }
        }

        function pick(view, name, value) {
            const picker = findChild(view, name)
            verify(picker, name)
            picker.currentIndex = value
            picker.activated(value)
        }

        function test_appearingSaysFF() {
            const s = makeView()
            compare(s.fixture.consoleLines[0], "FF")
        }

        function test_picksShowTheirTotal() {
            const s = makeView()
            const playButton = findChild(s.view, "playButton")
            compare(findChild(s.view, "phaseLabel").text, "Set time")
            mouseClick(playButton)
            verify(s.timer.showSelectTimeView)
            tryCompare(findChild(s.view, "selectionPanel"), "opacity", 1)

            pick(s.view, "hoursPicker", 0)
            pick(s.view, "minPicker", 60)
            pick(s.view, "secPicker", 60)
            compare(findChild(s.view, "totalText").text, "1:01:00")

            const select = findChild(s.view, "selectTimeButton")
            verify(select.visible)
            mouseClick(select)
            verify(!s.timer.showSelectTimeView)
            compare(s.timer.sec, 3660)
            compare(findChild(s.view, "secText").text, "1:01:00")
            compare(findChild(s.view, "phaseLabel").text, "Play")
            // The ring page comes back as the panel shrinks into the button.
            const restart = findChild(s.view, "restartButton")
            tryVerify(() => restart.visible)
        }

        function test_noSelectTimeWithAllPicksZero() {
            const s = makeView()
            mouseClick(findChild(s.view, "playButton"))
            tryCompare(findChild(s.view, "selectionPanel"), "opacity", 1)
            const select = findChild(s.view, "selectTimeButton")
            verify(!select.visible)
            pick(s.view, "secPicker", 5)
            verify(select.visible)
            pick(s.view, "secPicker", 0)
            verify(!select.visible)
            // The panel stays open: there is no other way to close it.
            mouseClick(findChild(s.view, "selectionPanel"))
            verify(s.timer.showSelectTimeView)
        }

        function test_runShowsCountAndEndAlert() {
            const s = makeView()
            s.timer.secT = 3
            s.timer.play()
            s.timer.selectTime()
            tryCompare(findChild(s.view, "selectionPanel"), "visible", false)
            mouseClick(findChild(s.view, "playButton"))
            compare(findChild(s.view, "phaseLabel").text, "Pause")
            for (let second = 1; second <= 3; ++second) {
                s.fixture.advance(1000)
                compare(findChild(s.view, "countText").text, String(second))
            }
            s.fixture.advance(1000)
            compare(findChild(s.view, "countText").text, "0")
            const alert = findChild(s.view, "endAlert")
            tryCompare(alert, "opened", true)
            mouseClick(findChild(alert.contentItem, "alertNo"))
            verify(!s.timer.showAlert)
            compare(findChild(s.view, "phaseLabel").text, "Play")
        }
    }
}

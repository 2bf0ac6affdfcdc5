// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// Screens are parented to the window's content item: children of the TestCase are not visible.
// The name page as drawn: "Continue" dimmed and disabled until a character is typed, the typed
// text stored as is, the close button leaving the stored name alone.
TestCase {
    id: testCase
    name: "SplashScreen"
    when: windowShown
    width: 390
    height: 844

    Component {
        id: fixtureComponent
        SplashFixture {}
    }
    Component {
        id: splashComponent
        SplashScreen {
            width: 390
            height: 844
            app: null
        }
    }

    function showNamePage() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const splash = createTemporaryObject(splashComponent, testCase.Window.window.contentItem, { controller: fixture.controller })
        fixture.advance(4000)
        const page = findChild(splash, "namePage")
        tryCompare(page, "x", 35)
        return { fixture: fixture, splash: splash }
    }

    function test_continueIsDimmedUntilSomethingIsTyped() {
        const s = showNamePage()
        const button = findChild(s.splash, "continueButton")
        const field = findChild(s.splash, "nameField")
        compare(button.enabled, false)
        compare(findChild(s.splash, "continueBackground").opacity, 0.5)
        mouseClick(button)
        compare(s.fixture.mainContentRequests, 0)

        mouseClick(field)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        compare(button.enabled, true)
        compare(findChild(s.splash, "continueBackground").opacity, 1)

        mouseClick(button)
        compare(s.fixture.mainContentRequests, 1)
        compare(s.fixture.stored("Name"), "  ")
        compare(s.fixture.stored("OnBoaerding"), "false")
    }

    function test_closeKeepsTheStoredName() {
        const s = showNamePage()
        mouseClick(findChild(s.splash, "nameField"))
        keyClick(Qt.Key_A)
        mouseClick(findChild(s.splash, "closeButton"))
        compare(s.fixture.mainContentRequests, 1)
        compare(s.fixture.stored("Name"), null)
        compare(s.fixture.stored("OnBoaerding"), "false")
    }

    function test_theIconSpringsUpAtOneAndAHalfSeconds() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const splash = createTemporaryObject(splashComponent, testCase.Window.window.contentItem, { controller: fixture.controller })
        const icon = findChild(splash, "splashIcon")
        compare(icon.children[1].width, 0)
        fixture.advance(1500)
        tryCompare(icon.children[1], "width", 150)
    }

    // The pictures are asked for once a frame is on screen, not while the first one is made, and
    // then every one of them loads.
    function test_picturesLoadOnceAFrameIsOnScreen() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const splash = createTemporaryObject(splashComponent, testCase.Window.window.contentItem, { controller: fixture.controller })
        const stars = findChild(splash, "splashStars")
        const icon = findChild(splash, "splashIcon").children[1]
        compare(stars.source.toString(), "")
        compare(icon.source.toString(), "")
        tryCompare(stars, "status", Image.Ready)
        tryCompare(icon, "status", Image.Ready)
    }
}

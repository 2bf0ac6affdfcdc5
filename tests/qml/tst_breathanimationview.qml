// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Sonavia
import SonaviaTest

// The breathing animation's view: each frame drawn once by Qt Lottie and kept.
TestCase {
    id: testCase
    name: "BreathAnimationView"
    when: windowShown
    width: 400
    height: 400
    // Shown, so that grabImage() holds what is drawn.
    visible: true

    VectorAnimation {
        id: breath
        name: "Breath"
    }

    Component {
        id: viewComponent
        BreathAnimationView {
            width: 200
            height: 200
            animation: breath
        }
    }

    // The player the view stands in for, driven to the same frame.
    Component {
        id: clipComponent
        AnimationClipView {
            x: 200
            width: 200
            height: 200
            name: "Breath"
        }
    }

    function makeView(frame) {
        const view = createTemporaryObject(viewComponent, testCase, { frame: frame })
        verify(view)
        return view
    }

    // Where the outermost ring begins on the view's middle row, from the left: the rings' size.
    function ringEdge(item) {
        const image = grabImage(item)
        for (let x = 0; x < 100; ++x) {
            if (!Qt.colorEqual(image.pixel(x, 100), "white"))
                return x
        }
        return 100
    }

    // Any frame may follow any other, forwards or back (as each new breath goes back to the
    // start), and each is drawn: none waits for ever on frames the player prepared ahead.
    function test_showsEveryFrameAskedFor() {
        const view = makeView(0)
        tryCompare(view, "shownFrame", 0, 3000)
        // Frame 0: the rings at rest, the outer one 115 px across; frame 132: all full, 186 px.
        compare(ringEdge(view), 42, "", 2)
        for (const frame of [1, 2, 132, 133, 140, 150, 200, 291, 0, 66, 132, 40, 132, 10, 10, 11, 300, 0]) {
            view.frame = frame
            tryCompare(view, "shownFrame", frame, 3000)
            if (frame === 132)
                verify(Math.abs(ringEdge(view) - 7) <= 2, "the rings are full at frame 132")
            if (frame === 0)
                verify(Math.abs(ringEdge(view) - 42) <= 2, "the rings are at rest at frame 0")
        }
    }

    // A kept picture is the frame's own: the same as Qt Lottie draws it on screen, and the same
    // when shown again from the kept picture. Going back over frames draws none of them again.
    function test_keptPicturesAreTheFramesOwn() {
        const view = makeView(0)
        const clip = createTemporaryObject(clipComponent, testCase, { frame: 0 })
        tryCompare(view, "shownFrame", 0, 3000)
        for (const frame of [20, 66, 132, 170, 250]) {
            view.frame = frame
            clip.frame = frame
            tryCompare(view, "shownFrame", frame, 3000)
            // The player paints on the scene graph's next frame.
            tryVerify(() => grabImage(clip).equals(grabImage(view)), 3000, "frame " + frame + " as Qt Lottie draws it")
        }
        const kept = view.cachedFrames
        compare(kept, 6)
        const fresh = grabImage(view)
        view.frame = 66
        compare(view.shownFrame, 66, "a kept frame shows at once")
        view.frame = 250
        compare(view.shownFrame, 250)
        waitForRendering(view)
        verify(grabImage(view).equals(fresh), "frame 250 from its kept picture")
        compare(view.cachedFrames, kept)
    }
}

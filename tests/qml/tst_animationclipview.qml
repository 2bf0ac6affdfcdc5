// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import SonaviaTest

// The animation view over Qt Lottie, on a 0.3 s test clip of 100 x 50.
TestCase {
    id: testCase
    name: "AnimationClipView"
    when: windowShown
    width: 400
    height: 400
    // Shown, so that grabImage() holds what is drawn.
    visible: true

    readonly property string clipPath: String(Qt.resolvedUrl("data/ShortClip.json")).replace("file://", "")

    Component {
        id: clipComponent
        AnimationClipView {
            width: 200
            height: 200
        }
    }

    // An owner with a loop mode set on itself, reaching the view inside a plain item.
    Component {
        id: loopingOwner
        Item {
            property alias clip: clip
            width: 200
            height: 200
            AnimationLoopModeKey.animationLoopMode: AnimationLoopModeKey.loop()
            Item {
                anchors.fill: parent
                AnimationClipView {
                    id: clip
                    anchors.fill: parent
                    filepath: testCase.clipPath
                }
            }
        }
    }

    // An owner whose own flag is bound both ways to the view's play.
    Component {
        id: twoWayOwner
        Item {
            property bool playing: true
            property alias clip: clip
            width: 200
            height: 200
            AnimationClipView {
                id: clip
                anchors.fill: parent
                filepath: testCase.clipPath
                play: true
                onPlayChanged: parent.playing = play
            }
        }
    }

    // An owner that binds play one way, as the breathing screen does.
    Component {
        id: boundOwner
        Item {
            property bool flag: true
            property alias clip: clip
            width: 200
            height: 200
            AnimationClipView {
                id: clip
                anchors.fill: parent
                filepath: testCase.clipPath
                play: parent.flag
            }
        }
    }

    function makeClip(properties) {
        const clip = createTemporaryObject(clipComponent, testCase, properties)
        verify(clip)
        return clip
    }

    function rectOf(item) {
        // The visual frame of the player's view in its container, scale included.
        const container = item.parent
        const topLeft = item.mapToItem(container, 0, 0)
        const bottomRight = item.mapToItem(container, item.width, item.height)
        return Qt.rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y)
    }

    function test_playOnceReturnsBindingToFalse() {
        const clip = makeClip({ filepath: clipPath, play: true })
        compare(clip.loopMode.toString(), "playOnce")
        verify(clip.container.playing)
        tryCompare(clip, "play", false, 3000)
        verify(!clip.container.playing)

        // Playing again after the end starts a new playback.
        clip.play = true
        verify(clip.container.playing)
        tryCompare(clip, "play", false, 3000)
    }

    function test_twoWayOwnerSeesTheEnd() {
        const owner = createTemporaryObject(twoWayOwner, testCase)
        verify(owner.clip.container.playing)
        tryCompare(owner, "playing", false, 3000)
    }

    function test_writeBackKeepsTheOwnersBinding() {
        const owner = createTemporaryObject(boundOwner, testCase)
        const clip = owner.clip
        verify(clip.container.playing)
        // The end writes false into the view, not into the owner...
        tryCompare(clip, "play", false, 3000)
        verify(owner.flag)
        // ...and the binding is still there: the owner's next change reaches the view.
        owner.flag = false
        owner.flag = true
        compare(clip.play, true)
        verify(clip.container.playing)
        owner.flag = false
        compare(clip.play, false)
        verify(!clip.container.playing)
    }

    function test_loopForeverKeepsPlaying() {
        const owner = createTemporaryObject(loopingOwner, testCase)
        const clip = owner.clip
        compare(clip.loopMode.toString(), "loop")
        verify(clip.container.playing)
        // Several passes of the 0.3 s clip.
        wait(1200)
        verify(clip.play)
        verify(clip.container.playing)

        // False stops it at once; true plays it again.
        clip.play = false
        verify(!clip.container.playing)
        compare(clip.play, false)
        wait(100)
        verify(!clip.container.playing)
        clip.play = true
        verify(clip.container.playing)
        wait(700)
        verify(clip.play)
    }

    function test_loopModeChangeReachesViewsInside() {
        const owner = createTemporaryObject(loopingOwner, testCase)
        compare(owner.clip.loopMode.toString(), "loop")
        owner.AnimationLoopModeKey.animationLoopMode = owner.AnimationLoopModeKey.repeat(2.5)
        tryVerify(() => owner.clip.loopMode.toString() === "repeat(2.5)")
        owner.AnimationLoopModeKey.animationLoopMode = undefined
        tryVerify(() => owner.clip.loopMode.toString() === "playOnce")
    }

    function test_nearestSettingWins() {
        const outer = createTemporaryObject(Qt.createComponent("data/LoopModeHolder.qml"), testCase)
        outer.AnimationLoopModeKey.animationLoopMode = outer.AnimationLoopModeKey.loop()
        const inner = createTemporaryObject(Qt.createComponent("data/LoopModeHolder.qml"), outer)
        inner.AnimationLoopModeKey.animationLoopMode = inner.AnimationLoopModeKey.autoReverse()
        const nearer = createTemporaryObject(clipComponent, inner, { filepath: clipPath, play: false })
        const beside = createTemporaryObject(clipComponent, outer, { filepath: clipPath, play: false })
        const outside = createTemporaryObject(clipComponent, testCase, { filepath: clipPath, play: false })
        compare(nearer.loopMode.toString(), "autoReverse")
        compare(beside.loopMode.toString(), "loop")
        compare(outside.loopMode.toString(), "playOnce")
        // Moved under another item, a view takes that item's setting.
        nearer.parent = outer
        tryVerify(() => nearer.loopMode.toString() === "loop")
    }

    function test_stopInterruptsAndWritesFalse() {
        const clip = makeClip({ filepath: clipPath, play: true })
        let writes = []
        clip.playChanged.connect(() => writes.push(clip.play))
        clip.play = false
        // The interrupted playback writes true, then the stop writes false.
        compare(writes, [false, true, false])
        compare(clip.play, false)
        verify(!clip.container.playing)
    }

    function test_repeatCounts_data() {
        return [
            { tag: "repeat 3", mode: "repeat", count: 3, minMs: 700 },
            { tag: "repeat 1.5", mode: "repeat", count: 1.5, minMs: 350 },
            { tag: "repeat backwards 2", mode: "repeatBackwards", count: 2, minMs: 450 },
        ]
    }

    function test_repeatCounts(data) {
        const holder = createTemporaryObject(Qt.createComponent("data/LoopModeHolder.qml"), testCase)
        verify(holder)
        holder.AnimationLoopModeKey.animationLoopMode = holder.AnimationLoopModeKey[data.mode](data.count)
        const clip = createTemporaryObject(clipComponent, holder, { filepath: clipPath, play: true })
        compare(clip.loopMode.toString(), data.mode + "(" + data.count + ")")
        const started = Date.now()
        tryCompare(clip, "play", false, 5000)
        verify(Date.now() - started >= data.minMs, "ended after " + (Date.now() - started) + " ms")
    }

    function test_autoReverseNeverEnds() {
        const holder = createTemporaryObject(Qt.createComponent("data/LoopModeHolder.qml"), testCase)
        holder.AnimationLoopModeKey.animationLoopMode = holder.AnimationLoopModeKey.autoReverse()
        const clip = createTemporaryObject(clipComponent, holder, { filepath: clipPath, play: true })
        wait(1000)
        verify(clip.play)
        verify(clip.container.playing)
    }

    function test_missingNameIsEmptyAndTransparent_data() {
        return [
            { tag: "unknown name", properties: { name: "NoSuchAnimation" } },
            { tag: "name that is a path", properties: { name: "../animations/Breath" } },
            { tag: "missing file", properties: { filepath: "/nonexistent/clip.json" } },
            { tag: "not an animation", properties: { filepath: String(Qt.resolvedUrl("data/LoopModeHolder.qml")).replace("file://", "") } },
        ]
    }

    function test_missingNameIsEmptyAndTransparent(data) {
        const clip = makeClip(data.properties)
        // The proposed size, an empty container and a player with nothing loaded: the
        // container item draws nothing of its own, so the view is transparent.
        compare(clip.width, 200)
        compare(clip.height, 200)
        compare(clip.container.width, 200)
        compare(clip.container.height, 200)
        const player = clip.container.animationView
        verify(player.status !== 2, "nothing loaded")
        compare(player.width, 0)
        compare(player.height, 0)
        // Play is asked for but nothing plays, and nothing fails.
        verify(clip.play)
        verify(!clip.container.playing)
        clip.play = false
        clip.play = true
        verify(!clip.container.playing)
    }

    function test_appAnimationByName() {
        const clip = makeClip({ name: "Breath", play: false })
        verify(clip.container.animationView.status === 2, "Breath loads from the app's resources")
        compare(rectOf(clip.container.animationView), Qt.rect(0, 0, 200, 200))
    }

    function test_loadedAnimation() {
        const animation = Qt.createQmlObject('import Sonavia; VectorAnimation {}', testCase)
        animation.filepath = clipPath
        verify(animation.valid)
        compare(animation.naturalWidth, 100)
        compare(animation.naturalHeight, 50)
        const clip = makeClip({ animation: animation, play: true })
        verify(clip.container.playing)
        tryCompare(clip, "play", false, 3000)
        animation.destroy()
    }

    function test_centredAndNeverBeyondFrame_data() {
        return [
            { tag: "larger frame: natural size", w: 300, h: 200, expected: Qt.rect(100, 75, 100, 50) },
            { tag: "narrow frame: scaled to width", w: 50, h: 200, expected: Qt.rect(0, 87.5, 50, 25) },
            { tag: "short frame: scaled to height", w: 300, h: 20, expected: Qt.rect(130, 0, 40, 20) },
        ]
    }

    function test_centredAndNeverBeyondFrame(data) {
        const clip = makeClip({ filepath: clipPath, play: false, width: data.w, height: data.h })
        const r = rectOf(clip.container.animationView)
        fuzzyCompare(r.x, data.expected.x, 0.01)
        fuzzyCompare(r.y, data.expected.y, 0.01)
        fuzzyCompare(r.width, data.expected.width, 0.01)
        fuzzyCompare(r.height, data.expected.height, 0.01)
        // A new frame size lays it out again.
        clip.width = 100
        clip.height = 100
        compare(rectOf(clip.container.animationView), Qt.rect(0, 25, 100, 50))
    }

    // Where the outermost ring begins on the clip's middle row, from the left: the rings' size in
    // the picture (frames next to each other differ by less than a pixel).
    function ringEdge(clip) {
        const image = grabImage(clip)
        for (let x = 0; x < 100; ++x) {
            if (!Qt.colorEqual(image.pixel(x, 100), "white"))
                return x
        }
        return 100
    }

    // Driven by its owner, the view stands on each frame asked for, forwards or back, and never
    // freezes on frames the prerender thread has run ahead to.
    function test_ownerDrivesTheFrame() {
        const clip = makeClip({ name: "Breath", play: true, frame: 0 })
        verify(!clip.container.playing, "a driven view does not play")
        compare(clip.container.shownFrame, 0)
        // Frame 0: the rings at rest, the outer one 115 px across; frame 132: all full, 186 px.
        tryVerify(() => Math.abs(ringEdge(clip) - 42) <= 2, 10000, "the first frame is drawn")
        clip.frame = 132
        tryVerify(() => Math.abs(ringEdge(clip) - 7) <= 2, 10000, "the rings grow to frame 132")
        for (const frame of [133, 140, 150, 200, 291]) {
            clip.frame = frame
            compare(clip.container.shownFrame, frame)
        }
        tryVerify(() => ringEdge(clip) > 30, 10000, "the rings shrink again by frame 291")
        // Back to the start, as each new breath does, then to frames already drawn.
        for (const step of [0, 66, 132, 40, 132, 10, 132]) {
            clip.frame = step
            wait(40)
        }
        tryVerify(() => Math.abs(ringEdge(clip) - 7) <= 2, 10000, "back at frame 132 after going back and forth")
        clip.frame = 0
        tryVerify(() => Math.abs(ringEdge(clip) - 42) <= 2, 10000, "back at the first frame")
        verify(!clip.container.playing)

        // Handed back to play: it plays again.
        clip.frame = -1
        verify(clip.container.playing)
    }
}

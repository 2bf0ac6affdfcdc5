// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Sonavia

// The cards' rounded corners are painted over the picture in the colour behind it. Wherever the
// corner is cut away nothing of the picture may show, not even the faint line of its square
// corner along the edges, at any scale of the desktop (this test also runs at 1.5 and 2).
TestCase {
    id: testCase
    name: "RoundedCorners"
    // Twice the room the picture needs: at this Qt the grab is cut from the window's device-pixel
    // picture by the item's size in logical pixels, so only the top-left part is certain to be in it.
    width: 480
    height: 320
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        width: 240
        height: 160
        color: "black"

        Rectangle {
            id: picture
            x: 20.3 // a card's position is not always whole in device pixels
            y: 20.6
            width: 200
            height: 120
            color: "white"

            RoundedCorners {
                anchors.fill: parent
                radius: 24
                color: "black"
            }
        }
    }

    function test_nothingOfThePictureShowsInTheCutCorners() {
        waitForRendering(backdrop)
        const image = grabImage(testCase)
        const scale = Screen.devicePixelRatio
        verify(image.width >= backdrop.width * scale && image.height >= backdrop.height * scale, "the grab holds the picture")
        const r = 24
        // Along each edge, from the corner to a third of the radius in: cut away entirely.
        for (const corner of [[0, 0, 1, 1], [1, 0, -1, 1], [0, 1, 1, -1], [1, 1, -1, -1]]) {
            const cx = picture.x + corner[0] * picture.width, cy = picture.y + corner[1] * picture.height
            for (let along = 0; along <= r / 3; along += 1 / scale) {
                for (const p of [[cx + corner[2] * along, cy], [cx, cy + corner[3] * along]]) {
                    // the device pixel just inside the picture at that point of the edge
                    const px = Math.min(Math.floor(p[0] * scale) - (corner[0] ? 1 : 0), image.width - 1)
                    const py = Math.min(Math.floor(p[1] * scale) - (corner[1] ? 1 : 0), image.height - 1)
                    const c = image.pixel(px, py)
                    verify(c.r < 0.08 && c.g < 0.08 && c.b < 0.08,
                           "picture shows at device pixel " + px + "," + py + ": " + c)
                }
            }
        }
        // and the picture itself is there, just inside the corner's curve
        const inside = image.pixel(Math.floor((picture.x + r) * scale), Math.floor((picture.y + r) * scale))
        verify(inside.r > 0.9, "the picture is drawn inside the curve")
    }
}
